// The PC suite's shared controls: the live pane's buttons in every state, the channel and division buttons, and
// displays drawn by the renderer with a picture, texts, status marks, video loss and the idle picture.
#include "gallery.h"
#include "pcpicture.h"

#include "display/cbuttonctrl.h"
#include "display/cdisplayskelvra.h"
#include "display/cstatusbutton.h"
#include "display/displayres.h"
#include "display/skelvralinked.h"
#include "skelvra/skelvrasim.h"
#include "skelvra/widgetwindow.h"

#include <QCoreApplication>
#include <QPainter>
#include <QWidget>

#include <memory>
#include <vector>

namespace
{

// one button in its seven looks
std::vector<Gallery::Tile> buttonStates(Gallery& g, QWidget& host, int bitmap)
{
    // The button lives only for this call and is then removed from the host, so the next strip is
    // drawn on an empty one.
    CButtonCtrl b(&host, nullptr, 15301);
    b.LoadStrip(bitmap);
    b.move(8, 8);
    struct Look {
        const char* caption;
        bool down, hover, toggled, enabled;
    };
    // Each look gives all four flags, because the same button goes through them in turn and would
    // otherwise keep a flag from the look before.
    const Look looks[] = {{"normal", false, false, false, true},        {"pressed", true, false, false, true},
                          {"hover", false, true, false, true},          {"toggled", false, false, true, true},
                          {"toggled pressed", true, false, true, true}, {"toggled hover", false, true, true, true},
                          {"disabled", false, false, false, false}};
    std::vector<Gallery::Tile> tiles;
    for (const Look& l : looks) {
        tiles.push_back({QString::fromLatin1(l.caption), g.grabState(&host, &b, [&] {
                             b.setButtonEnabled(l.enabled);
                             b.setToggled(l.toggled);
                             b.setDown(l.down);
                             // There is no real pointer offscreen, so hovering is played with
                             // Enter and Leave events. Leave is sent for every look without hover,
                             // which clears the one before: "toggled" follows "hover" and must not
                             // look hovered.
                             if (l.hover) {
                                 QEvent enter(QEvent::Enter);
                                 QCoreApplication::sendEvent(&b, &enter);
                             } else {
                                 QEvent leave(QEvent::Leave);
                                 QCoreApplication::sendEvent(&b, &leave);
                             }
                         })});
    }
    return tiles;
}


} // namespace

void pcScreens(Gallery& g)
{
    DisplayLibrary& lib = displayLibrary();
    // The folders are set in the shared library object before the first button loads its strip.
    lib.moduleFolder = QStringLiteral(DVR_PC_DIR).toStdU16String();
    lib.imageIni = lib.moduleFolder + u"/Oxwyn.Image.q7c.ini";
    lib.resourceFolder = u"res/Oxwyn.Live.Display";

    QWidget host;
    // Without its own background fill, the host would not paint the dark colour set below behind
    // the buttons.
    host.setAutoFillBackground(true);
    QPalette pal = host.palette();
    pal.setColor(QPalette::Window, QColor(0x22, 0x29, 0x33));
    host.setPalette(pal);
    host.resize(220, 60);

    struct Named {
        const char* name;
        int bitmap;
    };
    const Named buttons[] = {
        {"Live", 13052},       {"Search", 13053},    {"Remote setup", 13054}, {"Reboot", 13055},
        {"PTZ preset", 13041}, {"Tilt up", 13042},   {"Tilt down", 13043},    {"Pan left", 13044},
        {"Pan right", 13045},  {"Zoom wide", 13046}, {"Zoom tele", 13047},    {"Pause", 13040},
        {"Snapshot", 13039},   {"Print", 13034},     {"Switching", 13020},    {"Full screen", 13021},
        {"Exit", 13022},
    };
    std::vector<Gallery::Row> rows;
    for (const Named& n : buttons) rows.push_back({QString::fromLatin1(n.name), buttonStates(g, host, n.bitmap)});
    Gallery::Row divisions{QStringLiteral("Division buttons (normal and current)"), {}};
    // The division count gives both numbers: 16 makes control 15016 with strip 13216. Each button
    // is taken twice, first as loaded and then toggled as the current division.
    for (int n : {1, 4, 6, 8, 9, 16, 20}) {
        CButtonCtrl b(&host, nullptr, 15000 + n);
        b.LoadStrip(13200 + n);
        b.move(8, 8);
        divisions.tiles.push_back({QString::number(n), g.grabState(&host, &b, {})});
        divisions.tiles.push_back(
            {QStringLiteral("%1 current").arg(n), g.grabState(&host, &b, [&] { b.setToggled(true); })});
    }
    rows.push_back(divisions);
    Gallery::Row channels{QStringLiteral("Channel buttons by state"), {}};
    const char* stateNames[] = {"idle", "active", "event", "selected", "locked 4", "locked 5"};
    // One new button per state, with exactly one flag set, or none for s = 0. For s = 3 that is
    // control 14004 with strip 13104 and m_selected. The flags are plain fields, so UpdateState()
    // has to follow them.
    for (int s = 0; s < 6; ++s) {
        CStatusButton b(&host, nullptr, 14001 + s);
        b.LoadStrip(13101 + s);
        b.move(8, 8);
        channels.tiles.push_back({QString::fromLatin1(stateNames[s]), g.grabState(&host, &b, [&] {
                                      b.m_active = s == 1;
                                      b.m_level1 = s == 2 ? 1 : 0;
                                      b.m_selected = s == 3;
                                      b.m_lock4 = s == 4;
                                      b.m_lock5 = s == 5;
                                      b.UpdateState();
                                  })});
    }
    CStatusButton sel(&host, nullptr, 14007);
    sel.LoadStrip(13107);
    sel.move(8, 8);
    channels.tiles.push_back({QStringLiteral("selected event"), g.grabState(&host, &sel, [&] {
                                  // The order matters here: UpdateState() runs with the event flag
                                  // alone, and the selection is added afterwards with only a
                                  // repaint, so the button shows both.
                                  sel.m_level1 = 1;
                                  sel.UpdateState();
                                  sel.m_selected = true;
                                  sel.update();
                              })});
    // The row is copied into the list, so tiles added to it after this point would not reach the
    // sheet.
    rows.push_back(channels);
    Gallery::Row presets{QStringLiteral("Preset dialog buttons (up, down, focus)"), {}};
    for (const char* caption :
         {"PRE1", "PRE0", "PRESETCLEAR", "CLEARALL", "PRESETGO", "PRESETTOUR_N", "PRESETTOUR_A", "PRESETS"})
        for (const char* look : {"U", "D", "F"}) {
            // These pictures come straight from the files, with no control involved: caption and
            // look are joined, so PRE1 and U read PRE1U.png. They are shown at twice their size.
            const QString file = QStringLiteral(DVR_PC_DIR "/res/Oxwyn.Live.Display/%1%2.png")
                                     .arg(QLatin1String(caption), QLatin1String(look));
            const QImage img(file);
            presets.tiles.push_back(
                {QStringLiteral("%1 %2").arg(QLatin1String(caption), QLatin1String(look)), img.scaled(img.size() * 2)});
        }
    rows.push_back(presets);
    g.sheet(QStringLiteral("pc_buttons"), QStringLiteral("PC live pane buttons"), rows);

    // displays: a picture with its texts and marks, video loss, emergency, selected, idle
    SkelvraTable table;
    // The displays keep a pointer to this table. It is declared before them, so it is destroyed
    // after them and stays valid for as long as they exist.
    bindLinkedSkelvra(table);
    QWidget pane;
    pane.setAutoFillBackground(true);
    pane.setPalette(pal);
    // The width is two cells of 352 with three gaps of 10, which makes 734. The height of 760
    // holds two rows of 240 with their gaps, and 250 more for the smaller fifth cell, which ends
    // at 690.
    pane.resize(2 * 352 + 30, 2 * 240 + 30 + 250);
    wnd::WidgetWindow paneWindow(&pane);
    // The displays are created inside this native window, so it must exist before the first of
    // them.
    const HWND paneHwnd = paneWindow.create();
    std::vector<std::unique_ptr<CDisplaySkelvra>> displays;
    // Left to right, then down. The fifth cell gets no picture below and so shows the idle state.
    const QRect cells[5] = {
        {10, 10, 352, 240}, {372, 10, 352, 240}, {10, 260, 352, 240}, {372, 260, 352, 240}, {10, 510, 240, 180}};
    for (const QRect& c : cells) {
        displays.push_back(std::make_unique<CDisplaySkelvra>(paneHwnd, &table));
        displays.back()->MoveTo(c.x(), c.y(), c.width(), c.height());
        displays.back()->Show();
    }
    const QImage plane = Gallery::videoPlane(QSize(1280, 720));
    BITMAPINFOHEADER h;
    // SYSTEMTIME has the day of the week before the day of the month: 1 is Monday and 27 the day,
    // so this is 27 August 2012, 10:47:05.
    SYSTEMTIME t{2012, 8, 1, 27, 10, 47, 5, 0};
    SetStatus(displays[0].get(), 0, true);
    SetStatus(displays[0].get(), 3, true);
    SetStatus(displays[0].get(), 4, true);
    SetStatus(displays[2].get(), 6, true);
    // Each of the first four displays gets its own part of the plane, 320 wide: i = 2 takes x 640
    // to 959. The part is stretched to the cell's 352 by 240.
    for (int i = 0; i < 4; ++i) {
        // below the simulated cameras' own labels
        const QImage cam = plane.copy((i % 4) * 320, 40, 320, 140).scaled(352, 240);
        // Fills the header for this picture as well as giving the pixels, so both must be passed
        // on together. The pixels stay alive until the draw call below has returned.
        const auto px = bottomUpPicture(cam, &h);
        char16_t name[32];
        const std::u16string n = QStringLiteral("CAM %1").arg(i + 1, 2, 10, QLatin1Char('0')).toStdU16String();
        // The copy brings no terminator, so the next line adds it. "CAM 01" takes 6 of the 32
        // places, plus one for the zero.
        std::copy(n.begin(), n.end(), name);
        name[n.size()] = 0;
        displays[i]->DrawWithDateAndRate(&h, px.data(), t, name, 29.97f);
    }
    // Set after the loop, so this display already has a picture when its status changes.
    SetStatus(displays[1].get(), 2, true);
    displays[3]->Select(true);
    // Gives the displays a few rounds of events to paint before the pane is taken.
    g.shot(QStringLiteral("pc_displays"), &pane, [] { settle(5); });
}
