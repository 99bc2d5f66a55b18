#pragma once

// The setup menu (window id 7): the frame buttons, the five categories and the 29 page buttons, each page built from
// the page table on its first use, one page shown at a time, page actions up to the main window as sg_request, the main
// window's answers routed to the page that asked, the shutdown question, the live picture handed over between
// preview pages and the recorder's keys forwarded to the shown page. GUI thread.

#include "toolkit/tdefwnd.h"

#include <QMutex>
#include <QRect>
#include <QString>

#include <memory>

class QIcon;
class TButton;
class TSetupPage;

class TSetupWnd : public TDefWnd
{
    Q_OBJECT
public:
    enum { MenuIds = 37, MenuRows = 12, MenuCols = 5 };

    TSetupWnd(QWidget* parent, int id, const QSize& size);
    ~TSetupWnd() override;

    void init(QPixmap* background) override;
    void connectTo() override;
    void disconnectFrom() override;
    void evtShow() override;
    void evtHide() override;
    void evtPaint(QPaintEvent* e) override;
    void evtKeydown(int key) override;
    void evtKeyup(int key) override;
    void evtLanguage() override;

    // Called by the main window.
    void setStartMenu(int category) { m_startMenu = category; }
    void reply(int type, int val, void* data) { emit sg_reply(type, val, data); }
    // The preview area of the visible preview page in screen coordinates; (0, 0, -1, -1) when none.
    QRect previewRect() const;
    void setDtTime(int flag, const QString& text);
    // The settings-apply run that an Apply or OK started has ended: clicks and keys pass again.
    void setupRunEnded() { m_running = 0; }

    // Used by the pages: 12 rows of 5 buttons (row 0 the categories; column 0 of rows 1-8 the open category's page
    // buttons; column 0 of rows 9-11 SHUTDOWN, OK, CANCEL).
    enum MenuRow { Row_Categories = 0, Row_FirstPage = 1, Row_LastPage = 8, Row_FrameButtons = 9 };
    // The row of a frame button (Btn_Shutdown, Btn_Ok, Btn_Cancel).
    static constexpr int frameRow(int btn) { return Row_FrameButtons + btn; }
    using MenuKeymap = QWidget* [MenuRows][MenuCols];
    const MenuKeymap& menuKeymap() const { return m_menuKeymap; }

    // The page, built on first use; null for an id that is no page.
    TSetupPage* page(int id);
    // The page if it has been built, else null.
    TSetupPage* builtPage(int id) const { return id >= 0 && id < MenuIds ? m_pages[id] : nullptr; }
    TButton* button(int id) const { return id >= 0 && id < MenuIds ? m_btn[id] : nullptr; }
    // The visible page, or null.
    TSetupPage* shownPage() const;

    void createBtn();
    void openMenu(int category);
    void keyMatch();
    void setPage(int id);

    // The open category: the id of its button.
    int category() const { return m_menu; }

signals:
    void sg_request(int type, int val1, int val2);
    // the requests that carry a file name or path
    void sg_requestText(int type, QString text, int val2);
    void sg_reply(int type, int val, void* data);

public slots:
    void sl_btnclicked(int id, int state);
    void sl_action(int code, int val1, int val2);
    void sl_actionText(int code, QString text, int val2);
    void sl_reply(int type, int val, void* data);
    void sl_showed(int id, int bshow, QRegion rgn);
    void sl_fromMsg(int answer);

private:
    bool visible(int id) const;
    bool leaveRefused();
    bool actionAllowed(int code) const;
    void connectPage(TSetupPage* p);
    void send(int code, int val1, int val2);

    // Tests reach the fields through testsupport/setupwndpeer.h.
    friend class TSetupWndPeer;

    int m_startMenu = 3;
    int m_menu = 3;
    int m_lastMenu = -1;
    int m_nextPage = 3;
    int m_page = -1;
    int m_askShutdown = -1;
    int m_pipHold = 0;
    int m_running = 0; // an Apply or OK run is going: no click or key
    int m_lockWaitMs = 1000;

    TButton* m_btn[MenuIds] = {};
    TSetupPage* m_pages[MenuIds] = {};
    MenuKeymap m_menuKeymap = {};
    KeymapEntry m_keymap[MenuIds];
    std::unique_ptr<QIcon> m_icons[MenuIds];
    std::unique_ptr<QIcon> m_iconFrame;
    QPixmap* m_pageBackground = nullptr;
    QMutex m_mutex{QMutex::Recursive};
    QMetaObject::Connection m_msgConn;
    bool m_connected = false; // connectTo ran: pages built later are connected too
};
