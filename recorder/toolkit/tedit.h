#pragma once

#include <QLineEdit>

class TDefWnd;

// A one-line text field with an id: editable (the keyboards' entry line), a password, or click-only (a click or
// Return reports sg_clicked so that the window can open a keyboard). GUI thread.
class TEdit : public QLineEdit
{
    Q_OBJECT
public:
    TEdit(QWidget* parent, int id, int click);

    // 1 password echo; 0 editable with normal echo (no longer click-only); 2 only stored; other values normal echo.
    void setEditMode(int mode);
    // The text-cursor lock of the keyboards' entry line; nonzero when the key was used.
    int isLock(int key);
    // The cursor goes to the end of the text the next time the field takes the focus.
    void keepCursorAtEnd() { m_cursorPos = text().length(); }

    TDefWnd* m_owner = nullptr;
    int m_id = 0;
    int m_editMode = 0;
    int m_clickOnly = 0;
    int m_lock = 0;
    int m_cursorPos = 0;

signals:
    void sg_clicked(int id);

public slots:
    void sl_textChanged(QString str);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void enterEvent(QEvent* e) override;
};
