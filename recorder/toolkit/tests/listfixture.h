/*
 * Gives list tests a loaded skin, reproducible font metrics and a 900 by 600 host window, and lets
 * them read back painted pixels to compare with skin colours.
 */
#pragma once

#include "app/gobj.h"
#include "toolkit/tres.h"

#include <QApplication>
#include <QFont>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

// The skin loaded into g_obj, a fixed font (so line counts are reproducible) and an active host window.
class ListFixture : public testing::Test
{
protected:
    void SetUp() override
    {
        m_font = QApplication::font();
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(14);
        QApplication::setFont(f);
        res = std::make_unique<TRes>();
        res->load(QStringLiteral(DVR_SKIN_PNG));
        g_obj.res = res.get();
        host = std::make_unique<QWidget>();
        host->resize(900, 600);
    }
    void TearDown() override
    {
        // The host goes first, so that its child widgets are gone before the skin they may draw
        // with; the global pointer is cleared before its object is freed.
        host.reset();
        g_obj.res = nullptr;
        res.reset();
        QApplication::setFont(m_font);
    }
    void activate()
    {
        host->show();
        QApplication::setActiveWindow(host.get());
    }
    QRgb pixel(QWidget* w, int x, int y) { return w->grab().toImage().pixel(x, y); }
    QRgb theme(int id) { return res->color(id).rgb(); }

    std::unique_ptr<TRes> res;
    std::unique_ptr<QWidget> host;
    QFont m_font;
};
