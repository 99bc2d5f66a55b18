#pragma once

#include "display/search/controls/searchsave.h"
#include "display/search/panesseams.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <mutex>

class CAxPaneSearch;
class CTimelinePanel;
class NamedParams;
struct VQCommand;

// the area snapshot's command id (no pane button sends it)
constexpr int kIdAreaSnapshot = 15318;

// The search pane's commands and host bridge: the named events (OnNamedEvent), the buttons and lists, the division,
// channel, sound, speed and thumbnail steps, the pane messages 1125, 2225 (1, 2, 5, 6), 2227 and 2229, and the
// picture save, print, file export and remote backup launch. Window thread, but for choices() and SetKeyFrameOnly
// (any thread).
class CPaneCommands : public IPaneCommands
{
public:
    explicit CPaneCommands(CAxPaneSearch& pane);

    PlaybackChoices choices() const override;
    void SetKeyFrameOnly(bool on) override;
    void SelectDisplay(int index) override;
    void ResetChoices() override;
    void ChangeDivision(int division, int start, bool keep) override;
    bool SelectChannel(int channel) override;
    void SetAudioChannel(int channel, bool silent) override;
    void OnCommand(int id) override;
    void OnNamedEvent(const char16_t* name, const char16_t* params) override;
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

    void SetSpeed(double speed);
    void SetThumbnailLevel(int level, bool on, int index);
    // the time line's zoom with its scroll bar; following the cursor moves the left edge to it
    void applyLevel(int level, bool followCursor);

    // picture save (or the remote backup launch with a repeat range), area snapshot, print, file export
    void save();
    void areaSnapshot();
    void print();
    void fileExport();
    void remoteBackup();
    // the picture time of the save name: the play time, or the selected thumbnail's
    SYSTEMTIME pictureTime() const;

private:
    // every write of the choices, under their lock (other threads copy them)
    template <typename F>
    void change(F&& write)
    {
        std::lock_guard<std::mutex> lock(m_choicesLock);
        write(m_choices);
    }
    bool guard() const;
    // the key-frame mode for the speed and layout now; true when it changed
    bool refreshKeyFrameOnly();
    CTimelinePanel* timelinePanel() const;
    // queues a connector request
    void request(int type, uint32_t mask, int arg = 0, int option = 0);
    void requestDay(int type, const SYSTEMTIME& day, int option);
    void monthRequests(const SYSTEMTIME& day);
    void dayRequests(const SYSTEMTIME& day);
    void modeRequests(int mode, const SYSTEMTIME& day);
    void sendSpeedRequest(uint32_t mask, double speed);
    void skipFrame(bool forward);
    // play on from the lead picture's time (forward) or from the clock's base backward
    void playFromLead(bool forward);
    // a day or mode change pauses the play first
    void pauseIfPlaying();

    // the named events, one handler each (the table in OnNamedEvent)
    void onReady(NamedParams& p);
    void onExit(NamedParams& p);
    void onTimelinePosition(NamedParams& p);
    void onTimelineScale(NamedParams& p);
    void onTimelineChannelCount(NamedParams& p);
    void onTimelineStartChannel(NamedParams& p);
    void onTimelineStartTime(NamedParams& p);
    void onTimelineShow(NamedParams& p);
    void onChangeCalendar(NamedParams& p);
    void onChangeDate(NamedParams& p);
    void onChangeChannel(NamedParams& p);
    void onChangeMode(NamedParams& p);
    void onChangeDivision(NamedParams& p);
    void onSelectedTime(NamedParams& p);
    void onPlay(NamedParams& p);
    void onReversePlay(NamedParams& p);
    void onPause(NamedParams& p);
    void onStop(NamedParams& p);
    void onSkipFrameForward(NamedParams& p);
    void onSkipFrameBackward(NamedParams& p);
    void onCallDurationRepeat(NamedParams& p);
    void onCallImageSave(NamedParams& p);
    void onCallImagePrint(NamedParams& p);
    void onChangeSpeed(NamedParams& p);
    void onTimeline(WPARAM code, LPARAM value);
    void clearRepeat();
    void setButtonsForThumbnail();
    void showError(const QString& text, const QString& caption);

    CAxPaneSearch& m_pane;
    // Guards m_choices: the window thread writes them under it, other threads copy them (choices()) or set
    // keyFrameOnly under it. The window thread reads keyFrameOnly through choices(), the rest (only it writes them)
    // directly.
    mutable std::mutex m_choicesLock;
    PlaybackChoices m_choices;
    // Dialogs and tools, replaced by tests: the save dialog (proposed path in, chosen path out, empty when
    // cancelled), the print size dialog (-1 cancelled), and the printer-missing box.
    std::function<QString(const QString& proposed)> m_saveDialog;
    std::function<int()> m_printDialog;
    std::function<void(const QString& text, const QString& caption)> m_errorBox;
    bool m_skipFileExportCheck = false;

    friend class CPaneCommandsPeer;
};
