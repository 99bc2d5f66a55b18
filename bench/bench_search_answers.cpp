// The search pane reading the recorder's day data for 16 channels: a month's "RecordDate" answer (one Julian date a
// day and channel) and a day's "RecordTime" answer (96 periods a channel), ours (the whole answer: XML, base64,
// dates, day marks or span lists, the time line's load) beside the floor (the same work the simplest way: the
// answer parsed by pugixml, each session's base64 decoded, its dates turned into days of the month or seconds of
// the day, kept as a mask or a span list).
#include "display/search/caxpanesearch.h"
#include "ratio.h"
#include "searchpanepeer.h"
#include "wire/timefmt.h"

#include <QApplication>

#include <pugixml.hpp>

#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace
{

// Splits the second of the day into hour, minute and second, so 4500 becomes 01:15:00. Nothing
// checks the range: secondOfDay must stay below 86400, or the hour passes 23.
double julianAt(int year, int month, int day, int secondOfDay)
{
    wire::WallTime w;
    w.year = year;
    w.month = month;
    w.day = day;
    w.hour = secondOfDay / 3600;
    w.minute = secondOfDay / 60 % 60;
    w.second = secondOfDay % 60;
    return wire::julianFromWallMs(wire::wallMs(w));
}

// the session texts of 16 channels
std::vector<std::string> monthBlobs()
{
    std::vector<std::string> out;
    for (int ch = 0; ch < 16; ++ch) {
        std::vector<double> dates;
        // Noon is twelve hours from either midnight, so a rounding error in the conversion cannot
        // move a date to the next day. The channel is added as seconds, which makes the 16 texts
        // differ.
        for (int d = 1; d <= 31; ++d) dates.push_back(julianAt(2024, 3, d, 43200 + ch));
        out.push_back(wire::julianBlob(dates));
    }
    return out;
}

std::vector<std::string> dayBlobs()
{
    std::vector<std::string> out;
    for (int ch = 0; ch < 16; ++ch) {
        std::vector<double> dates;
        // Each quarter hour gives a start and an end, 192 dates a channel. The end lies 600 + ch
        // seconds after the start, at most 615 of the 900, so periods never overlap; the last one
        // of channel 15 ends at 86115, still within the day.
        for (int i = 0; i < 96; ++i) {
            dates.push_back(julianAt(2024, 3, 5, i * 900));
            dates.push_back(julianAt(2024, 3, 5, i * 900 + 600 + ch));
        }
        out.push_back(wire::julianBlob(dates));
    }
    return out;
}

// perSession must equal the number of dates in each blob, since floorAnswer takes no more dates
// than the count attribute states.
std::u16string answer(const char* root, const std::vector<std::string>& blobs, int perSession)
{
    std::string x = std::string("<") + root + "><Product id='1'>";
    for (size_t ch = 0; ch < blobs.size(); ++ch)
        x += "<Session id='" + std::to_string(ch) + "' type='julian' count='" + std::to_string(perSession) + "'>" +
             blobs[ch] + "</Session>";
    x += std::string("</Product></") + root + ">";
    // Each char widens to one UTF-16 unit, which is right only while the text is plain ASCII, as
    // the tags and base64 are.
    return std::u16string(x.begin(), x.end());
}

// Hands the key back as the channel whatever the other arguments are; the cast to 16 bits loses
// nothing for 0 to 15.
int32_t channelOf(int16_t* out, int32_t, int32_t, int32_t key, int32_t)
{
    *out = static_cast<int16_t>(key);
    return 1;
}

void setUp(CAxPaneSearch& pane)
{
    pane.connector().GetChInfo = &channelOf;
    CAxPaneSearchPeer state(pane);
    state.channelCount() = 16;
    state.maxDivision() = 16;
    state.channelMask() = 0xFFFF;
    pane.setVisibleMask(0xFFFF);
    pane.setSearchMode(254);
    PackedTime day;
    // The third field of SYSTEMTIME is the day of the week, so the 5 after the 0 is the day: 5
    // March 2024, the day dayBlobs fills, in the month monthBlobs fills.
    packTime(SYSTEMTIME{2024, 3, 0, 5, 0, 0, 0, 0}, day);
    pane.setCurrentDateTime(day);
}

// The dates of each session of an answer, walked by `each(channel, dates)`.
template <typename Each> void floorAnswer(const std::u16string& xml, const char* path, Each each)
{
    pugi::xml_document doc;
    // The length is in bytes, not characters. If the parse fails, `each` is never called and the
    // caller's result stays empty.
    if (!doc.load_buffer(xml.data(), xml.size() * sizeof(char16_t), pugi::parse_default, pugi::encoding_utf16_le))
        return;
    for (const pugi::xpath_node& session : doc.select_nodes(path)) {
        const pugi::xml_node n = session.node();
        // pugixml returns an empty string for a missing attribute, so a session without a type is
        // skipped too.
        if (std::strcmp(n.attribute("type").value(), "julian") != 0) continue;
        const int count = n.attribute("count").as_int();
        const std::vector<uint8_t> bytes = decodeBase64(n.text().get());
        // Takes the smaller of the stated count and the whole doubles decoded: 248 bytes hold 31
        // dates. A negative count becomes 0 before the cast, which would otherwise turn it into a
        // huge size.
        std::vector<double> dates(std::min<size_t>(size_t(std::max(0, count)), bytes.size() / sizeof(double)));
        std::memcpy(dates.data(), bytes.data(), dates.size() * sizeof(double));
        each(n.attribute("id").as_int(), dates);
    }
}

void floorMonth(benchmark::State& state, const std::u16string& xml)
{
    for (auto _ : state) {
        uint32_t mask = 0;
        floorAnswer(xml, "/RecordDate/Product/Session", [&](int, const std::vector<double>& dates) {
            for (double jd : dates) {
                const wire::WallTime t = wire::wallFromMs(wire::wallMsFromJulian(jd));
                // Day 1 sets bit 0 and day 31 bit 30. The channels share one mask, so a day counts
                // once any of them has it.
                if (t.year == 2024 && t.month == 3) mask |= 1u << (t.day - 1);
            }
        });
        benchmark::DoNotOptimize(mask);
    }
}

void floorDay(benchmark::State& state, const std::u16string& xml)
{
    std::vector<std::pair<int, int>> spans[16];
    const int64_t dayStart = wire::wallMsFromJulian(julianAt(2024, 3, 5, 0));
    for (auto _ : state) {
        // Clearing keeps each list's capacity, so passes after the first need not allocate again.
        for (auto& s : spans) s.clear();
        floorAnswer(xml, "/RecordTime/Product/Session", [&](int ch, const std::vector<double>& dates) {
            // The id comes from the text and indexes a fixed array of 16.
            if (ch < 0 || ch >= 16) return;
            // Dates are read in pairs, and an odd one at the end is dropped. The second pair of
            // channel 0 gives 900 to 1500.
            for (size_t k = 0; k + 1 < dates.size(); k += 2)
                spans[ch].emplace_back(int((wire::wallMsFromJulian(dates[k]) - dayStart) / 1000),
                                       int((wire::wallMsFromJulian(dates[k + 1]) - dayStart) / 1000));
        });
        benchmark::DoNotOptimize(spans[0].data());
    }
}

void MonthDates_ours(benchmark::State& state)
{
    CAxPaneSearch pane;
    setUp(pane);
    // The answer is built once before the loop, so only onResponse is timed.
    const std::u16string xml = answer("RecordDate", monthBlobs(), 31);
    for (auto _ : state) pane.onResponse(0, u"RecordDate", u"", xml.c_str());
}
BENCHMARK(MonthDates_ours)->Name("MonthDates/ours")->Unit(benchmark::kMicrosecond);

void MonthDates_floor(benchmark::State& state)
{
    floorMonth(state, answer("RecordDate", monthBlobs(), 31));
}
BENCHMARK(MonthDates_floor)->Name("MonthDates/floor")->Unit(benchmark::kMicrosecond);

void DayTimes_ours(benchmark::State& state)
{
    CAxPaneSearch pane;
    setUp(pane);
    const std::u16string xml = answer("RecordTime", dayBlobs(), 192);
    for (auto _ : state) pane.onResponse(0, u"RecordTime", u"", xml.c_str());
    state.counters["spans"] = static_cast<double>(pane.spans(0).size());
}
BENCHMARK(DayTimes_ours)->Name("DayTimes/ours")->Unit(benchmark::kMicrosecond);

void DayTimes_floor(benchmark::State& state)
{
    floorDay(state, answer("RecordTime", dayBlobs(), 192));
}
BENCHMARK(DayTimes_floor)->Name("DayTimes/floor")->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    // Must come before the QApplication, which picks its platform when constructed; a platform
    // already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return runWithRatios(argc, argv);
}
