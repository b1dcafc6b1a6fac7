#!/usr/bin/env bash
# Compares the output of two tarameru-chart binaries byte for byte.
#
#   bash tools/compare-output/compare.sh OLD_BINARY NEW_BINARY [LINES]
#
# 1. --batch on LINES random births (default 100000, tools/batch-input/make_lines.py, fixed seed),
#    followed by edge lines: polar and near-polar latitudes, every zone row with and without
#    daylight saving, the first and last years, and lines that fail a check;
# 2. --json and the readable text for 300 single births taken from those lines (zone by list
#    position). The text's "Clock" line is left out of the comparison: the tool now names the zone
#    row given with --zone, where binaries up to 5a25f82 named the first row with the same offsets.
# Exits 0 when every output is identical, 1 at the first difference (and says where).
set -euo pipefail
old=$1
new=$2
lines=${3:-100000}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

python3 "$here/../batch-input/make_lines.py" "$lines" > "$work/births.jsonl"
python3 - >> "$work/births.jsonl" <<'PY'
import json
base = {"name": "EDGE", "year": 1990, "month": 6, "day": 21, "hour": 12, "minute": 0, "second": 0,
        "latDeg": 0, "latMin": 0, "south": False, "lonDeg": 0, "lonMin": 0, "east": True, "zone": 29, "dst": False}
def line(**kw):
    b = dict(base); b.update(kw); print(json.dumps(b, separators=(",", ":")))
for lat in (60, 65, 66, 67, 70, 75, 80, 89):
    for south in (False, True):
        for month, day in ((6, 21), (12, 21), (3, 20), (1, 1)):
            for hour in (0, 3, 12, 23):
                line(latDeg=lat, latMin=59 if lat == 89 else 0, south=south, month=month, day=day, hour=hour,
                     lonDeg=179, east=south)
for zone in range(71):
    for dst in (False, True):
        line(zone=zone, dst=dst, hour=0, minute=1, lonDeg=120, east=zone % 2 == 0)
for year, month, day in ((1901, 1, 1), (2050, 12, 31), (2000, 2, 29), (1904, 2, 29)):
    for hour in (0, 23):
        line(year=year, month=month, day=day, hour=hour, minute=59, second=59)
line(month=2, day=30)
line(latDeg=90)
line(zone=71)
line(hour=14.5)
print("not json")
print("")
PY

"$old" --batch < "$work/births.jsonl" > "$work/old.batch" || true
"$new" --batch < "$work/births.jsonl" > "$work/new.batch" || true
if ! cmp "$work/old.batch" "$work/new.batch"; then
  echo "batch output differs"
  exit 1
fi
echo "batch: $(wc -l < "$work/births.jsonl") lines, identical"

python3 - "$work/births.jsonl" > "$work/singles.txt" <<'PY'
import json, sys
rows = [json.loads(l) for l in open(sys.argv[1]) if l.startswith("{")]
step = max(1, len(rows) // 300)
for r in rows[::step][:300]:
    if not isinstance(r.get("hour"), int):
        continue
    print("--name '%s' --date %04d-%02d-%02d --time %02d:%02d:%02d --lat %d:%d%s --lon %d:%d%s --zone %d%s" % (
        r["name"], r["year"], r["month"], r["day"], r["hour"], r["minute"], r["second"],
        r["latDeg"], r["latMin"], "S" if r["south"] else "N", r["lonDeg"], r["lonMin"], "E" if r["east"] else "W",
        r["zone"], " --dst" if r["dst"] else ""))
PY
count=0
while IFS= read -r args; do
  for mode in --json ""; do
    a=$(eval "\"$old\" $args $mode" 2>&1 | grep -v '^Clock '; echo "exit ${PIPESTATUS[0]}")
    b=$(eval "\"$new\" $args $mode" 2>&1 | grep -v '^Clock '; echo "exit ${PIPESTATUS[0]}")
    if [[ "$a" != "$b" ]]; then
      echo "differs: $args $mode"
      diff <(echo "$a") <(echo "$b") | head -20
      exit 1
    fi
  done
  count=$((count + 1))
done < "$work/singles.txt"
echo "single births: $count, --json and text identical"
