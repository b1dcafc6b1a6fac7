#!/usr/bin/env bash
# Renders the chart window for one fixed birth (Sydney, 1 January 1980, 07:05 daylight-saving
# time), computed by the chart pipeline, on a real X display under Xvfb, and saves its two tabs:
#   docs/screenshots/result-chart.png    the "Bhava Lagna - Chart" tab
#   docs/screenshots/result-details.png  the "Bhava Lagna Details" tab
# and the whole frame window after the same birth was typed into the input form and "Get My
# Bhava Lagna" pressed, on a 1024 × 768 screen:
#   docs/screenshots/result-frame.png
# Builds only the two small rendering programs (tests/gui/result/chart_window_screenshot.cpp and
# tests/gui/app/result_frame_screenshot.cpp), in build-screenshots unless BUILD_DIR names another build
# folder.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh

build=${BUILD_DIR:-build-screenshots}
cmake -S . -B "$build" -G Ninja -DTARAMERU_BENCHMARKS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target chart_window_screenshot result_frame_screenshot

mkdir -p docs/screenshots
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1600x1200x24" \
  "$build/tests/gui/chart_window_screenshot" \
  docs/screenshots/result-chart.png docs/screenshots/result-details.png
# A settings folder of its own, so that the update prompt sees a first run and stays away.
settings=$(mktemp -d)
trap 'rm -rf "$settings"' EXIT
XDG_CONFIG_HOME="$settings" QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1024x768x24" \
  "$build/tests/gui/result_frame_screenshot" docs/screenshots/result-frame.png
echo "written: docs/screenshots/result-chart.png docs/screenshots/result-details.png docs/screenshots/result-frame.png"
