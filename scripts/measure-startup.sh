#!/usr/bin/env bash
# Measures the desktop program on an X display under Xvfb, and prints medians:
#   1. start-up: process start to the input form's first paint (the program then ends at once),
#      as a median of many runs with hyperfine, and its ratio to the smallest Qt Widgets program
#      that shows one empty window, measured the same way (goal: within 1.5 times);
#   2. calculate to window: from the press of "Get My Bhava Lagna" to the first paint of the result
#      window in its new frame window (goal: under 100 ms), for the first press in a fresh process
#      and for later presses after Back.
# Both programs are small targets in bench/startup over the program's own library; the program
# itself has no command line.
#
#   bash scripts/measure-startup.sh [runs]       (runs: hyperfine runs per program, default 40)
#
# Builds in build-measure (Release) unless BUILD_DIR names another build folder, which is then
# used with its own settings.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh hyperfine

runs=${1:-40}
build=${BUILD_DIR:-build-measure}
if [[ ! -f "$build/CMakeCache.txt" ]]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$build" -j 2 --target minimal_window startup_probe >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A settings folder of its own: the first run stores today's date, so no update prompt appears.
export XDG_CONFIG_HOME="$work/config"
export QT_QPA_PLATFORM=xcb
minimal="$build/bench/startup/minimal_window"
probe="$build/bench/startup/startup_probe"

xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  set -euo pipefail
  hyperfine -N --style basic --warmup 5 --runs "$1" --export-json "$2/start.json" "$3" "$4 start" >&2
  for _ in $(seq 15); do "$4" calculate 10 | sed "1s/^/first /;2,\$s/^/later /"; done > "$2/calculate.txt"
' measure "$runs" "$work" "$minimal" "$probe" 2> >(grep -v "XDG_RUNTIME_DIR" >&2)

# hyperfine's medians, in seconds, in the order the programs were named.
mapfile -t medians < <(grep -o '"median": *[0-9.e+-]*' "$work/start.json" | sed 's/.*: *//')
median() { sort -g | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
first=$(awk '$1 == "first" { print $2 }' "$work/calculate.txt" | median)
later=$(awk '$1 == "later" { print $2 }' "$work/calculate.txt" | median)
firstCount=$(grep -c '^first' "$work/calculate.txt")
laterCount=$(grep -c '^later' "$work/calculate.txt")

awk -v minimal="${medians[0]}" -v program="${medians[1]}" -v runs="$runs" \
    -v first="$first" -v later="$later" -v firstCount="$firstCount" -v laterCount="$laterCount" 'BEGIN {
  printf "start-up, median of %d runs (process start to first paint, process end included):\n", runs
  printf "  minimal Qt Widgets window  %7.1f ms\n", minimal * 1000
  printf "  Tarameru input form        %7.1f ms   ratio %.2f (goal: at most 1.5)\n", program * 1000, program / minimal
  printf "calculate to window (press of the button to the result window painted in its frame):\n"
  printf "  first press in a process   %7.1f ms   median of %d\n", first, firstCount
  printf "  later presses, after Back  %7.1f ms   median of %d   (goal: under 100 ms)\n", later, laterCount
}'
