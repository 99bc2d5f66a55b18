/*
 * Edits a whole number or, in IP mode, a dotted address through twelve keys, then checks the
 * result before button 0 takes effect. Presses change the entry line in sl_keynotify;
 * sl_btnclicked runs validEntry and passes the click to the base class only if the text is
 * acceptable.
 */
#include "toolkit/tvkeynumboard.h"

#include "app/gobj.h"
#include "app/tstring.h"
#include "skin/skinkeys.h"
#include "toolkit/tedit.h"
#include "toolkit/tmsgwnd.h"
#include "toolkit/tres.h"

#include <QPainter>

#include <cstring>

namespace
{

struct KeyDef {
    const char* caption;
    int code;
};

const KeyDef kKeys[TVKeyNumboard::Rows][TVKeyNumboard::Cols] = {
    {{"1", 0x31}, {"2", 0x32}, {"3", 0x33}},
    {{"4", 0x34}, {"5", 0x35}, {"6", 0x36}},
    {{"7", 0x37}, {"8", 0x38}, {"9", 0x39}},
    {{".", 0x2E}, {"0", 0x30}, {"<-", Qt::Key_Backspace}},
};

} // namespace

TVKeyNumboard::TVKeyNumboard(QWidget* parent, int id, const QSize& size)
    : TVKeyPad(parent, id, size, 98, {1, 3, 3, 3, 3, 2}, false)
{
}

void TVKeyNumboard::createKeys()
{
    // An odd screen position shifts the keys by one pixel, so the window must be placed first.
    const int p = mapToGlobal(QPoint(0, 0)).x() & 1;
    createControls(192);

    for (int r = 0; r < Rows; ++r)
        for (int c = 0; c < Cols; ++c) {
            VKeyEntry& k = m_keys[r][c];
            k = VKeyEntry();
            const QRect rect = skin::numboardKey(r, c).translated(p, 0);
            k.x = rect.x();
            k.y = rect.y();
            k.w = rect.width();
            k.h = rect.height();
            k.code = kKeys[r][c].code;
            vkeySetCaption(k, QString::fromLatin1(kKeys[r][c].caption), nullptr, 4);
        }
}

bool TVKeyNumboard::validEntry(const QString& text, int ipMode)
{
    bool ok = false;
    if (!ipMode) {
        // An empty entry fails, as does a number beyond the range of int, such as 2147483648.
        text.toInt(&ok, 10);
        return ok;
    }
    const QStringList parts = text.split(QLatin1Char('.'));
    // Four parts are required, and an empty part fails the conversion: "10.0.1" and "10..0.1" are
    // both refused, as is a part of 256.
    if (parts.size() != 4) return false;
    for (const QString& part : parts) {
        const int v = part.toInt(&ok, 10);
        if (!ok || v > 255) return false;
    }
    return true;
}

QPoint TVKeyNumboard::digitFocus(int digit) const
{
    // Digits fill rows of three: 5 gives column 1, row 2. Zero sits in the middle of row 4.
    return digit == 0 ? QPoint(1, 4) : QPoint((digit - 1) % 3, (digit - 1) / 3 + 1);
}

void TVKeyNumboard::sl_keynotify(int state, int code)
{
    if (state == Released) {
        const bool had = m_curRow >= 0;
        // The rectangle is taken before releaseKey, so the repaint does not depend on which key is
        // current afterwards.
        const QRect area = had ? m_keys[m_curRow][m_curCol].rect() : QRect();
        releaseKey(code);
        repaintFrame(area, 1);
        return;
    }
    if (m_curRow < 0 || !m_edit) return;
    const VKeyEntry& key = m_keys[m_curRow][m_curCol];
    if (std::strcmp(key.caption, "<-") == 0) {
        m_edit->backspace();
    } else if (m_ipMode) {
        m_edit->insert(QString::fromLatin1(key.caption));
        const QStringList parts = m_edit->text().split(QLatin1Char('.'));
        // A third digit completes a group, so "192" becomes "192."; shorter groups need the dot
        // key, and the fourth group gets no dot.
        if (parts.size() < 4 && parts.last().size() == 3) m_edit->insert(QStringLiteral("."));
    } else if (std::strcmp(key.caption, ".") != 0) {
        m_edit->insert(QString::fromLatin1(key.caption));
    }
    update(key.rect().adjusted(-1, -1, 1, 1));
}

void TVKeyNumboard::sl_btnclicked(int id, int state)
{
    const QString text = m_edit ? m_edit->text() : QString();
    // Only button 0 is checked; the others pass even with an unfinished entry. A refused entry
    // stops here even when there is no message window to show.
    if (id == 0 && !validEntry(text, m_ipMode)) {
        auto* msg = qobject_cast<TMsgWnd*>(g_obj.msgWnd);
        if (!msg) return;
        msg->setButtons(1);
        msg->setTitle(TString::uiText(205));
        msg->setText(TString::uiText(252) + QStringLiteral("!!"));
        msg->centerOn(this);
        msg->show();
        return;
    }
    TVKeyPad::sl_btnclicked(id, state);
}

void TVKeyNumboard::evtPaint(QPaintEvent*)
{
    QPainter p(this);
    paintFace(p, 21);
    p.setPen(TRes::themeColor(22));
    const char* pressed = m_curRow >= 0 ? m_keys[m_curRow][m_curCol].caption : nullptr;
    for (const auto& row : m_keys)
        for (const VKeyEntry& k : row) {
            QRect r = k.rect();
            // The pressed key's caption is drawn one pixel down and to the right, which is why the
            // updates above cover a one-pixel margin.
            if (pressed && std::strcmp(k.caption, pressed) == 0) r.translate(1, 1);
            p.drawText(r, Qt::AlignCenter, QString::fromLatin1(k.caption));
        }
    paintFocusFrame(p);
}
