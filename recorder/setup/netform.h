#pragma once

// What the network pages share: the row layout of captions and controls, the click-only edits, the status line,
// the borrowed keyboards opened over the setup frame, the one-button warning, and bounded reads and writes of the
// fixed text fields of sections and reply records. GUI thread.

#include <QRect>
#include <QString>

class QIcon;
class QLabel;
class TButton;
class QWidget;
class TEdit;

namespace netform
{

// Row 1 is the first row; each row one row height plus one gap lower. Row 0 is no row.
constexpr int RowTop = 40, RowStep = 44, RowHeight = 28, CaptionX = 20, CaptionW = 230, CtlX = 270, CtlW = 260;
constexpr int WideW = 360, HintX = CtlX + CtlW + 10, HintW = 130;
// The status line sits one row below the last control row of a page.
constexpr int StatusRow = 8;

QRect captionRect(int row);
QRect controlRect(int row, int width = CtlW);

// A click-only edit (a click or Return reports sg_clicked) in a row, with its edit mode (1 password echo).
TEdit* makeEdit(QWidget* parent, int id, int row, int mode, int width = CtlW);
// A checkable button with the check icon and no text, vertically centred in a row.
TButton* makeCheck(QWidget* parent, QIcon* icon, int id, int row);
// A plain framed label that shows a state text (the status line), or a sunken one for a read-out.
QLabel* makeLabel(QWidget* parent, const QRect& rect, bool sunken);
// Sets a label's text, its letters squeezed (as drawTextFit draws) where it is wider than the label.
void setFittedText(QLabel* label, const QString& text);

// The full keyboard over `frame`, preset, with its maximum length in characters and password echo.
void openKeyboard(QWidget* frame, int title, const QString& preset, int maxLength, bool password);
// The numeric keypad over `frame`, preset; in IP mode it takes only four dotted numbers of at most 255.
void openKeypad(QWidget* frame, int title, const QString& preset, bool ipMode);
// "Warning" with `text` and an OK button over `over`.
void warn(QWidget* over, int text);

// A NUL-terminated field of `size` bytes as UTF-8 text, never read past its end.
QString fieldText(const char* field, int size);
template <int N> QString fieldText(const char (&field)[N])
{
    return fieldText(field, N);
}
// The text as UTF-8 into a field, cut on a whole character to the field less one byte, NUL-filled.
void setFieldBytes(char* field, int size, const QString& text);
template <int N> void setField(char (&field)[N], const QString& text)
{
    setFieldBytes(field, N, text);
}

// A dotted IPv4 address of four numbers 0-255, as the keypad takes them.
bool isDotted(const QString& text);

} // namespace netform
