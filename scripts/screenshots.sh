#!/usr/bin/env bash
# Renders the result window for one fixed birth (Sydney, 1 January 1980, 07:05 daylight-saving
# time), computed by the chart pipeline, on a real X display under Xvfb, and saves its two tabs:
#   docs/screenshots/result-chart.png    the "Bhava Lagna - Chart" tab
#   docs/screenshots/result-details.png  the "Bhava Lagna Details" tab
# Builds only the small rendering program (tests/display/widgets/display_screenshot.cpp), in
# build-screenshots unless BUILD_DIR names another build folder.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh

build=${BUILD_DIR:-build-screenshots}
cmake -S . -B "$build" -G Ninja -DTARAMERU_BENCHMARKS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target display_screenshot

mkdir -p docs/screenshots
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1600x1200x24" \
  "$build/tests/display/widgets/display_screenshot" \
  docs/screenshots/result-chart.png docs/screenshots/result-details.png
echo "written: docs/screenshots/result-chart.png docs/screenshots/result-details.png"
