// Cost of a device-layer call that only goes to the call journal, with one to many threads calling at once.
#include "libdal/dal.h"
#include "libdal/dalsim.h"

#include <benchmark/benchmark.h>

namespace
{

// Plain integer arguments, the common case (alarm outputs, view windows, PTZ commands).
void BM_JournalIntCall(benchmark::State& state)
{
    if (state.thread_index() == 0) dalsim::clearJournal();
    int i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(DalVoutSetViw(0, 1, i++, -1));
    state.SetItemsProcessed(state.iterations());
    if (state.thread_index() == 0) dalsim::clearJournal();
}
BENCHMARK(BM_JournalIntCall)->ThreadRange(1, 8)->UseRealTime();

// A text argument, as the e-mail lines that several threads queue.
void BM_JournalTextCall(benchmark::State& state)
{
    if (state.thread_index() == 0) dalsim::clearJournal();
    for (auto _ : state) benchmark::DoNotOptimize(DalNeseAddEmailText("2026/12/17 19:00:00 Motion CH05"));
    state.SetItemsProcessed(state.iterations());
    if (state.thread_index() == 0) dalsim::clearJournal();
}
BENCHMARK(BM_JournalTextCall)->ThreadRange(1, 8)->UseRealTime();

// Reading the journal back while it holds many calls (what a test does after a run).
void BM_JournalRead(benchmark::State& state)
{
    dalsim::clearJournal();
    for (int i = 0; i < state.range(0); ++i) DalIoRunAlarm(i, 0);
    for (auto _ : state) benchmark::DoNotOptimize(dalsim::journal());
    state.SetItemsProcessed(state.iterations() * state.range(0));
    dalsim::clearJournal();
}
BENCHMARK(BM_JournalRead)->Arg(1000)->Arg(100000);

} // namespace

BENCHMARK_MAIN();
