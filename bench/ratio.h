// Prints, after the usual table, the time of each of our benchmarks over that of its floor, and the same for every
// counter the two report (a peak memory): benchmarks named "<work>/ours" and "<work>/floor" are paired.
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
            if (r.run_type != Run::RT_Iteration && r.aggregate_name != "median") continue;
            std::string name = r.benchmark_name();
            const size_t us = name.find("_median");
            if (us != std::string::npos) name.erase(us);
            m_times[name] = r.GetAdjustedRealTime();
            m_units[name] = r.time_unit;
            for (const auto& [counter, value] : r.counters) m_counters[name][counter] = value.value;
        }
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        for (const auto& [name, t] : m_times) {
            const size_t cut = name.rfind("/ours");
            if (cut == std::string::npos) continue;
            std::string floorName = name;
            floorName.replace(cut, 5, "/floor");
            const auto f = m_times.find(floorName);
            if (f == m_times.end() || f->second <= 0) continue;
            std::printf("ratio %-40s %6.2fx  (ours %.1f, floor %.1f %s)\n", name.substr(0, cut).c_str(), t / f->second,
                        t, f->second, benchmark::GetTimeUnitString(m_units[name]));
            for (const auto& [counter, ours] : m_counters[name]) {
                const auto fc = m_counters[floorName].find(counter);
                if (fc == m_counters[floorName].end() || fc->second <= 0) continue;
                std::printf("ratio %-40s %6.2fx  (ours %.1f, floor %.1f %s)\n",
                            (name.substr(0, cut) + " " + counter).c_str(), ours / fc->second, ours, fc->second,
                            counter.c_str());
            }
        }
    }

private:
    std::map<std::string, double> m_times;
    std::map<std::string, benchmark::TimeUnit> m_units;
    std::map<std::string, std::map<std::string, double>> m_counters;
};

inline int runWithRatios(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    return 0;
}
