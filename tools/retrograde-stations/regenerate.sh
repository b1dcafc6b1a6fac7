#!/usr/bin/env bash
# Rebuilds src/core/astro/RetrogradeStations.generated.cpp from Debian's Swiss Ephemeris and checks the
# station moments against a second, independent computation. See retrograde_stations.cpp.
set -euo pipefail
cd "$(dirname "$0")/../.."
bash scripts/deps.sh libswe-dev swe-basic-data
mkdir -p build-tools
g++ -std=c++20 -O2 -Wall -Wextra -Wpedantic tools/retrograde-stations/retrograde_stations.cpp \
    $(pkg-config --cflags --libs swe) -o build-tools/retrograde-stations
build-tools/retrograde-stations --write src/core/astro/RetrogradeStations.generated.cpp
build-tools/retrograde-stations --compare
