#!/usr/bin/env python3
"""Writes N random birth lines for `tarameru-chart --batch` (a fixed seed, so runs compare).

Usage: python3 tools/batch-input/make_lines.py 100000 > /tmp/births.jsonl
Then:  hyperfine 'build/src/cli/tarameru-chart --batch < /tmp/births.jsonl > /dev/null'
"""
import json
import random
import sys

count = int(sys.argv[1]) if len(sys.argv) > 1 else 100000
rng = random.Random(1901)
out = sys.stdout
for i in range(count):
    month = rng.randint(1, 12)
    day = rng.randint(1, 28)
    out.write(json.dumps({
        "name": "PERSON %d" % i, "year": rng.randint(1901, 2050), "month": month, "day": day,
        "hour": rng.randint(0, 23), "minute": rng.randint(0, 59), "second": rng.randint(0, 59),
        "latDeg": rng.randint(0, 60), "latMin": rng.randint(0, 59), "south": rng.random() < 0.3,
        "lonDeg": rng.randint(0, 179), "lonMin": rng.randint(0, 59), "east": rng.random() < 0.5,
        "zone": rng.randint(0, 70), "dst": rng.random() < 0.2,
    }, separators=(",", ":")) + "\n")
