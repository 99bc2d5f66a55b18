#pragma once

#include "toolkit/tdefwnd.h"

#include <QRect>
#include <QString>

#include <memory>

class QIcon;
class QTextCodec;
class TButton;
class TEdit;
struct _HangulInputContext;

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

// The full on-screen keyboard (window id 2, g_obj slot 4): lower case, upper case and, while the interface language
// is Korean, Hangul jamo composed by libhangul's two-set layout. Borrowed by other windows, which preset it,
// connect sg_reply and show it; it hides itself and answers once. Application-modal. GUI thread.
class TVKeyboard : public TDefWnd
{
    Q_OBJECT
public:
    enum { Rows = 4, Cols = 14, FocusRows = 6, KoreanLanguage = 8 };
    enum Mode { Mode_Lower = 0, Mode_Upper = 1, Mode_Hangul = 2 };

    TVKeyboard(QWidget* parent, int id, const QSize& size);
    ~TVKeyboard() override;

    void createKeys();
    void setTitle(const QString& title);
    void setText(const QString& text);
    void setMaxLength(int length);
    void setPasswordMode(int on);
    void setMacMode(int on) { m_macMode = on ? 1 : 0; }
    void moveFocus(int dx, int dy, int wrap);

    void connectTo() override;
    void disconnectFrom() override;
    void evtShow() override;
    void evtHide() override;
    void evtPaint(QPaintEvent* e) override;
    void evtKeydown(int key) override;
    void evtKeyup(int key) override;
    void evtLanguage() override;

    // Position 0-15 of the interface language of the edit settings; 2 (English) when it is unknown.
    static int languageIndex();
    bool koreanOffered() const;
    // The text of a key as drawn in the current language.
    QString captionText(const VKeyEntry& key) const;
    QRect keyRect(int row, int col) const { return m_keys[row][col].rect(); }

    QPixmap* m_pixmap = nullptr;
    TEdit* m_edit = nullptr;
    TButton* m_btnOk = nullptr;
    TButton* m_btnCancel = nullptr;
    QRect m_focusRect;
    QString m_title;
    int m_mode = Mode_Lower;
    VKeyEntry m_keys[Rows][Cols];
    int m_curRow = -1; // the key last pressed, or -1
    int m_curCol = -1;
    int m_focusCol = 0;
    int m_focusRow = 0;
    int m_cols[FocusRows] = {1, 14, 13, 12, 11, 2};
    int m_macMode = 0;
    QString m_base; // the entry text before the syllable under composition
    QTextCodec* codec_kor = nullptr;

signals:
    void sg_reply(int idx, QString strtxt);
    void sg_keynotify(int state, int code);

public slots:
    void sl_btnclicked(int id, int state);
    void sl_keynotify(int state, int code);

public:
    // Loads the captions of m_mode into the key records.
    void loadCaptions();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent*) override {}

private:
    QWidget* widgetAtFocus() const;
    // Focus, focus-mode flag and frame for the current focus position; repaints the old and new frame areas.
    void applyFocus(const QRect& oldFrame);
    void typeKey(int row, int col);
    void composeKey(int row, int col);
    void repaintFrame(const QRect& r, int grow);

    std::unique_ptr<QIcon> m_icon;
    _HangulInputContext* m_hic = nullptr;
};
