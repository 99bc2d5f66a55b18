#pragma once

#include "skelvra/skelvra.h"
#include "skelvra/textrecord.h"
#include "skelvra/widgetwindow.h"

#include <QByteArray>
#include <QImage>
#include <QMutex>
#include <QPointer>
#include <QWidget>

#include <atomic>
#include <deque>
#include <memory>
#include <string>
#include <vector>

class SkelvraView;

// What one renderer window shows, shared between the callers' threads and the window thread.
struct SkelvraState {
    HWND hwnd = nullptr;
    SkelvraHook hook = nullptr;
    void* context = nullptr;
    QPointer<SkelvraView> view;             // touched on the window thread only
    std::atomic<bool> repaintQueued{false}; // one repaint request in flight at a time

    QMutex lock;               // guards every member below
    QByteArray raw;            // the kept picture as it was given
    BITMAPINFOHEADER header{}; // its header
    QImage cell;               // the kept picture converted and scaled to the window, as the screen takes it
    int cellDraw = 0;          // the drawCount of the picture the cell holds
    int onScreenDraw = 0;      // the drawCount of the picture last converted straight into the screen
    QByteArray spareRaw;       // the buffer of the picture before, for the next one
    TextRecord texts[5]{};     // the texts last given
    int textCount = 0;
    DWORD status = 0;
    DWORD style = 0;
    bool selected = false;
    int toolMode = 0;
    QImage background;
    std::u16string backgroundPath;
    std::u16string groups;
    LRESULT wheelPtz = 4;
    LRESULT wheelEnable = 1;
    int drawCount = 0;   // pictures drawn
    int paintedDraw = 0; // the drawCount the window last painted
    std::deque<std::string> journal; // the last 4096 calls
};

// The renderer's child window: paints the kept picture scaled, the texts and the status marks, and turns its mouse
// and key input into the numbered messages of the hook. Lives on the GUI thread (the host's window thread).
class SkelvraView : public QWidget
{
    Q_OBJECT
public:
    SkelvraView(QWidget* parent, std::shared_ptr<SkelvraState> state);

    // makes the window's handle (on the window's thread)
    HWND createHandle(HWND parent) { return m_window.create(parent); }
    // the window procedure: the hook first, then the renderer's own messages; window thread only
    LRESULT windowProc(UINT message, WPARAM wParam, LPARAM lParam);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    LRESULT ownMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // converts a new picture straight into the screen's picture when the window is painted whole, unscaled and
    // uncovered, in a format libyuv writes; false when it cannot (the kept cell is painted then). Under the lock.
    bool drawOnScreen(QPainter& p);
    // the texts over the picture, under the state's lock
    void drawTexts(QPainter& p, const QRect& area);
    bool saveJpeg(const char16_t* path);
    LRESULT print(int sizeCode, const char16_t* name);
    // the kept picture at its own size, for saving and printing
    QImage keptPicture();

    std::shared_ptr<SkelvraState> m_state;
    wnd::WidgetWindow m_window;
    // the texts drawn once, each cut to the pixels it covers, which each paint puts over the picture until they change
    struct TextPiece {
        QImage image;
        QPoint at; // in device pixels from the window's top left
    };
    std::vector<TextPiece> m_textPieces;
    QImage m_textLayer; // transparent between texts
    TextRecord m_pieceTexts[5]{};
    int m_pieceCount = -1;
    QSize m_pieceSize;
};

// The byte size of a picture of a format the renderer takes: YUY2 (top-down) and 24/32-bit BI_RGB (bottom-up when
// the height is positive), at most 8192 x 8192; 0 for anything else.
int skelvraPictureBytes(const BITMAPINFOHEADER& header);
// Such a picture converted to RGB and scaled to `size` in one step (bilinear, BT.601 for YUY2), as an RGB32 image;
// `reuse` gives its buffer when it has that size and nothing else holds it. A null image for another format.
QImage skelvraToImage(const BITMAPINFOHEADER& header, const void* pixels, QSize size, QImage reuse = QImage());
// The same into `size` pixels of 32 bits at `dst`, `dstStride` bytes a row; false for another format.
bool skelvraConvert(const BITMAPINFOHEADER& header, const void* pixels, uint8_t* dst, int dstStride, QSize size);
