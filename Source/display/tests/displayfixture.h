#pragma once

#include "display/cbuttonctrl.h"
#include "display/displaylog.h"
#include "display/displayres.h"
#include "display/skelvralinked.h"
#include "loglines.h"
#include "pcsandbox.h"
#include "recordingwindow.h"

#include <QWidget>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

// The displays' parent window, recording what is posted and sent to it.
struct DisplayParent : RecordingWindow {
    DisplayParent()
    {
        answer = [this](UINT m, WPARAM, LPARAM l) {
            if (m == UM_DISPLAY_TOOL_QUERY && l) *reinterpret_cast<BOOL*>(l) = toolAnswer;
        };
    }
    // the answer to UM_DISPLAY_TOOL_QUERY
    BOOL toolAnswer = FALSE;
};

// A sandbox module folder, the linked renderer in a table, a parent window.
class DisplayFixture : public PcSandbox
{
protected:
    void SetUp() override
    {
        PcSandbox::SetUp();
        DisplayLibrary& lib = displayLibrary();
        lib = DisplayLibrary{};
        lib.moduleFolder = moduleFolder().toStdU16String();
        lib.imageIni = modulePath(QStringLiteral("Oxwyn.Image.q7c.ini"));
        LogLines::clear();
        setDisplayLogHook(&LogLines::hook);
        bindLinkedSkelvra(m_table);
    }
    void TearDown() override
    {
        setDisplayLogHook(nullptr);
        PcSandbox::TearDown();
    }
    SkelvraTable m_table;
    DisplayParent m_parent;
};

// a YUY2 picture of w x h filled with one colour
inline std::vector<uint8_t> yuy2(int w, int h, uint8_t y, uint8_t u, uint8_t v, BITMAPINFOHEADER* header)
{
    *header = BITMAPINFOHEADER{};
    header->biSize = sizeof(BITMAPINFOHEADER);
    header->biWidth = w;
    header->biHeight = h;
    header->biPlanes = 1;
    header->biBitCount = 16;
    header->biCompression = FOURCC_YUY2;
    header->biSizeImage = static_cast<DWORD>(w * h * 2);
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * 2);
    for (size_t i = 0; i < px.size(); i += 4) {
        px[i] = y;
        px[i + 1] = u;
        px[i + 2] = y;
        px[i + 3] = v;
    }
    return px;
}

inline std::u16string u16(const char16_t* s)
{
    return std::u16string(s);
}

// What is wrong with a pane's layout: a shown child control (the displays left out) or one of the drawn `items` that
// leaves the pane, overlaps another, or straddles the border of the control column right of the video area.
inline std::vector<std::string> paneLayoutFaults(QWidget* pane, const QRect& videoArea,
                                             std::vector<std::pair<QString, QRect>> items,
                                             const std::set<QWidget*>& displays)
{
    items.emplace_back(QStringLiteral("video area"), videoArea);
    for (QWidget* c : pane->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!c->isVisibleTo(pane) || displays.count(c)) continue;
        const auto* b = qobject_cast<CButtonCtrl*>(c);
        const QString id = b ? QString::number(b->id()) : c->objectName();
        items.emplace_back(QStringLiteral("%1 %2").arg(QLatin1String(c->metaObject()->className()), id), c->geometry());
    }
    const QRect whole = pane->rect();
    const int column = videoArea.right() + 1;
    std::vector<std::string> faults;
    for (size_t i = 0; i < items.size(); ++i) {
        const std::string name = items[i].first.toStdString();
        const QRect r = items[i].second;
        if (!whole.contains(r)) faults.push_back(name + " leaves the pane");
        if (r.left() < column && r.right() >= column) faults.push_back(name + " straddles the column");
        for (size_t j = i + 1; j < items.size(); ++j)
            if (r.intersects(items[j].second)) faults.push_back(name + " overlaps " + items[j].first.toStdString());
    }
    return faults;
}
