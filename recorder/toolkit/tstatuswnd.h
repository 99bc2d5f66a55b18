#pragma once

#include "toolkit/tdefwnd.h"

#include <QStringList>

// The status box (window id 9): a title and a text or two lines while a long action runs; no buttons, no keys,
// closed by its owner. Application-modal. GUI thread.
class TStatusWnd : public TDefWnd
{
    Q_OBJECT
public:
    TStatusWnd(QWidget* parent, int id, const QSize& size);

    void setTitle(const QString& title) { m_title = title; }
    void setText(const QString& text);
    // Shows the lines at once, even while the caller keeps the GUI thread busy.
    void setLines(const QStringList& lines);

    void evtHide() override;
    void evtPaint(QPaintEvent* e) override;

    QString m_title;
    QString m_text;
    QStringList m_lines;

private:
    bool m_inEvents = false; // setLines is running pending events
};
