// The settings-apply thread: one page, OK or CANCEL, import and defaults, each pushed to the device bridge.
#include "main/tsetupth.h"

#include "app/caps.h"
#include "app/gobj.h"
#include "app/props_camera.h"
#include "app/props_display.h"
#include "app/props_network.h"
#include "app/props_system.h"
#include "app/tconfig.h"
#include "app/tstring.h"
#include "app/wholefile.h"
#include "dvr/tdvrapi.h"
#include "dvr/tdvrth.h"
#include "main/tinfo.h"
#include "main/tmain.h"
#include "root/dvrpath.h"

#include <QCoreApplication>

#include <cstring>

namespace
{

// Sections the thread applies: not DEVICES, PRESET, SEARCHOPT nor the ones the device reports.
bool hasScratch(int idx)
{
    return (idx >= 1 && idx <= 16) || (idx >= 18 && idx <= 29);
}

template <typename T> T* section(int idx, int live)
{
    return g_obj.config ? static_cast<T*>(g_obj.config->getproperty(idx, live)) : nullptr;
}

int autolockSeconds()
{
    const auto* user = section<UserProp>(IDX_PROP_USER, 1);
    return user && g_obj.config ? g_obj.config->getvaluefromindex(19, user->autolock) : 0;
}

// A configuration file to import is a plain name inside the backup folder.
} // namespace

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
        std::lock_guard<std::mutex> settings(g_api.m_settingsLock);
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
    onGui([&] {
        TMain* w = m_main;
        const int u = w->m_loginUser;
        if (u < 0 || u >= 8 || n.users[u].name[0] != '\0') return;
        w->m_autoOut = -1;
        w->m_loggedIn = 0;
        if (w->info()) w->info()->setLockState(true);
        const QByteArray id(o.users[u].name, int(qstrnlen(o.users[u].name, sizeof o.users[u].name)));
        g_api.writeLog(0x2002, id.constData(), nullptr);
        w->m_loginUser = 0;
        w->m_loginSel = 0;
        g_api.login("");
    });
}

void TSetupth::resetTimeDiff()
{
    onGui([] {
        if (auto* dt = section<DateTimeProp>(IDX_PROP_DT, 0)) dt->diff = 0;
        g_obj.config->apply(IDX_PROP_DT, nullptr, nullptr, 1);
    });
}

void TSetupth::applyPage(int flag)
{
    switch (flag) {
    case 4:
        if (applySection(IDX_PROP_OSD)) {
            g_api.setOsdOn(-1);
            const int on = section<OsdProp>(IDX_PROP_OSD, 1)->osdOn;
            onGui([this, on] { m_main->m_osdOn = on; });
        }
        applySection(IDX_PROP_DTFORM);
        applySection(IDX_PROP_INFO);
        break;
    case 5:
        if (applySection(IDX_PROP_DISPLAY)) pushDisplay();
        break;
    case 6:
        if (applySection(IDX_PROP_SPOT)) g_api.spotSetdevice();
        break;
    case 7:
        applySection(IDX_PROP_COLOR);
        break;
    case 9:
    case 10:
    case 11:
    case 12:
    case 13:
        if (applySection(IDX_PROP_RECORD + flag - 9)) g_api.encRefresh();
        break;
    case 15:
        if (applySection(IDX_PROP_CAM)) {
            g_api.camSetdevice(1);
            g_api.writeWebAccount();
        }
        break;
    case 16:
        if (applySection(IDX_PROP_PRIVATE)) g_api.setPrivacy(-1, 1);
        break;
    case 17: {
        if (applySection(IDX_PROP_AUDIO)) g_api.audioSetdevice();
        const int ch = newer<AudioProp>(IDX_PROP_AUDIO).out - 1;
        onGui([this, ch] {
            m_main->m_audioCh = ch;
            m_main->setAudio(ch);
        });
        break;
    }
    case 18:
        if (applySection(IDX_PROP_MOTION)) g_api.motionSetdevice(1);
        break;
    case 19:
        if (applySection(IDX_PROP_ALARM)) g_api.sensorSetdevice();
        break;
    case 20:
        if (applySection(IDX_PROP_PTZ)) g_api.ptzSetdevice(-1, 1);
        break;
    case 21:
        if (applySection(IDX_PROP_CONTROL)) g_api.ctrlSetdevice();
        break;
    case 22:
        if (applySection(IDX_PROP_POS)) g_api.posSetdevice();
        break;
    case 24:
        m_addrChanged = applySection(IDX_PROP_NETADDR);
        if (m_addrChanged) {
            g_api.addrSetdevice();
            g_api.portSetdevice(1, 0);
            const int upnp = section<NetPortProp>(IDX_PROP_NETPORT, 1)->upnp;
            if (upnp) g_api.upnpSet(upnp, 0);
        }
        break;
    case 25: {
        qDebug("TSetupWnd::Btn_Network_Port\n");
        const int changed = applySection(IDX_PROP_NETPORT);
        const auto& n = newer<NetPortProp>(IDX_PROP_NETPORT);
        if (changed) {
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
    case 26:
        if (applySection(IDX_PROP_DDNS)) g_api.ddnsSetdevice();
        break;
    case 27:
        if (applySection(IDX_PROP_EMAIL)) g_api.emailSetdevice(1);
        break;
    case 28:
        if (applySection(IDX_PROP_NETCTRL)) g_api.encnSetdevice();
        break;
    case 31:
        if (applySection(IDX_PROP_DT)) {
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
    case 32:
        if (applySection(IDX_PROP_USER)) {
            g_api.userSetdevice();
            g_api.camSetdevice(0);
            const int out = autolockSeconds();
            onGui([this, out] { m_main->m_autoOut = out; });
            g_api.writeWebAccount();
            g_api.ddnsSetdevice();
            g_api.portSetdevice(0, 0);
            removedUserCheck();
        }
        break;
    case 33:
        if (applySection(IDX_PROP_STORAGE)) {
            g_api.encStop();
            g_api.strgSetdevice();
            g_api.startEncoder();
        }
        break;
    case 34:
        if (applySection(IDX_PROP_SMART)) g_api.smartSetdevice();
        break;
    default:
        // category ids, the status pages and the action codes apply nothing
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
                if (cfg->apply(idx, m_new[idx].data(), m_old[idx].data(), 0)) {
                    changed[idx] = 1;
                    cfg->save(idx);
                }
            } else {
                changed[idx] = cfg->revert(idx, m_new[idx].data(), m_old[idx].data());
            }
        });
        if (!ok && idx == IDX_PROP_OSD)
            qDebug("IDX_PROP_OSD.. alpha:%d,%d\n", older<OsdProp>(idx).alpha, newer<OsdProp>(idx).alpha);
    }
    qDebug("TSetupth::run.. --1--\n");
    const int net = changed[IDX_PROP_NETADDR] || changed[IDX_PROP_NETPORT];
    const int port = changed[IDX_PROP_NETPORT];
    const int enc = encChanged(changed);
    qDebug("TSetupth::run.. encChanged:%d net.. %d,%d\n", enc, net, port);
    if (enc) g_api.encStop();

    bool timeSet = false;
    for (int idx = 1; idx < Sections; ++idx) {
        QThread::msleep(1);
        if (!changed[idx]) continue;
        qDebug("TSetupth::run.. changed idx:%d\n", idx);
        switch (idx) {
        case IDX_PROP_DISPLAY:
            pushDisplay();
            break;
        case IDX_PROP_SPOT:
            g_api.spotSetdevice();
            break;
        case IDX_PROP_COLOR:
            g_api.colorSetdevice(-1, 1);
            break;
        case IDX_PROP_CAM:
            g_api.camSetdevice(1);
            g_api.writeWebAccount();
            break;
        case IDX_PROP_PRIVATE:
            g_api.setPrivacy(-1, 1);
            break;
        case IDX_PROP_AUDIO:
            g_api.audioSetdevice();
            break;
        case IDX_PROP_MOTION:
            g_api.motionSetdevice(1);
            break;
        case IDX_PROP_ALARM:
            g_api.sensorSetdevice();
            break;
        case IDX_PROP_PTZ:
            g_api.ptzSetdevice(-1, 1);
            break;
        case IDX_PROP_POS:
            g_api.posSetdevice();
            break;
        case IDX_PROP_CONTROL:
            g_api.ctrlSetdevice();
            break;
        case IDX_PROP_NETADDR:
            g_api.addrSetdevice();
            break;
        case IDX_PROP_NETPORT:
            g_api.netuserSetdevice();
            g_api.upnpSet(section<NetPortProp>(IDX_PROP_NETPORT, 1)->upnp, 0);
            break;
        case IDX_PROP_EMAIL:
            g_api.emailSetdevice(1);
            break;
        case IDX_PROP_NETCTRL:
            g_api.encnSetdevice();
            break;
        case IDX_PROP_DDNS:
            g_api.ddnsSetdevice();
            break;
        case IDX_PROP_DT: {
            g_api.dtSetdevice();
            const int diff = newer<DateTimeProp>(IDX_PROP_DT).diff;
            if (ok && diff != older<DateTimeProp>(IDX_PROP_DT).diff) {
                g_api.setTime(diff);
                timeSet = true;
            }
            break;
        }
        case IDX_PROP_USER: {
            const int out = autolockSeconds();
            int loginUser = -1;
            onGui([this, out, &loginUser] {
                m_main->m_autoOut = out;
                loginUser = m_main->m_loginUser;
            });
            g_api.camSetdevice(0);
            g_api.writeWebAccount();
            if (ok && loginUser >= 0) {
                removedUserCheck();
                g_api.userSetdevice();
            }
            break;
        }
        case IDX_PROP_STORAGE:
            g_api.strgSetdevice();
            break;
        case IDX_PROP_SMART:
            g_api.smartSetdevice();
            break;
        default:
            // OSD, date format, information bar, recording and schedule sections: the encoder restart does it
            break;
        }
    }
    if (enc) g_api.startEncoder();
    if (net) g_api.portSetdevice(1, port);

    const int osdOn = section<OsdProp>(IDX_PROP_OSD, 1)->osdOn;
    const int audioCh = section<AudioProp>(IDX_PROP_AUDIO, 1)->out - 1;
    const int out = autolockSeconds();
    onGui([this, osdOn, audioCh, out] {
        m_main->m_osdOn = osdOn;
        g_api.setOsdOn(osdOn);
        m_main->m_audioCh = audioCh;
        m_main->setAudio(audioCh);
        m_main->m_autoOut = out;
    });
    if (timeSet) resetTimeDiff();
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
        // an imported file cannot change what the board is
        for (int live : {0, 1})
            if (auto* dev = section<DeviceRecord>(IDX_PROP_DEVICES, live)) makeDeviceRecord(dev);
        res = section<DisplayProp>(IDX_PROP_DISPLAY, 0)->res;
    });
    if (res >= 0) restart(res);
}

void TSetupth::setDefaults()
{
    int res = 0;
    onGui([&] {
        g_obj.config->setdefault(-1);
        res = section<DisplayProp>(IDX_PROP_DISPLAY, 0)->res;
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
        const auto* osd = section<OsdProp>(IDX_PROP_OSD, 0);
        const int alpha = osd ? osd->alpha : 7;
        m_main->runSetupLive(37, alpha, 0);
        m_main->runSetupLive(38, -1, 0);
        m_main->runSetupLive(45, 0, 0);
        m_main->runSetupLive(51, 0, 0);
    });
}
