#pragma once

// The base of every setup page: loading from the edit copy on show before the controls are connected, storing on
// change, Default / Apply / the hidden Menu button, the key pipeline, the request 100 ms after show, the live picture
// of preview pages, one question through the message window, the language refill, and the key map built from a
// table of symbolic neighbours at each show. Form pages declare their fields as rows. GUI thread.

#include "toolkit/tdefwnd.h"

#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QIcon;
class QTimer;
class TButton;
class TCombo;
class TSlider;
class TSetupWnd;
struct SetupPageInfo;

// Control kind codes of the key map's first field (nothing reads them).
enum SetupCtlKind { Kind_Other = 0, Kind_Edit = 10, Kind_Slider = 13, Kind_Button = 14, Kind_Combo = 15 };

// Neighbours in a page's key-map table: a control's index in the page's control list (0..), or one of these.
enum SetupTarget {
    To_Self = -1,     // the control itself (no move)
    To_OwnPage = -2,  // the page's own menu button
    To_Category = -3, // the open category's button
    To_Ok = -4,
    To_Cancel = -5,
    To_Shutdown = -6,
    To_Apply = -7,
    To_Default = -8,
    To_Camera = -9, // the selected camera's button
    To_FirstPage = -10,
};

// One field of a form page: a combo box, a slider or a check button that loads from and stores to one field of a
// section of the edit copy. `load` returns the control's value (combo index, slider value, check 0/1); `store`
// writes the control's value. `preview` is the live action sent with the new value on each change (0 none).
struct FormRow {
    enum Kind { Combo, Slider, Check };
    Kind kind;
    int caption;            // text id drawn beside the control
    int list;               // IDX_DATA_* of a combo's entries, or of a slider's range; -1 when `items` gives them
    QStringList (*items)(); // entries not from an option list (not translated again)
    int section;            // IDX_PROP_*
    int (*load)(const void* sec);
    void (*store)(void* sec, int value);
    int preview;
};

class TSetupPage : public TDefWnd
{
    Q_OBJECT
public:
    TSetupPage(QWidget* frame, int id, const QSize& size);
    ~TSetupPage() override;

    const SetupPageInfo* info() const { return m_info; }
    TSetupWnd* frame() const;
    // The request of the page's showing is still to be sent.
    bool showPending() const;

    // TDefWnd
    void init(QPixmap* background) override;
    void connectTo() override;
    void disconnectFrom() override;
    void evtShow() override;
    void evtHide() override;
    void evtPaint(QPaintEvent* e) override;
    void evtKeydown(int key) override;
    void evtKeyup(int key) override;
    void evtLanguage() override;

    // Called by the frame with an answer routed to this page (types 48-75); `data` is read during the call only.
    virtual void answer(int type, void* data);
    // Non-zero when the page must not be left now (it has told the user why).
    virtual int leaveCheck() { return 0; }
    // Closes the page's own open dialogs with their CANCEL (the page's hide and the frame's).
    virtual void closeDialogs() {}
    // The preview area in page coordinates (preview pages).
    virtual QRect previewArea() const { return m_previewArea; }
    // The camera the live picture shows (preview pages).
    virtual int previewCamera() const { return m_camera; }
    // Sends 82 for a camera change of a preview page.
    void previewCell(int cam);

    // The row of camera buttons, ids 0-19, along the top of the page ("Camera1", "2" .. "20"); buttons at and above
    // the video count are hidden and skipped by the keys. The selected camera's button is in state 1, the others in
    // state 2. Camera button i in the key map: Right camera i + 1 (19: own page button), Left camera i - 1 (0: own
    // page button), Down `down`, Up the category; the page buttons' Left goes to camera 19 and their Right to camera
    // 0. A page adds the row first in build(), so that camera 0 is its fallback and its check rows take ids from
    // 20. `down` To_Self: the control added next. Returns the key-map index of camera button 0 (camera i is that +
    // i). Form rows added after it start below it, the first one's Up to the selected camera.
    int addCameraRow(int down = To_Self);
    static constexpr int CameraButtons = 20;
    // Makes `cam` the selected camera: button states, m_camera, the key map's To_Camera, then cameraChanged(cam).
    // A camera at or above the video count is refused.
    void selectCamera(int cam);
    TButton* cameraButton(int cam) const;
    // The video count of the edit copy (the shown camera buttons).
    static int videoCount();

    // Asks one question through the message window (OK and CANCEL); the answer (0 OK, 1 CANCEL) goes to `done`.
    void ask(int title, const QString& text, std::function<void(int)> done);
    // Refuses a text with a control character: the warning "Invalid Data!!"; true when refused.
    bool refuseText(const QString& text);

    // The key map as built at the last show.
    const std::vector<KeymapEntry>& keymap() const { return m_keymap; }
    // The page's controls in key-map order (index = SetupTarget value >= 0).
    struct Ctl {
        QWidget* w;
        int kind;
        int right, left, down, up;
    };

signals:
    void sg_action(int code, int val1, int val2);
    // the requests that carry a file name or path
    void sg_actionText(int code, QString text, int val2);

public slots:
    virtual void sl_btnclicked(int id, int state);
    virtual void sl_changeIndex(int id, int index);
    virtual void sl_valueChanged(int id, int value);
    // The request of the page, 100 ms after show.
    virtual void sl_show();

protected:
    // Builds the page's own controls (before Default / Apply / Menu). Form pages add rows with addRow.
    virtual void build() {}
    // Loads the controls from the edit copy (form rows by default).
    virtual void load();
    // After Default has reset the sections and reloaded the controls.
    virtual void afterDefault() {}
    // The page's other captions and option texts after a language change.
    virtual void retranslate() {}
    // Adjusts the built key map (page-specific links).
    virtual void adjustKeymap() {}
    // After a camera button selected `cam`: loads the page and, on preview pages, re-aims the live picture (82).
    virtual void cameraChanged(int cam);
    // Ids of the common buttons; Default, Apply, Menu take the last three button ids.
    virtual int defaultId() const { return 0; }

    // A button face strip of `frames` frames made `width` wide a frame with its outline whole: a narrower one keeps
    // each frame's left part and its right edge, a wider one stretches the middle between the two edges.
    static QPixmap fitFaces(const QPixmap* strip, int frames, int width);
    // Adds a form row at the next place; returns its control.
    QWidget* addRow(const FormRow& row);
    // Connects `signal` of `sender` (nothing when it is null) to `slot` until the next disconnectFrom(); for the
    // page's own connections, made in connectTo().
    template <typename Sender, typename Signal, typename Receiver, typename Slot>
    void connectOwn(Sender* sender, Signal signal, Receiver* receiver, Slot slot)
    {
        if (sender) m_ownConns.push_back(connect(sender, signal, receiver, slot, Qt::UniqueConnection));
    }
    // Adds a control to the key map; neighbours set later by link().
    int addCtl(QWidget* w, int kind);
    void link(int ctl, int right, int left, int down, int up);
    void storeRow(int row, int value);
    // The settings section of the edit copy.
    static void* editSection(int idx);

    // After a key move: Up or Down onto the first camera button lands on the selected camera's.
    void focusSelectedCamera(int key);
    // Enter pressed or released on the focused control: `own` (a table, grid or pad that takes Enter itself) gets
    // the Enter key, any other control a Space.
    void passEnter(QWidget* own, bool press);
    QWidget* target(int t, int self) const;
    void buildKeymap();
    void createCommonButtons();
    void retranslateCameras();

    // Tests reach the fields through testsupport/setuppagepeer.h.
    friend class TSetupPagePeer;

    std::vector<Ctl> m_ctls;
    std::vector<FormRow> m_rows;
    std::vector<QWidget*> m_rowCtls; // the control of each row
    std::vector<QRect> m_captionRects;

    TButton* m_btnDefault = nullptr;
    TButton* m_btnApply = nullptr;
    TButton* m_btnMenu = nullptr;
    QWidget* m_fallback = nullptr;
    // The jog keys' fallback where it is not m_fallback.
    QWidget* m_jogFallback = nullptr;
    int m_camera = 0;
    QRect m_previewArea;
    // Left of the page buttons: the first control (To_Self) or another target (the last camera button).
    int m_pageButtonLeft = To_Self;
    // The camera row, empty when the page has none; its first key-map index.
    std::vector<TButton*> m_camButtons;
    int m_firstCamCtl = -1;

    std::vector<KeymapEntry> m_keymap;
    int m_menuEntries = 0;
    QTimer* m_showTimer = nullptr;
    std::unique_ptr<QIcon> m_iconBtn;
    std::unique_ptr<QIcon> m_iconCheck;
    std::unique_ptr<QIcon> m_iconCamera;
    std::unique_ptr<QIcon> m_iconCameraNarrow;
    const SetupPageInfo* m_info = nullptr;
    int m_nextRowY = 0;
    QMetaObject::Connection m_askConn;
    std::vector<QMetaObject::Connection> m_ownConns;
};

// The maker of a page row: the page class `Page` built for `id`.
template <typename Page> TSetupPage* makePage(QWidget* frame, int id, const QSize& size)
{
    return new Page(frame, id, size);
}
