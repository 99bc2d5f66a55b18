#pragma once

#include <QImage>
#include <QList>
#include <QPointer>
#include <QSize>
#include <QTimer>
#include <QWidget>

class QPainter;
class TMain;

// The screen as the output shows it: the on-screen layer (the main window with its children and every window shown
// over it, in the order they stack) over the device's video plane. Keeps that order for the whole run. Where the
// device layer mixes the video in memory (the desktop run) it shows the mixed picture in a window of its own over
// all the others, which the mouse and the keys pass through to the windows under it; on the recorder the output's
// hardware mixes and the window stays hidden. GUI thread.
class TVideoMix : public QWidget
{
public:
    explicit TVideoMix(TMain* main);
    ~TVideoMix() override;

    // The on-screen layer of the output, `size` pixels from the main window's corner; black where nothing is
    // drawn, which the video shows through.
    QImage layer(const QSize& size) const;
    // The windows shown over the main window, the top one last.
    QList<QWidget*> stack() const;
    // Draws window `w` as it shows on the screen whose corner is `origin`: cut to its shape, if it has one.
    static void drawWindow(QPainter& p, QWidget* w, const QPoint& origin);
    // The picture shown now (the desktop run only).
    const QImage& picture() const { return m_picture; }

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void follow();
    void handBack();
    void mixLater();
    void mix();

    TMain* m_main;
    bool m_shows = false;             // the layer mixes the video: this window shows the picture
    bool m_composing = false;         // the windows paint for the picture, not for the screen
    QList<QPointer<QWidget>> m_order; // top-level windows by their last show or raise
    QTimer m_later;
    QImage m_picture;
};
