// The settings-apply thread: one page, OK or CANCEL, import and defaults, each pushed to the device bridge.
#include "main/tsetupth.h"

#include "app/caps.h"
#include "app/gobj.h"
#include "app/props.h"
#include "app/props_camera.h"
#include "app/props_display.h"
#include "app/props_network.h"
#include "app/props_system.h"
#include "app/tconfig.h"
#include "app/tlog.h"
#include "app/tstring.h"
#include "app/wholefile.h"
#include "dvr/setupacts.h"
#include "dvr/tdvrapi.h"
#include "dvr/tdvrth.h"
#include "main/tinfo.h"
#include "main/tmain.h"
#include "root/dvrpath.h"
#include "setup/setuppages.h"

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <cstring>

namespace
{

// Sections the thread applies: not DEVICES, PRESET, SEARCHOPT nor the ones the device reports.
bool hasScratch(int idx)
{
    return (idx >= 1 && idx <= 16) || (idx >= 18 && idx <= 29);
}

using props::section;

// How a section's change reaches the device: pushed when a page's Apply changed it, pushed when OK or CANCEL
// changed it, and, for a page's Apply, with the encoder stopped around the push.
enum Push : unsigned { OnPage = 1, OnAll = 2, StopsEncoder = 4 };

} // namespace

// How each section's change reaches the device (TDVRAPI::pushSection, and the thread's own step where the windows
// follow). A page's Apply goes through the page's sections in the order of the page table (setup/setuppages.h); OK
// and CANCEL go through every section in id order instead; a section without a row is not pushed.
struct TSetupth::SectionRow {
    int idx;
    unsigned push;
    void (TSetupth::*step)();
};
const TSetupth::SectionRow TSetupth::kSections[] = {
    {IDX_PROP_OSD, OnPage, &TSetupth::osdStep},
    {IDX_PROP_DTFORM, 0, nullptr},
    {IDX_PROP_INFO, 0, nullptr},
    // the device has no push of its own for the output: the thread's step sets it and lays the windows out
    {IDX_PROP_DISPLAY, OnPage | OnAll, &TSetupth::pushDisplay},
    {IDX_PROP_SPOT, OnPage | OnAll, nullptr},
    // the colour page's previews pushed the colours already
    {IDX_PROP_COLOR, OnAll, nullptr},
    // OK and CANCEL push these between the encoder's stop and start
    {IDX_PROP_RECORD, OnPage | OnAll, nullptr},
    {IDX_PROP_GROUP, OnPage | OnAll, nullptr},
    {IDX_PROP_SCHEDULE, OnPage | OnAll, nullptr},
    {IDX_PROP_HOLIDAY, OnPage | OnAll, nullptr},
    {IDX_PROP_EVENT, OnPage | OnAll, nullptr},
    {IDX_PROP_CAM, OnPage | OnAll, nullptr},
    {IDX_PROP_PRIVATE, OnPage | OnAll, nullptr},
    {IDX_PROP_AUDIO, OnPage | OnAll, nullptr},
    {IDX_PROP_MOTION, OnPage | OnAll, nullptr},
    {IDX_PROP_ALARM, OnPage | OnAll, nullptr},
    {IDX_PROP_PTZ, OnPage | OnAll, nullptr},
    {IDX_PROP_CONTROL, OnPage | OnAll, nullptr},
    {IDX_PROP_POS, OnPage | OnAll, nullptr},
    // the address, port, clock and user pages push in their own steps after the apply (applyPage's hooks)
    {IDX_PROP_NETADDR, OnAll, nullptr},
    {IDX_PROP_NETPORT, OnAll, nullptr},
    {IDX_PROP_DDNS, OnPage | OnAll, nullptr},
    {IDX_PROP_EMAIL, OnPage | OnAll, nullptr},
    {IDX_PROP_NETCTRL, OnPage | OnAll, nullptr},
    {IDX_PROP_DT, OnAll, &TSetupth::timeStep},
    {IDX_PROP_USER, OnAll, &TSetupth::userStep},
    {IDX_PROP_STORAGE, OnPage | OnAll | StopsEncoder, nullptr},
    {IDX_PROP_SMART, OnPage | OnAll, nullptr},
};

const TSetupth::SectionRow* TSetupth::rowOf(int idx)
{
    for (const SectionRow& r : kSections)
        if (r.idx == idx) return &r;
    return nullptr;
}

TSetupth::TSetupth(TMain* parent) : QThread(parent), m_main(parent), m_gui(new QObject(this))
{
    for (int idx = 0; idx < Sections; ++idx)
        if (hasScratch(idx)) {
            const int n = TProperty::sectionSize(idx);
            m_new[idx] = QByteArray(n, '\0');
            m_old[idx] = QByteArray(n, '\0');
        }
}

TSetupth::~TSetupth()
{
    abandon();
}

void TSetupth::abandon()
{
    m_abandon = true;
    requestInterruption();
    {
        std::lock_guard<std::mutex> lock(m_guiLock);
        m_guiDone.notify_all();
    }
    wait();
    endSync();
    m_abandon = false;
}

void TSetupth::finish()
{
    // the pushes of a device that is stopping may be cut short; the settings are not
    requestInterruption();
    while (!wait(0)) {
        QCoreApplication::sendPostedEvents(m_gui, QEvent::MetaCall);
        std::unique_lock<std::mutex> lock(m_guiLock);
        // the thread's end has no signal here: looked at again after a while
        m_guiPosted.wait_for(lock, std::chrono::milliseconds(20), [this] { return m_posted; });
        m_posted = false;
    }
    endSync();
}

void TSetupth::setFlag(int flag, const QString& val1, int val2, const QString& text)
{
    m_flag = flag;
    m_val1 = val1;
    m_val2 = val2;
    m_text = text;
}

int TSetupth::encChanged(const int* changed)
{
    for (int idx : {IDX_PROP_RECORD, IDX_PROP_GROUP, IDX_PROP_SCHEDULE, IDX_PROP_HOLIDAY, IDX_PROP_EVENT, IDX_PROP_DT,
                    IDX_PROP_STORAGE})
        if (changed[idx]) return 1;
    return 0;
}

void TSetupth::onGui(const std::function<void()>& f)
{
    if (QThread::currentThread() == m_gui->thread()) {
        f();
        return;
    }
    if (m_abandon) return;
    // Our own lock around the hand-over, so that what each side wrote before is seen by the other (and by
    // ThreadSanitizer, which cannot see Qt's queue).
    std::unique_lock<std::mutex> lock(m_guiLock);
    bool done = false;
    QMetaObject::invokeMethod(
        m_gui,
        [this, &f, &done] {
            std::lock_guard<std::mutex> guard(m_guiLock);
            if (!m_abandon) f();
            done = true;
            m_guiDone.notify_all();
        },
        Qt::QueuedConnection);
    m_posted = true;
    m_guiPosted.notify_all();
    m_guiDone.wait(lock, [&] { return done || m_abandon; });
    if (!done) {
        // abandoned: the step may still be queued; it must not run on a frame that is gone
        lock.unlock();
        QCoreApplication::removePostedEvents(m_gui, QEvent::MetaCall);
    }
}

int TSetupth::applySection(int idx, int save)
{
    int changed = 0;
    onGui([&] { changed = g_obj.config->apply(idx, m_new[idx].data(), m_old[idx].data(), save); });
    return changed;
}

void TSetupth::run()
{
    QThread::msleep(ulong(m_startDelayMs));
    qDebug("TSetupth::run.. Enter.. m_flag:%d\n", m_flag);
    m_addrChanged = 0;
    if (g_obj.config && m_flag >= 0 && m_flag <= 79) {
        const std::unique_lock<std::mutex> settings = g_api.lockSettings();
        if (m_flag == 1 || m_flag == 2)
            applyAll(m_flag == 1);
        else if (m_flag == 78)
            importConf();
        else if (m_flag == 79)
            setDefaults();
        else
            applyPage(m_flag);
    }
    qDebug("TSetupth::run.. Exit\n");
    // the end of the run, for endSync
    std::lock_guard<std::mutex> end(m_guiLock);
}

void TSetupth::endSync()
{
    std::lock_guard<std::mutex> end(m_guiLock);
}

void TSetupth::pushDisplay()
{
    const auto& n = newer<DisplayProp>(IDX_PROP_DISPLAY);
    const auto& o = older<DisplayProp>(IDX_PROP_DISPLAY);
    // the sequence dwell alone needs no new output
    if (n.device == o.device && n.res == o.res && n.ratio == o.ratio) return;
    g_api.setVgaRes(-1);
    onGui([this] {
        m_main->changeDisplay(1);
        m_main->update();
    });
}

void TSetupth::removedUserCheck()
{
    const auto& n = newer<UserProp>(IDX_PROP_USER);
    const auto& o = older<UserProp>(IDX_PROP_USER);
    onGui([&] { m_main->logoutRemovedUser(n, o); });
}

void TSetupth::resetTimeDiff()
{
    onGui([] {
        if (auto* dt = section<IDX_PROP_DT>(0)) dt->diff = 0;
        g_obj.config->apply(IDX_PROP_DT, nullptr, nullptr, 1);
    });
}

void TSetupth::osdStep()
{
    const int on = section<IDX_PROP_OSD>(1)->osdOn;
    onGui([this, on] { m_main->osdChanged(on); });
}

void TSetupth::timeStep()
{
    const int diff = newer<DateTimeProp>(IDX_PROP_DT).diff;
    if (m_ok && diff != older<DateTimeProp>(IDX_PROP_DT).diff) {
        g_api.setTime(diff);
        m_timeSet = true;
    }
}

void TSetupth::userStep()
{
    int loginUser = -1;
    onGui([this, &loginUser] {
        m_main->reloadAutoOut();
        loginUser = m_main->loginUser();
    });
    if (m_ok && loginUser >= 0) {
        removedUserCheck();
        g_api.userSetdevice();
    }
}

void TSetupth::applyPage(int flag)
{
    if (flag == Btn_Network_Port) qDebug("TSetupWnd::Btn_Network_Port\n");
    int changed[Sections] = {};
    bool any = false;
    const SetupPageInfo* page = setupPage(flag);
    for (int idx : page ? page->sections : std::initializer_list<int>{}) {
        const SectionRow* r = rowOf(idx);
        if (!r) continue;
        // saved together below: the file holds all of the page's sections or none
        changed[idx] = applySection(idx, 0);
        any = any || changed[idx];
        if (!changed[idx] || !(r->push & OnPage)) continue;
        if (r->push & StopsEncoder) g_api.encStop();
        g_api.pushSection(idx);
        if (r->push & StopsEncoder) g_api.startEncoder();
        if (r->step) (this->*r->step)();
    }
    if (any) onGui([] { g_obj.config->save(-1); });
    // the pages whose apply takes further steps
    switch (flag) {
    case Btn_Device_Audio: {
        const int ch = newer<AudioProp>(IDX_PROP_AUDIO).out - 1;
        onGui([this, ch] { m_main->audioChanged(ch); });
        break;
    }
    case Btn_Network_Addr:
        m_addrChanged = changed[IDX_PROP_NETADDR];
        if (m_addrChanged) {
            g_api.addrSetdevice();
            g_api.portSetdevice(1, 0);
            const int upnp = section<IDX_PROP_NETPORT>(1)->upnp;
            if (upnp) g_api.upnpSet(upnp, 0);
        }
        break;
    case Btn_Network_Port: {
        const auto& n = newer<NetPortProp>(IDX_PROP_NETPORT);
        if (changed[IDX_PROP_NETPORT]) {
            g_api.netuserSetdevice();
            g_api.ddnsSetdevice();
            g_api.portSetdevice(1, 1);
            qDebug("Btn_Network_Port.. tport.web:%d oport.web:%d\n", n.web, older<NetPortProp>(IDX_PROP_NETPORT).web);
            g_api.upnpSet(n.upnp, 0);
        } else if (n.upnp) {
            qDebug("ONLY upnp!!\n");
            g_api.upnpSet(n.upnp, 0);
        }
        break;
    }
    case Btn_System_Dt:
        if (changed[IDX_PROP_DT]) {
            g_api.encStop();
            g_api.dtSetdevice();
            const int diff = newer<DateTimeProp>(IDX_PROP_DT).diff;
            const bool timeSet = diff != older<DateTimeProp>(IDX_PROP_DT).diff;
            if (timeSet) g_api.setTime(diff);
            g_api.startEncoder();
            g_api.portSetdevice(0, 0);
            if (timeSet) resetTimeDiff();
        }
        break;
    case Btn_System_User:
        if (changed[IDX_PROP_USER]) {
            g_api.userSetdevice();
            g_api.camSetdevice(0);
            onGui([this] { m_main->reloadAutoOut(); });
            g_api.writeWebAccount();
            g_api.ddnsSetdevice();
            g_api.portSetdevice(0, 0);
            removedUserCheck();
        }
        break;
    default:
        break;
    }
}

void TSetupth::applyAll(bool ok)
{
    int changed[Sections] = {};
    TConfig* cfg = g_obj.config;
    for (int idx = 0; idx < Sections; ++idx) {
        QThread::msleep(1);
        if (!hasScratch(idx)) continue;
        onGui([&] {
            if (ok) {
                changed[idx] = cfg->apply(idx, m_new[idx].data(), m_old[idx].data(), 0);
            } else {
                changed[idx] = cfg->revert(idx, m_new[idx].data(), m_old[idx].data());
            }
        });
        if (!ok && idx == IDX_PROP_OSD)
            qDebug("IDX_PROP_OSD.. alpha:%d,%d\n", older<OsdProp>(idx).alpha, newer<OsdProp>(idx).alpha);
    }
    // one save of every section that changed: the file has the whole request or none of it
    if (ok && std::find(std::begin(changed), std::end(changed), 1) != std::end(changed)) onGui([cfg] { cfg->save(-1); });
    qDebug("TSetupth::run.. --1--\n");
    const int net = changed[IDX_PROP_NETADDR] || changed[IDX_PROP_NETPORT];
    const int port = changed[IDX_PROP_NETPORT];
    const int enc = encChanged(changed);
    qDebug("TSetupth::run.. encChanged:%d net.. %d,%d\n", enc, net, port);
    if (enc) g_api.encStop();

    m_ok = ok;
    m_timeSet = false;
    for (int idx = 1; idx < Sections; ++idx) {
        QThread::msleep(1);
        if (!changed[idx]) continue;
        qDebug("TSetupth::run.. changed idx:%d\n", idx);
        const SectionRow* r = rowOf(idx);
        if (!r || !(r->push & OnAll)) continue;
        g_api.pushSection(idx);
        if (r->step) (this->*r->step)();
    }
    if (enc) g_api.startEncoder();
    if (net) g_api.portSetdevice(1, port);

    const int osdOn = section<IDX_PROP_OSD>(1)->osdOn;
    const int audioCh = section<IDX_PROP_AUDIO>(1)->out - 1;
    onGui([this, osdOn, audioCh] {
        m_main->osdChanged(osdOn);
        g_api.setOsdOn(osdOn);
        m_main->audioChanged(audioCh);
        m_main->reloadAutoOut();
    });
    if (m_timeSet) resetTimeDiff();
}

void TSetupth::importConf()
{
    const bool plain = TDvrTh::plainName(m_val1);
    if (!plain) qDebug("TSetupth::run.. import name refused\n");
    int res = -1;
    // read here, not on the GUI thread: the medium is outside input (a slow stick, a file of any size)
    const QByteArray text = plain ? readWhole(dvrPath(QStringLiteral("/backup/") + m_val1)) : QByteArray();
    onGui([&] {
        if (!plain || g_obj.config->reloadText(text) < 0) {
            m_main->setStatusText(g_obj.string ? g_obj.string->text(283) : QString(), QString());
            return;
        }
        // the recorder keeps its own passwords: an exported file carries none
        g_obj.config->keepPasswords();
        // an imported file cannot change what the board is
        for (int live : {0, 1})
            if (auto* dev = section<IDX_PROP_DEVICES>(live)) makeDeviceRecord(dev);
        res = section<IDX_PROP_DISPLAY>(0)->res;
    });
    if (res >= 0) restart(res);
}

void TSetupth::setDefaults()
{
    int res = 0;
    onGui([&] {
        g_obj.config->setdefault(-1);
        res = section<IDX_PROP_DISPLAY>(0)->res;
    });
    restart(res);
}

void TSetupth::restart(int res)
{
    reapplyLive();
    g_api.setVgaRes(res);
    onGui([this] {
        m_main->changeDisplay(0);
        m_main->update();
    });
}

void TSetupth::reapplyLive()
{
    onGui([this] {
        const auto* osd = section<IDX_PROP_OSD>(0);
        const int alpha = osd ? osd->alpha : 7;
        m_main->runSetupLive(Act_OsdAlpha, alpha, 0);
        m_main->runSetupLive(Act_ColorAll, -1, 0);
        m_main->runSetupLive(Act_AudioSet, 0, 0);
        m_main->runSetupLive(Act_PtzSet, 0, 0);
    });
}
