#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QWidget;
class Walk;

// The widget gallery behind `make screens`: each module registers one function that shows its windows and
// controls in their states and hands the pictures to the gallery, which writes one PNG per window.
class Gallery
{
public:
    explicit Gallery(const QString& outDir);

    // Shows w (a top-level window) active, lets `prepare` set its state (focus, texts), grabs it and writes
    // <name>.png. With `overVideo` the window is composed, centred, over the simulated video plane at 1280 x 720.
    void shot(const QString& name, QWidget* w, const std::function<void()>& prepare = {}, bool overVideo = false);
    // The picture of one control in a state, for a sheet.
    QImage grabState(QWidget* host, QWidget* control, const std::function<void()>& prepare);
    // Writes an image as <name>.png.
    void save(const QString& name, const QImage& image);

    // A sheet: labelled rows of tiles.
    struct Tile {
        QString caption;
        QImage image;
    };
    struct Row {
        QString title;
        std::vector<Tile> tiles;
    };
    void sheet(const QString& name, const QString& title, const std::vector<Row>& rows, int width = 1280);

    // The live picture where video would show: a 4 x 4 mosaic of simulated cameras.
    static QImage videoPlane(const QSize& size);

    QStringList written() const { return m_written; }
    // A picture taken although its window never reached the state its name says: reported, and the run fails.
    void miss(const QString& name);
    QStringList missed() const { return m_missed; }

private:
    QString m_dir;
    QStringList m_written;
    QStringList m_missed;
};

// Runs pending events a few rounds, so that shows, layouts and repaints have happened before a grab.
void settle(int rounds = 5);

// The walk's picture once its windows show the state it is named for (`ready`, read on the GUI thread); one taken
// without it is reported as missed.
void shoot(Gallery& g, Walk& w, const QString& name, const std::function<bool()>& ready = {});
// A state for shoot and Walk::keyUntil: `control` has the keyboard focus.
std::function<bool()> focusOn(QWidget* control);

using ScreenModule = void (*)(Gallery&);

// One function per module; each lives in the module's own screens file.
// The walk's modules run the real start-up (and its g_obj); the sheets' modules run on the gallery's own g_obj.
void walkScreens(Gallery& g);
void setupScreens(Gallery& g);
void zoneScreens(Gallery& g);
void boardtestScreens(Gallery& g);
void networkScreens(Gallery& g);
void systemScreens(Gallery& g);
void netSetupScreens(Gallery& g);
void recordScreens(Gallery& g);
void linksScreens(Gallery& g);
void dtUserScreens(Gallery& g);
void storageScreens(Gallery& g);
void toolkitScreens(Gallery& g);
void skinScreens(Gallery& g);
void keyboardScreens(Gallery& g);
void listScreens(Gallery& g);
void pcScreens(Gallery& g);
void searchPaneScreens(Gallery& g);
void livePaneScreens(Gallery& g);
void kzRemoteBackupScreens(Gallery& g);
void setupDisplayScreens(Gallery& g);
// The PC tools' windows, in the PC program's own style: run first, before the recorder's style is set.
void remoteSetupScreens(Gallery& g);
