#!/usr/bin/env bash
# Installs what is missing, builds Tarameru and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARAMERU_BENCHMARKS=OFF >/dev/null
cmake --build build-release -j "$(nproc)" --target tarameru
exec build-release/src/gui/app/tarameru "$@"
