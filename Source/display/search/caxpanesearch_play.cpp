// The pane's playback state: play times, channel positions over the day's spans, the all-mode merge, time
// navigation, the play clock and the other timers, loading spans into the time line, and the end of process.
#include "display/search/caxpanesearch.h"

#include "display/cbuttonctrl.h"

#include "display/cdisplayskelvra.h"
#include "display/displaylog.h"
#include "win/clock.h"

#include <QElapsedTimer>
#include <QLocale>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <thread>

namespace
{

using Lock = std::lock_guard<std::recursive_mutex>;

int64_t secs(const SYSTEMTIME& t)
{
    return calendarSeconds(t);
}

// A time of day without a date counts as no date, which is how onClockTimer tells that there is no
// next time.
bool anyDate(const SYSTEMTIME& t)
{
    return t.wYear != 0 || t.wMonth != 0 || t.wDay != 0;
}

SYSTEMTIME noMillis(SYSTEMTIME t)
{
    t.wMilliseconds = 0;
    return t;
}

} // namespace

// The upper bound for the per-channel loops. The clamp keeps channel numbers within the arrays of
// kPlayChannels entries, even when 25 thumbnails are shown.
int CAxPaneSearch::loopBound() const
{
    const int n = choices().thumbnailMode ? std::min(displayCount(), 25) : m_channelCount;
    return std::clamp(n, 0, kPlayChannels);
}

// ---- play times ----

void CAxPaneSearch::setPlayTime(const SYSTEMTIME& t)
{
    // An unset time is ignored and the old one stays. Code that wants to empty a time, such as
    // loadSpans and restart, therefore assigns the field directly.
    if (!win::isTimeSet(t)) return;
    Lock lock(m_timeLock);
    m_playTime = t;
    // onClockTimer computes from this base. The zero tick set with it holds the clock until the
    // recorder's "play" or "speed" action supplies a new tick, so a goto in progress does not
    // advance the time.
    m_clockBase = t;
    m_play.setClockTick(0);
}

void CAxPaneSearch::setSegmentEnd(const SYSTEMTIME& t)
{
    if (!win::isTimeSet(t)) return;
    Lock lock(m_timeLock);
    m_segmentEnd = t;
}

void CAxPaneSearch::setNextTime(const SYSTEMTIME& t)
{
    if (!win::isTimeSet(t)) return;
    Lock lock(m_timeLock);
    m_nextTime = t;
}

// This getter and those below copy the whole structure under the lock, so a caller cannot see a
// time that is half updated.
SYSTEMTIME CAxPaneSearch::clockBaseOf() const
{
    Lock lock(m_timeLock);
    return m_clockBase;
}

SYSTEMTIME CAxPaneSearch::playTime() const
{
    Lock lock(m_timeLock);
    return m_playTime;
}

SYSTEMTIME CAxPaneSearch::segmentEnd() const
{
    Lock lock(m_timeLock);
    return m_segmentEnd;
}

SYSTEMTIME CAxPaneSearch::nextTime() const
{
    Lock lock(m_timeLock);
    return m_nextTime;
}

// ---- where playback can start ----

bool CAxPaneSearch::firstPlayTime(const SYSTEMTIME& from, SYSTEMTIME& out)
{
    Lock lock(m_timeLock);
    const uint32_t shown = m_shownMask.load();
    SYSTEMTIME best{};
    // An unset time asks for the earliest start of the day among the shown channels; loadSpans
    // uses this for the initial play time. On failure out is left untouched, here and below.
    if (!win::isTimeSet(from)) {
        const int n = std::min(m_maxDivision, kPlayChannels);
        for (int ch = 0; ch < n; ++ch) {
            if (!displayForChannel(ch) || !(shown & (1u << ch)) || m_channelSpans[ch].empty()) continue;
            const SYSTEMTIME s = unpackTime(m_channelSpans[ch].front().start);
            if (!win::isTimeSet(best) || secs(s) < secs(best)) best = s;
        }
        if (win::isTimeSet(best)) out = best;
        return win::isTimeSet(best);
    }
    // With a time set, the search goes in the direction of movement for the nearest start after
    // it, or the nearest end before it. From 09:50 with starts at 09:55 and 10:00 the answer is
    // 09:55.
    const bool fw = m_play.movingForward();
    const int64_t f = secs(from);
    const uint32_t visible = m_visibleMask.load();
    for (int ch = 0; ch < loopBound(); ++ch) {
        if (!(visible & (1u << ch)) || !displayForChannel(ch) || !(shown & (1u << ch))) continue;
        const SpanList& list = m_channelSpans[ch];
        if (fw) {
            for (const PlaySpan& sp : list) {
                const SYSTEMTIME s = unpackTime(sp.start);
                // False here means that no snapping is needed, as a channel already has material
                // at this time. The end is excluded going forward, and the start going backward,
                // because nothing is left to play there in that direction.
                if (secs(s) <= f && secs(unpackTime(sp.end)) > f) return false;
                if (secs(s) > f) {
                    if (!win::isTimeSet(best) || secs(s) < secs(best)) best = s;
                    // The list is in time order, so the first match is the nearest for this
                    // channel and later spans cannot improve on it.
                    break;
                }
            }
        } else {
            for (auto it = list.rbegin(); it != list.rend(); ++it) {
                const SYSTEMTIME e = unpackTime(it->end);
                if (secs(unpackTime(it->start)) < f && secs(e) >= f) return false;
                if (secs(e) < f) {
                    if (!win::isTimeSet(best) || secs(e) > secs(best)) best = e;
                    break;
                }
            }
        }
    }
    if (win::isTimeSet(best)) out = best;
    return win::isTimeSet(best);
}

// ---- the all-mode merge ----

int CAxPaneSearch::mergeAllModeSpans()
{
    if (searchMode() != kModeAll) return 0;
    Lock lock(m_timeLock);
    // Recordings go in first, then the event lists are fitted around them. Spans already in
    // m_channelSpans take part in the merge, so a fresh load has to clear them beforehand.
    SpanList* passes[3] = {m_recordSpans, m_eventSpans1, serverType() != 2 ? m_eventSpans2 : nullptr};
    // every channel with lists is merged, not only the page shown, so a later page has its spans too
    const int bound = choices().thumbnailMode ? std::min(displayCount(), 25) : m_channelCount;
    const int n = std::clamp(bound, 0, kPlayChannels);
    // Counts spans that go in whole; the pieces made to fill gaps are not counted.
    int count = 0;
    bool merging = false;
    for (SpanList* pass : passes) {
        if (!pass) continue;
        for (int ch = 0; ch < n; ++ch) {
            const SpanList& src = pass[ch];
            SpanList& dst = m_channelSpans[ch];
            if (src.empty()) continue;
            if (!dst.empty()) merging = true;
            // As long as no target list had content, the source can be copied as it is. Once one
            // did, merging stays on for the remaining channels and passes.
            if (!merging) {
                dst.insert(dst.end(), src.begin(), src.end());
                count += static_cast<int>(src.size());
                continue;
            }
            size_t from = 0;
            for (const PlaySpan& span : src) {
                const int64_t ns = secs(unpackTime(span.start));
                const int64_t ne = secs(unpackTime(span.end));
                size_t i = from;
                bool covered = false, done = false, whole = false;
                // Walks the existing spans to place the parts of the new one they lack. Adding
                // 09:50-10:25 to 10:00-10:10 and 10:20-10:30 first inserts 09:50-10:00, then fills
                // 10:10-10:20, and stops because the last span reaches past 10:25.
                while (i < dst.size()) {
                    const PlaySpan s = dst[i];
                    const int64_t ss = secs(unpackTime(s.start));
                    const int64_t se = secs(unpackTime(s.end));
                    if (se < ns) {
                        ++i;
                        continue;
                    }
                    // The new span ends before this one starts and touches nothing earlier, so it
                    // goes in undivided.
                    if (!covered && ss > ne) {
                        dst.insert(dst.begin() + static_cast<long>(i), span);
                        ++count;
                        whole = done = true;
                        break;
                    }
                    // An existing span holds the new one completely, so nothing is added.
                    if (ss <= ns && se >= ne) {
                        done = true;
                        break;
                    }
                    if (covered) {
                        const PlaySpan p = i > 0 ? dst[i - 1] : s;
                        // A difference of one second or less counts as continuous and gets no
                        // filler. A wider gap is filled up to this span's start, or up to the new
                        // span's end if that comes first.
                        if (ss > secs(unpackTime(p.end)) + 1) {
                            const PackedTime gapEnd = ne < ss ? span.end : s.start;
                            dst.insert(dst.begin() + static_cast<long>(i),
                                       makeSpan(unpackTime(p.end), unpackTime(gapEnd), ch));
                            ++i;
                        }
                        if (se >= ne) {
                            done = true;
                            break;
                        }
                        ++i;
                        continue;
                    }
                    // The part ahead of this span goes in as its own piece. i is then moved past
                    // the piece, so that it refers to the same existing span again.
                    if (ss > ns) {
                        dst.insert(dst.begin() + static_cast<long>(i),
                                   makeSpan(unpackTime(span.start), unpackTime(s.start), ch));
                        ++i;
                        covered = true;
                        if (se >= ne) {
                            done = true;
                            break;
                        }
                        ++i;
                        continue;
                    }
                    // This span began no later than the new one but ends inside it, so the front
                    // is covered and the search goes on for the remainder.
                    covered = true;
                    ++i;
                }
                if (!done) {
                    dst.insert(dst.begin() + static_cast<long>(i), span);
                    ++count;
                    whole = true;
                }
                // The next source span is searched from near this place instead of from 0, which
                // relies on the source being in time order. After a partial merge it steps back
                // one, since the next span may overlap the same entry.
                from = whole ? std::max<size_t>(i, 1) : (i > 0 ? i - 1 : 0);
            }
        }
    }
    return count;
}

// ---- channel positions ----

bool CAxPaneSearch::findNextPlayTime(const SYSTEMTIME& t)
{
    QElapsedTimer timer;
    timer.start();
    Lock lock(m_timeLock);
    const bool fw = m_play.movingForward();
    // "Beyond" means further along in the direction of movement: later going forward, earlier
    // going backward. It lets the search below serve both directions.
    auto beyond = [fw](const SYSTEMTIME& a, const SYSTEMTIME& b) { return fw ? secs(a) > secs(b) : secs(a) < secs(b); };
    // Channels that are no longer visible are reset too, so they leave no old position for loops
    // that do not test the visible mask, such as the one in updateNextPlayTime.
    for (ChannelPlayState& r : m_channels) {
        r.entry = r.exit = r.followingEntry = SYSTEMTIME{};
        r.spanIndex = 0;
        r.inSpan = 0;
    }
    // runningEnd becomes the furthest exit of the channels that have material at t; runningNext is
    // the candidate for where playback jumps once that stretch is over.
    SYSTEMTIME runningEnd{}, runningNext{};
    bool anyInside = false;
    const uint32_t visible = m_visibleMask.load();
    for (int ch = 0; ch < loopBound(); ++ch) {
        if (!(visible & (1u << ch))) continue;
        const SpanList& list = m_channelSpans[ch];
        const int n = static_cast<int>(list.size());
        ChannelPlayState& r = m_channels[ch];
        bool inside = false;
        for (int k = 0; k < n; ++k) {
            const int idx = fw ? k : n - 1 - k;
            const PlaySpan& sp = list[static_cast<size_t>(idx)];
            // Entry and exit follow the movement: going backward a span is entered at its end and
            // left at its start.
            const SYSTEMTIME e0 = unpackTime(fw ? sp.start : sp.end);
            const SYSTEMTIME x0 = unpackTime(fw ? sp.end : sp.start);
            const bool last = k == n - 1;
            SYSTEMTIME f{};
            if (!last) {
                const PlaySpan& nx = list[static_cast<size_t>(fw ? idx + 1 : idx - 1)];
                f = unpackTime(fw ? nx.start : nx.end);
            }
            if (!inside) {
                // A span whose exit is not beyond t is already behind the position.
                if (!beyond(x0, t)) continue;
                // t falls before this span, so the channel waits outside with the span as its next
                // entry.
                if (beyond(e0, t)) {
                    r.entry = e0;
                    r.exit = x0;
                    r.followingEntry = f;
                    r.spanIndex = idx;
                    r.inSpan = 0;
                    if (!win::isTimeSet(runningNext) || (beyond(e0, runningEnd) && beyond(runningNext, e0)))
                        runningNext = e0;
                    break;
                }
                inside = true;
            }
            const int64_t gap = fw ? secs(f) - secs(x0) : secs(x0) - secs(f);
            // Spans less than two seconds apart are played as one stretch, which also joins the
            // touching pieces made by mergeAllModeSpans. At 10:05 with 10:00-10:10, 10:11-10:20
            // and 10:30-10:40, the exit becomes 10:20 and the following entry 10:30. The entry is
            // then 10:11, later than t, although inSpan is 1.
            if (!last && gap < 2) continue;
            r.entry = e0;
            r.exit = x0;
            r.followingEntry = f;
            r.spanIndex = idx;
            r.inSpan = 1;
            anyInside = true;
            if (last) runningNext = x0;
            if (!win::isTimeSet(runningEnd) || beyond(x0, runningEnd)) {
                runningEnd = x0;
                if (!last && (!win::isTimeSet(runningNext) || !beyond(runningNext, x0))) runningNext = f;
            }
            if (!last && (!win::isTimeSet(runningNext) || (beyond(f, runningEnd) && beyond(runningNext, f))))
                runningNext = f;
            break;
        }
    }
    // If no channel has material at t, the segment end and next time keep their former values.
    if (anyInside) {
        m_segmentEnd = runningEnd;
        // A next time short of the end is replaced by the end itself. Equal values tell
        // onClockTimer that nothing follows, and it pauses.
        m_nextTime = win::isTimeSet(runningNext) && !beyond(runningEnd, runningNext) ? runningNext : runningEnd;
        // a channel whose material starts between the end of this stretch and the next time comes first
        if (fw) {
            const SYSTEMTIME before = m_nextTime;
            SYSTEMTIME candidate{};
            for (int ch = 0; ch < kPlayChannels; ++ch) {
                if (!(visible & (1u << ch))) continue;
                const SYSTEMTIME s = m_channels[ch].entry;
                if (secs(s) > secs(m_segmentEnd) && secs(s) < secs(before)) candidate = s;
            }
            if (win::isTimeSet(candidate)) m_nextTime = noMillis(candidate);
        } else {
            SYSTEMTIME candidate = m_nextTime;
            bool changed = false;
            for (int ch = 0; ch < kPlayChannels; ++ch) {
                if (!(visible & (1u << ch))) continue;
                const SYSTEMTIME s = m_channels[ch].exit;
                if (win::isTimeSet(s) && secs(s) < secs(m_segmentEnd) && secs(s) > secs(candidate)) {
                    candidate = s;
                    changed = true;
                }
            }
            if (changed) m_nextTime = noMillis(candidate);
        }
        // Before equal times are left to mean that nothing follows, the waiting channels are
        // checked for a position further along.
        if (secs(m_nextTime) == secs(m_segmentEnd)) {
            for (int ch = 0; ch < kPlayChannels; ++ch) {
                if (!(visible & (1u << ch))) continue;
                const SYSTEMTIME s = fw ? m_channels[ch].entry : m_channels[ch].exit;
                if (!win::isTimeSet(s)) continue;
                if (fw ? secs(s) > secs(m_nextTime) : secs(s) < secs(m_nextTime)) m_nextTime = s;
            }
        }
    }
    logFindNextPlayTime(t, timer.elapsed());
    return anyInside;
}

// Takes no lock of its own; findNextPlayTime calls it while still holding m_timeLock.
void CAxPaneSearch::logFindNextPlayTime(const SYSTEMTIME& t, int64_t ms)
{
    const SYSTEMTIME& e = m_segmentEnd;
    const SYSTEMTIME& n = m_nextTime;
    displayLog(6, QString::asprintf("findNextPlayTime() :: ctime=%04d.%02d.%02d %02d:%02d:%02d, etime=%02d:%02d:%02d, "
                                    "nextTime=%02d:%02d:%02d (tick=%d)",
                                    t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute, t.wSecond, e.wHour, e.wMinute,
                                    e.wSecond, n.wHour, n.wMinute, n.wSecond, static_cast<int>(ms)));
}

// Moves channel positions on as the clock passes their exits and entries, and returns true if a
// channel left or entered a span. It builds on the positions that findNextPlayTime set, so that
// has to run first after a jump.
bool CAxPaneSearch::updateChannelInfo(const SYSTEMTIME& t)
{
    // Collected under the lock and cleared after this scope has released it, so the display calls
    // stay out of the locked part.
    std::vector<int> toClear;
    bool result = false;
    {
        Lock lock(m_timeLock);
        const bool fw = m_play.movingForward();
        auto reached = [fw](const SYSTEMTIME& now, const SYSTEMTIME& at) {
            return fw ? secs(now) >= secs(at) : secs(now) <= secs(at);
        };
        const uint32_t visible = m_visibleMask.load();
        for (int ch = 0; ch < loopBound(); ++ch) {
            if (!(visible & (1u << ch)) || m_channelSpans[ch].empty()) continue;
            ChannelPlayState& r = m_channels[ch];
            const SpanList& list = m_channelSpans[ch];
            if (win::isTimeSet(r.exit) && reached(t, r.exit)) {
                // Saved because the record is overwritten with the next span below. inSpan has to
                // drop before anyChannelInSpan runs, or this channel could be chosen as lead
                // again.
                const SYSTEMTIME exitTime = r.exit;
                r.inSpan = 0;
                if (ch == m_leadChannel.load()) anyChannelInSpan();
                // This channel defined the end of the stretch, so another one that plays on past
                // it may now extend the end.
                if (secs(m_segmentEnd) == secs(exitTime)) {
                    displayLog(6,
                               QString::asprintf("Update EndTime (%02dCH, ctime=%02d:%02d:%02d, etime=%02d:%02d:%02d)",
                                                 ch + 1, t.wHour, t.wMinute, t.wSecond, exitTime.wHour,
                                                 exitTime.wMinute, exitTime.wSecond));
                    updateSegmentEnd(exitTime);
                }
                const int next = fw ? r.spanIndex + 1 : r.spanIndex - 1;
                // The test on spanIndex matters going forward: a finished channel has -1, and -1 +
                // 1 would start again at the first span.
                if (r.spanIndex >= 0 && next >= 0 && next < static_cast<int>(list.size())) {
                    const PlaySpan& sp = list[static_cast<size_t>(next)];
                    r.entry = unpackTime(fw ? sp.start : sp.end);
                    r.exit = unpackTime(fw ? sp.end : sp.start);
                    const int after = fw ? next + 1 : next - 1;
                    if (after >= 0 && after < static_cast<int>(list.size())) {
                        const PlaySpan& a = list[static_cast<size_t>(after)];
                        r.followingEntry = unpackTime(fw ? a.start : a.end);
                    } else {
                        r.followingEntry = SYSTEMTIME{};
                    }
                    r.spanIndex = next;
                } else {
                    r.spanIndex = -1;
                    r.entry = r.exit = r.followingEntry = SYSTEMTIME{};
                }
                toClear.push_back(ch);
                result = true;
            }
            // Tested after the exit step, so touching spans leave no pause. With 10:00-10:10 and
            // 10:10-10:20, a call at 10:10 leaves the first and enters the second.
            if (win::isTimeSet(r.entry) && reached(t, r.entry) && !r.inSpan) {
                r.inSpan = 1;
                result = true;
            }
        }
        for (int ch = 0; ch < kPlayChannels; ++ch) {
            if (!(visible & (1u << ch))) continue;
            const SYSTEMTIME e = m_channels[ch].entry;
            // An entry between the segment end and the next time brings the jump forward: end
            // 10:20, next 10:40 and an entry at 10:30 give a next time of 10:30.
            if (win::isTimeSet(e) && secs(e) > secs(m_segmentEnd) && secs(e) < secs(m_nextTime)) {
                m_nextTime = noMillis(e);
                displayLog(6, QString::asprintf("updateChannelInfo (%02d CH) :: Last Changed nextTime (%02d:%02d:%02d)",
                                                ch + 1, e.wHour, e.wMinute, e.wSecond));
            }
        }
    }
    for (int ch : toClear)
        if (IDisplay* d = displayForChannel(ch)) d->ClearTexts();
    return result;
}

// Looks for visible channels that have material at t and play on past the current end.
// m_segmentEnd grows inside the loop, so the furthest exit wins: after 10:20, exits at 10:30 and
// 10:45 leave 10:45.
bool CAxPaneSearch::updateSegmentEnd(const SYSTEMTIME& t)
{
    Lock lock(m_timeLock);
    const bool fw = m_play.movingForward();
    bool changed = false;
    const uint32_t visible = m_visibleMask.load();
    for (int ch = 0; ch < loopBound(); ++ch) {
        if (!(visible & (1u << ch))) continue;
        const ChannelPlayState& r = m_channels[ch];
        const bool take = fw ? secs(r.entry) <= secs(t) && secs(r.exit) > secs(t) && secs(r.exit) > secs(m_segmentEnd)
                             : secs(r.entry) >= secs(t) && secs(r.exit) < secs(t) && secs(r.exit) < secs(m_segmentEnd);
        if (!take || !win::isTimeSet(r.exit)) continue;
        const SYSTEMTIME x = r.exit;
        setSegmentEnd(x);
        updateNextPlayTime(x);
        changed = true;
    }
    if (changed) {
        // Keeps the next time from lying behind the new end; equal values mean that nothing
        // follows.
        if (fw && secs(m_segmentEnd) > secs(m_nextTime)) m_nextTime = m_segmentEnd;
        if (!fw && secs(m_nextTime) > secs(m_segmentEnd)) setNextTime(m_segmentEnd);
    }
    return changed;
}

// Sets the next time to the nearest point beyond t, taking from each channel its exit or, if that
// is already passed, its following entry. At 10:20, an exit at 10:30 and a following entry at
// 10:25 give 10:25. Channels without a following entry are left out.
bool CAxPaneSearch::updateNextPlayTime(const SYSTEMTIME& t)
{
    displayLog(6, QString::asprintf("updateNextPlayTime(%02dCH, %02d:%02d:%02d)", 0, t.wHour, t.wMinute, t.wSecond));
    Lock lock(m_timeLock);
    const bool fw = m_play.movingForward();
    auto beyond = [fw](const SYSTEMTIME& a, const SYSTEMTIME& b) { return fw ? secs(a) > secs(b) : secs(a) < secs(b); };
    SYSTEMTIME best{};
    // -1 stands for nothing found yet, since a distance cannot be negative. If it stays so, the
    // next time is kept and the result is false.
    int64_t bestDistance = -1;
    for (int ch = 0; ch < loopBound(); ++ch) {
        const ChannelPlayState& r = m_channels[ch];
        if (!win::isTimeSet(r.followingEntry)) continue;
        SYSTEMTIME c{};
        if (beyond(r.exit, t))
            c = r.exit;
        else if (beyond(r.followingEntry, t))
            c = r.followingEntry;
        else
            continue;
        const int64_t d = std::llabs(secs(c) - secs(t));
        if (bestDistance < 0 || d < bestDistance) {
            best = c;
            bestDistance = d;
        }
    }
    if (bestDistance < 0) return false;
    setNextTime(best);
    return true;
}

// More than a query: the lowest visible channel inside a span becomes the lead, whose pictures set
// the play time. If there is none, the old lead stays.
bool CAxPaneSearch::anyChannelInSpan()
{
    Lock timeLock(m_timeLock);
    // Taken after m_timeLock. Code that needs both locks has to keep this order, or two threads
    // could block each other.
    std::lock_guard<std::recursive_mutex> lock(m_commandLock);
    const uint32_t visible = m_visibleMask.load();
    for (int ch = 0; ch < kPlayChannels; ++ch) {
        if ((visible & (1u << ch)) && m_channels[ch].inSpan) {
            m_leadChannel = ch;
            return true;
        }
    }
    return false;
}

// Empties the spans used for playback but leaves the record and event lists, from which
// mergeAllModeSpans can build them again.
void CAxPaneSearch::freeChannelSpans()
{
    Lock lock(m_timeLock);
    const int n = std::min(m_maxDivision, kPlayChannels);
    for (int ch = 0; ch < n; ++ch) m_channelSpans[ch].clear();
}

// ---- navigation ----

void CAxPaneSearch::queueGoto(const SYSTEMTIME& t)
{
    const uint32_t visible = m_visibleMask.load();
    if (visible == 0) return;
    VQCommand c{};
    c.type = VQ_Goto;
    c.channelMask = visible;
    // The recorder's reply comes back as the "goto" action in onPlayAction, which queues what is
    // to happen at the new position.
    c.startTime = t;
    queueRequest(c);
}

void CAxPaneSearch::gotoTime(const SYSTEMTIME& time, bool snapToFirst, bool fromClock)
{
    // The rest runs on the window's thread. A call from elsewhere is passed on with its arguments
    // copied, and returns here without having moved anything.
    if (hwnd() && !IsWindowThread(hwnd())) {
        runOnWindow([this, time, snapToFirst, fromClock] { gotoTime(time, snapToFirst, fromClock); });
        return;
    }
    setDrawEnabled(false);
    const uint32_t visible = m_visibleMask.load();
    if (!win::isTimeSet(time)) {
        displayLog(0, QString::asprintf("gotoTime()::st = %04d.%02d.%02d %02d:%02d:%02d (%d) return.", time.wYear,
                                        time.wMonth, time.wDay, time.wHour, time.wMinute, time.wSecond,
                                        static_cast<int>(visible)));
        return;
    }
    SYSTEMTIME t = time;
    if (snapToFirst) {
        SYSTEMTIME first{};
        // firstPlayTime returns false for a time that already has material, so such a time is kept
        // and others move to the nearest material in the direction of movement.
        if (firstPlayTime(t, first)) t = first;
    }
    // Remembered for the "goto" action: a jump made by the clock or by repeat goes on playing, a
    // requested one stops on a still picture.
    m_play.setAction(fromClock ? PlayAction::Play : PlayAction::Still);
    if (!fromClock) drawPlayTime(t);
    setPlayTime(t);
    // The positions are built from scratch for t, and updateChannelInfo then moves on channels
    // whose exit is exactly t. Both have to be done before inSpan is read below.
    findNextPlayTime(t);
    updateChannelInfo(t);
    for (int ch = 0; ch < kPlayChannels; ++ch) {
        // Channels without material at t get no new picture to replace the old one, so they are
        // cleared.
        if ((visible & (1u << ch)) && !channelState(ch).inSpan)
            if (IDisplay* d = displayForChannel(ch)) d->ClearTexts();
    }
    if (anyChannelInSpan()) {
        {
            Lock lock(m_timeLock);
            // Only the date is replaced. onClockTimer does nothing while the lead time has no day,
            // so this lets the clock run before the first picture arrives.
            const SYSTEMTIME day = currentDay();
            m_leadPictureTime.wYear = day.wYear;
            m_leadPictureTime.wMonth = day.wMonth;
            m_leadPictureTime.wDay = day.wDay;
        }
        if (visible != 0) queueGoto(clockBaseOf());
    } else {
        // Nothing can be played at t, so no goto is queued and drawing stays off.
        messageBox(12030, 12028);
        LayoutDisplays(visible);
        setPendingOpen(false);
    }
}

// Only queues the request; the state changes when the recorder's "pause" action reaches
// onPlayAction.
void CAxPaneSearch::pauseVisible()
{
    const uint32_t visible = m_visibleMask.load();
    if (visible == 0) return;
    VQCommand c{};
    c.type = VQ_Pause;
    c.channelMask = visible;
    reinterpret_cast<uint8_t*>(&c.startTime)[0] = 1;
    queueRequest(c);
}

void CAxPaneSearch::onClockTimer()
{
    if (choices().thumbnailMode) return;
    const int state = m_play.state();
    if ((state != PlayForward && state != PlayBackward) || !drawEnabled()) return;
    const SYSTEMTIME base = clockBaseOf();
    const SYSTEMTIME lead = leadPictureTime();
    const DWORD tick = m_play.clockTick();
    if (base.wDay == 0 || lead.wDay == 0 || tick == 0) return;
    // The unsigned subtraction stays right when GetTickCount wraps to 0.
    const DWORD elapsed = GetTickCount() - tick;
    // Whole seconds of play time since the tick: 2500 ms at speed 4 is 10 s, so a base of 10:00:00
    // gives 10:00:10 forward and 09:59:50 backward. Counting from the base avoids adding up
    // rounding errors.
    const int64_t delta = static_cast<int64_t>(static_cast<double>(elapsed) * m_play.clockSpeed()) / 1000;
    const SYSTEMTIME ct = addSeconds(base, state == PlayForward ? delta : -delta);
    // Several ticks can fall in the same second; the work below is needed once for it.
    if (sameTime(ct, m_lastClockTime)) return;
    m_lastClockTime = ct;
    drawPlayTime(ct);
    if (ct.wHour == 23 && ct.wMinute == 59 && ct.wSecond == 59) {
        pauseVisible();
        return;
    }
    if (!win::isTimeSet(lead)) return;
    // Has to come before the segment end is read, because it may extend the end and change the
    // next time.
    updateChannelInfo(ct);
    const SYSTEMTIME se = segmentEnd();
    if (!win::isTimeSet(se)) return;
    const SYSTEMTIME nt = nextTime();
    if (state == PlayForward && secs(ct) >= secs(se)) {
        // At the end of the stretch, a different next time means a gap to jump over while playing
        // on. An equal one means that nothing follows, and playback pauses.
        if (anyDate(nt) && secs(nt) != secs(se))
            gotoTime(nt, false, true);
        else
            pauseVisible();
    } else if (state == PlayBackward && secs(ct) <= secs(se)) {
        if (!anyDate(nt) || secs(nt) == secs(se))
            pauseVisible();
        else
            gotoTime(nt, false, true);
    }
}

void CAxPaneSearch::loadSpans(int answerKind, bool reset)
{
    const SYSTEMTIME day = currentDay();
    if (reset && m_timeline) {
        m_timeline->clearBars();
        runOnWindow([this, day] {
            if (m_timeline) m_timeline->setDay(day);
        });
    }
    clearDisplays(-1);
    if (m_timeline) m_timeline->setSuspended(true);
    const int mode = searchMode();
    // Copied under the lock so the bars can be added without holding it. In all mode answerKind
    // selects the list, and an unknown kind adds no bars; in other modes the playback spans are
    // used.
    std::vector<SpanList> lists;
    {
        Lock lock(m_timeLock);
        const int n = std::min(m_maxDivision, kPlayChannels);
        for (int ch = 0; ch < n; ++ch) {
            if (mode != kModeAll)
                lists.push_back(m_channelSpans[ch]);
            else if (answerKind == kModeRecord)
                lists.push_back(m_recordSpans[ch]);
            else if (answerKind == 1)
                lists.push_back(m_eventSpans1[ch]);
            else if (answerKind == 2)
                lists.push_back(m_eventSpans2[ch]);
        }
    }
    if (m_timeline) {
        for (const SpanList& list : lists) {
            for (const PlaySpan& sp : list) {
                SYSTEMTIME e = unpackTime(sp.end);
                if (e.wMilliseconds >= 500 && e.wHour != 23 && e.wMinute != 59 && e.wSecond != 59) {
                    e = addSeconds(e, 1);
                    e.wMilliseconds = 0;
                }
                m_timeline->addBar(unpackTime(sp.start), e, sp.channel(), answerKind);
            }
        }
        m_timeline->setSuspended(false);
        runOnWindow([this] {
            if (m_timeline) m_timeline->repaint();
        });
    }
    if (mode != kModeAll && reset) {
        {
            Lock lock(m_timeLock);
            // Assigned directly because setPlayTime ignores an unset time.
            m_clockBase = SYSTEMTIME{};
        }
        SYSTEMTIME first{};
        // The play time starts at the day's first material, or at midnight if there is none.
        if (firstPlayTime(SYSTEMTIME{}, first))
            setPlayTime(first);
        else
            setPlayTime(atTime(day, 0, 0, 0));
    }
}

// ---- timers 3 and 4 ----

QString CAxPaneSearch::datePattern(const QString& shortDateFormat)
{
    // The first letter alone decides: "dd/MM/yyyy" gives day first, "M/d/yyyy" month first. Other
    // formats and an empty one give year first.
    const QChar c = shortDateFormat.isEmpty() ? QChar() : shortDateFormat.at(0);
    if (c == QLatin1Char('D') || c == QLatin1Char('d')) return QStringLiteral("%d.%m.%Y");
    if (c == QLatin1Char('M') || c == QLatin1Char('m')) return QStringLiteral("%m.%d.%Y");
    return QStringLiteral("%Y.%m.%d");
}

void CAxPaneSearch::onDateTextTimer()
{
    const qint64 second = win::clock().utcMs() / 1000;
    // A tick in a second already handled repaints nothing.
    if (second == m_lastDrawnSecond) return;
    m_lastDrawnSecond = second;
    if (!m_timeDisplay.m_enabled || !m_widget) return;
    QString date, time;
    dateTimeTexts(date, time);
    const QRect box = m_timeDisplay.dateTimeRect(date, time);
    // only the texts' place, not the whole pane
    m_widget->update(box.united(m_dateTimeRect));
    // Kept so the next update also covers the place of the old texts, which may be wider than the
    // new ones.
    m_dateTimeRect = box;
}

void CAxPaneSearch::onForceExitTimer()
{
    stopTimer(kTimerForceExit);
    displayLog(0, QStringLiteral("Search Force Term"));
    // Set before the end begins, because endProcess uses it to choose ForceTerm over Term. With a
    // window the end is posted as a message; without one it runs directly.
    m_forceTerm = true;
    if (hwnd())
        PostMessageW(hwnd(), UM_COMMON_TERM, 0, 0);
    else
        endProcess();
}

// ---- end of process ----

void CAxPaneSearch::endProcess()
{
    displayLog(0, QStringLiteral("CAxPaneSearch::endProcess - %1").arg(GetTickCount()));
    // The work thread and timers stop first, so they do not run against displays and a connector
    // that are being taken down.
    stopWorkThread();
    stopTimer(kTimerClock);
    stopTimer(kTimerDateText);
    if (m_timeline) m_timeline->reset();
    if (m_calendar) m_calendar->clearDayMarks();
    // no picture may be drawing while the displays go
    m_displaysGone = true;
    while (m_picturesInside.load() != 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Reached after the wait for threads inside the displays. Later entries are refused by
    // DisplayUse, so m_displays can be emptied.
    for (int i = 0; i < displayCount(); ++i) showDisplay(i, false);
    m_displays.clear();
    m_shownMask = 0;
    if (m_forceTerm.load()) {
        if (m_connector.ForceTerm) m_connector.ForceTerm();
    } else if (m_connector.Term) {
        m_connector.Term();
    }
    if (m_commandBusy.load() == 1) m_commandBusy = 0;
    // Set after the teardown, since restart does nothing until it is true.
    m_ended = true;
    displayLog(0, QStringLiteral("CAxPaneSearch::endProcess - %1 End").arg(GetTickCount()));
}

void CAxPaneSearch::restart()
{
    // Does nothing unless endProcess has finished, because the code below assumes a stopped thread
    // and a terminated connector.
    if (!m_ended || !m_widget) return;
    displayLog(0, QStringLiteral("CAxPaneSearch::restart"));
    // the session went with the connector; a terminated connector has no way back but a new load of its library
    m_session = nullptr;
    if (m_connector.module)
        m_connector.release();
    else
        m_connector.bound = false; // a table a test filled is kept, and started again
    m_queue.clearCommands();
    m_commandBusy = 0;
    {
        Lock lock(m_timeLock);
        for (int ch = 0; ch < kPlayChannels; ++ch) {
            m_channelSpans[ch].clear();
            m_recordSpans[ch].clear();
            m_eventSpans1[ch].clear();
            m_eventSpans2[ch].clear();
            m_channels[ch] = ChannelPlayState{};
        }
        // Direct assignment again, as the setters would ignore unset times.
        m_playTime = m_clockBase = m_segmentEnd = m_nextTime = m_leadPictureTime = SYSTEMTIME{};
    }
    // the layout, play and speed of a first connection
    if (m_commands) m_commands->ResetChoices();
    m_channelMask = 0;
    m_visibleMask = 0;
    m_play.reset();
    m_lastDayQueryMs = 0;
    setCommandsEnabled(true);
    setDrawEnabled(false);
    setPendingOpen(false);
    m_serverListReady = false;
    // Clearing m_closing and m_displaysGone lets pictures through again, so both wait until the
    // old state is gone and come before the connector starts.
    m_closing = false;
    m_forceTerm = false;
    m_displaysGone = false;
    m_ended = false;
    stopTimer(kTimerForceExit);
    // as the window's creation started it
    startConnector(m_login);
    startTimer(kTimerDateText, 500);
}

void CAxPaneSearch::onDestroy()
{
    // The exchange lets endProcess run here only if closing had not already begun. The timers are
    // owned by the map as plain pointers and are deleted by hand.
    if (!m_closing.exchange(true)) endProcess();
    for (auto& [id, timer] : m_timers) delete timer;
    m_timers.clear();
}
