#!/usr/bin/env bash
# Builds the libFuzzer harnesses with clang (AddressSanitizer, UndefinedBehaviorSanitizer) in
# build-fuzz/ and runs each for SECONDS (default 60) from its seed corpus in tests/fuzz/corpus/.
# New inputs the fuzzer keeps go to build-fuzz/corpus/, never into the committed seeds; a crash
# stops the run with the reproducing input in build-fuzz/ (rerun it: build-fuzz/tests/fuzz/fuzz_NAME FILE).
#
#   bash tests/fuzz/run.sh            # about a minute each, as the test command runs them
#   bash tests/fuzz/run.sh 3600       # an hour each
#   JOBS=2 bash tests/fuzz/run.sh 600 # two fuzzing processes per harness (logs in build-fuzz/fuzz-*.log)
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-60}
jobs=${JOBS:-1}

cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DTARAMERU_FUZZ=ON -DTARAMERU_GUI=OFF -DTARAMERU_BENCHMARKS=OFF >/dev/null
cmake --build build-fuzz -j "$(nproc)" --target fuzz_batch fuzz_arguments

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
for harness in batch arguments; do
  echo "== fuzz_${harness}: ${seconds} s =="
  mkdir -p "build-fuzz/corpus/${harness}"
  parallel=()
  [[ $jobs -gt 1 ]] && parallel=(-jobs="$jobs" -workers="$jobs")
  log="build-fuzz/fuzz_${harness}.log"
  if (cd build-fuzz && "tests/fuzz/fuzz_${harness}" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        "${parallel[@]}" -print_final_stats=1 -dict="../tests/fuzz/${harness}.dict" \
        "corpus/${harness}" "../tests/fuzz/corpus/${harness}") >"$log" 2>&1; then
    grep -E '^(Done |stat::(number_of_executed_units|new_units_added|peak_rss_mb))' "$log" || true
  else
    tail -n 60 "$log"
    echo "error: fuzz_${harness} found a fault (log: $log; the input that shows it: build-fuzz/crash-*, timeout-* or oom-*)" >&2
    exit 1
  fi
done
