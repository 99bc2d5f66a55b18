// The search pane reading the recorder's day data for 16 channels: a month's "RecordDate" answer (one Julian date a
// day and channel) and a day's "RecordTime" answer (96 periods a channel), ours (the whole answer: XML, base64,
// dates, day marks or span lists, the time line's load) beside the floor (the same base64 decode alone).
#include "display/search/caxpanesearch.h"
#include "ratio.h"
#include "wire/timefmt.h"

#include <QApplication>

#include <string>
#include <vector>

namespace
{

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
        for (int i = 0; i < 96; ++i) {
            dates.push_back(julianAt(2024, 3, 5, i * 900));
            dates.push_back(julianAt(2024, 3, 5, i * 900 + 600 + ch));
        }
        out.push_back(wire::julianBlob(dates));
    }
    return out;
}

std::u16string answer(const char* root, const std::vector<std::string>& blobs, int perSession)
{
    std::string x = std::string("<") + root + "><Product id='1'>";
    for (size_t ch = 0; ch < blobs.size(); ++ch)
        x += "<Session id='" + std::to_string(ch) + "' type='julian' count='" + std::to_string(perSession) + "'>" +
             blobs[ch] + "</Session>";
    x += std::string("</Product></") + root + ">";
    return std::u16string(x.begin(), x.end());
}

int32_t channelOf(int16_t* out, int32_t, int32_t, int32_t key, int32_t)
{
    *out = static_cast<int16_t>(key);
    return 1;
}

void setUp(CAxPaneSearch& pane)
{
    pane.connector().GetChInfo = &channelOf;
    pane.m_channelCount = 16;
    pane.m_maxDivision = 16;
    pane.m_channelMask = 0xFFFF;
    pane.m_visibleMask = 0xFFFF;
    pane.setSearchMode(254);
    PackedTime day;
    packTime(SYSTEMTIME{2024, 3, 0, 5, 0, 0, 0, 0}, day);
    pane.setCurrentDateTime(day);
}

void floorDecode(benchmark::State& state, const std::vector<std::string>& blobs)
{
    for (auto _ : state) {
        size_t n = 0;
        for (const std::string& b : blobs) n += decodeBase64(b).size();
        benchmark::DoNotOptimize(n);
    }
}

void MonthDates_ours(benchmark::State& state)
{
    CAxPaneSearch pane;
    setUp(pane);
    const std::u16string xml = answer("RecordDate", monthBlobs(), 31);
    for (auto _ : state) pane.onResponse(0, u"RecordDate", u"", xml.c_str());
}
BENCHMARK(MonthDates_ours)->Name("MonthDates/ours")->Unit(benchmark::kMicrosecond);

void MonthDates_floor(benchmark::State& state)
{
    floorDecode(state, monthBlobs());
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
    floorDecode(state, dayBlobs());
}
BENCHMARK(DayTimes_floor)->Name("DayTimes/floor")->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    return 0;
}
