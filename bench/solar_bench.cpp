// Sunrise and sunset of one date, and the retrograde marks of one birth.
#include "core/astro/Retrograde.h"
#include "core/astro/SunRiseSet.h"

#include <benchmark/benchmark.h>

namespace {

using namespace tarameru;

void BM_CalcSunRiseSet(benchmark::State& state)
{
    SunRequest request{2000, 1, 15, 6, 30, 28, 36, false, 77, 12, true, -5, -30, false};
    for (auto _ : state) {
        // Marking the request as possibly changed on each round keeps the compiler from computing
        // the sunrise and sunset once and hoisting the call out of the loop.
        benchmark::DoNotOptimize(request);
        // The result goes through DoNotOptimize so the call is not discarded as unused.
        benchmark::DoNotOptimize(CalcSunRiseSet(request));
    }
}
BENCHMARK(BM_CalcSunRiseSet);

void BM_RetrogradeFlags(benchmark::State& state)
{
    LocalTime birth = MakeLocalTime(2020, 7, 1, 10, 15);
    for (auto _ : state) {
        // The birth is marked as possibly changed on each round for the same reason, so each
        // iteration really recomputes the flags.
        benchmark::DoNotOptimize(birth);
        benchmark::DoNotOptimize(RetrogradeFlags(birth));
    }
}
BENCHMARK(BM_RetrogradeFlags);

} // namespace
