// The Display, Spot, Color, Camera and Control setup pages as a user reaches them from the live screen by keys, in
// their states: focused, editing and disabled, the resolution question, the colour preview with a locked slider,
// the name keyboard on a Korean name, and the spot slots of a 4-camera board after an empty one.
#include "gallery.h"

#include "walk.h"

#include "app/gobj.h"
#include "dvr/setupacts.h"
#include "main/tmain.h"

#include <QWidget>

namespace
{

void shot(Gallery& g, Walk& w, const QString& name)
{
    w.settle();
    g.save(name, w.tv());
}

} // namespace

void setupDisplayScreens(Gallery& g)
{
    Walk::Options opts;
    // a Korean name for camera 3, stored as its bytes like the program stores it
    opts.settings << qMakePair(QStringLiteral("CAMERA/name02"),
                               QString::fromLatin1(QStringLiteral("정문 주차장").toUtf8()));
    opts.settings << qMakePair(QStringLiteral("CAMERA/disableOn01"), QStringLiteral("1"));
    Walk board(opts);
    board.run([&](Walk& w) {
        // Display: the resolution list focused, open, then the question after a new resolution (CANCEL takes it back)
        w.openSetupPage(Btn_Display_Disp);
        w.key(QStringLiteral("RIGHT"));
        shot(g, w, QStringLiteral("setup_display_focused"));
        w.key(QStringLiteral("ENTER"));
        shot(g, w, QStringLiteral("setup_display_editing"));
        w.keys(QStringLiteral("DOWN ENTER"));
        shot(g, w, QStringLiteral("setup_display_question"));
        w.keys(QStringLiteral("ENTER EXIT"));
        w.leftSetup();

        // Spot: the first slot focused and open
        w.openSetupPage(Btn_Display_Spot);
        w.keys(QStringLiteral("RIGHT DOWN DOWN"));
        shot(g, w, QStringLiteral("setup_spot_focused"));
        w.key(QStringLiteral("ENTER"));
        shot(g, w, QStringLiteral("setup_spot_editing"));
        w.keys(QStringLiteral("ENTER EXIT"));
        w.leftSetup();

        // Color: camera 3 in the preview, its brightness slider locked
        w.openSetupPage(Btn_Display_Color);
        w.key(QStringLiteral("RIGHT"));
        shot(g, w, QStringLiteral("setup_color_focused"));
        w.keys(QStringLiteral("RIGHT RIGHT RIGHT ENTER DOWN ENTER RIGHT RIGHT RIGHT RIGHT RIGHT"));
        shot(g, w, QStringLiteral("setup_color_editing"));
        w.keys(QStringLiteral("ENTER UP EXIT"));
        w.leftSetup();

        // Camera: a disabled camera, then the keyboard on a Korean name
        w.openSetupPage(Btn_Device_Camera);
        w.keys(QStringLiteral("RIGHT RIGHT ENTER"));
        shot(g, w, QStringLiteral("setup_camera_disabled"));
        w.keys(QStringLiteral("RIGHT ENTER"));
        shot(g, w, QStringLiteral("setup_camera_focused"));
        w.keys(QStringLiteral("DOWN ENTER"));
        shot(g, w, QStringLiteral("setup_camera_keyboard"));
        w.keys(QStringLiteral("EXIT EXIT"));
        w.leftSetup();

        // Control: the id list focused and open
        w.openSetupPage(Btn_Device_Ctrl);
        w.key(QStringLiteral("RIGHT"));
        shot(g, w, QStringLiteral("setup_control_focused"));
        w.key(QStringLiteral("ENTER"));
        shot(g, w, QStringLiteral("setup_control_editing"));
        w.keys(QStringLiteral("ENTER EXIT"));
        w.leftSetup();
    });

    // Spot on a 4-camera board: slot 2 empty, slot 3 disabled after it
    Walk::Options four;
    four.cameras = 4;
    four.settings << qMakePair(QStringLiteral("SPOT/orders01"), QStringLiteral("-1"));
    Walk small(four);
    small.run([&](Walk& w) {
        w.openSetupPage(Btn_Display_Spot);
        w.keys(QStringLiteral("RIGHT DOWN DOWN"));
        shot(g, w, QStringLiteral("setup_spot_disabled_4cameras"));
        w.key(QStringLiteral("EXIT"));
        w.leftSetup();
    });
}
