#pragma once

#include "toolkit/tdefwnd.h"

#include <QRect>
#include <QString>

#include <memory>

class QIcon;
class QPainter;
class QTextCodec;
class TButton;
class TEdit;

// One key of an on-screen keyboard, in window coordinates; the caption is a NUL-terminated byte string (the full
// keyboard's Hangul captions hold the EUC-KR code of one jamo).
struct VKeyEntry {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    int code = 0;
    char caption[8] = {};

    QRect rect() const { return QRect(x, y, w, h); }
    bool empty() const { return caption[0] == 0; }
};

// Moves a focus position over a keyboard's focus grid: row 0 the entry line, rows 1-4 the key rows, row 5 OK and
// Cancel; cols[r] is the number of columns of row r. With `okOnDown` every vertical move onto row 5 lands on OK.
void vkeyMoveFocus(int& col, int& row, int dx, int dy, int wrap, const int* cols, bool okOnDown);

// Copies a caption into a key record whole: a text that does not encode with the codec (Latin-1 when null) or
// that does not fit leaves the caption empty and returns false, so a record never holds a cut character.
bool vkeySetCaption(VKeyEntry& key, const QString& text, QTextCodec* codec, int size = int(sizeof(VKeyEntry::caption)));

// What the on-screen keyboards share: the entry line, OK and Cancel, four rows of keys under a focus frame that the
// arrows, the jog dial and the digit keys move, and the one answer through sg_reply. The subclasses own the key
// records and what a key types. Application-modal. GUI thread.
class TVKeyPad : public TDefWnd
{
    Q_OBJECT
public:
    enum { Rows = 4, FocusRows = 6 };
    // What sg_keynotify reports of a key.
    enum KeyState { Released = 0, Pressed = 1 };

    ~TVKeyPad() override;

    void setTitle(const QString& title);
    void setText(const QString& text);
    void moveFocus(int dx, int dy, int wrap);

    void connectTo() override;
    void disconnectFrom() override;
    void evtShow() override;
    void evtHide() override;
    void evtKeydown(int key) override;
    void evtKeyup(int key) override;
    void evtLanguage() override;
    // A USB keyboard types into the entry line whatever the frame stands on, and its Enter presses OK; the board's
    // and the remote's keys (the digit shortcut, Enter on the framed key) do not come this way.
    bool typedKey(const QKeyEvent& e) override;

    TEdit* m_edit = nullptr;
    TButton* m_btnOk = nullptr;
    TButton* m_btnCancel = nullptr;
    QRect m_focusRect;
    QString m_title;
    int m_curRow = -1; // the key last pressed, or -1
    int m_curCol = -1;
    int m_focusCol = 0;
    int m_focusRow = 0;
    int m_cols[FocusRows] = {}; // columns of each focus-grid row

signals:
    void sg_reply(int idx, QString strtxt);
    void sg_keynotify(int state, int code);

public slots:
    // OK (0) or Cancel (1): hides and answers with the entry text.
    virtual void sl_btnclicked(int id, int state);
    virtual void sl_keynotify(int state, int code) = 0;

protected:
    // `cols` is the focus grid; `okOnDown` makes every vertical move onto the buttons land on OK.
    TVKeyPad(QWidget* parent, int id, const QSize& size, int pixmapId, const int (&cols)[FocusRows], bool okOnDown);

    virtual const VKeyEntry& keyAt(int row, int col) const = 0;
    virtual int keyColumns() const = 0;
    // The focus position (x column, y row) that a digit key jumps to.
    virtual QPoint digitFocus(int digit) const = 0;
    // Enter on the focused entry line or button.
    virtual void pressFocused(QWidget* w);
    // A click that landed on a key, before the key is pressed.
    virtual void keyClicked(const VKeyEntry&) {}

    // The entry line at the top left and OK and Cancel centred at the bottom.
    void createControls(int editWidth);
    // Ends the press of a key: no key is pressed and the entry line sees the release.
    void releaseKey(int code);
    // The background picture and the title in the theme colour `titleColor`; leaves the painter on the plain font.
    void paintFace(QPainter& p, int titleColor);
    void paintFocusFrame(QPainter& p);
    void repaintFrame(const QRect& r, int grow);

    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent*) override {}

private:
    QWidget* widgetAtFocus() const;
    // Focus, focus-mode flag and frame for the current focus position; repaints the old and new frame areas.
    void applyFocus(QRect oldFrame);

    std::unique_ptr<QIcon> m_icon;
    bool m_okOnDown = false;
};
