// The search pane as it plays: 1, 4 and 16 cells with the month calendar and the time line at the day and the hour
// view, the displays showing the simulated cameras. The recorder's answers are put in as the pane's own steps would
// (marks, spans, play time); no connector is started.
#include "gallery.h"
#include "pcpicture.h"

#include "display/cdisplayskelvra.h"
#include "display/displaylog.h"
#include "display/displayres.h"
#include "display/idisplay.h"
#include "display/search/caxpanesearch.h"
#include "display/search/cpanecommands.h"
#include "display/skelvralinked.h"
#include "skelvra/skelvrasim.h"

#include <QCoreApplication>
#include <QPainter>
#include <QWidget>

#include <vector>

namespace
{

// no recorder here: the connector's start fails at once
int32_t refuseInit(HWND, void*, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, uint8_t,
                   uint8_t, int32_t)
{
    return 0;
}
int32_t refuseConnect(const char16_t*, int32_t, const char16_t*, const char16_t*)
{
    return 0;
}
void noCallBack(ConnectorResponseProc, ConnectorEventProc, ConnectorVideoProc, ConnectorPictureProc,
                ConnectorReservedProc, ConnectorNotifyProc, int32_t, void*)
{
}

// one camera of the simulated plane as a 32-bit bottom-up picture
std::vector<uint8_t> cameraPicture(const QImage& plane, int camera, BITMAPINFOHEADER* h)
{
    const int cw = plane.width() / 4, ch = plane.height() / 4;
    return bottomUpPicture(plane.copy((camera % 4) * cw, (camera / 4 % 4) * ch, cw, ch), h);
}

SYSTEMTIME at(int h, int m, int s)
{
    SYSTEMTIME t{};
    t.wYear = 2026;
    t.wMonth = 12;
    t.wDay = 10;
    t.wHour = static_cast<WORD>(h);
    t.wMinute = static_cast<WORD>(m);
    t.wSecond = static_cast<WORD>(s);
    return t;
}

} // namespace

void searchPaneScreens(Gallery& g)
{
    DisplayLibrary& lib = displayLibrary();
    lib = DisplayLibrary{};
    lib.moduleFolder = QStringLiteral(DVR_PC_DIR).toStdU16String();
    lib.configIni = lib.moduleFolder + u"/Oxwyn.Config.ini";
    lib.displayIni = lib.moduleFolder + u"/Oxwyn.Display.ini";
    lib.imageIni = lib.moduleFolder + u"/Oxwyn.Image.q7c.ini";
    lib.resourceFolder = u"res/Oxwyn.Search.Display";
    lib.group = u"Search";
    setDisplayLogSource(u"Oxwyn.Search.Display");

    QWidget host;
    host.resize(1024, 768);
    {
        CAxPaneSearch pane;
        bindLinkedSkelvra(pane.renderer());
        pane.connector().Init = &refuseInit;
        pane.connector().Connect = &refuseConnect;
        pane.connector().SetCallBack = &noCallBack;
        SearchLogin login;
        login.serverType = 1;
        pane.setLogin(login);
        QWidget* w = pane.create(&host);
        if (!w) return;
        w->setGeometry(0, 0, 1024, 768);
        host.show();
        settle();

        SessionInfo session;
        session.channelCount = 16;
        session.state = 3;
        pane.buildGrid(&session);
        pane.showChannelButtons(); // as the displays' ready message does
        settle();

        // the recorder's answers: the month's recorded days and the day's spans
        if (ICalendar* c = pane.calendar()) c->setDayMarks(0x0000fdef, true);
        PackedTime day;
        packTime(at(0, 0, 0), day);
        pane.setCurrentDateTime(day);
        if (ITimeline* t = pane.timeline()) {
            t->setDay(at(0, 0, 0));
            for (int ch = 0; ch < 16; ++ch) {
                for (int h = 0; h < 24; h += 1 + ch % 3) t->addBar(at(h, 5 * (ch % 4), 0), at(h, 50, 0), ch, 254);
                t->addBar(at(8 + ch % 5, 10, 0), at(8 + ch % 5, 25, 0), ch, 1);
                t->addBar(at(14, 5 * ch % 60, 0), at(14, 5 * ch % 60 + 4, 0), ch, 2);
            }
            t->repaint();
        }
        auto* cmd = dynamic_cast<CPaneCommands*>(&pane.commands());
        const QImage plane = Gallery::videoPlane(QSize(1280, 720));
        const SYSTEMTIME now = at(10, 37, 12);
        pane.setPlayTime(now);
        pane.setPlayState(PlayForward);

        struct Shot {
            const char* name;
            int division, level;
        };
        const Shot shots[] = {{"search_pane_1cell_day", 1, 0},
                              {"search_pane_4cells_hour", 4, 1},
                              {"search_pane_16cells_day", 16, 0},
                              {"search_pane_16cells_hour", 16, 1}};
        for (const Shot& s : shots) {
            if (cmd) {
                pane.play().setState(PlayIdle); // a layout while playing would wait for the recorder's answer
                cmd->ChangeDivision(s.division, 0, true);
                pane.play().setState(PlayForward);
                cmd->applyLevel(s.level, true);
            }
            for (int i = 0; i < 16; ++i) {
                IDisplay* d = pane.displayForChannel(i);
                if (!d) continue;
                BITMAPINFOHEADER h;
                const std::vector<uint8_t> px = cameraPicture(plane, i, &h);
                const std::u16string name = QString::asprintf("CH%02d", i + 1).toStdU16String();
                d->DrawWithDate(&h, px.data(), now, name.c_str());
            }
            pane.drawPlayTime(now);
            settle(10);
            g.save(QString::fromLatin1(s.name), host.grab().toImage());
        }
        // the smallest size the web-page control gives its panes
        host.resize(1000, 720);
        w->setGeometry(0, 0, 1000, 720);
        settle(10);
        g.save(QStringLiteral("search_pane_16cells_hour_1000x720"), host.grab().toImage());
        pane.endProcess();
        settle();
    }
}
