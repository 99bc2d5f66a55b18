// The toolkit's controls and message windows in their states.
#include "gallery.h"

#include "app/gobj.h"
#include "app/tstring.h"
#include "toolkit/tbackgrnd.h"
#include "toolkit/tbutton.h"
#include "toolkit/tcombo.h"
#include "toolkit/tdate.h"
#include "toolkit/tedit.h"
#include "toolkit/tmsgwnd.h"
#include "toolkit/tres.h"
#include "toolkit/tslider.h"
#include "toolkit/tstatuswnd.h"
#include "toolkit/ttime.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>

#include <memory>

namespace
{

QString text(int id)
{
    return g_obj.string->text(id);
}

QColor theme(int id)
{
    return g_obj.res->color(id);
}

// A host window painted like a setup page, for one control at a time.
class Host : public QWidget
{
public:
    // The size is only a start; the functions below resize the host to fit their control before it
    // is grabbed.
    Host() : QWidget(nullptr, Qt::FramelessWindowHint) { resize(360, 80); }

protected:
    // The flat fill gives the transparent parts of a control's picture a fixed background in the
    // grabbed image.
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor(0x22, 0x29, 0x33)); }
};

// The looks a button can be shown in. The two Current looks stand for the chosen button of a group
// or a ticked check box, and buttonIn gives them both state 1 and the checked flag.
enum Look { Normal, Focused, Pressed, Disabled, Current, CurrentFocused };

// The default branch serves CurrentFocused, so a new look without its own case would be labelled
// "current, focused". The check box row replaces the word "current" in these names, so their
// wording matters there.
const char* lookName(Look l)
{
    switch (l) {
    case Normal:
        return "normal";
    case Focused:
        return "focused";
    case Pressed:
        return "pressed";
    case Disabled:
        return "disabled";
    case Current:
        return "current";
    default:
        return "current, focused";
    }
}

// Icons made here live for the whole gallery run, as the windows' own icons do.
std::vector<std::unique_ptr<QIcon>> g_icons;

// Builds a one-picture icon, or an On/Off pair in which image is the On picture and offImage the
// Off one. Zero means that there is no Off picture, so image id 0 cannot be used as one. The
// caller gets a plain pointer that stays owned by g_icons and must not delete it.
QIcon* icon(int image, int offImage = 0)
{
    QIcon* i = TRes::makeIcon(g_obj.res->pixmap(image), TRes::frames(image), offImage ? 1 : 0);
    if (offImage) TRes::addIcon(i, g_obj.res->pixmap(offImage), TRes::frames(offImage), 0);
    g_icons.emplace_back(i);
    return i;
}

// What buttonIn needs to build one button. It is filled by position in braces, so the order of the
// fields counts; align and offset come last because most callers leave them out. The icon is
// borrowed from g_icons.
struct ButtonSpec {
    QIcon* icon;
    QString caption;
    QColor color;
    int kind;
    QSize size;
    int align = Qt::AlignCenter;
    int offset = 0;
};

// Builds a fresh host and button for each picture, so no focus, pressed or checked state carries
// over to the next tile. The button is a child of the host and goes with it. The look is applied
// in the callback handed to grabState, which may use the locals by reference since they outlive
// that call.
QImage buttonIn(Gallery& g, const ButtonSpec& s, Look look, const QString& captionOverride = QString())
{
    Host host;
    auto* b = new TButton(&host, s.icon, QString(), 0, s.color, s.kind);
    b->setGeometry(8, 8, s.size.width(), s.size.height());
    b->setAlign(s.align, s.offset);
    // The test is for a null string, not an empty one: leaving the argument out keeps the caption
    // of the spec, while an empty override would blank it.
    b->setCaption(captionOverride.isNull() ? s.caption : captionOverride);
    // The button sits at 8, 8, so adding 16 to each side length leaves an even border of 8 px all
    // round.
    host.resize(s.size.width() + 16, s.size.height() + 16);
    return g.grabState(&host, b, [&] {
        switch (look) {
        case Focused:
            b->setFocus();
            break;
        case Pressed:
            // A pressed button is shown with the focus as well, so this look differs from Focused
            // only by being down.
            b->setFocus();
            b->setDown(true);
            break;
        case Disabled:
            b->setEnabled(false);
            break;
        case Current:
            b->setState(1);
            b->setChecked(true);
            break;
        case CurrentFocused:
            b->setState(1);
            b->setChecked(true);
            b->setFocus();
            break;
        default:
            break;
        }
        // repaint() draws at once, where update() would only queue a paint for the event loop.
        b->repaint();
    });
}

// Makes one tile per look, in the order given, each labelled by lookName and drawn by buttonIn.
Gallery::Row buttonRow(Gallery& g, const QString& title, const ButtonSpec& s, std::initializer_list<Look> looks)
{
    Gallery::Row row{title, {}};
    for (Look l : looks) row.tiles.push_back({QString::fromLatin1(lookName(l)), buttonIn(g, s, l)});
    return row;
}

// Collects one row per family of buttons and hands them all to a single sheet at the end. The rows
// differ in image, kind and caption, while nearly all of their tiles come from buttonIn.
void buttons(Gallery& g)
{
    std::vector<Gallery::Row> rows;
    // The size is taken from the picture itself, so the button shows it unscaled; rows that pass a
    // QSize of their own show the picture at another size.
    const ButtonSpec common{icon(19), text(23), theme(0), 4, TRes::size(19)};
    rows.push_back(buttonRow(g, QStringLiteral("Common push button (image 19, kind 4)"), common,
                             {Normal, Focused, Pressed, Disabled}));
    {
        Gallery::Row row{QStringLiteral("Caption stretch: long captions are narrowed to fit"), {}};
        // The same button is drawn with four different captions, and each tile is labelled with
        // the full text, so a narrowed caption can be compared with its wording.
        for (int id : {88, 89, 25, 283}) row.tiles.push_back({text(id), buttonIn(g, common, Normal, text(id))});
        rows.push_back(row);
    }
    const ButtonSpec command{icon(104), text(239) + QStringLiteral("[") + text(234) + QStringLiteral("]"), theme(27), 4,
                             TRes::size(104)};
    rows.push_back(
        buttonRow(g, QStringLiteral("Command button (image 104)"), command, {Normal, Focused, Pressed, Disabled}));
    const ButtonSpec camera{icon(85, 84), text(71) + QStringLiteral("1"), theme(8), 1, TRes::size(85)};
    rows.push_back(buttonRow(g, QStringLiteral("Camera button (images 85 On / 84 Off, kind 1)"), camera,
                             {Current, CurrentFocused, Normal, Focused, Pressed, Disabled}));
    {
        Gallery::Row row{QStringLiteral("Camera buttons cut narrow (27 px) in a row"), {}};
        Host host;
        // The first button is 90 px wide and the other 19 follow at a step of 29, that is 27 px
        // and a gap of 2. The last one starts at 100 + 18 * 29 = 622 and ends at 649, inside the
        // host's width of 661.
        host.resize(20 + 90 + 19 * 29, 41);
        for (int i = 0; i < 20; ++i) {
            auto* b = new TButton(&host, camera.icon, QString(), i, theme(8), 1);
            const int w = i == 0 ? 90 : 27;
            b->setGeometry(i == 0 ? 8 : 8 + 90 + 2 + (i - 1) * 29, 8, w, 25);
            b->setCaption(i == 0 ? text(71) + QStringLiteral("1") : QString::number(i + 1));
            // Index 2 is the button captioned 3, which the tile's label names as the current
            // camera.
            if (i == 2) b->setState(1);
        }
        // This tile shows a whole row of buttons rather than one control in a given state, so the
        // host is shown and grabbed directly instead of through grabState.
        host.show();
        QImage img = host.grab().toImage();
        host.hide();
        row.tiles.push_back({QStringLiteral("camera 3 current"), img});
        rows.push_back(row);
    }
    // The 130 is Qt::AlignRight (2) plus Qt::AlignVCenter (128), and the 5 is the offset handed to
    // setAlign with it.
    const ButtonSpec tab{icon(65, 66), text(201) + QStringLiteral(" 1-8"), theme(8), 1, TRes::size(65), 130, 5};
    rows.push_back(buttonRow(g, QStringLiteral("Tab button (images 65 On / 66 Off, caption right-aligned)"), tab,
                             {Current, Normal, Focused, Pressed, Disabled}));
    {
        Gallery::Row row{QStringLiteral("Check boxes (kind 5: 69 On with 68 Off; 70, 71, 179 the other marks)"), {}};
        const ButtonSpec check{icon(69, 68), QString(), Qt::black, 5, TRes::size(69)};
        // A box is "on" rather than "current", so the label is reworded: "current, focused"
        // becomes "on, focused".
        for (Look l : {Normal, Current, Focused, CurrentFocused, Disabled})
            row.tiles.push_back(
                {QString::fromLatin1(lookName(l)).replace(QLatin1String("current"), QLatin1String("on")),
                 buttonIn(g, check, l)});
        // These marks have no Off picture of their own here; each is paired with image 68, the
        // empty box, and shown only in its On state.
        for (int mark : {70, 71, 179})
            row.tiles.push_back({QStringLiteral("mark %1").arg(mark),
                                 buttonIn(g, {icon(mark, 68), QString(), Qt::black, 5, QSize(16, 16)}, Current)});
        rows.push_back(row);
    }
    {
        Gallery::Row row{QStringLiteral("Setup categories (46-55, kind 1, 160 x 60)"), {}};
        const int names[5] = {3, 5, 6, 7, 8};
        for (int k = 0; k < 5; ++k) {
            // Images come in pairs with the On picture first: k = 2 uses 50 On and 51 Off. All
            // five buttons take the size of image 46.
            const ButtonSpec cat{icon(46 + 2 * k, 47 + 2 * k), text(names[k]), theme(2), 1, TRes::size(46), 130, 0};
            row.tiles.push_back({k == 0   ? QStringLiteral("open")
                                 : k == 1 ? QStringLiteral("focused")
                                          : QStringLiteral("normal"),
                                 buttonIn(g, cat,
                                          k == 0   ? Current
                                          : k == 1 ? Focused
                                                   : Normal)});
        }
        rows.push_back(row);
    }
    {
        const ButtonSpec page{icon(57, 58), text(71), theme(3), 1, QSize(110, 30)};
        rows.push_back(buttonRow(g, QStringLiteral("Setup page buttons (57 On / 58 Off, shown 110 wide)"), page,
                                 {Current, Normal, Focused, Pressed, Disabled}));
    }
    {
        Gallery::Row row{QStringLiteral("Information bar icons (On / Off pairs; the bar shows them disabled)"), {}};
        // A pair with the same number twice stands for an icon with a single picture. {27, 28}
        // gives the two tiles "27 on" and "28 off", while {25, 25} gives the one tile "25".
        const int pairs[][2] = {{25, 25},   {26, 26}, {27, 28}, {29, 30}, {31, 32},
                                {153, 154}, {33, 34}, {35, 35}, {36, 37}};
        for (const auto& pr : pairs) {
            // A single picture gets 0 as its Off image and kind 4; a real pair gets both pictures
            // and kind 1, so that the state chooses between them.
            const ButtonSpec s{icon(pr[0], pr[1] == pr[0] ? 0 : pr[1]), QString(), Qt::black, pr[1] == pr[0] ? 4 : 1,
                               QSize(20, 20)};
            if (pr[0] != pr[1]) {
                row.tiles.push_back({QStringLiteral("%1 on").arg(pr[0]), buttonIn(g, s, Current)});
                row.tiles.push_back({QStringLiteral("%1 off").arg(pr[1]), buttonIn(g, s, Normal)});
            } else {
                row.tiles.push_back({QString::number(pr[0]), buttonIn(g, s, Normal)});
            }
        }
        rows.push_back(row);
    }
    {
        Gallery::Row row{QStringLiteral("Playback buttons (38-45): normal, focused, pressed"), {}};
        for (int id = 38; id <= 45; ++id) {
            const ButtonSpec s{icon(id), QString(), Qt::black, 4, TRes::size(id)};
            for (Look l : {Normal, Focused, Pressed})
                row.tiles.push_back({QStringLiteral("%1 %2").arg(id).arg(lookName(l)), buttonIn(g, s, l)});
        }
        rows.push_back(row);
    }
    {
        Gallery::Row row{QStringLiteral("Split layouts (155-178): current layout lit"), {}};
        // Each pair holds the On picture, then the Off one. The pairs stand in button order, not
        // in the order of their ids: button 1 uses 174 and 173, button 2 goes back to 158 and 157.
        const int pairs[12][2] = {{156, 155}, {174, 173}, {158, 157}, {176, 175}, {160, 159}, {162, 161},
                                  {164, 163}, {178, 177}, {166, 165}, {168, 167}, {170, 169}, {172, 171}};
        for (int k = 0; k < 12; ++k) {
            const ButtonSpec s{icon(pairs[k][0], pairs[k][1]), QString(), Qt::black, 1, TRes::size(155)};
            row.tiles.push_back({QStringLiteral("button %1").arg(k), buttonIn(g, s,
                                                                              k == 1   ? Current
                                                                              : k == 3 ? Focused
                                                                                       : Normal)});
        }
        rows.push_back(row);
    }
    {
        Gallery::Row row{QStringLiteral("Paging (181-184), arrows (21, 22), lens (110-119), PTZ arrows (106-109)"), {}};
        for (int id : {181, 182, 183, 184, 21, 22})
            for (Look l : {Normal, Focused})
                row.tiles.push_back({QStringLiteral("%1 %2").arg(id).arg(lookName(l)),
                                     buttonIn(g, {icon(id), QString(), Qt::black, 4, TRes::size(id)}, l)});
        // These pictures are drawn with kind 6 and only in the normal look, unlike the paging and
        // arrow buttons above, which use kind 4.
        for (int id : {110, 111, 112, 113, 114, 115, 116, 117, 118, 119, 106, 107, 108, 109})
            row.tiles.push_back(
                {QString::number(id), buttonIn(g, {icon(id), QString(), Qt::black, 6, TRes::size(id)}, Normal)});
        rows.push_back(row);
    }
    {
        Gallery::Row row{QStringLiteral("Plain button (kind 0, painted by the style)"), {}};
        // Without an icon there is no picture to take a size from, so the size is given outright.
        for (Look l : {Normal, Focused, Disabled})
            row.tiles.push_back(
                {QString::fromLatin1(lookName(l)), buttonIn(g, {nullptr, text(197), theme(34), 0, QSize(90, 25)}, l)});
        rows.push_back(row);
    }
    g.sheet(QStringLiteral("toolkit_buttons"), QStringLiteral("Push buttons"), rows);
}

// Each state of a control gets a new host and a new control, as in buttonIn, so that disabling or
// locking one cannot affect the next. The states are numbered by the loops, and the label and the
// callback must agree on what each number means.
void fields(Gallery& g)
{
    std::vector<Gallery::Row> rows;
    {
        Gallery::Row row{QStringLiteral("Combo box"), {}};
        for (int state = 0; state < 3; ++state) {
            Host host;
            auto* c = new TCombo(&host, 0);
            c->addItems({QStringLiteral("1280 x 720"), QStringLiteral("1920 x 1080")});
            c->setGeometry(8, 8, 160, 26);
            host.resize(176, 42);
            row.tiles.push_back({state == 0   ? QStringLiteral("normal")
                                 : state == 1 ? QStringLiteral("focused")
                                              : QStringLiteral("disabled"),
                                 g.grabState(&host, c, [&] {
                                     if (state == 1) c->setFocus();
                                     if (state == 2) c->setEnabled(false);
                                 })});
        }
        {
            // The open list needs its own steps because a combo's popup is a separate window,
            // which a grab of the host leaves out. Both are grabbed, and the list is painted into
            // the host's picture. The host is 110 px high instead of 42 to leave room for it below
            // the combo.
            Host host;
            host.resize(176, 110);
            auto* c = new TCombo(&host, 0);
            c->addItems({QStringLiteral("NTSC"), QStringLiteral("PAL"), QStringLiteral("AUTO")});
            c->setGeometry(8, 8, 160, 26);
            host.show();
            // A widget only receives the keyboard focus while its window is the active one, so
            // this comes before setFocus().
            QApplication::setActiveWindow(&host);
            c->setFocus();
            c->showPopup();
            settle(3);
            QImage img = host.grab().toImage();
            // view() is the item view inside the popup; window() climbs to the top-level window
            // around it, so the frame of the list is grabbed too.
            QWidget* popup = c->view()->window();
            const QImage list = popup->grab().toImage();
            QPainter p(&img);
            // Both corners are taken in screen coordinates, and their difference is the place of
            // the list inside the host's picture.
            p.drawImage(popup->mapToGlobal(QPoint(0, 0)) - host.mapToGlobal(QPoint(0, 0)), list);
            p.end();
            c->hidePopup();
            host.hide();
            row.tiles.push_back({QStringLiteral("list open"), img});
        }
        rows.push_back(row);
    }
    {
        Gallery::Row row{QStringLiteral("Slider"), {}};
        for (int state = 0; state < 4; ++state) {
            Host host;
            auto* s = new TSlider(&host, 0);
            s->setRange(0, 7);
            s->setValue(4);
            s->setGeometry(8, 8, 200, 26);
            host.resize(216, 42);
            const char* names[] = {"normal", "focused", "locked (Enter)", "disabled"};
            row.tiles.push_back({QString::fromLatin1(names[state]), g.grabState(&host, s, [&] {
                                     if (state == 1 || state == 2) s->setFocus();
                                     // In spite of its name, isLock is called here for its effect:
                                     // it passes Enter to the focused slider to show it locked,
                                     // and the result is not used.
                                     if (state == 2) s->isLock(Qt::Key_Enter);
                                     if (state == 3) s->setEnabled(false);
                                 })});
        }
        rows.push_back(row);
    }
    {
        Gallery::Row row{QStringLiteral("Edit line"), {}};
        for (int state = 0; state < 5; ++state) {
            Host host;
            // Only the click-only state, number 3, passes 1 as the last argument. It has to be
            // decided here, since it goes to the constructor, while the other states are set in
            // the callback.
            auto* e = new TEdit(&host, 0, state == 3 ? 1 : 0);
            e->setText(state == 2 ? QStringLiteral("secret") : QStringLiteral("192.168.0.100"));
            e->setGeometry(8, 8, 180, 24);
            host.resize(196, 40);
            const char* names[] = {"normal", "focused", "password", "click-only", "disabled"};
            row.tiles.push_back({QString::fromLatin1(names[state]), g.grabState(&host, e, [&] {
                                     if (state == 1 || state == 2) e->setFocus();
                                     // The password state takes the focus first and then switches
                                     // to edit mode 1, with a word as its text instead of the
                                     // address.
                                     if (state == 2) e->setEditMode(1);
                                     if (state == 4) e->setEnabled(false);
                                 })});
        }
        {
            Host host;
            auto* e = new TEdit(&host, 0, 0);
            e->setText(QStringLiteral("camera 1"));
            e->setGeometry(8, 8, 180, 24);
            host.resize(196, 40);
            row.tiles.push_back({QStringLiteral("focused, keyboard holds keys"), g.grabState(&host, e, [&] {
                                     e->setFocus();
                                     // This mode belongs to no single control, so setting it does
                                     // not repaint the edit line; the update() after it asks for
                                     // that.
                                     setFocusMode(1);
                                     e->update();
                                 })});
            // The mode outlives the host and would affect the controls drawn later, so it is put
            // back. This must wait until grabState has returned, or the picture would be taken
            // without the mode.
            setFocusMode(0);
        }
        rows.push_back(row);
    }
    {
        Gallery::Row row{QStringLiteral("Date and time fields"), {}};
        for (int state = 0; state < 3; ++state) {
            Host host;
            auto* d = new TDate(&host);
            d->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
            // A fixed date, like the fixed time below, keeps the pictures the same from run to
            // run.
            d->setDate(QDate(2026, 12, 17));
            d->setGeometry(8, 8, 140, 26);
            host.resize(156, 42);
            const char* names[] = {"date", "date focused", "date locked, day"};
            row.tiles.push_back({QString::fromLatin1(names[state]), g.grabState(&host, d, [&] {
                                     // The states build on each other: 1 has the focus, 2 has the
                                     // focus and the lock.
                                     if (state >= 1) d->setFocus();
                                     if (state == 2) {
                                         d->setLock(1);
                                         d->setReadOnly(false);
                                         // Sections count from 0 in the order of the display
                                         // format, so with yyyy/MM/dd index 2 is the day, the same
                                         // section that is selected next.
                                         d->setCurrentSectionIndex(2);
                                         d->setSelectedSection(QDateTimeEdit::DaySection);
                                     }
                                 })});
        }
        for (int state = 0; state < 2; ++state) {
            Host host;
            auto* t = new TTime(&host);
            // With AP in the format, hh counts to twelve, so 21:05:30 appears as 09:05:30 with the
            // afternoon mark before it; HH in the other format keeps 21.
            t->setDisplayFormat(state ? QStringLiteral("AP hh:mm:ss") : QStringLiteral("HH:mm:ss"));
            t->setTime(QTime(21, 5, 30));
            t->setGeometry(8, 8, 140, 26);
            host.resize(156, 42);
            row.tiles.push_back(
                {state ? QStringLiteral("time A hh:mm:ss, locked") : QStringLiteral("time"), g.grabState(&host, t, [&] {
                     if (state) {
                         t->setFocus();
                         t->setLock(1);
                         t->setReadOnly(false);
                         t->setSelectedSection(QDateTimeEdit::HourSection);
                     }
                 })});
        }
        rows.push_back(row);
    }
    g.sheet(QStringLiteral("toolkit_fields"), QStringLiteral("Field controls"), rows, 1100);
}

// One message window and one status window serve all their shots, so whatever a shot does not set
// stays as the shot before left it. That is why each callback sets the title and the text again.
void messages(Gallery& g)
{
    TMsgWnd msg(nullptr, 1, TRes::size(1));
    msg.init(nullptr);
    auto message = [&](const QString& name, int buttons, const QString& title, const QStringList& lines,
                       bool focusCancel, bool overVideo = false) {
        g.shot(
            name, &msg,
            [&] {
                // The number is a sum: 1 for OK, 2 for Cancel, 3 for both, as the shots below use
                // it. A shot that focuses Cancel therefore needs 2 or 3.
                msg.setButtons(buttons);
                msg.setTitle(title);
                // A single entry is shown as running text, several as separate lines, so the
                // caller chooses the form by the length of the list.
                if (lines.size() == 1)
                    msg.setText(lines[0]);
                else
                    msg.setLines(lines);
                if (focusCancel) msg.m_btnCancel->setFocus();
            },
            overVideo);
    };
    message(QStringLiteral("toolkit_msgwnd_ok"), 1, text(205), {text(252) + QStringLiteral("!!")}, false);
    message(QStringLiteral("toolkit_msgwnd_okcancel"), 3, text(2), {text(293) + QStringLiteral("?")}, false);
    message(QStringLiteral("toolkit_msgwnd_cancel_focused"), 3, text(25), {text(25) + QStringLiteral("?")}, true);
    message(QStringLiteral("toolkit_msgwnd_cancel_only"), 2, text(278), {text(190)}, false);
    message(QStringLiteral("toolkit_msgwnd_lines"), 1, text(230),
            {QStringLiteral("HDD1 : ") + text(204), QStringLiteral("HDD2 : ") + text(110),
             QStringLiteral("HDD3 : ") + text(104), QStringLiteral("HDD4 : ") + text(195)},
            false);
    message(QStringLiteral("toolkit_msgwnd_over_video"), 3, text(205), {text(296)}, false, true);

    TStatusWnd status(nullptr, 9, TRes::size(9));
    g.shot(QStringLiteral("toolkit_statuswnd_text"), &status, [&] {
        status.setTitle(text(2));
        status.setText(text(190));
    });
    // The window showed plain text in the shot before; this one gives it lines instead, and the
    // next replaces both title and lines again.
    g.shot(QStringLiteral("toolkit_statuswnd_lines"), &status, [&] {
        status.setTitle(text(11));
        status.setLines({text(244), QStringLiteral("20261217_0930_CH01.avi  (3 / 12)")});
    });
    g.shot(
        QStringLiteral("toolkit_statuswnd_over_video"), &status,
        [&] {
            status.setTitle(text(167));
            status.setLines({text(242), text(245)});
        },
        true);

    TBackgrnd bg(nullptr, 0, QSize(1280, 720));
    // No callback is passed, since the background has no state to set before it is grabbed.
    g.shot(QStringLiteral("toolkit_backgrnd"), &bg);
}

} // namespace

// Needs the string table and the resources in g_obj to be ready, as the captions, colours and
// pictures are read from them. Each of the three parts builds its own widgets, and fields leaves
// the focus mode at 0 for the message windows that follow.
void toolkitScreens(Gallery& g)
{
    buttons(g);
    fields(g);
    messages(g);
}
