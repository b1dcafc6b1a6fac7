#!/usr/bin/env bash
# Renders the PNG sizes of the icon from tarameru.svg (needs Debian's librsvg2-bin).
# Regenerate with: bash packaging/icons/render.sh
set -euo pipefail
cd "$(dirname "$0")"
for size in 16 24 32 48 64 128 256; do
  rsvg-convert -w "$size" -h "$size" tarameru.svg -o "tarameru-$size.png"
done
