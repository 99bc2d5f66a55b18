// The connector's answers to the pane: failures, the start-up date search, the month's day marks, the day's spans
// and the play actions of "Control". Runs on the connector's answer thread.
#include "display/search/caxpanesearch.h"

#include "connector/xmldoc.h"
#include "display/displaylog.h"

#include <cstdio>

namespace
{

using Lock = std::lock_guard<std::recursive_mutex>;

QString q(const std::u16string& s)
{
    return QString::fromStdU16String(s);
}

// the ASCII of a text (base64 and dates); other characters become '?'
std::string narrow(const std::u16string& s)
{
    std::string out(s.size(), '?');
    for (size_t i = 0; i < s.size(); ++i)
        if (s[i] < 128) out[i] = static_cast<char>(s[i]);
    return out;
}

// A missing or unreadable attribute reads as 0, so a session without "count" runs its value loop
// zero times instead of failing.
int32_t intAttr(const oxwyn::XmlNode& node, const char* name)
{
    int32_t v = 0;
    return node.attributeInt(name, v) ? v : 0;
}

// Both spellings go through the same decoding; sessions of another type are skipped by the
// callers.
bool julianType(const std::u16string& type)
{
    return type == u"julian" || type == u"julian_q7c";
}

// On a parse error this logs line, column and reason and returns false; its callers then return
// before changing any state, so a broken answer leaves marks, spans and play state as they were.
bool loaded(oxwyn::XmlDocument& doc, const char16_t* xml)
{
    if (doc.loadXml(xml)) return true;
    const oxwyn::XmlParseError& e = doc.parseError();
    displayLog(2, QStringLiteral("receiveTessaroEvent: L%1:C%2 %3").arg(e.line).arg(e.column).arg(q(e.reason)));
    return false;
}

} // namespace

// Dispatches by request name once the code is known not to be negative. The three text pointers
// may be null and are then handled as empty strings.
void CAxPaneSearch::onResponse(int32_t code, const char16_t* requestName, const char16_t* result, const char16_t* xml)
{
    // Cleared before anything else, so failures and unknown names release the flag too, and it is
    // already down when a handler queues a follow-up request, as handleLatest does.
    exchangeBusy(0);
    const std::u16string name = requestName ? requestName : u"";
    const std::u16string res = result ? result : u"";
    if (code < 0) {
        handleFailure(code, name, res);
        return;
    }
    const std::u16string text = xml ? xml : u"";
    if (name == u"LatestRecordDate" || name == u"LatestEventDate")
        handleLatest(name == u"LatestRecordDate", text);
    else if (name == u"RecordDate" || name == u"EventDate")
        handleDates(name == u"RecordDate", text);
    else if (name == u"RecordTime" || name == u"EventTime")
        handleTimes(name == u"RecordTime", text);
    else if (name == u"Control")
        handleControl(text);
    else
        displayLog(0, QStringLiteral("[%1] TessaroPlayBackEvent - %2, %3").arg(code).arg(q(name), q(text)));
}

// The codes -3, -2 and -1 are handled first; any other negative code is told apart by the request
// name. A failed request other than Login or ServerList with such a code, say -5 for "RecordDate",
// does no more than enable the window again.
void CAxPaneSearch::handleFailure(int32_t code, const std::u16string& name, const std::u16string& result)
{
    enableWindow(true);
    // Posted instead of called, because this runs on a connector thread and the action belongs to
    // the window thread. Without a window the action is dropped.
    auto post = [this](WPARAM sub) {
        if (hwnd()) PostMessageW(hwnd(), UM_PANE_ACTION, sub, 0);
    };
    const bool unknown = result == u"UnknownProtocol";
    if (code == -3) {
        // A server that cannot answer the start-up date search does not end the session: the same
        // sub-code as after a successful search is posted, and the pane goes on with the current
        // date it already has.
        if (name == u"LatestRecordDate" || name == u"LatestEventDate") {
            if (unknown) displayLog(0, QStringLiteral("Not support Protocol"));
            displayLog(0, QStringLiteral("Not support LatestRecordDate or LatestEventDate."));
            post(kActShowDate);
        } else if (!unknown) {
            displayLog(2, QStringLiteral("Playback is valid disconnected."));
            clearDisplays(-1);
            post(kActEndProcess);
        } else {
            displayLog(0, QStringLiteral("Not support Protocol"));
        }
    } else if (code == -2) {
        displayLog(2, QStringLiteral("Playback is forcely disconnected by Tessaro Playback Server"));
        clearDisplays(-1);
        messageBox(12027, 12028);
        post(kActEndProcess);
        m_closing = true;
    } else if (code == -1) {
        displayLog(2, QStringLiteral("Playback is valid disconnected."));
        clearDisplays(-1);
        post(kActEndProcess);
        m_closing = true;
    } else if (name == u"Login") {
        displayLog(2, QStringLiteral("Playback Login Failed."));
        post(kActEndProcess);
    } else if (name == u"ServerList") {
        displayLog(2, QStringLiteral("Playback ServerList Not Founded."));
        post(kActEndProcess);
        m_closing = true;
    }
}

// Moves the current date back to the earliest session date, despite the request's name. With a
// current date of 20 May and sessions of 18, 25 and 12 May, the 18th is taken, the 25th is ignored
// and the 12th is what remains. Without an earlier session the current date stays.
void CAxPaneSearch::handleLatest(bool record, const std::u16string& xml)
{
    oxwyn::XmlDocument doc;
    doc.loadXml(xml.c_str()); // a broken answer reads as one without sessions
    const PackedTime cur = currentDateTime();
    int64_t best = calendarSeconds(unpackDate(cur.date));
    for (const oxwyn::XmlNode& product :
         doc.selectNodes(record ? "LatestRecordDate/Product" : "LatestEventDate/Product")) {
        for (const oxwyn::XmlNode& session : product.selectNodes("Session")) {
            const std::string date = narrow(session.attribute("date"));
            if (date.empty()) continue;
            int y = 0, m = 0, d = 0;
            // a date that does not read as one is skipped, never taken as the earliest
            if (std::sscanf(date.c_str(), "%04d-%02d-%02d", &y, &m, &d) != 3) continue;
            if (y < 1900 || y > 2047 || m < 1 || m > 12 || d < 1 || d > 31) continue;
            SYSTEMTIME st{};
            st.wYear = static_cast<WORD>(y);
            st.wMonth = static_cast<WORD>(m);
            st.wDay = static_cast<WORD>(d);
            const int64_t s = calendarSeconds(st);
            if (s < best) {
                best = s;
                PackedTime t = currentDateTime();
                packTime(st, t);
                setCurrentDateTime(t);
            }
        }
    }
    // The event answer queues the record search, which starts from the date the event answer left
    // behind. The record answer alone posts kActShowDate, so the date is shown after both searches
    // have had their say.
    if (record) {
        if (hwnd()) PostMessageW(hwnd(), UM_PANE_ACTION, kActShowDate, 0);
    } else {
        VQCommand c{};
        c.type = VQ_LatestRecordDate;
        c.channelMask = 0;
        reinterpret_cast<uint8_t*>(&c.startTime)[0] = 1;
        queueRequest(c);
    }
}

// Collects the days with material into a mask in which bit 0 is the 1st: the 3rd and the 17th give
// 0x10004. The calendar receives it on the window thread.
void CAxPaneSearch::handleDates(bool record, const std::u16string& xml)
{
    oxwyn::XmlDocument doc;
    if (!loaded(doc, xml.c_str())) return;
    const int month = unpackDate(currentDateTime().date).wMonth;
    uint32_t mask = 0;
    for (const oxwyn::XmlNode& product : doc.selectNodes(record ? "RecordDate/Product" : "EventDate/Product")) {
        for (const oxwyn::XmlNode& session : product.selectNodes("Session")) {
            if (!julianType(session.attribute("type"))) continue;
            const int32_t count = intAttr(session, "count");
            const std::vector<uint8_t> bytes = decodeBase64(narrow(session.text()));
            for (int32_t i = 0; i < count; ++i) {
                double jd = 0;
                // The count comes from the answer and may exceed the decoded bytes; the first
                // value that cannot be read ends the session.
                if (!julianAt(bytes, static_cast<size_t>(i), jd)) break;
                const SYSTEMTIME st = fromJulian(jd);
                if (st.wMonth == month && st.wDay >= 1 && st.wDay <= 31) mask |= 1u << (st.wDay - 1);
            }
        }
    }
    // In the all mode an event answer must not wipe the marks of the record answer, so it alone is
    // passed with replace false.
    const bool replace = record || searchMode() != kModeAll;
    // The mask and the flag are copied, since the function may run after this method has returned.
    // The calendar is tested inside it, at the time it is used.
    runOnWindow([this, mask, replace] {
        if (m_calendar) m_calendar->setDayMarks(mask, replace);
    });
}

void CAxPaneSearch::handleTimes(bool record, const std::u16string& xml)
{
    oxwyn::XmlDocument doc;
    if (!loaded(doc, xml.c_str())) return;
    // A session's "event" attribute overrides this start value, and the value left after the last
    // session decides below whether the all mode's answers are complete.
    int kind = record ? kModeRecord : 1;
    // Mode and day are read once, so the whole answer is sorted and clipped by the same values
    // even if another thread changes them meanwhile.
    const int mode = searchMode();
    const SYSTEMTIME day = currentDay();
    {
        Lock lock(m_timeLock);
        const int n = std::min(m_maxDivision, kPlayChannels);
        for (int ch = 0; ch < n; ++ch) {
            // A single mode starts its channel lists afresh with each answer. In the all mode the
            // record answer empties all four lists, while event answers clear nothing and add to
            // what is there.
            if (mode != kModeAll || record) m_channelSpans[ch].clear();
            if (mode == kModeAll && record) {
                m_recordSpans[ch].clear();
                m_eventSpans1[ch].clear();
                m_eventSpans2[ch].clear();
            }
        }
    }
    for (const oxwyn::XmlNode& product : doc.selectNodes(record ? "RecordTime/Product" : "EventTime/Product")) {
        const int32_t productId = intAttr(product, "id");
        for (const oxwyn::XmlNode& session : product.selectNodes("Session")) {
            const int32_t sessionId = intAttr(session, "id");
            if (session.hasAttribute("event")) kind = intAttr(session, "event");
            int16_t channel = -1;
            // The connector's entry may be unbound; without it, or when it finds no channel, the
            // session is skipped.
            if (!m_connector.GetChInfo || !m_connector.GetChInfo(&channel, productId, sessionId, sessionId, 0))
                continue;
            // only 20 channels have span lists
            if (channel < 0 || channel >= kPlayChannels) continue;
            if (!julianType(session.attribute("type"))) continue;
            const int32_t count = intAttr(session, "count");
            const std::vector<uint8_t> bytes = decodeBase64(narrow(session.text()));
            Lock lock(m_timeLock);
            // Values come in pairs of start and end: a count of 4 gives the spans (0, 1) and (2,
            // 3).
            for (int32_t k = 0; k < count; k += 2) {
                double a = 0, b = 0;
                if (!julianAt(bytes, static_cast<size_t>(k), a) || !julianAt(bytes, static_cast<size_t>(k) + 1, b))
                    break;
                SYSTEMTIME s = fromJulian(a);
                SYSTEMTIME e = fromJulian(b);
                // A span reaching over midnight is cut to the day shown: 23:50 of the day before
                // to 00:20 becomes 00:00:00.001 to 00:20.
                if (s.wDay != day.wDay) s = atTime(day, 0, 0, 0, 1);
                if (e.wDay != day.wDay) e = atTime(day, 23, 59, 59, 999);
                if (calendarSeconds(s) >= calendarSeconds(e)) continue;
                const PlaySpan span = makeSpan(s, e, channel);
                if (mode != kModeAll)
                    m_channelSpans[channel].push_back(span);
                else if (record)
                    m_recordSpans[channel].push_back(span);
                else if (kind == 2)
                    m_eventSpans2[channel].push_back(span);
                else
                    m_eventSpans1[channel].push_back(span);
            }
        }
    }
    {
        Lock lock(m_timeLock);
        m_clockBase = atTime(day, 0, 0, 0);
    }
    // a new day's spans are shown from its first recording, whichever way the last play went
    m_play.setForward(true);
    // The reset argument is false just for event answers in the all mode, which build on earlier
    // answers.
    loadSpans(kind, !(mode == kModeAll && !record));
    if (mode != kModeAll) {
        enableWindow(true);
        return;
    }
    // The all mode merges when the answer of the last event kind arrives. Earlier answers return
    // here without enabling the window.
    if (kind != m_lastEventKindIndex) return;
    const int merged = mergeAllModeSpans();
    enableWindow(true);
    if (merged <= 0) return;
    if (hwnd()) PostMessageW(hwnd(), UM_PANE_ACTION, kActDaySpans, merged);
    const SYSTEMTIME base = clockBaseOf();
    // The play time moves to the first recording if the clock base is still the midnight set
    // above; a base moved since then is respected.
    if (base.wHour == 0 && base.wMinute == 0 && base.wSecond == 0) {
        SYSTEMTIME first{};
        if (firstPlayTime(base, first))
            setPlayTime(first);
        else
            setPlayTime(atTime(day, 0, 0, 0));
    }
}

// Turns the sessions that carried out the action into a channel mask, channels 0 and 3 giving 9,
// and hands it to onPlayAction with the action's name.
void CAxPaneSearch::handleControl(const std::u16string& xml)
{
    oxwyn::XmlDocument doc;
    if (!loaded(doc, xml.c_str())) return;
    uint32_t mask = 0;
    // the action of the channels that carried it out: a channel without material ("CannotFound") answered last
    // does not hide it
    std::u16string action, lastRead;
    for (const oxwyn::XmlNode& product : doc.selectNodes("Control/Product")) {
        const int32_t productId = intAttr(product, "id");
        for (const oxwyn::XmlNode& session : product.selectNodes("Session")) {
            const int32_t sessionId = intAttr(session, "id");
            const int32_t key = intAttr(session, "key");
            int16_t channel = -1;
            if (!m_connector.GetChInfo ||
                !m_connector.GetChInfo(&channel, productId, sessionId, key, choices().thumbnailMode))
                continue;
            lastRead = session.attribute("type");
            if (lastRead == u"CannotFound") {
                displayLog(6, QStringLiteral("[%1 CH] File not found.").arg(sessionId));
            } else {
                // The & 31 keeps the shift within the 32 bits of the mask.
                mask |= 1u << (static_cast<uint32_t>(channel) & 31);
                action = lastRead;
            }
        }
    }
    // With no channel in the mask the last type read is passed, so "CannotFound" still reaches
    // onPlayAction; it is empty if no session was matched to a channel.
    onPlayAction(mask, mask != 0 ? action : lastRead);
}

// Writes end-of-record notices to the log and changes no pane state; null or unparsable text is
// ignored silently.
void CAxPaneSearch::onNotify(int32_t, const char16_t*, const char16_t*, const char16_t* xml)
{
    // the end of a recording needs nothing here: the play clock pauses at the end of the material
    oxwyn::XmlDocument doc;
    if (!xml || !doc.loadXml(xml)) return;
    for (const oxwyn::XmlNode& session : doc.selectNodes("Control/Product/Session")) {
        const std::u16string text = session.text();
        if (text == u"VideoEndOfRecord" || text == u"AudioEndOfRecord")
            displayLog(6, QStringLiteral("[%1] %2").arg(q(session.attribute("id")), q(text)));
    }
}
