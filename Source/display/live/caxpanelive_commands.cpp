// The live pane's command buttons: pan, tilt and zoom, presets, pause, snapshot, print, the search pane, remote
// setup and reboot. Window thread.
#include "display/cbuttonctrl.h"
#include "display/cdisplayskelvra.h"
#include "display/displaylog.h"
#include "display/live/caxpanelive.h"
#include "display/live/clivedisplayapp.h"
#include "display/live/cptzpresetdlg.h"
#include "display/live/livestrings.h"
#include "win/launcher.h"
#include "win/wtext.h"

#include <QApplication>
#include <QDir>

namespace
{
// In milliseconds: remoteSetup passes it as the ready timeout and divides it by 1000 for its log
// text, which then reads 10 s.
constexpr int kSetupReadyMs = 10000;
}

void CAxPaneLive::ptzButton(int id, LPARAM value)
{
    // The range check relies on the six movement ids being consecutive, 15307 to 15312.
    // Subtracting kPtzPreset (15306) turns them into action codes 1 (tilt up) to 6 (zoom tele), so
    // renumbering the ids changes what is sent.
    if (id < liveid::kTiltUp || id > liveid::kZoomTele || !hasConnector() || m_ending) return;
    m_connector.SendPtzAction(m_selectedDisplay, id - liveid::kPtzPreset, static_cast<int32_t>(value), -1);
}

void CAxPaneLive::openPresetDialog()
{
    // The dialog is built on first use and then reused; the QPointer turns null if Qt deletes it,
    // and the next call builds another. Its callback tests the connector and m_ending on each
    // action, because the dialog can still be open when the end of process begins.
    if (!m_presetDlg) {
        m_presetDlg = new CPTZPresetDlg(m_widget, [this](int channel, int code, int value) {
            if (hasConnector() && !m_ending) m_connector.SendPtzAction(channel, code, value, -1);
        });
        m_presetDlg->setWindowFlag(Qt::Tool, true);
    }
    m_presetDlg->setChannel(m_selectedDisplay);
    m_presetDlg->show();
    m_presetDlg->raise();
}

void CAxPaneLive::pause()
{
    const int c = m_selectedDisplay;
    // 20 is the size of m_channels, so this bound holds whatever m_maxDivision says.
    if (c < 0 || c >= m_maxDivision || c >= 20) return;
    FILETIME ft{static_cast<DWORD>(m_lastFrameTime & 0xFFFFFFFFu), static_cast<DWORD>(m_lastFrameTime >> 32)};
    SYSTEMTIME st{};
    // If the conversion fails, the earlier paused time is kept.
    if (FileTimeToSystemTime(&ft, &st)) m_pausedFrameTime = st;
    const bool paused = !m_channels[c].paused;
    // The flag must change before sendCommand, which leaves paused channels out of an "on":
    // resuming with the flag still set would send nothing. For c = 2 the mask is 1 << 2 = 4.
    m_channels[c].paused = paused;
    displayLog(0, QStringLiteral("%1CH %2").arg(c + 1, 2, 10, QLatin1Char('0')).arg(paused ? "pause" : "play"));
    sendCommand(VQ_LiveVideo, !paused, 1u << c);
    followSelection(c);
}

QString CAxPaneLive::snapshotName(int channel, const SYSTEMTIME& t)
{
    // Channel 0 at 14:07:09 on 5 March 2024 gives "01_2024-03-05_14-07-09.jpg". The time uses
    // dashes because Windows file names cannot hold colons.
    return QString::asprintf("%02d_%04d-%02d-%02d_%02d-%02d-%02d.jpg", channel + 1, t.wYear, t.wMonth, t.wDay, t.wHour,
                             t.wMinute, t.wSecond);
}

void CAxPaneLive::snapshot()
{
    const int c = m_selectedDisplay;
    // Only a paused channel can be saved; the default name takes its time from m_pausedFrameTime,
    // which pause() sets.
    if (c < 0 || c >= m_maxDivision || c >= 20 || !m_channels[c].paused) return;
    QString folder = QString::fromStdU16String(liveDisplayApp().m_saveFolder);
    // Trailing separators go because one is added below: "D:\shots\" becomes "D:\shots".
    while (folder.size() > 1 && (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\'))))
        folder.chop(1);
    if (!folder.isEmpty()) QDir().mkpath(folder);
    const QString path = folder + QLatin1Char('/') + snapshotName(c, m_pausedFrameTime);
    const QString chosen = m_dialogs.saveFile ? m_dialogs.saveFile(m_widget, path) : QString();
    if (chosen.isEmpty()) return;
    CDisplaySkelvra* d = display(c);
    if (!d) return;
    // The message carries only a pointer into this string, so it has to live until toDisplay
    // returns.
    const std::u16string file = chosen.toStdU16String();
    m_dialogs.toDisplay(d->GetHwnd(), UM_DISPLAY_SAVE, m_serverType == 2 ? 1 : 0,
                        reinterpret_cast<LPARAM>(file.c_str()));
}

void CAxPaneLive::print()
{
    const int c = m_selectedDisplay;
    if (c < 0 || c >= m_maxDivision || c >= 20 || !m_channels[c].paused) return;
    CDisplaySkelvra* d = display(c);
    if (!d) return;
    int size = m_dialogs.printSize ? m_dialogs.printSize(m_widget, 0) : -1;
    if (size < 0) return;
    // 720 lines and more do not fit a page at their own size
    if (m_channels[c].sizeClass > 3 && size == 0) size = 2;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The low word holds the size and bit 16 is set for server type 2: size 2 then gives 0x10002.
    const LRESULT printed = m_dialogs.toDisplay(d->GetHwnd(), UM_DISPLAY_PRINT,
                                                static_cast<WPARAM>(size + (m_serverType == 2 ? 0x10000 : 0)),
                                                reinterpret_cast<LPARAM>(d->GetName()));
    QApplication::restoreOverrideCursor();
    if (printed == 0) showError(12029);
}

void CAxPaneLive::toSearch()
{
    if (!liveDisplayApp().m_connected) {
        showError(12036);
        return;
    }
    // The visible streams are switched off first, since SendMessageW returns only after the parent
    // has handled the pane change.
    sendCommand(VQ_LiveVideo, false, m_visibleMask);
    SendMessageW(parentHwnd(), UM_CHANGE_PANE, 4, 0);
}

std::vector<std::u16string> CAxPaneLive::setupArguments(bool* withPassword) const
{
    const CLiveDisplayApp& app = liveDisplayApp();
    const bool stored = !app.password().empty();
    if (withPassword) *withPassword = stored;
    // The port depends on whether a password is stored: with one it is the session's port,
    // otherwise m_setupPort, initially 8000. The password itself is not put in the list; the
    // caller learns of it through withPassword.
    const int port = stored ? app.m_port : m_setupPort;
    return {u"/ip=" + app.m_address, win::wformat(u"/port=%d", port), u"/user=" + app.m_userId, u"/setup=true"};
}

void CAxPaneLive::remoteSetup()
{
    if (m_serverType != 2) return;
    const CLiveDisplayApp& app = liveDisplayApp();
    bool withPassword = false;
    const std::vector<std::u16string> args = setupArguments(&withPassword);
    win::LaunchOptions options;
    // The password travels in the launch options, apart from the argument list.
    if (withPassword) options.secret = app.password();
    options.waitReady = true;
    options.readyTimeoutMs = kSetupReadyMs;
    const std::u16string tool = win::joinPath(app.m_moduleFolder, u"KZRemoteBackup.exe");
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const win::LaunchResult r = win::launchTool(tool, args, options);
    QApplication::restoreOverrideCursor();
    // NotStarted means the tool did not launch, Started that it launched but was not ready in
    // time; other results are not logged.
    if (r == win::LaunchResult::NotStarted)
        displayLog(2, QStringLiteral("KZRemoteBackup could not be started."));
    else if (r == win::LaunchResult::Started)
        displayLog(2, QStringLiteral("KZRemoteBackup did not start within %1 s.").arg(kSetupReadyMs / 1000));
}

void CAxPaneLive::reboot()
{
    // The entry points are null unless all eleven were bound, hence the test before the call.
    if (hasConnector() && !m_ending) m_connector.Reboot();
}
