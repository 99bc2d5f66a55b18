/*
 * Carries out the pane's work records and passes requests to the connector's SendVQCommand slot.
 * SendCommand raises the pane's busy mark and switches on the record's kind; local steps lower the
 * mark when they are done, while an accepted connector request in general leaves it up until the
 * answer comes. SendVQCommand logs each known request type and brings the pane's date, drawing and
 * calendar into line with it. Layout, channel and mode steps wait for the window thread, the
 * calendar steps do not.
 */
#include "display/search/searchexecutor.h"

#include "display/displaylog.h"
#include "display/search/caxpanesearch.h"
#include "win/clock.h"

#include <cstring>

std::unique_ptr<ISearchExecutor> makeSearchExecutor(CAxPaneSearch& pane)
{
    return std::make_unique<CSearchExecutor>(pane);
}

// Gaps between channels do not show: mask 0x9 (bits 0 and 3) gives "01CH ~ 04CH", and bit 2 alone
// gives "03CH ~ 03CH". Bits from 20 up are ignored, so a mask with only those reads as "0".
QString CSearchExecutor::channelRange(uint32_t mask)
{
    int low = -1, high = -1;
    for (int i = 0; i < 20; ++i) {
        if (!(mask & (1u << i))) continue;
        if (low < 0) low = i;
        high = i;
    }
    if (low < 0) return QStringLiteral("0");
    return QString::asprintf("%02dCH ~ %02dCH", low + 1, high + 1);
}

bool CSearchExecutor::SendCommand(WorkCommand* command)
{
    if (!command) return false;
    // From here on a path must either lower the mark itself or leave it to a connector answer, or
    // the pane stays busy.
    m_pane.exchangeBusy(1);
    switch (command->kind) {
    case CmdReady: {
        displayLog(0, QStringLiteral("SendCommand::CmdReady"));
        SYSTEMTIME today{};
        GetLocalTime(&today);
        // The pane's words are read first because only the date word is replaced; the time of day
        // is kept.
        PackedTime current = m_pane.currentDateTime();
        packDate(today, current.date);
        m_pane.setCurrentDateTime(current);
        m_pane.setCurrentChannel(0);
        m_pane.exchangeBusy(0);
        VQCommand c{};
        c.type = VQ_LatestEventDate;
        c.channelMask = 0;
        // This type carries an argument in the first byte of startTime, not a date. SendVQCommand
        // reads the same byte as the direction of Play and Step and the switch of Mute.
        reinterpret_cast<uint8_t*>(&c.startTime)[0] = 1;
        c.option = 1;
        m_pane.queueRequest(c);
        return true;
    }
    case CmdChangeDivision: {
        displayLog(0, QStringLiteral("SendCommand::CmdChangeDivision"));
        const int division = command->value;
        // Waiting here keeps the mark up until the window thread has finished the change.
        m_pane.runOnWindowAndWait([this, division] { m_pane.commands().ChangeDivision(division, -1, false); });
        m_pane.exchangeBusy(0);
        return true;
    }
    case CmdChangeChannel: {
        displayLog(0, QStringLiteral("SendCommand::CmdChangeChannel"));
        // The low 16 bits are read as signed, so 0xFFFF gives channel -1.
        const int channel = static_cast<int16_t>(command->value & 0xffff);
        m_pane.runOnWindowAndWait([this, channel] { m_pane.commands().SelectChannel(channel); });
        m_pane.exchangeBusy(0);
        return true;
    }
    case CmdChangeMode: {
        displayLog(0, QStringLiteral("SendCommand::CmdChangeMode (%1)").arg(command->value));
        const int mode = command->value;
        // Stored before the window step runs, so code there that asks the pane for its mode gets
        // the new one.
        m_pane.setSearchMode(mode);
        m_pane.runOnWindowAndWait([this, mode] {
            m_pane.invalidateMode();
            if (m_pane.timeline()) m_pane.timeline()->setMode(mode);
        });
        m_pane.exchangeBusy(0);
        return true;
    }
    case CmdConnector: {
        const bool ok = SendVQCommand(command->vq());
        // A refused request has no answer to wait for, so the mark is lowered here.
        if (!ok) m_pane.exchangeBusy(0);
        return ok;
    }
    default:
        // text commands and kinds nobody knows: nothing to run
        m_pane.exchangeBusy(0);
        return true;
    }
}

bool CSearchExecutor::SendVQCommand(VQCommand* command)
{
    if (!command) return false;
    CSearchConnectorLibrary& conn = m_pane.connector();
    // a missing connector counts as a refusal, so the pane is enabled again
    const bool ok = conn.SendVQCommand && conn.SendVQCommand(command) != 0;
    if (!ok) m_pane.setCommandsEnabled(true, true);
    const char* result = ok ? "successed." : "failed.";
    const SYSTEMTIME& st = command->startTime;
    const QString range = channelRange(command->channelMask);
    // Only Play, Step and Mute use this. In a request that carries a date it is merely the low
    // byte of the year: 2024 is 0x7E8 and gives 0xE8.
    const uint8_t arg = reinterpret_cast<const uint8_t*>(&command->startTime)[0];
    // Starts from the pane's present words because packTime keeps the bits outside its own fields.
    auto takeDate = [&] {
        PackedTime t = m_pane.currentDateTime();
        packTime(st, t);
        m_pane.setCurrentDateTime(t);
    };
    switch (command->type) {
    case VQ_RecordDate:
    case VQ_EventDate:
        if (command->type == VQ_RecordDate)
            displayLog(0, QString::asprintf("SendVQCommand::RecordDate (%04d.%02d.01~%04d.%02d.31) %s", st.wYear,
                                            st.wMonth, st.wYear, st.wMonth, result));
        else
            displayLog(0, QString::asprintf("SendVQCommand::EventDate (%d : %04d.%02d.01~%04d.%02d.31) %s",
                                            command->option, st.wYear, st.wMonth, st.wYear, st.wMonth, result));
        // The pane's date follows the query only when the connector took it. After a refusal the
        // old date stays and the window is enabled at once.
        if (ok)
            takeDate();
        else
            m_pane.enableWindow(true);
        break;
    case VQ_RecordTime:
    case VQ_EventTime:
        if (command->type == VQ_RecordTime)
            displayLog(0, QString::asprintf("SendVQCommand::RecordTime (%04d.%02d.%02d) %s", st.wYear, st.wMonth,
                                            st.wDay, result));
        else
            displayLog(0, QString::asprintf("SendVQCommand::EventTime (%d : %04d.%02d.%02d) %s", command->option,
                                            st.wYear, st.wMonth, st.wDay, result));
        if (ok) {
            takeDate();
        } else {
            m_pane.freeChannelSpans();
            m_pane.enableWindow(true);
        }
        // The time is noted for a refused query as well as for an accepted one.
        m_pane.setLastDayQueryMs(win::clock().utcMs());
        break;
    case VQ_Open:
        displayLog(0, QStringLiteral("SendVQCommand::Open (%1)").arg(range));
        break;
    case VQ_Goto:
        displayLog(6, QString::asprintf("SendVQCommand::Goto %04d.%02d.%02d %02d:%02d:%02d.%03d (%s)", st.wYear,
                                        st.wMonth, st.wDay, st.wHour, st.wMinute, st.wSecond, st.wMilliseconds,
                                        range.toUtf8().constData()));
        break;
    case VQ_Still:
        displayLog(6, QStringLiteral("SendVQCommand::Still (%1)").arg(range));
        m_pane.setDrawEnabled(true);
        break;
    case VQ_Play:
        displayLog(6, QStringLiteral("SendVQCommand::Play %1 (%2)")
                          .arg(arg ? QStringLiteral("forward") : QStringLiteral("backward"), range));
        // Days cannot be picked from Play until Pause allows it again. The calendar is tested
        // inside the step, when the window thread runs it.
        m_pane.runOnWindow([this] {
            if (m_pane.calendar()) m_pane.calendar()->setPickingAllowed(false);
        });
        m_pane.setDrawEnabled(true);
        break;
    case VQ_Speed: {
        double speed = 0;
        // The speed lies as a raw double in the first eight bytes of startTime, and memcpy reads
        // it without breaking the aliasing rules. An option of 0 is logged as key frames only.
        std::memcpy(&speed, &command->startTime, sizeof speed);
        displayLog(6, QString::asprintf("SendVQCommand::Speed %.1f keyframeOnly = %s (%s)", speed,
                                        command->option ? "off" : "on", range.toUtf8().constData()));
        break;
    }
    case VQ_Pause:
        displayLog(6, QStringLiteral("SendVQCommand::Pause (%1)").arg(range));
        // Lowered even when the connector accepted the request, so a pause does not keep the pane
        // busy until an answer.
        m_pane.exchangeBusy(0);
        m_pane.runOnWindow([this] {
            if (m_pane.calendar()) m_pane.calendar()->setPickingAllowed(true);
        });
        break;
    case VQ_Step:
        displayLog(6, QStringLiteral("SendVQCommand::Step %1 (%2)")
                          .arg(arg ? QStringLiteral("forward") : QStringLiteral("backward"), range));
        m_pane.setDrawEnabled(true);
        break;
    case VQ_Mute:
        displayLog(6, QStringLiteral("SendVQCommand::Mute %1 (%2)")
                          .arg(arg ? QStringLiteral("on") : QStringLiteral("off"), range));
        break;
    case VQ_ThumbnailStop:
    case VQ_ThumbnailPlay:
        displayLog(6, QStringLiteral("SendVQCommand::Save Play (%1)").arg(range));
        // With no channel in the mask the pane stops being busy at once; otherwise the mark stays
        // up.
        if (command->channelMask == 0) m_pane.exchangeBusy(0);
        break;
    case VQ_Close:
        displayLog(0, QStringLiteral("SendVQCommand::Close (%1)").arg(range));
        break;
    default:
        break;
    }
    return ok;
}
