#!/usr/bin/env bash
# Round trip of the library at scale: N random births (with places and notes on about half of
# them) imported into a new library, exported again, the export compared with the input record by
# record (parsed JSON; missing place and note keys count as empty texts), and the charts of
# `tarameru-chart --batch` on the export compared byte for byte with those on the input (and
# none of them refused).
#
# Usage: bash tools/library-roundtrip/roundtrip.sh [TARAMERU-CHART] [N]
#   e.g. bash tools/library-roundtrip/roundtrip.sh build-library-release/src/cli/tarameru-chart 100000
set -euo pipefail
cd "$(dirname "$0")/../.."
chart=${1:-build/src/cli/tarameru-chart}
count=${2:-100000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

python3 tools/batch-input/make_lines.py "$count" --places > "$work/input.jsonl"
start=$(date +%s.%N)
"$chart" --library "$work/library.sqlite" --import "$work/input.jsonl"
end=$(date +%s.%N)
echo "import: $(python3 -c "print(f'{$end - $start:.2f}')") s"
"$chart" --library "$work/library.sqlite" --export > "$work/export.jsonl"

python3 - "$work/input.jsonl" "$work/export.jsonl" <<'PY'
import json, sys
def records(path):
    with open(path, encoding="utf-8") as f:
        for line in f:
            r = json.loads(line)
            for key in ("city", "state", "country", "note"):
                r.setdefault(key, "")
            yield r
a, b = list(records(sys.argv[1])), list(records(sys.argv[2]))
if a != b:
    first = next((i for i, (x, y) in enumerate(zip(a, b)) if x != y), min(len(a), len(b)))
    sys.exit(f"export differs from the input: {len(a)} records in, {len(b)} out, first difference at line {first + 1}")
print(f"export equals the input: {len(a)} records")
PY

"$chart" --batch < "$work/input.jsonl" > "$work/charts-input.jsonl"
"$chart" --batch < "$work/export.jsonl" > "$work/charts-export.jsonl"
cmp "$work/charts-input.jsonl" "$work/charts-export.jsonl"
if grep -q '^{"error"' "$work/charts-export.jsonl"; then
  echo "the batch mode refused lines of the export" >&2
  exit 1
fi
echo "batch charts of the export equal those of the input: $(wc -l < "$work/charts-export.jsonl") lines"
