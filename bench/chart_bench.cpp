// One whole chart: positions, retrogrades, cells, arudhas, three days of sunrise and sunset,
// the reference-mode Sun, the three special lagnas and the sign details.
// Run: build/bench/chart_bench --benchmark_repetitions=20 --benchmark_report_aggregates_only=true
#include "chart/pipeline/ComputeChart.h"

#include <benchmark/benchmark.h>

namespace {

using namespace tarameru;

void BM_ComputeChart(benchmark::State& state)
{
    BirthData b;
    b.name = "ASHA";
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
        ChartResult chart = ComputeChart(b);
        benchmark::DoNotOptimize(chart);
    }
}
BENCHMARK(BM_ComputeChart);

} // namespace
