#!/usr/bin/env bash
# Rewrites src/core/precise/DeltaTTable.generated.cpp (the precise ephemeris' observed ΔT table).
# Fetches python3-skyfield and python3-astropy with `apt-get download` into a temporary folder (they are
# unpacked there, not installed), builds tools/precise-deltat/make_table.cpp against ERFA (liberfa-dev)
# and writes the table. Run from anywhere; commit the rewritten file.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
bash "$root/scripts/deps.sh" liberfa-dev
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 777 "$work" # apt-get download writes as the unprivileged _apt user
(cd "$work" && apt-get download python3-skyfield python3-astropy >/dev/null)
for deb in "$work"/*.deb; do dpkg-deb -x "$deb" "$work/x"; done
data="$work/x/usr/lib/python3/dist-packages"
g++ -std=c++20 -O2 -Wall -Wextra -Wpedantic -o "$work/make_table" "$root/tools/precise-deltat/make_table.cpp" -lerfa
"$work/make_table" "$data/skyfield/data/historic_deltat.npy" "$data/astropy/utils/iers/data/eopc04_IAU2000.62-now" \
  > "$root/src/core/precise/DeltaTTable.generated.cpp"
echo "wrote src/core/precise/DeltaTTable.generated.cpp ($(grep -c '^    {' "$root/src/core/precise/DeltaTTable.generated.cpp") rows)"
