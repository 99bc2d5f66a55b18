#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QRect>
#include <QWidget>

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

// A picture control: an animated GIF frame by frame on its own thread (its own walker over the GIF blocks), or any
// other picture Qt reads as one still picture. Built, shown and stopped on the window thread; the animation thread
// draws into the control's own image and asks for a repaint.
class CPictureEx : public QWidget
{
    Q_OBJECT
public:
    struct Frame {
        QImage image;
        QRect rect;       // position and size in the picture
        int delay = 0;    // hundredths of a second
        int disposal = 0; // 0-1 keep, 2 background, 3 previous
    };

    explicit CPictureEx(QWidget* parent = nullptr);
    ~CPictureEx() override;

    bool Load(const QString& path);
    bool LoadFromMemory(const QByteArray& data);
    bool ShowPicture();
    void Stop();
    void Unload();

    // the wait after a frame of this delay (hundredths): delay x 10 ms above 4, else 100 ms
    static int frameWaitMs(int delay) { return delay > 4 ? delay * 10 : 100; }
    // the frames of a GIF buffer by the block walk; empty for a buffer that is not a GIF or holds no image
    static std::vector<Frame> parseGif(const QByteArray& data, QSize* screen);

    int frameCount() const { return static_cast<int>(m_frames.size()); }
    const Frame& frame(int i) const { return m_frames[i]; }
    bool animating() const { return m_thread.joinable(); }
    QSize pictureSize() const { return m_size; }
    // a copy of what the control shows now
    QImage canvas() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void run();
    void render(int index);
    void dispose(int index);

    std::vector<Frame> m_frames;
    QSize m_size;
    QColor m_background;
    int m_current = 0;

    mutable std::mutex m_lock; // guards m_canvas, m_saved and m_stop
    std::condition_variable m_wake;
    QImage m_canvas, m_saved;
    bool m_stop = false;
    std::thread m_thread;
};
