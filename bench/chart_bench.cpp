// One whole chart, in its two steps and together: ComputeChart (positions, retrograde flags,
// arudhas and markers, three days of sunrise and sunset, the reference-mode Sun, the three special
// lagnas) and FormatChart (every text of the result window: positions, labels, cells, markers,
// details and the sign table's row).
// Run: build/bench/chart_bench --benchmark_repetitions=20 --benchmark_report_aggregates_only=true
#include "BenchBirth.h"
#include "core/chart/ComputeChart.h"
#include "core/format/ChartTexts.h"

#include <benchmark/benchmark.h>

namespace {

using namespace tarameru;

void BM_ComputeChart(benchmark::State& state)
{
    BirthData b = bench::DelhiBirth();
    for (auto _ : state) {
        benchmark::DoNotOptimize(b);
        Chart chart = ComputeChart(b);
        benchmark::DoNotOptimize(chart);
    }
}
BENCHMARK(BM_ComputeChart);

void BM_FormatChart(benchmark::State& state)
{
    const BirthData b = bench::DelhiBirth();
    Chart chart = ComputeChart(b);
    for (auto _ : state) {
        benchmark::DoNotOptimize(chart);
        ChartTexts texts = FormatChart(chart, b);
        benchmark::DoNotOptimize(texts);
    }
}
BENCHMARK(BM_FormatChart);

void BM_ComputeAndFormatChart(benchmark::State& state)
{
    BirthData b = bench::DelhiBirth();
    for (auto _ : state) {
        benchmark::DoNotOptimize(b);
        const Chart chart = ComputeChart(b);
        ChartTexts texts = FormatChart(chart, b);
        benchmark::DoNotOptimize(texts);
    }
}
BENCHMARK(BM_ComputeAndFormatChart);

} // namespace
