// The renderer's entry points: a table of windows by handle, each with its shared state.
#include "skelvra/skelvra.h"

#include "skelvra/skelvrasim.h"
#include "skelvrafonts.h"
#include "skelvraview.h"

#include <QApplication>
#include <QMutex>

#include <atomic>
#include <cstring>
#include <map>
#include <vector>

namespace
{

QMutex g_tableLock; // guards g_windows
// One strong reference per window: a handle is known here from the end of Skelvra_Create until
// Skelvra_Destroy erases it.
std::map<HWND, std::shared_ptr<SkelvraState>> g_windows;
std::atomic<int> g_initCount{0};

// The shared pointer handed back keeps the state alive after the table lock is released, so a call
// under way can finish while another thread destroys the window. A null or unknown handle gives
// null, which callers turn into their failure value.
std::shared_ptr<SkelvraState> find(HWND hwnd)
{
    if (!hwnd) return nullptr;
    QMutexLocker lock(&g_tableLock);
    auto it = g_windows.find(hwnd);
    return it == g_windows.end() ? nullptr : it->second;
}

// The caller holds the state's lock. The journal is capped at 4096 lines by dropping the oldest,
// so a long run of pictures cannot grow it without end.
void note(SkelvraState& s, std::string line)
{
    if (s.journal.size() >= 4096) s.journal.pop_front();
    s.journal.push_back(std::move(line));
}

// The windows with something new to paint, and whether the window thread was asked to paint them.
QMutex g_repaintLock; // guards g_repaints, g_repaintAsked
// Weak references, so a window destroyed while its repaint waits is skipped, not kept alive.
std::vector<std::weak_ptr<SkelvraState>> g_repaints;
bool g_repaintAsked = false;

// Works in two stages: repaintQueued lets a window into the list once, and g_repaintAsked lets one
// request into the event queue. Three windows with ten pictures each before the next pass cost
// three entries and one request. Call it without the state's lock, after the new content is
// stored.
void repaint(const std::shared_ptr<SkelvraState>& s)
{
    // pictures may come faster than the windows paint: one queued request covers them all, and the windows it
    // finds are painted in one pass
    if (s->repaintQueued.exchange(true)) return;
    QMutexLocker lock(&g_repaintLock);
    g_repaints.push_back(s);
    if (g_repaintAsked) return;
    g_repaintAsked = true;
    QMetaObject::invokeMethod(
        qApp,
        [] {
            std::vector<std::weak_ptr<SkelvraState>> due;
            {
                QMutexLocker lock(&g_repaintLock);
                due.swap(g_repaints);
                // Reset under the same lock as the swap, so a window added afterwards asks for a
                // pass of its own.
                g_repaintAsked = false;
            }
            for (const auto& w : due)
                if (auto s = w.lock()) {
                    // Cleared before update(): content arriving from here on queues the window
                    // again and cannot be missed.
                    s->repaintQueued = false;
                    if (s->view) s->view->update();
                }
            // painted now, not after another turn of the event loop
            QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        },
        Qt::QueuedConnection);
}

// The caller holds the state's lock. A null pointer keeps both the old records and their count,
// while a count of 0 with a valid pointer removes the texts. A count of 7 is cut to 5, the room in
// the state.
void keepTexts(SkelvraState& s, const TextRecord* texts, int count)
{
    if (!texts) return;
    s.textCount = std::clamp(count, 0, 5);
    std::memcpy(s.texts, texts, sizeof(TextRecord) * s.textCount);
}

std::u16string text16(const char16_t* t)
{
    return t ? std::u16string(t) : std::u16string();
}

} // namespace

// Init and Term only move a counter for SkelvraSim_InitCount; the other entry points do not check
// it.
BOOL Skelvra_Init()
{
    ++g_initCount;
    return TRUE;
}

BOOL Skelvra_Term()
{
    --g_initCount;
    return TRUE;
}

// Builds state, widget and handle in that order, and enters the table last, so other threads can
// only find a complete window. An empty or inverted rect leaves the widget's geometry alone; left
// 10 and right 330 give a width of 320. The window starts hidden and the caller has to show it.
HWND Skelvra_Create(HWND parent, const RECT* rect, int, SkelvraHook hook, void* context)
{
    auto state = std::make_shared<SkelvraState>();
    state->hook = hook;
    state->context = context;
    auto* view = new SkelvraView(wnd::widgetOf(parent), state);
    if (rect && rect->right > rect->left && rect->bottom > rect->top)
        view->setGeometry(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top);
    view->hide();
    state->view = view;
    state->hwnd = view->createHandle(parent);
    // Without a handle nobody could reach or destroy the widget, so it is deleted here.
    if (!state->hwnd) {
        delete view;
        return nullptr;
    }
    QMutexLocker lock(&g_tableLock);
    g_windows[state->hwnd] = state;
    return state->hwnd;
}

// The handle leaves the table first, so later calls fail at once, and a second destroy returns
// FALSE. The local reference holds the state until the widget has been dealt with.
BOOL Skelvra_Destroy(HWND hwnd)
{
    std::shared_ptr<SkelvraState> s;
    {
        QMutexLocker lock(&g_tableLock);
        auto it = g_windows.find(hwnd);
        if (it == g_windows.end()) return FALSE;
        s = it->second;
        g_windows.erase(it);
    }
    if (s->view) {
        // A widget may only be deleted on its own thread; from any other thread the deletion is
        // left to that thread's event loop.
        if (s->view->thread() == QThread::currentThread())
            delete s->view.data();
        else
            s->view->deleteLater();
    }
    return TRUE;
}

// Checks the header, copies the pixels outside the state's lock, then swaps the copy in under it,
// so neither painting nor other calls wait for the copy. Nothing is changed when it fails.
BOOL Skelvra_Draw(HWND hwnd, const BITMAPINFOHEADER* header, const void* pixels, const TextRecord* texts, int count,
                  DWORD status)
{
    auto s = find(hwnd);
    if (!s || !header || !pixels) return FALSE;
    // Zero means a format or size the renderer does not take. The caller's buffer must hold at
    // least this many bytes.
    const int size = skelvraPictureBytes(*header);
    if (!size) return FALSE;
    QByteArray raw;
    {
        QMutexLocker lock(&s->lock);
        raw = std::move(s->spareRaw);
    }
    // the window converts it as it paints it, off the caller's thread
    raw.resize(size);
    std::memcpy(raw.data(), pixels, static_cast<size_t>(size));
    {
        QMutexLocker lock(&s->lock);
        // The two buffers take turns: the replaced picture becomes the spare for the next call,
        // which avoids an allocation per picture while the size stays the same.
        s->spareRaw = std::move(s->raw);
        s->raw = std::move(raw);
        s->header = *header;
        s->header.biSizeImage = static_cast<DWORD>(size);
        keepTexts(*s, texts, count);
        s->status = status;
        // The count doubles as the picture's number: painting compares it with cellDraw and
        // onScreenDraw to tell a new picture from one already converted.
        ++s->drawCount;
        note(*s, "Draw");
    }
    repaint(s);
    return TRUE;
}

// With a header and pixels this is a plain Skelvra_Draw. Otherwise drawCount stays as it is, so
// the next paint can reuse the converted picture under the new texts and status.
BOOL Skelvra_DrawAsPossible(HWND hwnd, const BITMAPINFOHEADER* header, const void* pixels, const TextRecord* texts,
                            int count, DWORD status)
{
    if (header && pixels) return Skelvra_Draw(hwnd, header, pixels, texts, count, status);
    auto s = find(hwnd);
    if (!s) return FALSE;
    {
        QMutexLocker lock(&s->lock);
        keepTexts(*s, texts, count);
        s->status = status;
        note(*s, "DrawAsPossible");
    }
    repaint(s);
    return TRUE;
}

int Skelvra_AddFont(const char16_t* face, int height, int weight, int italic)
{
    return skelvraAddFont(face ? QString::fromUtf16(face) : QString(), height, weight, italic != 0);
}

// A null path or a file that cannot be loaded removes the old background and returns FALSE; the
// path is recorded either way.
BOOL Skelvra_SetBackgroundImage(HWND hwnd, const char16_t* path)
{
    auto s = find(hwnd);
    if (!s) return FALSE;
    // Loaded before the lock is taken, so a slow file does not hold up painting.
    QImage img = path ? QImage(QString::fromUtf16(path)) : QImage();
    {
        QMutexLocker lock(&s->lock);
        s->background = img;
        s->backgroundPath = text16(path);
    }
    repaint(s);
    return img.isNull() ? FALSE : TRUE;
}

BOOL Skelvra_ModifyStyle(HWND hwnd, DWORD remove, DWORD add)
{
    auto s = find(hwnd);
    if (!s) return FALSE;
    QMutexLocker lock(&s->lock);
    // Removal comes first, so a bit in both masks ends up set. Style 3 with remove 1 and add 8
    // becomes 10.
    s->style = (s->style & ~remove) | add;
    return TRUE;
}

DWORD Skelvra_GetStyle(HWND hwnd)
{
    auto s = find(hwnd);
    if (!s) return 0;
    QMutexLocker lock(&s->lock);
    return s->style;
}

// The state has room for one group name: adding replaces it, and removing empties it whatever name
// is passed.
BOOL Skelvra_AddToGroup(HWND hwnd, const char16_t* group)
{
    auto s = find(hwnd);
    if (!s || !group) return FALSE;
    QMutexLocker lock(&s->lock);
    s->groups = group;
    return TRUE;
}

BOOL Skelvra_RemoveFromGroup(HWND hwnd, const char16_t*)
{
    auto s = find(hwnd);
    if (!s) return FALSE;
    QMutexLocker lock(&s->lock);
    s->groups.clear();
    return TRUE;
}

BOOL Skelvra_Select(HWND hwnd, BOOL on)
{
    auto s = find(hwnd);
    if (!s) return FALSE;
    {
        QMutexLocker lock(&s->lock);
        s->selected = on != 0;
    }
    repaint(s);
    return TRUE;
}

BOOL Skelvra_IsSelected(HWND hwnd)
{
    auto s = find(hwnd);
    if (!s) return FALSE;
    QMutexLocker lock(&s->lock);
    return s->selected ? TRUE : FALSE;
}

BOOL Skelvra_SetBorderColor(HWND hwnd, COLORREF)
{
    return find(hwnd) ? TRUE : FALSE;
}

// The mask bits combine, so 3 clears picture and texts. The flag goes into the journal only; a
// repaint is queued whatever its value.
BOOL Skelvra_Clear(HWND hwnd, int mask, int flag)
{
    auto s = find(hwnd);
    if (!s) return FALSE;
    {
        QMutexLocker lock(&s->lock);
        // Painting goes by raw being empty, and then falls back to the background image or the
        // plain fill.
        if (mask & SKV_CLEAR_PICTURE) {
            s->cell = QImage();
            s->raw.clear();
            s->header = BITMAPINFOHEADER{};
        }
        if (mask & SKV_CLEAR_TEXTS) s->textCount = 0;
        if (mask & SKV_CLEAR_STATUS) s->status = 0;
        note(*s, "Clear " + std::to_string(mask) + " " + std::to_string(flag));
    }
    repaint(s);
    return TRUE;
}

// Meant to be called twice, first for the size and then for the bytes. A picture may arrive in
// between, so the second call can fail and still report the new size: room 1000 against a picture
// of 1200 returns FALSE with size 1200.
BOOL Skelvra_GetImageBuffer(HWND hwnd, int* size, void* buffer, BITMAPINFOHEADER* header)
{
    auto s = find(hwnd);
    if (!s || !size) return FALSE;
    QMutexLocker lock(&s->lock);
    if (s->raw.isEmpty()) {
        *size = 0;
        return FALSE;
    }
    // Read before size is overwritten with the picture's own size.
    const int room = *size;
    *size = s->raw.size();
    // The header is filled in even when only the size was asked for or the room turns out too
    // small.
    if (header) *header = s->header;
    if (!buffer) return TRUE;
    // the picture may have grown since the caller asked for its size
    if (room < s->raw.size()) return FALSE;
    std::memcpy(buffer, s->raw.constData(), s->raw.size());
    return TRUE;
}

BOOL Skelvra_UpdateStatus(HWND hwnd, DWORD status, int)
{
    auto s = find(hwnd);
    if (!s) return FALSE;
    {
        QMutexLocker lock(&s->lock);
        s->status = status;
        note(*s, "UpdateStatus " + std::to_string(status));
    }
    repaint(s);
    return TRUE;
}

// Null texts change nothing but still cause a repaint.
BOOL Skelvra_UpdateText(HWND hwnd, const TextRecord* texts, int count)
{
    auto s = find(hwnd);
    if (!s) return FALSE;
    {
        QMutexLocker lock(&s->lock);
        keepTexts(*s, texts, count);
    }
    repaint(s);
    return TRUE;
}

// Goes through the window's message path, so the hook sees the request first and its nonzero
// answer counts as success. No lock is held while sending, because the handler locks the state
// itself.
BOOL Skelvra_SaveImage(HWND hwnd, const char16_t* path)
{
    auto s = find(hwnd);
    if (!s || !s->view) return FALSE;
    return SendMessageW(hwnd, UM_DISPLAY_SAVE, 0, reinterpret_cast<LPARAM>(path)) ? TRUE : FALSE;
}

BOOL Skelvra_PrintImage(HWND hwnd, int sizeCode)
{
    auto s = find(hwnd);
    if (!s || !s->view) return FALSE;
    return SendMessageW(hwnd, UM_DISPLAY_PRINT, static_cast<WPARAM>(sizeCode), 0) ? TRUE : FALSE;
}

BOOL Skelvra_SetToolMode(HWND hwnd, int mode)
{
    auto s = find(hwnd);
    if (!s) return FALSE;
    QMutexLocker lock(&s->lock);
    s->toolMode = mode;
    return TRUE;
}

int Skelvra_GetToolMode(HWND hwnd)
{
    auto s = find(hwnd);
    if (!s) return 0;
    QMutexLocker lock(&s->lock);
    return s->toolMode;
}

// ---- test side ----

int SkelvraSim_DrawCount(HWND hwnd)
{
    auto s = find(hwnd);
    if (!s) return 0;
    QMutexLocker lock(&s->lock);
    return s->drawCount;
}

// Painting sets this even when the status hides the picture, so waiting for it does not depend on
// the status.
int SkelvraSim_PaintedDraw(HWND hwnd)
{
    auto s = find(hwnd);
    if (!s) return 0;
    QMutexLocker lock(&s->lock);
    return s->paintedDraw;
}

std::u16string SkelvraSim_Text(HWND hwnd, int index)
{
    auto s = find(hwnd);
    if (!s || index < 0 || index > 4) return {};
    QMutexLocker lock(&s->lock);
    // Records beyond textCount may still hold older texts, so they are not read.
    if (index >= s->textCount) return {};
    const TextRecord& r = s->texts[index];
    const int n = std::clamp(r.length, 0, kTextRecordChars);
    return std::u16string(r.text, r.text + n);
}

DWORD SkelvraSim_Status(HWND hwnd)
{
    auto s = find(hwnd);
    if (!s) return 0;
    QMutexLocker lock(&s->lock);
    return s->status;
}

BOOL SkelvraSim_Selected(HWND hwnd)
{
    return Skelvra_IsSelected(hwnd);
}

std::u16string SkelvraSim_Groups(HWND hwnd)
{
    auto s = find(hwnd);
    if (!s) return {};
    QMutexLocker lock(&s->lock);
    return s->groups;
}

std::u16string SkelvraSim_Background(HWND hwnd)
{
    auto s = find(hwnd);
    if (!s) return {};
    QMutexLocker lock(&s->lock);
    return s->backgroundPath;
}

// Returns a copy, which later calls on the window do not change.
std::vector<std::string> SkelvraSim_Journal(HWND hwnd)
{
    auto s = find(hwnd);
    if (!s) return {};
    QMutexLocker lock(&s->lock);
    return std::vector<std::string>(s->journal.begin(), s->journal.end());
}

void SkelvraSim_ClearJournal(HWND hwnd)
{
    auto s = find(hwnd);
    if (!s) return;
    QMutexLocker lock(&s->lock);
    s->journal.clear();
}

// The window gives these values back for the two wheel messages unless the hook answers first.
void SkelvraSim_SetWheelAnswers(HWND hwnd, LRESULT ptz, LRESULT enable)
{
    auto s = find(hwnd);
    if (!s) return;
    QMutexLocker lock(&s->lock);
    s->wheelPtz = ptz;
    s->wheelEnable = enable;
}

QWidget* SkelvraSim_Widget(HWND hwnd)
{
    auto s = find(hwnd);
    return s ? s->view.data() : nullptr;
}

int SkelvraSim_InitCount()
{
    return g_initCount;
}
