// The lists and pickers with sample content: file chooser, paged list, point-of-sale view, direction pad, time
// bar, month calendar and schedule grid.
#include "gallery.h"

#include "app/gobj.h"
#include "dvr/dvrfilelist.h"
#include "dvr/dvrsearch.h"
#include "toolkit/tcalendar.h"
#include "toolkit/tfilewnd.h"
#include "toolkit/tlinefiller.h"
#include "toolkit/tlinegraph.h"
#include "toolkit/tlistview.h"
#include "toolkit/tposview.h"
#include "toolkit/tptzbtn.h"
#include "toolkit/tres.h"
#include "toolkit/tscheduler.h"

#include <QCoreApplication>
#include <QPainter>
#include <QThread>

#include <cstring>
#include <memory>

namespace
{

// A panel painted like the search window's background, holding one control.
class Panel : public QWidget
{
public:
    // Frameless, so a grab holds only the painted background and the control. Controls created
    // with the panel as parent are deleted with it.
    explicit Panel(const QSize& size) : QWidget(nullptr, Qt::FramelessWindowHint) { resize(size); }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), g_obj.res->color(33).darker(150)); }
};

// Plays the other side of the file window: the window asks for a list or a page through
// sg_request, and the handler below answers straight away from 25 made-up names.
void fileChooser(Gallery& g)
{
    TFileWnd w(nullptr, 4, TRes::size(4));
    w.init();
    w.setTitle(QStringLiteral("Firmware File import"));
    w.setPath(QStringLiteral("/backup"), QStringLiteral("*.fwr"));
    QStringList names;
    // For example, i = 13 gives DVR20_v3.3.49_ntsc.fwr.
    for (int i = 0; i < 25; ++i)
        names << QString::asprintf("DVR20_v%d.%d.%02d_%s.fwr", 2 + i / 10, i % 10, 10 + i * 3, i % 2 ? "ntsc" : "pal");
    int lines = 8;
    QObject::connect(&w, &TFileWnd::sg_request, [&](int type, int val1, QString, QString) {
        if (type == TFileWnd::Req_List) {
            // The window says how many lines it shows; the 8 above only holds until then. The
            // handler keeps the number because page requests carry just a page index.
            lines = val1;
            // The page count is rounded up: 25 names at 8 lines give (25 + 7) / 8 = 4 pages.
            const FileListInfo info{int(names.size()), (int(names.size()) + lines - 1) / lines, lines};
            w.initListview(&info);
        } else if (type == TFileWnd::Req_Page) {
            auto page = std::make_unique<FileListPage>();
            // `num` counts up from zero as names are added, so the page must start cleared.
            std::memset(page.get(), 0, sizeof(FileListPage));
            page->page = val1;
            // Pages count from 0. The second bound shortens the last one: at 8 lines, page 3 holds
            // only name 24.
            for (int i = val1 * lines; i < (val1 + 1) * lines && i < names.size(); ++i)
                std::strcpy(page->names[page->num++], names[i].toUtf8().constData());
            w.readListview(page.get());
        }
    });
    g.shot(
        QStringLiteral("lists_filewnd_page2"), &w,
        [&] {
            w.sl_fromlist(TListView::Notify_Next, 0);
            // The list's state is written directly as a starting point; the Down keys then go
            // through its own key handling.
            w.m_list->m_active = 1;
            w.m_list->m_zone = 1;
            w.m_list->m_btnFocus = -1;
            w.m_list->keyAction(Qt::Key_Down);
            w.m_list->keyAction(Qt::Key_Down);
            w.m_list->keyAction(Qt::Key_Down);
            w.sl_clickedList(0);
            w.m_list->setFocus();
        },
        true);
}

void pagedList(Gallery& g)
{
    Panel panel(QSize(460, 320));
    auto* list = new TListView(&panel, -1, QSize(420, 280), 1, 1);
    list->init();
    list->move(20, 20);
    const char* events[] = {"Motion", "Sensor", "Video Loss", "Record", "POS"};
    // For example, i = 13 gives 2025/03/04 09:31:49 CH14 Record.
    for (int i = 0; i < 40; ++i)
        list->addItem(QString::asprintf("2025/03/%02d  %02d:%02d:%02d  CH%-2d %s", 1 + i / 4, 8 + i % 12, i * 7 % 60,
                                        i * 13 % 60, 1 + i % 16, events[i % 5]));
    // All items are held locally, so the total equals the local page count.
    list->setAllPages(list->m_localPages);
    g.shot(QStringLiteral("lists_listview_page2"), &panel, [&] {
        list->sl_btnclicked(0, 2);
        list->sl_btnclicked(2, 2);
        list->m_active = 1;
        list->m_zone = 1;
        list->m_btnFocus = -1;
        list->m_selLine = 2;
        list->keyAction(Qt::Key_Down);
        list->setFocus();
    });
}

void posAndPad(Gallery& g)
{
    Panel panel(QSize(560, 220));
    auto* pos = new TPosView(&panel, 0, QSize(300, 8 * 19 + 4));
    pos->move(20, 20);
    pos->setMaxLine(7);
    // Seven lines, the number passed to setMaxLine. The sums add up: 4.50 + 2.25 + 3.00 = 9.75,
    // and 20.00 - 9.75 = 10.25.
    pos->m_lines = QStringLiteral("STORE 0012  REG 03\nCOFFEE LATTE L        4.50\nBAGEL PLAIN          2.25\n"
                                  "2 x WATER            3.00\nSUBTOTAL             9.75\nCASH                20.00\n"
                                  "CHANGE              10.25")
                       .split(QLatin1Char('\n'));
    TPtzbtn* pads[3];
    for (int i = 0; i < 3; ++i) {
        pads[i] = new TPtzbtn(&panel);
        pads[i]->resize(72, 72);
        // Two to a line: the pads land at (350, 20), (450, 20) and (350, 120).
        pads[i]->move(350 + (i % 2) * 100, 20 + (i / 2) * 100);
    }
    g.shot(QStringLiteral("lists_posview_pad"), &panel, [&] {
        pads[0]->m_state = TPtzbtn::Neutral;
        pads[1]->m_state = 2 * TPtzbtn::Right;
        // The direction is stored doubled, which leaves the lowest bit free as a flag: here Up
        // with the flag set, in the pad above Right without it.
        pads[2]->m_state = 2 * TPtzbtn::Up + 1;
        pads[2]->m_keyMode = 1;
        for (TPtzbtn* p : pads) p->update();
    });
}

// A day of mixed recording: continuous on most channels, events scattered, gaps at night.
DayIndex sampleDay()
{
    DayIndex d;
    std::memset(&d, 0, sizeof(d));
    for (int ch = 0; ch < kSearchChannels; ++ch) {
        for (int h = 0; h < 24; ++h) {
            // Channel indexes 2, 5, 8 and so on have nothing before 06:00; the next line also
            // leaves out index 7 from 12:00 to 15:00.
            const bool night = h < 6 && ch % 3 == 2;
            if (night || (ch == 7 && h >= 12 && h < 15)) continue;
            d.normalHour[ch] |= 1ull << h;
            // One bit a minute, from the lowest up. The shorter mask stops recording partway
            // through the hour.
            d.normalMin[h][ch] = ch % 4 == 3 && h % 5 == 1 ? 0x0fffffffffull : 0x0fffffffffffffffull;
            if ((h * 7 + ch * 3) % 5 == 0) {
                d.eventHour[ch] |= 1ull << h;
                // The start is at most 44 and the length at most 14, so an event stays within the
                // 60 minutes of its hour. Channel index 3 at 08:00 gives (88 + 15) % 45 = 13 and 8
                // + 3 = 11 minutes: bits 13 to 23.
                const int from = (h * 11 + ch * 5) % 45;
                d.eventMin[h][ch] = ((1ull << (8 + ch % 7)) - 1) << from;
            }
        }
    }
    return d;
}

void timeBar(Gallery& g)
{
    Panel panel(QSize(760, 440));
    auto* bar = new TLineGraph(&panel, 16, -1, QSize(720, 400));
    bar->init();
    bar->move(20, 20);
    bar->resizeGraph(QSize(720, 400));
    bar->placeButtons();
    bar->setRows(16, 0);
    TLineFiller filler;
    auto day = std::make_unique<DayIndex>(sampleDay());
    filler.fill(bar, *day, 0, 16);
    // The bar must be complete before the first shot: wait for the filler to finish, then let
    // processEvents deliver what it queued for this thread.
    filler.wait();
    QCoreApplication::processEvents();
    // 14:40 is 52800 seconds into the day. The position is worked out at full-day scale, so it is
    // valid only until the first zoom.
    const int x = bar->time2pos(14 * 3600 + 40 * 60);
    g.shot(QStringLiteral("lists_timebar_day"), &panel, [&] {
        bar->m_cursorX = x;
        bar->setFocus();
        bar->m_cursorActive = 1;
    });
    g.shot(QStringLiteral("lists_timebar_zoom4h"), &panel, [&] {
        bar->m_cursorX = x;
        // Zooms after the cursor is placed, because x belongs to the scale before the click.
        bar->sl_btnclicked(1, 2);
        bar->setFocus();
    });
    g.shot(QStringLiteral("lists_timebar_zoom2h"), &panel, [&] {
        // Builds on the shot before: the bar is still zoomed in, and the same click takes it one
        // step further.
        bar->sl_btnclicked(1, 2);
        bar->setFocus();
    });
}

void calendar(Gallery& g)
{
    Panel panel(QSize(340, 300));
    auto* cal = new TCalendar(&panel, 0, QSize(300, 260));
    cal->init();
    cal->move(20, 20);
    cal->setMarkMode(1);
    cal->setMonth(2025, 3);
    for (int day : {1, 3, 4, 5, 8, 11, 14, 17, 18, 19, 22, 25, 26}) cal->setDayMark(day, 1);
    cal->setDayMark(12, 3);
    cal->setDayMark(20, 9);
    g.shot(QStringLiteral("lists_calendar_march2025"), &panel, [&] {
        // The 18th is one of the marked days, so the picture shows mark and selection together.
        cal->selectDay(18);
        cal->m_active = 1;
    });
}

void schedule(Gallery& g)
{
    Panel panel(QSize(740, 340));
    auto* s = new TScheduler(&panel, 0, QSize(700, 300));
    s->init();
    s->move(20, 20);
    unsigned char block[TScheduler::BlockSize];
    // Gives a defined value to any byte of the block that the loops do not reach.
    std::memset(block, 4, sizeof(block));
    for (int r = 0; r < TScheduler::Rows; ++r) {
        const bool weekend = r == 0 || r == 6 || r == 7;
        for (int c = 0; c < TScheduler::Cells; ++c) {
            // Six cells an hour, ten minutes each.
            const int hour = c / 6;
            int v = 0;                                       // continuous
            // Later rules override earlier ones. In row 2, cell 74 (12:20) is 1, cell 72 (12:00)
            // becomes 2 and cell 6 (01:00) becomes 4; in row 6, cell 6 becomes 3.
            if (!weekend && hour >= 8 && hour < 18) v = 1;   // business hours
            if (!weekend && hour >= 12 && c % 6 < 2) v = 2;  // event windows
            if (hour < 6 && r % 2 == 0) v = weekend ? 3 : 4; // quiet nights
            block[r * TScheduler::Cells + c] = static_cast<unsigned char>(v);
        }
    }
    s->setData(reinterpret_cast<const char*>(block));
    g.shot(QStringLiteral("lists_schedule_week"), &panel, [&] {
        s->m_active = 1;
        s->m_mode = TScheduler::ModeGrid;
        s->m_col = 9;
        s->m_row = 2;
        // isLock takes key codes and is how keys reach the grid here: Return first, then the
        // moves, starting from the column and row set above.
        s->isLock(Qt::Key_Return);
        for (int key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down}) s->isLock(key);
        s->setFocus();
    });
    g.shot(QStringLiteral("lists_schedule_zoom"), &panel, [&] {
        // Escape comes first, because the scheduler still holds the state that Return and the
        // moves left in the shot before.
        s->isLock(Qt::Key_Escape);
        s->sl_btnclicked(1, 2);
        s->m_active = 1;
        s->setFocus();
    });
}

} // namespace

// Each function builds and drops its own window, so their order does not matter. g_obj.res has to
// be set before, as the panels take their background colour from it.
void listScreens(Gallery& g)
{
    fileChooser(g);
    pagedList(g);
    posAndPad(g);
    timeBar(g);
    calendar(g);
    schedule(g);
}
