#!/usr/bin/env bash
# Renders the windows in Hindi for the README, on a 1024 × 768 X display under Xvfb: the input form
# with the README's birth (Sydney, 1 January 1980, 07:05 daylight-saving time) after View ▸ Language
# ▸ हिन्दी, both tabs of the chart window and the whole frame window for that birth:
#   docs/screenshots/input-form-hi.png  docs/screenshots/result-chart-hi.png
#   docs/screenshots/result-details-hi.png  docs/screenshots/result-frame-hi.png
# Builds only the rendering program (tests/gui/app/hindi_screenshots.cpp), in build-screenshots
# unless BUILD_DIR names another build folder.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh

build=${BUILD_DIR:-build-screenshots}
cmake -S . -B "$build" -G Ninja -DTARAMERU_BENCHMARKS=OFF >/dev/null
cmake --build "$build" -j 2 --target hindi_screenshots

mkdir -p docs/screenshots
# A settings folder of its own: no update prompt, and the language picked is not kept.
settings=$(mktemp -d)
trap 'rm -rf "$settings"' EXIT
XDG_CONFIG_HOME="$settings" QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1024x768x24" \
  "$build/tests/gui/hindi_screenshots" docs/screenshots/input-form-hi.png docs/screenshots/result-chart-hi.png \
  docs/screenshots/result-details-hi.png docs/screenshots/result-frame-hi.png
echo "written: docs/screenshots/{input-form,result-chart,result-details,result-frame}-hi.png"
