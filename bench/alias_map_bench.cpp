// How the 8.3 names of a folder scale with its size: folders of valid 8.3 names, and of
// long names that all share one alias stem (the worst case for numbering). Not a figure
// of bench/run; run build/release/bench/alias_map_bench to see the fitted complexity.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "win16/dos/alias_map.h"

namespace {

std::vector<win16::dos::HostEntry> folder(std::size_t n, bool long_names) {
    std::vector<win16::dos::HostEntry> entries;
    entries.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        std::string name = long_names ? "shared stem number " : "f";
        name.append(std::to_string(long_names ? i : 1000000 + i));
        name.append(long_names ? ".text" : ".txt");
        entries.push_back({std::move(name), win16::dos::EntryKind::regular});
    }
    return entries;
}

void build(benchmark::State& state, bool long_names) {
    auto entries = folder(static_cast<std::size_t>(state.range(0)), long_names);
    for (auto _ : state) {
        win16::dos::AliasMap map(entries);
        benchmark::DoNotOptimize(map.entries().data());
    }
    state.SetComplexityN(state.range(0));
}

void ShortNames(benchmark::State& state) { build(state, false); }
void LongNamesOneStem(benchmark::State& state) { build(state, true); }

BENCHMARK(ShortNames)->RangeMultiplier(4)->Range(1 << 10, 1 << 17)->Complexity();
BENCHMARK(LongNamesOneStem)->RangeMultiplier(4)->Range(1 << 10, 1 << 17)->Complexity();

} // namespace

BENCHMARK_MAIN();
