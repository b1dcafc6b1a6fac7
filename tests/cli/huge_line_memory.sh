#!/usr/bin/env bash
# Usage: huge_line_memory.sh PATH/TO/tarameru-chart
# Feeds --batch a line of 100,000,000 "[" followed by a good line and checks that the answer is
# one error line naming the limit and one chart, with a peak resident memory under 64 MB.
set -euo pipefail
tool=$1
good='{"name":"ASHA","year":2000,"month":1,"day":1,"hour":21,"minute":0,"second":0,"latDeg":28,"latMin":36,"south":false,"lonDeg":77,"lonMin":12,"east":true,"zone":34,"dst":false}'
report=$(mktemp)
output=$(mktemp)
trap 'rm -f "$report" "$output"' EXIT

status=0
{ head -c 100000000 /dev/zero | tr '\0' '['; printf '\n%s\n' "$good"; } \
  | /usr/bin/time -v -o "$report" "$tool" --batch >"$output" || status=$?

fail() { echo "FAIL: $*" >&2; exit 1; }
[[ $status -eq 1 ]] || fail "exit status $status, expected 1 (one line failed)"
[[ $(wc -l <"$output") -eq 2 ]] || fail "expected 2 output lines, got $(wc -l <"$output")"
grep -q '^{"error":"line longer than 1048576 bytes (the limit of a line); the line was skipped"}$' \
  <(head -1 "$output") || fail "first line is not the limit's error: $(head -c 200 "$output")"
grep -q '"bhavaLagnaText":"12 Can 35"' <(sed -n 2p "$output") || fail "second line is not the chart"
peak_kb=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$report")
[[ $peak_kb -lt 65536 ]] || fail "peak memory ${peak_kb} kB, expected under 64 MB"
echo "ok: peak memory ${peak_kb} kB"
