/*
 * Builds the widgets of a form page at fixed rows and carries text between widgets, popup windows
 * and fixed-size byte fields. Captions and controls take their y from the same row formula, so a
 * pair with the same row number lines up. The keyboard, keypad and message window are shared
 * objects borrowed from g_obj: a call sets them up, centres them, shows them and returns without
 * reading an answer.
 */
#include "setup/netform.h"

#include "app/gobj.h"
#include "app/textconv.h"
#include "app/tstring.h"
#include "toolkit/tbutton.h"
#include "toolkit/tedit.h"
#include "toolkit/tmsgwnd.h"
#include "toolkit/tres.h"
#include "toolkit/tvkeyboard.h"
#include "toolkit/tvkeynumboard.h"

#include <QIcon>
#include <QLabel>

#include <cstring>

namespace netform
{

QRect captionRect(int row)
{
    // Row 1 gives y 40, row 3 gives 40 + 2 * 44 = 128.
    return QRect(CaptionX, RowTop + (row - 1) * RowStep, CaptionW, RowHeight);
}

QRect controlRect(int row, int width)
{
    return QRect(CtlX, RowTop + (row - 1) * RowStep, width, RowHeight);
}

TEdit* makeEdit(QWidget* parent, int id, int row, int mode, int width)
{
    auto* e = new TEdit(parent, id, 1);
    e->setEditMode(mode);
    e->setGeometry(controlRect(row, width));
    return e;
}

TButton* makeCheck(QWidget* parent, QIcon* icon, int id, int row)
{
    auto* b = new TButton(parent, icon, QString(), id, TRes::themeColor(0), 5);
    const QSize face = TRes::size(68);
    b->setGeometry(CtlX, captionRect(row).y() + (RowHeight - face.height()) / 2, face.width(), face.height());
    return b;
}

QLabel* makeLabel(QWidget* parent, const QRect& rect, bool sunken)
{
    auto* l = new QLabel(parent);
    l->setFrameStyle(sunken ? QFrame::Panel | QFrame::Sunken : QFrame::StyledPanel | QFrame::Plain);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    l->setIndent(6);
    l->setGeometry(rect);
    return l;
}

void setFittedText(QLabel* label, const QString& text)
{
    QFont font = label->font();
    // The label may still carry the squeeze of an earlier text, so measuring has to start from the
    // unstretched font.
    font.setStretch(QFont::Unstretched);
    const int room = label->contentsRect().width() - label->indent() - 2;
    const int wide = QFontMetrics(font).horizontalAdvance(text);
    // A text 300 pixels wide in a room of 240 gets stretch 80. The division rounds down, towards
    // fitting, and qMax keeps the result from reaching 0, which is no valid percentage.
    if (wide > room && room > 0) font.setStretch(qMax(1, room * 100 / wide));
    label->setFont(font);
    label->setText(text);
}

void openKeyboard(QWidget* frame, int title, const QString& preset, int maxLength, bool password)
{
    auto* kb = static_cast<TVKeyboard*>(g_obj.keyboard);
    if (!kb) return;
    kb->setTitle(TString::uiText(title));
    kb->setMaxLength(maxLength);
    kb->setPasswordMode(password ? 1 : 0);
    kb->setText(preset);
    kb->centerOn(frame);
    kb->show();
}

void openKeypad(QWidget* frame, int title, const QString& preset, bool ipMode)
{
    auto* pad = static_cast<TVKeyNumboard*>(g_obj.numboard);
    if (!pad) return;
    pad->setTitle(TString::uiText(title));
    pad->setIpMode(ipMode ? 1 : 0);
    pad->setText(preset);
    pad->centerOn(frame);
    pad->show();
}

void warn(QWidget* over, int text)
{
    auto* msg = static_cast<TMsgWnd*>(g_obj.msgWnd);
    if (!msg) return;
    msg->setButtons(1);
    msg->setTitle(TString::uiText(205));
    msg->setText(TString::uiText(text));
    msg->centerOn(over);
    msg->show();
}

QString fieldText(const char* field, int size)
{
    // A field filled to its last byte has no NUL; qstrnlen then returns size and the read ends
    // there.
    return QString::fromUtf8(field, int(qstrnlen(field, uint(size))));
}

void setFieldBytes(char* field, int size, const QString& text)
{
    strToUtf8(field, text, size);
}

bool isDotted(const QString& text)
{
    return TVKeyNumboard::validEntry(text, 1);
}

} // namespace netform
