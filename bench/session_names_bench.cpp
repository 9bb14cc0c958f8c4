// What the session remembers of the names it has shown, at one million entries: a folder of
// plain 8.3 names (nothing), one of long names (an alias each), and one of case twins (a
// settled name each). Reports the memory held after the folder's own map has gone, both as
// the session counts it and as the heap saw it. Not a figure of bench/run; run
// build/release/bench/session_names_bench to see it.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <memory>
#include <string>
#include <vector>

#include "win16/dos/alias_map.h"
#include "win16/dos/session_names.h"

namespace {

using win16::dos::AliasMap;
using win16::dos::EntryKind;
using win16::dos::HostEntry;
using win16::dos::SessionNames;

constexpr std::size_t entries = 1'000'000;

std::vector<HostEntry> folder(int kind) {
    std::vector<HostEntry> out;
    out.reserve(entries);
    for (std::size_t i = 0; i < entries; ++i) {
        std::string n = std::to_string(i);
        switch (kind) {
        case 0: out.push_back({"F" + n + ".TXT", EntryKind::regular}); break;
        case 1:
            out.push_back({"a long file name number " + n + ".text", EntryKind::regular});
            break;
        default: // pairs that differ only in case
            out.push_back(
                {std::string(i % 2 == 0 ? "T" : "t").append(std::to_string(i / 2)).append(".TXT"),
                 EntryKind::regular});
        }
    }
    return out;
}

void Remembered(benchmark::State& state) {
    int kind = static_cast<int>(state.range(0));
    std::size_t held = 0;
    std::size_t heap = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<HostEntry> host = folder(kind);
        std::size_t before = mallinfo2().uordblks + mallinfo2().hblkhd;
        state.ResumeTiming();
        auto session = std::make_unique<SessionNames>();
        {
            AliasMap map(host, session.get(), "/a/folder/of/a/million");
            benchmark::DoNotOptimize(map.entries().data());
        }
        held = session->bytes_held();
        heap = mallinfo2().uordblks + mallinfo2().hblkhd - before;
    }
    state.counters["entries"] = static_cast<double>(entries);
    state.counters["held_MB"] = static_cast<double>(held) / 1e6;
    state.counters["heap_MB"] = static_cast<double>(heap) / 1e6;
    state.counters["bytes_per_entry"] = static_cast<double>(heap) / entries;
}

BENCHMARK(Remembered)
    ->ArgName("plain0_long1_twins2")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
