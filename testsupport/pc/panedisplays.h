#pragma once

#include "skelvra/widgetwindow.h"

#include <QWidget>

#include <vector>

// A pane's visible displays: the renderer's windows among its own children.
inline std::vector<QWidget*> shownDisplays(QWidget* pane)
{
    std::vector<QWidget*> out;
    if (!pane) return out;
    for (QWidget* w : pane->findChildren<QWidget*>())
        if (w->isVisible() && w->parentWidget() == pane && wnd::hwndOf(w) && w->width() > 100) out.push_back(w);
    return out;
}
