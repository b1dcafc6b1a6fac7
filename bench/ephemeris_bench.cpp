// One birth's ascendant, Moon and planets (birth mode), as the chart computes them.
// Run: build/bench/ephemeris_bench --benchmark_repetitions=20 --benchmark_report_aggregates_only=true
#include "core/astro/Ascendant.h"
#include "core/astro/Moon.h"
#include "BenchBirth.h"
#include "core/astro/Planets.h"

#include <benchmark/benchmark.h>

namespace {

using namespace tarameru;

void BM_BirthEphemeris(benchmark::State& state)
{
    BirthData b = bench::DelhiBirth();
    for (auto _ : state) {
        benchmark::DoNotOptimize(b);
        const AscendantStep asc = ComputeAscendant(b);
        const MoonStep moon = ComputeMoon(b);
        PlanetStep step = ComputePlanetPositions(PlanetMode::Birth, b.birthInstant(), b, asc, moon);
        benchmark::DoNotOptimize(step);
    }
}
BENCHMARK(BM_BirthEphemeris);

} // namespace
