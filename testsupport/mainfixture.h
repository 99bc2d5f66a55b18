#pragma once

#include "dvrfixture.h"

#include "app/gobj.h"
#include "app/props_alarm.h"
#include "app/props_camera.h"
#include "app/props_display.h"
#include "app/props_system.h"
#include "app/tconfig.h"
#include "dvr/tdvrapi.h"
#include "main/tmain.h"

#include "libdal/dalsim.h"

#include <memory>

// A 16-camera, 4-audio recorder on the started simulated layer, the program's bridge (g_api) reset, and one main
// window of the output size, not yet shown.
class MainFixture : public DvrFixture
{
protected:
    void SetUp() override
    {
        DvrFixture::SetUp();
        const QByteArray file = confText();
        if (!file.isEmpty()) writeFile(QStringLiteral("/dvr/t.conf"), file);
        DeviceRecord dev = testDevice(16);
        dev.audios = 4;
        dev.alarmouts = 4; // one relay, the buzzer, the main and the spot pop-up
        dev.users = 8;
        device(dev);
        config(dev);
        texts();
        startLayer();
        bridgeState(g_api).live() = LiveState{};
        bridgeState(g_api).play() = PlaybackState{};
        bridgeState(g_api).storage() = StorageState{};
        m_main = std::make_unique<TMain>(nullptr, Wnd_Main, TDVRAPI::outputSize(1));
        // the device start-up reads the capabilities
        TDVRAPI::getCaps(nullptr, nullptr, &bridgeState(g_api).caps().vout);
        g_api.initOsd();
        dalsim::clearJournal();
    }
    void TearDown() override
    {
        // a job a case started (an upgrade, an export) ends before the settings and the layer it uses
        g_api.stopThreads();
        m_main.reset();
        g_api.setSendTo(nullptr);
        DvrFixture::TearDown();
    }
    // A hand-written configuration file that the case starts from; empty: the defaults.
    virtual QByteArray confText() const { return {}; }
    // Changes the device record before the settings and the windows are made from it.
    virtual void device(DeviceRecord&) const {}
    template <typename T> T& prop(int idx, int live) { return *static_cast<T*>(g_obj.config->getproperty(idx, live)); }
    AlarmOutputEntry& popupRow(bool spot) { return prop<AlarmProp>(IDX_PROP_ALARM, 1).out[spot ? 3 : 2]; }
    // The user who is (or was last) logged in may not see camera ch.
    void hideCamera(int ch)
    {
        prop<UserProp>(IDX_PROP_USER, 1).users[0].camlocal[ch] = 0;
        g_api.setLoginUser(prop<UserProp>(IDX_PROP_USER, 1).users[0].name);
    }
    int shownLayout() const { return dalsim::output(0).layout; }
    int firstCell() const { return dalsim::output(0).chain.empty() ? -1 : dalsim::output(0).chain[0]; }

    std::unique_ptr<TMain> m_main;
};
