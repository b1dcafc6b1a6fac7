#!/usr/bin/env bash
# Installs what is missing, builds Tarameru with warnings as errors, and runs every test:
# the core, the command-line tool and the windows (offscreen and on a real X display under Xvfb),
# then the core again in a build with AddressSanitizer and UndefinedBehaviorSanitizer, and last
# the libFuzzer harnesses of tests/fuzz for about a minute each (clang, same sanitizers).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh

jobs=$(nproc)

echo "== build and test =="
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARAMERU_WERROR=ON >/dev/null
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

echo "== sanitizer build and test (address, undefined) =="
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTARAMERU_WERROR=ON -DTARAMERU_SANITIZE=ON \
  -DTARAMERU_GUI=OFF -DTARAMERU_BENCHMARKS=OFF >/dev/null
cmake --build build-sanitize -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-sanitize --output-on-failure -j "$jobs"

echo "== fuzzing (libFuzzer with address and undefined sanitizers, about a minute per harness) =="
bash tests/fuzz/run.sh 60
