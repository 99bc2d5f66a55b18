// The Camera page: names typed on the full keyboard (cut like the file's, a control character refused), Disable and
// Covert, Default, the key map, the cameras of a 4-camera board, and the round trip from a hand-written file to the
// device and the saved file.
#include "setupfixture.h"
#include "setuppagepeer.h"

#include "app/props_camera.h"
#include "app/tstring.h"
#include "dvr/setupacts.h"
#include "root/dvrpath.h"
#include "setup/tsetupcamera.h"
#include "toolkit/tbutton.h"
#include "toolkit/tedit.h"
#include "toolkit/tmsgwnd.h"
#include "toolkit/tvkeyboard.h"

#include <QApplication>
#include <QLabel>
#include <QSettings>

#include <cstring>

namespace
{

// The camera page is driven here as a user would drive it, by clicks, keys and the on-screen
// keyboard, and the results are read from the edit copy behind it. Names and checkboxes change
// only that copy until Apply, so several tests end by checking that no request was sent. The
// fixture opens the page, answers keyboard and messages, and collects requests. The four-camera
// variant swaps the device and settings file, then follows a change through Apply to the simulated
// device and the saved file.
class SetupCameraTest : public SetupFixture
{
protected:
    TSetupCamera* cam() { return page<TSetupCamera>(Btn_Device_Camera); }
    // A reference into the edit copy, so a test sees each change the page makes and can also plant
    // a value itself.
    CameraEntry& ecam(int i) { return edit<CameraProp>(IDX_PROP_CAM).cam[i]; }
    TVKeyboard* kb() { return static_cast<TVKeyboard*>(g_obj.keyboard); }
    // Opens the keyboard on the name by Enter, as the remote does.
    void openKeyboard()
    {
        // the window system gives the keyboard back to setup when the keyboard closes
        QApplication::setActiveWindow(cam()->window());
        // Enter goes to the focused control, so the name field must have the focus before the key
        // is sent.
        cam()->nameEdit()->setFocus();
        key(Qt::Key_Enter);
        ASSERT_TRUE(kb()->isVisible());
    }
};

TEST_F(SetupCameraTest, NamesFromTheKeyboard)
{
    // Fourteen syllables of three UTF-8 bytes each make 42 bytes, so a limit counted in characters
    // can be told from one counted in bytes.
    const QString korean = QString::fromUtf8("가나다라마바사아자차카타파하");
    struct Case {
        const char* name;
        QString typed;
        bool ok;
        QByteArray stored; // empty: unchanged
        bool refused;
    };
    openPage(Btn_Device_Camera);
    cam()->cameraButton(2)->click();
    EXPECT_EQ(cam()->nameEdit()->text(), "CH 3");
    // The cases build on each other: each starts with the name the one before it left, so the
    // cancelled and refused ones must keep the Korean name.
    for (const Case& c :
         {Case{"plain", "Gate", true, "Gate", false}, Case{"fourteen syllables", korean, true, korean.toUtf8(), false},
          Case{"cancelled", "Yard", false, {}, false}, Case{"line break", "Back\ndoor", true, {}, true}}) {
        SCOPED_TRACE(c.name);
        // A copy taken before the edit, because the record's character array is changed in place.
        const QByteArray before(ecam(2).name);
        openKeyboard();
        EXPECT_EQ(kb()->m_title, TString::uiText(262));
        EXPECT_EQ(kb()->m_edit->text(), cam()->nameEdit()->text());
        EXPECT_EQ(kb()->m_edit->maxLength(), 14);
        answerKeyboard(c.typed, c.ok);
        const QByteArray want = c.stored.isEmpty() ? before : c.stored;
        EXPECT_EQ(QByteArray(ecam(2).name), want);
        EXPECT_EQ(cam()->nameEdit()->text(), QString::fromUtf8(want));
        EXPECT_EQ(msg()->isVisible(), c.refused);
        if (c.refused) {
            EXPECT_EQ(msg()->m_text, "Invalid Data!!");
            answerQuestion(0);
        }
    }
    // The last accepted name was the Korean one: 14 x 3 = 42 bytes, uncut.
    EXPECT_EQ(std::strlen(ecam(2).name), 42u);
    EXPECT_TRUE(takeRequests().empty());
}

TEST_F(SetupCameraTest, ALongNameIsCutOnAWholeCharacter)
{
    openPage(Btn_Device_Camera);
    cam()->sl_edclicked(0);
    // longer than the keyboard allows reaches the page only from a caller that does not bound it
    answerKeyboard(QString(), true);
    cam()->sl_reply(0, QString(30, QChar(0xAC00)));
    // Thirty syllables are 90 bytes. The 63 bytes kept are exactly 21 x 3, so no syllable is split
    // and the text still decodes.
    EXPECT_EQ(std::strlen(ecam(0).name), 63u);
    EXPECT_EQ(QString::fromUtf8(ecam(0).name), QString(21, QChar(0xAC00)));
}

TEST_F(SetupCameraTest, DisableCovertAndDefault)
{
    openPage(Btn_Device_Camera);
    EXPECT_EQ(cam()->signalLabel()->text(),
              edit<DeviceRecord>(IDX_PROP_DEVICES).ntsc ? QStringLiteral("NTSC") : QStringLiteral("PAL"));
    cam()->cameraButton(1)->click();
    cam()->disableBox()->click();
    cam()->covertBox()->click();
    EXPECT_EQ(ecam(1).disableOn, 1);
    EXPECT_EQ(ecam(1).covertOn, 1);
    // Going to camera 0 and back shows that the boxes are reloaded from the record of the selected
    // camera.
    cam()->cameraButton(0)->click();
    EXPECT_FALSE(cam()->disableBox()->isChecked());
    cam()->cameraButton(1)->click();
    EXPECT_TRUE(cam()->disableBox()->isChecked());
    EXPECT_TRUE(cam()->covertBox()->isChecked());
    // Camera 7 is not selected, so its name returns to CH 8 only if Default covers more than the
    // camera on screen.
    std::strcpy(ecam(7).name, "Yard");
    pageState(*cam()).btnDefault()->click();
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(QByteArray(ecam(i).name), QByteArray("CH ") + QByteArray::number(i + 1));
        EXPECT_EQ(ecam(i).disableOn + ecam(i).covertOn, 0);
    }
    EXPECT_FALSE(cam()->disableBox()->isChecked());
    // Default keeps the selection: camera index 1 is still shown, now as CH 2.
    EXPECT_EQ(cam()->nameEdit()->text(), "CH 2");
    EXPECT_TRUE(takeRequests().empty());
}

TEST_F(SetupCameraTest, KeyMap)
{
    openPage(Btn_Device_Camera);
    ASSERT_EQ(cam()->keymap().size(), 40u);
    EXPECT_EQ(cam()->cameraButton(0)->m_caption, TString::uiText(71) + "1");
    EXPECT_EQ(cam()->cameraButton(1)->m_caption, "2");
    cam()->cameraButton(6)->click();
    cam()->nameEdit()->setFocus();
    // Up from the name field goes to the selected camera, index 6, and not to the first button.
    key(Qt::Key_Up);
    EXPECT_TRUE(cam()->cameraButton(6)->hasFocus());
    keys({Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down});
    EXPECT_TRUE(pageState(*cam()).btnApply()->hasFocus());
    keys({Qt::Key_Right, Qt::Key_Up});
    EXPECT_TRUE(cam()->covertBox()->hasFocus());
    key(Qt::Key_Enter);
    EXPECT_EQ(ecam(6).covertOn, 1);
    cam()->setFocus();
    // With the focus on the page itself, the jog key enters at the first camera although camera 6
    // is selected.
    key(JOG_LEFT_KEY);
    EXPECT_TRUE(cam()->cameraButton(0)->hasFocus());
    // an arrow without a control lands on the selected camera
    cam()->setFocus();
    key(Qt::Key_Down);
    EXPECT_TRUE(cam()->cameraButton(6)->hasFocus());
}

class SetupCameraFourTest : public SetupCameraTest
{
protected:
    void device(DeviceRecord& d) const override { d.videos = 4; }
    QByteArray confText() const override
    {
        // The entry name05 lies beyond the four cameras of this board, so it must not survive into
        // the saved file.
        return "[CAMERA]\nname00=Door\ndisableOn00=0\ncovertOn00=1\nname01=Hall\n"
               "disableOn01=1\nname05=Never\n";
    }
};

TEST_F(SetupCameraFourTest, RoundTripFromFileThroughThePageToTheDevice)
{
    openPage(Btn_Device_Camera);
    int shown = 0;
    for (int i = 0; i < 20; ++i) shown += cam()->cameraButton(i)->isVisible();
    EXPECT_EQ(shown, 4);
    EXPECT_EQ(cam()->nameEdit()->text(), "Door");
    EXPECT_TRUE(cam()->covertBox()->isChecked());
    cam()->cameraButton(1)->click();
    EXPECT_TRUE(cam()->disableBox()->isChecked());
    cam()->sl_edclicked(0);
    answerKeyboard(QString::fromUtf8("현관"));
    cam()->disableBox()->click();
    // Emptied just before Apply, so that the calls found afterwards come from Apply alone.
    dalsim::clearJournal();
    pageState(*cam()).btnApply()->click();
    settle();
    waitRun();
    bool named = false;
    // The text before the first comma is the camera index; matching "1," at position 0 keeps 10 or
    // 11 from passing as camera 1.
    for (const dalsim::Call& c : dalsim::takeJournal())
        if (c.fn == "DalSetCamName" && c.args.rfind("1,", 0) == 0) named = true;
    EXPECT_TRUE(named);
    EXPECT_EQ(dalsim::camera(1).name, std::string("현관"));
    EXPECT_EQ(dalsim::camera(1).off, 0);
    EXPECT_EQ(dalsim::camera(0).covert, 1);
    QSettings file(dvrPath("/dvr/t.conf"), QSettings::IniFormat);
    // Four cameras with three keys each, name, disable and covert, give 12; the stray name05 would
    // make it 13.
    EXPECT_EQ(fileKeys("CAMERA").size(), 12);
    EXPECT_EQ(file.value("CAMERA/disableOn01").toInt(), 0);
    // the name's bytes, one character a byte
    EXPECT_EQ(file.value("CAMERA/name01").toString().toLatin1(), QByteArray("현관"));
}

} // namespace
