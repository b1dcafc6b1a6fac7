// One birth's ascendant, Moon and planets (birth mode), as the chart computes them.
// Run: build/bench/ephemeris_bench --benchmark_repetitions=20 --benchmark_report_aggregates_only=true
#include "ephemeris/Ascendant.h"
#include "ephemeris/Moon.h"
#include "ephemeris/Planets.h"

#include <benchmark/benchmark.h>

namespace {

using namespace tarameru;

void BM_BirthEphemeris(benchmark::State& state)
{
    BirthData b;
    b.year = 1975;
    b.month = 3;
    b.day = 7;
    b.hour = 14;
    b.minute = 5;
    b.second = 9;
    b.latDegrees = 28;
    b.latMinutes = 38;
    b.lonDegrees = 77;
    b.lonMinutes = 12;
    b.lonEast = true;
    b.zoneHours = -5;
    b.zoneMinutes = -30;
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
