// One whole chart: positions, retrogrades, cells, arudhas, three days of sunrise and sunset,
// the reference-mode Sun, the three special lagnas and the sign details.
// Run: build/bench/chart_bench --benchmark_repetitions=20 --benchmark_report_aggregates_only=true
#include "BenchBirth.h"
#include "core/chart/ComputeChart.h"

#include <benchmark/benchmark.h>

namespace {

using namespace tarameru;

void BM_ComputeChart(benchmark::State& state)
{
    BirthData b = bench::DelhiBirth();
    for (auto _ : state) {
        benchmark::DoNotOptimize(b);
        ChartResult chart = ComputeChart(b);
        benchmark::DoNotOptimize(chart);
    }
}
BENCHMARK(BM_ComputeChart);

} // namespace
