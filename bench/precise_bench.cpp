// The precise ephemeris: one set of positions, one day's sunrise and sunset, and one whole precise chart's
// worth of computation (positions at the birth, sunrise and sunset of the day before, the day and the day
// after, and the Sun at the reference sunrise).
// Run: build/bench/precise_bench --benchmark_repetitions=15 --benchmark_report_aggregates_only=true
#include "core/precise/Positions.h"
#include "core/precise/SunRiseSet.h"

#include <benchmark/benchmark.h>

namespace {

using namespace tarameru::precise;

// New Delhi, 7 March 1975, 14:05:09 Indian time (UT + 5:30).
constexpr GeoPlace kDelhi{28.0 + 38.0 / 60.0, 77.0 + 12.0 / 60.0};
constexpr CivilDate kBirthDate{1975, 3, 7};
constexpr double kZone = 5.5;

double BirthJulianDate()
{
    return JulianDateAtMidnight(kBirthDate) + (14.0 + 5.0 / 60.0 + 9.0 / 3600.0 - kZone) / 24.0;
}

void BM_Positions(benchmark::State& state)
{
    const double jd = BirthJulianDate();
    for (auto _ : state) {
        Positions p = ComputePositions(jd, kDelhi);
        benchmark::DoNotOptimize(p);
    }
}
BENCHMARK(BM_Positions);

void BM_SunriseSunset(benchmark::State& state)
{
    for (auto _ : state) {
        SunEvents e = SunriseSunset(kBirthDate, kZone, kDelhi);
        benchmark::DoNotOptimize(e);
    }
}
BENCHMARK(BM_SunriseSunset);

void BM_PreciseChart(benchmark::State& state)
{
    const double jd = BirthJulianDate();
    constexpr CivilDate dayBefore{1975, 3, 6};
    for (auto _ : state) {
        Positions p = ComputePositions(jd, kDelhi);
        std::vector<SunEvents> days = SunriseSunsetDays(dayBefore, 3, kZone, kDelhi);
        double sun = SunSiderealLongitude(days[1].sunrise.value_or(jd));
        benchmark::DoNotOptimize(p);
        benchmark::DoNotOptimize(days);
        benchmark::DoNotOptimize(sun);
    }
}
BENCHMARK(BM_PreciseChart);

} // namespace
