#pragma once

#include "toolkit/tdefwnd.h"
#include "toolkit/tvkeyboard.h"

#include <QRect>
#include <QString>

#include <memory>

class QIcon;
class TButton;
class TEdit;

// The numeric on-screen keypad (window id 3, g_obj slot 5) for numbers and IPv4 addresses: twelve keys, an IP mode
// that adds the dots itself, and an OK that refuses a malformed entry with the message window. Borrowed like the
// full keyboard; answers once with sg_reply. Application-modal. GUI thread.
class TVKeyNumboard : public TDefWnd
{
    Q_OBJECT
public:
    enum { Rows = 4, Cols = 3, FocusRows = 6 };

    TVKeyNumboard(QWidget* parent, int id, const QSize& size);
    ~TVKeyNumboard() override;

    void createKeys();
    void setTitle(const QString& title);
    void setText(const QString& text);
    void setIpMode(int on) { m_ipMode = on ? 1 : 0; }
    void moveFocus(int dx, int dy, int wrap);
    // Whether OK accepts the text: a base-10 integer, or in IP mode four parts of 0..255.
    static bool validEntry(const QString& text, int ipMode);

    void connectTo() override;
    void disconnectFrom() override;
    void evtShow() override;
    void evtHide() override;
    void evtPaint(QPaintEvent* e) override;
    void evtKeydown(int key) override;
    void evtKeyup(int key) override;
    void evtLanguage() override;

    QPixmap* m_pixmap = nullptr;
    TEdit* m_edit = nullptr;
    TButton* m_btnOk = nullptr;
    TButton* m_btnCancel = nullptr;
    QRect m_focusRect;
    QString m_title;
    VKeyEntry m_keys[Rows][Cols];
    int m_curRow = -1; // the key last pressed, or -1
    int m_curCol = -1;
    int m_ipMode = 0;
    int m_focusCol = 0;
    int m_focusRow = 0;
    int m_cols[FocusRows] = {1, 3, 3, 3, 3, 2};

signals:
    void sg_reply(int id, QString strtxt);
    void sg_keynotify(int state, int code);

public slots:
    void sl_btnclicked(int id, int state);
    void sl_keynotify(int state, int code);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent*) override {}

private:
    QWidget* widgetAtFocus() const;
    void applyFocus(const QRect& oldFrame);
    void repaintFrame(const QRect& r, int grow);

    std::unique_ptr<QIcon> m_icon;
};
