#!/usr/bin/env python3
"""Writes N random birth lines for `tarameru-chart --batch` (a fixed seed, so runs compare).

Usage: python3 tools/batch-input/make_lines.py 100000 > /tmp/births.jsonl
Then:  hyperfine 'build/src/cli/tarameru-chart --batch < /tmp/births.jsonl > /dev/null'

With --places, about half the lines also carry city, state, country and a note (the keys of a
library export; texts with accents, quotes and line breaks). The births themselves are the same
as without it.
"""
import json
import random
import sys

args = [a for a in sys.argv[1:] if a != "--places"]
places = "--places" in sys.argv[1:]
count = int(args[0]) if args else 100000
rng = random.Random(1901)
extra = random.Random(2050)  # a second generator, so the births do not depend on --places
CITIES = [("Pune", "Maharashtra", "India"), ("Zürich", "Zürich", "Schweiz"), ("São Paulo", "SP", "Brasil"),
          ("Kathmandu", "Bagmati", "Nepal"), ("Москва", "", "Россия"), ("Αθήνα", "Αττική", "Ελλάδα"),
          ("Sydney", "NSW", "Australia"), ("O'Fallon", "Missouri", "USA")]
NOTES = ["", "twin, born first", "time from the \"birth certificate\"", "line one\nline two",
         "tab\there, backslash \\ here", "नोट"]
out = sys.stdout
for i in range(count):
    month = rng.randint(1, 12)
    day = rng.randint(1, 28)
    line = {
        "name": "PERSON %d" % i, "year": rng.randint(1901, 2050), "month": month, "day": day,
        "hour": rng.randint(0, 23), "minute": rng.randint(0, 59), "second": rng.randint(0, 59),
        "latDeg": rng.randint(0, 60), "latMin": rng.randint(0, 59), "south": rng.random() < 0.3,
        "lonDeg": rng.randint(0, 179), "lonMin": rng.randint(0, 59), "east": rng.random() < 0.5,
        "zone": rng.randint(0, 70), "dst": rng.random() < 0.2,
    }
    if places and extra.random() < 0.5:
        city, state, country = extra.choice(CITIES)
        line.update(city=city, state=state, country=country, note=extra.choice(NOTES))
    out.write(json.dumps(line, separators=(",", ":"), ensure_ascii=False) + "\n")
