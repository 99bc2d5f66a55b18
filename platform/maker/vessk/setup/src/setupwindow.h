// The remote setup window that fills the caller's host window: a page list (Layout, Colour per camera, Information,
// Configuration), the pages over one setup session, and Apply, OK and Cancel. GUI thread (the host's).
#pragma once

#include "conftext.h"
#include "setuprecords.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSlider;
class QSpinBox;
class QStackedWidget;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class QFormLayout;
class QTableWidget;
class QProgressBar;

namespace vessk
{

class SetupSession;

// The picture of a split layout with the cameras of a page in its cells.
class LayoutPicture : public QWidget
{
public:
    explicit LayoutPicture(QWidget* parent = nullptr) : QWidget(parent) {}
    void show(const SplitLayout* layout, int page, int cameras);
    QSize sizeHint() const override { return {320, 200}; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    const SplitLayout* m_layout = nullptr;
    int m_page = 0;
    int m_cameras = 0;
};

// A sample picture under a camera's colour settings.
class ColourSample : public QWidget
{
public:
    explicit ColourSample(QWidget* parent = nullptr) : QWidget(parent) {}
    void setValues(int brightness, int contrast, int saturation, int hue);
    QSize sizeHint() const override { return {360, 110}; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int m_values[4] = {50, 50, 50, 50};
};

class SetupWindow : public QWidget
{
public:
    // `end` runs when the user ends the session (0) or it cannot go on (an error code); once.
    SetupWindow(std::shared_ptr<SetupSession> session, const QString& peer, QWidget* parent);
    ~SetupWindow() override;

    void setEnd(std::function<void(int code)> end) { m_end = std::move(end); }
    // Forgets the caller's callbacks (its handle goes away before this window).
    void detach()
    {
        m_end = nullptr;
        m_loaded = nullptr;
    }
    // Fetches what the pages show; `loaded` runs once with 0 or an error code when the configuration has arrived.
    void load(std::function<void(int code)> loaded);
    // The connection ended: the pages stay as they were, without their controls.
    void lost(const QString& why);

    // What the pages hold (the gallery and tests fill and read them).
    void showConfiguration(const QByteArray& text);
    void showLayoutState(const LayoutState& state);
    void showNetStatus(const NetStatus& s);
    void showStorage(const StorageStatus& s);
    // Opens a page: "layout", "colour" (camera `camera`), "info", "config".
    void openPage(const QString& page, int camera = 0);
    const ConfText& configuration() const { return m_conf; }
    QString statusText() const;

private:
    QWidget* makeLayoutPage();
    QWidget* makeColourPage();
    QWidget* makeInfoPage();
    QWidget* makeConfigPage();
    void buildCameraItems();
    void buildConfigFields();
    void showConfigGroup(const QString& group);
    void selectLayout(int code);
    void sendLayout();
    void readLayout();
    void readInfo();
    void showColourOf(int camera);
    void colourChanged(int which, int value);
    void updateSample();
    void sendColour(int camera, int which);
    void setStatus(const QString& text, bool error = false);
    void setDirty(bool dirty);
    void apply(std::function<void(bool ok)> done);
    void finish(int code);
    void loaded(int code);
    int cameras() const;
    QString cameraName(int camera) const;

    std::shared_ptr<SetupSession> m_session;
    std::function<void(int)> m_end;
    std::function<void(int)> m_loaded;
    bool m_ended = false;
    bool m_dirty = false;
    bool m_busy = false;
    ConfText m_conf;
    QString m_confPath; // the recorder's file, as its capability text names it

    QTreeWidget* m_nav = nullptr;
    QStackedWidget* m_stack = nullptr;
    QLabel* m_status = nullptr;
    QLabel* m_peer = nullptr;
    QPushButton* m_apply = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;

    // layout
    std::map<int, QToolButton*> m_layoutButtons;
    QWidget* m_layoutGrid = nullptr;
    QSpinBox* m_layoutPageBox = nullptr;
    QPushButton* m_layoutShow = nullptr;
    QLabel* m_layoutNow = nullptr;
    LayoutPicture* m_layoutPicture = nullptr;
    int m_chosenLayout = 0;
    LayoutState m_recorderLayout;

    // colour
    QLabel* m_colourTitle = nullptr;
    QListWidget* m_colourCameras = nullptr;
    ColourSample* m_colourSample = nullptr;
    QSlider* m_colourSliders[4] = {};
    QSpinBox* m_colourBoxes[4] = {};
    int m_colourCamera = 0;
    struct ColourSend {
        bool inFlight = false;
        int sent = -1;
        int wanted = -1;
    };
    std::map<int, ColourSend> m_colourSends; // camera * 4 + which

    // information
    QLabel* m_infoMac = nullptr;
    QLabel* m_infoCounts = nullptr;
    QListWidget* m_infoClients = nullptr;
    QLabel* m_infoStorage = nullptr;
    QProgressBar* m_infoUsage = nullptr;
    QTableWidget* m_infoDisks = nullptr;

    // configuration
    QListWidget* m_confGroups = nullptr;
    QStackedWidget* m_confStack = nullptr;
    std::map<QString, int> m_confPages;         // group -> page of m_confStack
    std::map<QString, QLineEdit*> m_confFields; // "group/key" -> its field
    QLabel* m_confNote = nullptr;
};

} // namespace vessk
