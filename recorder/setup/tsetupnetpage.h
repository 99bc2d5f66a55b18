#pragma once

// The base of the network pages: click-only edits that open a borrowed keyboard (connected only while the page is
// shown), their captions, a column of controls linked into the key map, Enter opening an edit's keyboard at once,
// and the arrow and jog fallbacks. GUI thread.

#include "setup/tsetuppage.h"

#include <QRect>
#include <QString>

#include <vector>

class TEdit;

class TSetupNetPage : public TSetupPage
{
    Q_OBJECT
public:
    TSetupNetPage(QWidget* frame, int id, const QSize& size);

    void init(QPixmap* background) override;
    void connectTo() override;
    void evtPaint(QPaintEvent* e) override;
    void evtKeydown(int key) override;

    // The page's edits by id, and the edit whose keyboard was opened last (-1 none).
    std::vector<TEdit*> m_edits;
    int m_edit = -1;
    // Where the jog keys go when the key map gives nothing.
    QWidget* m_jogFallback = nullptr;

public slots:
    virtual void sl_edclicked(int id) = 0;
    virtual void sl_reply(int id, QString str) = 0;

protected:
    struct Caption {
        QRect rect;
        int text; // text id; -1 for a fixed text
        QString fixed;
        QWidget* owner; // drawn only while this control is visible (null: always)
        Qt::Alignment align;
    };

    TEdit* addEdit(int id, int row, int mode, int width);
    void addCaption(const QRect& rect, int text, QWidget* owner = nullptr, Qt::Alignment align = Qt::AlignRight);
    void addFixedCaption(const QRect& rect, const QString& text, QWidget* owner = nullptr,
                         Qt::Alignment align = Qt::AlignRight);
    // Links the page's controls 0..n-1 as one column: Right and Left to the page's own menu button, Down to the next
    // (the last to `lastDown`), Up to the previous (the first to the category button); Apply and Default close it.
    void linkColumn(int n, int lastDown, int applyUp);

    std::vector<Caption> m_captions;
};
