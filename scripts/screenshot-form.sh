#!/usr/bin/env bash
# Takes the picture of the input form shown in the README: builds the small screenshot program
# and runs it on a virtual X display (Xvfb), where the system's fonts render as on a desktop.
#   bash scripts/screenshot-form.sh            writes docs/screenshots/input-form.png
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build-screenshot -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARAMERU_BENCHMARKS=OFF >/dev/null
cmake --build build-screenshot -j 2 --target birth_form_screenshot
mkdir -p docs/screenshots
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" \
  build-screenshot/tests/gui/birth_form_screenshot docs/screenshots/input-form.png
echo "wrote docs/screenshots/input-form.png"
