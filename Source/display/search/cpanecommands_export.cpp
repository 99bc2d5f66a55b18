// Picture save, area snapshot, print, the file-export tool and the remote backup launch.
#include "display/search/cpanecommands.h"

#include "display/cprintdlg.h"
#include "display/displaylog.h"
#include "display/displayres.h"
#include "display/idisplay.h"
#include "display/search/caxpanesearch.h"
#include "display/search/controls/cdrawcalendar.h"
#include "win/launcher.h"
#include "win/namedlock.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPixmap>
#include <QWidget>

namespace
{

// Empty when the dialog is cancelled, which both save paths take as a stop. A name typed without
// an extension gets .jpg.
QString askSavePath(QWidget* parent, const QString& proposed)
{
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("jpg"));
    dialog.setNameFilter(QStringLiteral("Jpeg Files (*.jpg)"));
    dialog.setOption(QFileDialog::ReadOnly, false);
    dialog.selectFile(proposed);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().first();
}

// the tool's full path beside the library ("X.exe" names the program "X")
std::u16string toolPath(const char* exe)
{
    return displayLibrary().moduleFolder + u"/" + QString::fromLatin1(exe).toStdU16String();
}

} // namespace

// Text comes first here, but QMessageBox::critical takes the caption first. The m_errorBox hook,
// when set, replaces the modal box.
void CPaneCommands::showError(const QString& text, const QString& caption)
{
    if (m_errorBox) {
        m_errorBox(text, caption);
        return;
    }
    QMessageBox::critical(m_pane.window(), caption, text);
}

// Outside thumbnail mode this is the play time. In thumbnail mode it is worked out from the pane's
// thumbnail time and the chosen level, hour, minute and selection.
SYSTEMTIME CPaneCommands::pictureTime() const
{
    if (!m_choices.thumbnailMode) return m_pane.playTime();
    searchsave::ThumbnailPlace place;
    place.level = m_choices.thumbnailLevel;
    place.hour = m_choices.thumbnailHour;
    place.minute = m_choices.thumbnailMinute;
    place.selection = m_choices.thumbnailSelection;
    return searchsave::thumbnailPictureTime(m_pane.thumbnailPictureTime(), place);
}

// With a repeat range chosen, saving means backing up that range: server type 2 starts the remote
// backup, other types do nothing. Otherwise the selected display writes its own picture to the
// path the user picks.
void CPaneCommands::save()
{
    if (!guard()) return;
    if (m_choices.durationRepeat) {
        if (m_pane.serverType() == 2) remoteBackup();
        return;
    }
    const int display = m_choices.selectedDisplay;
    if (display < 0 || display >= m_pane.maxDivision()) return;
    IDisplay* d = m_pane.displayForChannel(display);
    const QString folder = searchsave::saveFolder();
    if (!searchsave::makeFolder(folder) || !d) return;
    const QString proposed = searchsave::proposedPath(folder, display, pictureTime());
    const QString chosen = m_saveDialog ? m_saveDialog(proposed) : askSavePath(m_pane.window(), proposed);
    if (chosen.isEmpty()) return;
    const std::u16string path = chosen.toStdU16String();
    // SendMessageW returns only once the display window has handled the message, so the pointer
    // into the local path stays valid throughout. PostMessage would leave it dangling.
    SendMessageW(d->GetHwnd(), UM_DISPLAY_SAVE, m_pane.serverType() == 2 ? 1 : 0,
                 reinterpret_cast<LPARAM>(path.c_str()));
}

// Server type 2 grabs the whole video area into an intermediate file and copies that to the chosen
// path; other types have the selected display save its picture, as save() does.
void CPaneCommands::areaSnapshot()
{
    const int display = m_choices.selectedDisplay;
    if (display < 0 || display >= m_pane.maxDivision()) return;
    const QString folder = searchsave::saveFolder();
    if (!searchsave::makeFolder(folder)) return;
    const QString proposed = searchsave::proposedPath(folder, display, pictureTime());
    const QString area = searchsave::areaPicturePath();
    if (m_pane.serverType() == 2) {
        // the video area as the pane draws it, displays included; nothing is read from the screen
        QWidget* w = m_pane.window();
        if (!w || !searchsave::makeFolder(QFileInfo(area).absolutePath())) return;
        // Grabbed before the save dialog opens, so the picture shows the moment of the command and
        // not whatever is playing once the user has chosen a name.
        if (!w->grab(m_pane.videoArea()).save(area, "JPG", 90)) return;
    }
    const QString chosen = m_saveDialog ? m_saveDialog(proposed) : askSavePath(m_pane.window(), proposed);
    if (chosen.isEmpty()) return;
    if (m_pane.serverType() == 2) {
        // QFile::copy does not overwrite, so an existing file the user picked has to go first.
        if (QFile::exists(chosen)) QFile::remove(chosen);
        QFile::copy(area, chosen);
        return;
    }
    if (IDisplay* d = m_pane.displayForChannel(display)) {
        const std::u16string path = chosen.toStdU16String();
        SendMessageW(d->GetHwnd(), UM_DISPLAY_SAVE, 0, reinterpret_cast<LPARAM>(path.c_str()));
    }
}

void CPaneCommands::print()
{
    const int display = m_choices.selectedDisplay;
    if (!m_pane.commandsEnabled() || display < 0 || display >= m_pane.maxDivision()) return;
    IDisplay* d = m_pane.displayForChannel(display);
    if (!d) return;
    int size = -1;
    if (m_printDialog) {
        size = m_printDialog();
    } else {
        CPrintDlg dialog(m_pane.window());
        dialog.setPrintSize(-1);
        if (dialog.exec() == QDialog::Accepted) size = dialog.printSize();
    }
    if (size < 0) return;
    // Size 0 is raised to 2 for channels of resolution class 4 and up; other sizes are kept.
    if (m_pane.channelState(m_pane.currentChannel()).resolutionClass >= 4 && size == 0) size = 2;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The low 16 bits carry the print size and bit 16 marks server type 2: size 2 gives 0x10002
    // there and plain 2 elsewhere.
    const WPARAM code = static_cast<WPARAM>(size & 0xffff) | (m_pane.serverType() == 2 ? 0x10000 : 0);
    const LRESULT printed = SendMessageW(d->GetHwnd(), UM_DISPLAY_PRINT, code, reinterpret_cast<LPARAM>(d->GetName()));
    if (printed == 0) showError(QStringLiteral("You have no default printer."), QStringLiteral("DVR"));
    QApplication::restoreOverrideCursor();
}

void CPaneCommands::fileExport()
{
    if (!guard()) return;
    if (win::NamedLock::isHeld(u"File Export")) {
        showError(QStringLiteral("Please execute, after term of file export "), QStringLiteral("DVR"));
        return;
    }
    SYSTEMTIME start = m_pane.playTime();
    const SpanList spans = m_pane.spans(m_pane.currentChannel());
    // An unset play time falls back to the start of the first span. The end comes from the last
    // span; without spans both ends are the play time.
    if (!win::isTimeSet(start) && !spans.empty()) start = unpackTime(spans.front().start);
    const SYSTEMTIME end = spans.empty() ? m_pane.playTime() : unpackTime(spans.back().end);
    const auto args = searchsave::vantrelArgs(u"", m_pane.channelCount(), m_pane.currentChannel(),
                                              searchsave::commandLineTime(start), searchsave::commandLineTime(end));

    // Commands stay off until launchTool returns and come back on whether or not the tool started.
    // Calendar picking is switched off here but not on again.
    m_pane.setCommandsEnabled(false, true);
    if (ICalendar* c = m_pane.calendar()) c->setPickingAllowed(false);
    win::LaunchOptions options;
    options.readyTimeoutMs = 10000;
    const win::LaunchResult r = win::launchTool(toolPath("Search.Vantrel.exe"), args, options);
    if (r == win::LaunchResult::NotStarted) displayLog(2, QStringLiteral("Search.Vantrel could not be started."));
    m_pane.setCommandsEnabled(true, true);
}

void CPaneCommands::remoteBackup()
{
    SYSTEMTIME start, end;
    {
        // Both ends are copied under one hold of the time lock, so another thread that takes it
        // cannot change the range between the two reads.
        std::lock_guard<std::recursive_mutex> lock(m_pane.timeLock());
        start = m_choices.repeatStart;
        end = m_choices.repeatEnd;
    }
    // Thumbnail mode passes at most 25 channels: 36 displays give 25, 16 give 16.
    const int channels = m_choices.thumbnailMode ? std::min(m_pane.displayCount(), 25) : m_pane.channelCount();
    const SearchLogin& login = m_pane.login();
    const auto args = searchsave::backupArgs(login.address, login.port, login.userId, channels,
                                             searchsave::commandLineTime(start), searchsave::commandLineTime(end));
    win::LaunchOptions options;
    options.secret = login.password; // standard input only; empty: nothing written
    options.readyTimeoutMs = 10000;
    win::launchTool(toolPath("KZRemoteBackup.exe"), args, options);
}
