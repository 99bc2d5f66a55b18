// The Display, Spot, Color, Camera and Control setup pages as a user reaches them from the live screen by keys, in
// their states: focused, editing and disabled, the resolution question, the colour preview with a locked slider,
// the name keyboard on a Korean name, and the spot slots of a 4-camera board after an empty one.
#include "gallery.h"

#include "walk.h"

#include "app/gobj.h"
#include "dvr/setupacts.h"
#include "main/tmain.h"

#include <QWidget>

#include <vector>

namespace
{

// One page's visit from the live screen: the page opened by keys, then keys and the picture taken after them, then
// the keys that leave setup.
struct Shot {
    const char* keys;
    const char* picture;
};
struct Visit {
    int page;
    std::vector<Shot> shots;
    const char* leave;
};

const Visit kVisits[] = {
    // Display: the resolution list focused, open, then the question after a new resolution (CANCEL takes it back)
    {Btn_Display_Disp,
     {{"RIGHT", "setup_display_focused"}, {"ENTER", "setup_display_editing"}, {"DOWN ENTER", "setup_display_question"}},
     "ENTER EXIT"},
    // Spot: the first slot focused and open
    {Btn_Display_Spot, {{"RIGHT DOWN DOWN", "setup_spot_focused"}, {"ENTER", "setup_spot_editing"}}, "ENTER EXIT"},
    // Color: camera 3 in the preview, its brightness slider locked
    {Btn_Display_Color,
     {{"RIGHT", "setup_color_focused"},
      {"RIGHT RIGHT RIGHT ENTER DOWN ENTER RIGHT RIGHT RIGHT RIGHT RIGHT", "setup_color_editing"}},
     "ENTER UP EXIT"},
    // Camera: a disabled camera, then the keyboard on a Korean name
    {Btn_Device_Camera,
     {{"RIGHT RIGHT ENTER", "setup_camera_disabled"},
      {"RIGHT ENTER", "setup_camera_focused"},
      {"DOWN ENTER", "setup_camera_keyboard"}},
     "EXIT EXIT"},
    // Control: the id list focused and open
    {Btn_Device_Ctrl, {{"RIGHT", "setup_control_focused"}, {"ENTER", "setup_control_editing"}}, "ENTER EXIT"},
};

// Spot on a 4-camera board: slot 2 empty, slot 3 disabled after it
const Visit kSpotFour = {Btn_Display_Spot, {{"RIGHT DOWN DOWN", "setup_spot_disabled_4cameras"}}, "EXIT"};

void visit(Gallery& g, Walk& w, const Visit& v)
{
    w.openSetupPage(v.page);
    for (const Shot& s : v.shots) {
        w.keys(QString::fromLatin1(s.keys));
        w.settle();
        g.save(QString::fromLatin1(s.picture), w.tv());
    }
    w.keys(QString::fromLatin1(v.leave));
    w.leftSetup();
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
        for (const Visit& v : kVisits) visit(g, w, v);
    });

    Walk::Options four;
    four.cameras = 4;
    four.settings << qMakePair(QStringLiteral("SPOT/orders01"), QStringLiteral("-1"));
    Walk small(four);
    small.run([&](Walk& w) { visit(g, w, kSpotFour); });
}
