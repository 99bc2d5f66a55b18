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
    QImage picture;            // the kept picture, converted to RGB
    QByteArray raw;            // the kept picture as it was given
    BITMAPINFOHEADER header{}; // its header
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
    int drawCount = 0;
    int paintedDraw = 0; // the drawCount the window last painted
    std::vector<std::string> journal;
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
    bool saveJpeg(const char16_t* path);
    LRESULT print(int sizeCode, const char16_t* name);

    std::shared_ptr<SkelvraState> m_state;
    wnd::WidgetWindow m_window;
};

// Pictures of the formats the renderer takes, as RGB: YUY2 (top-down) and 24/32-bit BI_RGB (bottom-up when the
// height is positive). Returns a null image for anything else or a short buffer.
QImage skelvraToImage(const BITMAPINFOHEADER& header, const void* pixels, int* byteSize);
