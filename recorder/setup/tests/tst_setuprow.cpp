// The camera-select row of the page base on a test page inside the real frame, and the layer's chosen capability
// records as the bridge and the settings library see them.
#include "setupfixture.h"
#include "setuppagepeer.h"

#include "app/caps.h"
#include "app/optionlists.h"
#include "app/props_camera.h"
#include "app/props_caps.h"
#include "app/tstring.h"
#include "dvr/setupacts.h"
#include "toolkit/tbutton.h"
#include "toolkit/tres.h"

#include <QApplication>
#include <QSignalSpy>

namespace
{

// A page with the camera row and one check row (the first camera's Disable).
class RowPage : public TSetupPage
{
public:
    RowPage(QWidget* frame, int id) : TSetupPage(frame, id, TRes::size(17)) {}
    void build() override
    {
        addCameraRow();
        addRow(FormRow{FormRow::Check, 129, -1, nullptr, IDX_PROP_CAM,
                       [](const void* s) { return int(static_cast<const CameraProp*>(s)->cam[0].disableOn); },
                       [](void* s, int v) { static_cast<CameraProp*>(s)->cam[0].disableOn = v; }, 0});
    }
    void cameraChanged(int cam) override
    {
        changes.push_back(cam);
        TSetupPage::cameraChanged(cam);
    }
    std::vector<int> changes;
};

class SetupRowTest : public SetupFixture
{
protected:
    // The test page stands where the frame shows page `id` (the frame's own page hidden), on the open category.
    RowPage* showRowPage(int id, int videos = 16)
    {
        edit<DeviceRecord>(IDX_PROP_DEVICES).videos = videos;
        openSetup(setupPage(id)->category);
        if (TSetupPage* shown = frame()->shownPage()) shown->hideWnd();
        auto* p = new RowPage(frame(), id);
        p->init(nullptr);
        p->move(TRes::metric(21), TRes::metric(20));
        m_actions = std::make_unique<QSignalSpy>(p, &TSetupPage::sg_action);
        p->show();
        settle();
        return p;
    }
    // Moves the focus by one key on the page; returns the focused widget.
    QWidget* press(RowPage* p, int k)
    {
        p->evtKeydown(k);
        settle();
        return QApplication::focusWidget();
    }
    std::vector<std::pair<int, int>> actions()
    {
        std::vector<std::pair<int, int>> out;
        for (const QList<QVariant>& a : *m_actions) out.push_back({a.at(0).toInt(), a.at(1).toInt()});
        m_actions->clear();
        return out;
    }
    std::unique_ptr<QSignalSpy> m_actions;
};

TEST_F(SetupRowTest, RowShowsTheBoardsCamerasAndKeysSkipTheOthers)
{
    for (int videos : {4, 8, 16, 20}) {
        SCOPED_TRACE(videos);
        RowPage* p = showRowPage(Btn_Display_Color, videos);
        ASSERT_EQ(pageState(*p).camButtons().size(), 20u);
        EXPECT_EQ(p->cameraButton(0)->m_caption, TString::uiText(71) + "1");
        EXPECT_EQ(p->cameraButton(19)->m_caption, "20");
        for (int i = 0; i < 20; ++i) {
            EXPECT_EQ(p->cameraButton(i)->m_id, i);
            EXPECT_EQ(p->cameraButton(i)->isVisible(), i < videos) << i;
        }
        // the row stays inside the page
        EXPECT_LE(p->cameraButton(19)->geometry().right(), p->width());
        QWidget* own = frame()->button(Btn_Display_Color);
        // the page button's Left reaches the last shown camera, its Right the first
        own->setFocus();
        EXPECT_EQ(press(p, Qt::Key_Left), p->cameraButton(videos - 1));
        EXPECT_EQ(press(p, Qt::Key_Right), own);
        EXPECT_EQ(press(p, Qt::Key_Right), p->cameraButton(0));
        EXPECT_EQ(press(p, Qt::Key_Left), own);
        // jog from the last shown camera never lands on a hidden one
        p->cameraButton(videos - 1)->setFocus();
        QWidget* next = press(p, JOG_RIGHT_KEY);
        EXPECT_NE(next, nullptr);
        for (int i = videos; i < 20; ++i) EXPECT_NE(next, p->cameraButton(i));
        // Up from the row goes to the category
        p->cameraButton(1)->setFocus();
        EXPECT_EQ(press(p, Qt::Key_Up), frame()->button(Btn_Display));
        frame()->hide();
        settle();
        delete p;
    }
}

TEST_F(SetupRowTest, SelectingACameraMovesTheMarkAndThePicture)
{
    RowPage* p = showRowPage(Btn_Display_Color, 8);
    EXPECT_EQ(actions(), (std::vector<std::pair<int, int>>{{Act_PipStart, 0}}));
    EXPECT_EQ(p->cameraButton(0)->state(), 1);
    p->cameraButton(5)->click();
    settle();
    EXPECT_EQ(pageState(*p).camera(), 5);
    EXPECT_EQ(p->changes, std::vector<int>{5});
    EXPECT_EQ(p->cameraButton(5)->state(), 1);
    EXPECT_EQ(p->cameraButton(0)->state(), 2);
    EXPECT_EQ(actions(), (std::vector<std::pair<int, int>>{{Act_PipCell, 5}}));
    // a camera the board does not have is refused
    p->selectCamera(12);
    p->selectCamera(-1);
    EXPECT_EQ(pageState(*p).camera(), 5);
    EXPECT_TRUE(actions().empty());
    // the selection survives hiding; the picture starts on it again
    p->hideWnd();
    settle();
    actions();
    p->show();
    settle();
    EXPECT_EQ(actions(), (std::vector<std::pair<int, int>>{{Act_PipStart, 5}}));
    EXPECT_EQ(p->cameraButton(5)->state(), 1);
    EXPECT_EQ(p->cameraButton(0)->state(), 2);
}

TEST_F(SetupRowTest, KeysComeBackToTheSelectedCamera)
{
    // a page without the picture: a camera change loads and sends nothing
    RowPage* p = showRowPage(Btn_Device_Camera);
    actions();
    p->cameraButton(3)->click();
    settle();
    EXPECT_TRUE(actions().empty());
    QWidget* row = pageState(*p).rowCtls()[0];
    // the check row after the camera row takes id 20; Default and Apply follow
    EXPECT_EQ(static_cast<TButton*>(row)->m_id, 20);
    EXPECT_EQ(pageState(*p).btnDefault()->m_id, 21);
    EXPECT_EQ(pageState(*p).btnApply()->m_id, 22);
    // Down from any camera to the first row, Up back to the selected camera
    p->cameraButton(7)->setFocus();
    EXPECT_EQ(press(p, Qt::Key_Down), row);
    EXPECT_EQ(press(p, Qt::Key_Up), p->cameraButton(3));
    // Enter on the row toggles it, on a camera button selects that camera
    row->setFocus();
    p->evtKeydown(Qt::Key_Enter);
    p->evtKeyup(Qt::Key_Enter);
    settle();
    EXPECT_EQ(edit<CameraProp>(IDX_PROP_CAM).cam[0].disableOn, 1);
    p->cameraButton(9)->setFocus();
    p->evtKeydown(Qt::Key_Enter);
    p->evtKeyup(Qt::Key_Enter);
    settle();
    EXPECT_EQ(pageState(*p).camera(), 9);
    // an Up that lands on the first camera goes to the selected one
    row->setFocus();
    EXPECT_EQ(press(p, Qt::Key_Up), p->cameraButton(9));
    // no control in focus: the first camera
    p->setFocus();
    EXPECT_EQ(press(p, Qt::Key_Left), p->cameraButton(0));
}

TEST_F(SetupRowTest, ChosenCapsReachTheBridgeAndTheOptionLists)
{
    dalsim::Caps c = dalsim::caps();
    c.encoder.num_rridx = 2;
    c.encoder.rridx[0] = {960, 480, 480, 120, 1.0};
    c.encoder.rridx[1] = {480, 240, 480, 120, 0.25};
    c.encoder.num_fidx = 3;
    c.encoder.fidx2fps[0] = 25;
    c.encoder.fidx2fps[1] = 12.5;
    c.encoder.fidx2fps[2] = 6;
    c.encoder.md_row = 12;
    c.encoder.vin_yres[0] = 576;
    c.outputs = {{1920, 1080}, {1280, 720}};
    ASSERT_TRUE(setCaps(c));

    // the settings library through its fetch
    EXPECT_EQ(TConfig::getdata(IDX_DATA_FPS), (QStringList{"25.0", "12.5", "6.0"}));
    EXPECT_EQ(TConfig::getdata(IDX_DATA_REC_RES), (QStringList{"960x480", "480x240"}));
    EXPECT_EQ(TConfig::getdata(IDX_DATA_DISPLAY_RES), (QStringList{"1920X1080", "1280X720"}));
    EXPECT_DOUBLE_EQ(resolutionWeight(encoderCaps(), 1), 0.25);
    // the bridge, its copy and the section
    EXPECT_EQ(bridgeState(g_api).caps().enc.md_row, 12);
    EXPECT_EQ(bridgeState(g_api).caps().vout.res2_count, 2);
    EXPECT_EQ(live<AvcCapsProp>(IDX_PROP_AVCCAPS).vin_yres[0], 576);
    edit<DisplayProp>(IDX_PROP_DISPLAY).res = 1;
    EXPECT_EQ(TDVRAPI::outputSize(0), QSize(1280, 720));
    QString mac;
    int videos = 0, ntsc = 1;
    TDVRAPI::getVctl(mac, videos, ntsc);
    EXPECT_EQ(ntsc, 0);

    c.outputs.clear();
    EXPECT_FALSE(setCaps(c));
}

} // namespace
