// Prints, after the usual table, the time of each of our benchmarks over that of its floor, and the same for every
// counter the two report (a peak memory): benchmarks named "<work>/ours" and "<work>/floor" are paired, whatever
// options follow the name. A pair measured with MeasureProcessCPUTime compares the process's CPU time, any other
// the real (or manual) time. With repetitions the medians are compared. A second floor, "<work>/floor_<what>", is
// printed beside it as "<work> against <what>".
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.error_occurred) continue;
            if (r.run_type != Run::RT_Iteration && r.aggregate_name != "median") continue;
            const std::string full = r.benchmark_name();
            std::string work, side;
            if (!split(full, work, side)) continue;
            const bool cpu = full.find("/process_time") != std::string::npos;
            Side& s = m_works[work][side];
            s.value = cpu ? r.GetAdjustedCPUTime() : r.GetAdjustedRealTime();
            s.unit = r.time_unit;
            s.cpu = cpu;
            for (const auto& [counter, value] : r.counters) s.counters[counter] = value.value;
        }
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        for (const auto& [work, sides] : m_works) {
            const auto o = sides.find("ours");
            if (o == sides.end()) continue;
            for (const auto& [side, floor] : sides)
                if (side.rfind("floor_", 0) == 0 && floor.value > 0)
                    std::printf("ratio %-40s %6.2fx  (ours %.2f, floor %.2f %s%s)\n",
                                (work + " against " + side.substr(6)).c_str(), o->second.value / floor.value,
                                o->second.value, floor.value, benchmark::GetTimeUnitString(o->second.unit),
                                o->second.cpu ? " of process CPU" : "");
            const auto f = sides.find("floor");
            if (f == sides.end() || f->second.value <= 0) continue;
            const Side& ours = o->second;
            const Side& floor = f->second;
            std::printf("ratio %-40s %6.2fx  (ours %.2f, floor %.2f %s%s)\n", work.c_str(), ours.value / floor.value,
                        ours.value, floor.value, benchmark::GetTimeUnitString(ours.unit),
                        ours.cpu ? " of process CPU" : "");
            for (const auto& [counter, value] : ours.counters) {
                if (counter.find("_per_second") != std::string::npos) continue; // the rates restate the times
                const auto fc = floor.counters.find(counter);
                if (fc == floor.counters.end() || fc->second <= 0) continue;
                std::printf("ratio %-40s %6.2fx  (ours %.2f, floor %.2f %s)\n", (work + " " + counter).c_str(),
                            value / fc->second, value, fc->second, counter.c_str());
            }
        }
    }

private:
    struct Side {
        double value = 0;
        benchmark::TimeUnit unit = benchmark::kNanosecond;
        bool cpu = false;
        std::map<std::string, double> counters;
    };
    // "<work>/ours...", "<work>/floor..." or "<work>/floor_<what>..." (options and an aggregate's name after it)
    static bool split(const std::string& name, std::string& work, std::string& side)
    {
        for (const char* s : {"/ours", "/floor"}) {
            const size_t at = name.find(s);
            if (at == std::string::npos) continue;
            const size_t end = name.find('/', at + 1);
            side = name.substr(at + 1, end == std::string::npos ? std::string::npos : end - at - 1);
            if (side != "ours" && side != "floor" && side.rfind("floor_", 0) != 0) continue;
            work = name.substr(0, at);
            return true;
        }
        return false;
    }
    std::map<std::string, std::map<std::string, Side>> m_works;
};

inline int runWithRatios(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    return 0;
}
