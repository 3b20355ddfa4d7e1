#!/usr/bin/env python3
"""korvane-refcheck: how far korvane-decode agrees with a reference decode.

Runs korvane-decode over the whole monitored-line corpus (every line, in
order, so that objects and stations build up as they do on the air) and
compares, for every row of the reference sample that the reference decodes
as a position, object or item:

  latitude, longitude  within 0.0001 degree plus the position's own
                       resolution (which the reference widens for
                       ambiguity),
  symbol table, code   byte for byte (compressed overlays "a".."j" are the
                       digits "0".."9" on both sides),
  name                 object or item name without trailing spaces,
  course, speed        where both sides give them: course in whole degrees
                       (0 and 360 are both north), speed in knots against
                       the reference's km/h.

It prints the agreement per field and the disagreements grouped by kind with
a few example lines each. Rows the reference rejects are checked too: the
decode must not place a station for them (a disagreement of kind
"placed:<resultcode>").

  refcheck.py --decode PATH --corpus LOG --reference TSV
              [--minimum PERCENT] [--examples N] [--json-out FILE]

Exit status: 0 when every field reaches the minimum (default 0 = report
only), 1 below it, 2 for a usage or run error, 77 when the data is absent.
"""

import argparse
import collections
import json
import math
import os
import subprocess
import sys

KNOT_KMH = 1.852
METRES_PER_DEGREE = 111120.0  # 1852 m per minute of arc
BASE_TOLERANCE = 0.0001       # degree
SPEED_TOLERANCE_KNOTS = 1.05  # whole knots, the reference rounds to 0.1 km/h
POSITION_TYPES = ("location", "object", "item")
FIELDS = ("latitude", "longitude", "symbol_table", "symbol_code", "name", "course", "speed")


def read_reference(path):
    rows = []
    with open(path, "rb") as f:
        header = f.readline().rstrip(b"\n").split(b"\t")
        names = [h.decode("ascii") for h in header]
        for raw in f:
            values = raw.rstrip(b"\n").split(b"\t")
            if len(values) < len(names):
                values += [b""] * (len(names) - len(values))
            rows.append({n: v for n, v in zip(names, values)})
    return rows


def read_corpus_lines(path, wanted):
    lines = {}
    with open(path, "rb") as f:
        for number, raw in enumerate(f, start=1):
            if number in wanted:
                lines[number] = raw.rstrip(b"\n").rstrip(b"\r")
    return lines


def run_decode(decode, corpus, wanted):
    """Runs the decode tool; returns (outcomes by line, line count, exit status)."""
    proc = subprocess.run([decode, "--capacity", "1000000", corpus],
                          stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    outcomes = {}
    count = 0
    for raw in proc.stdout.splitlines():
        count += 1
        obj = json.loads(raw)
        if obj["line"] in wanted:
            outcomes[obj["line"]] = obj
    return outcomes, count, proc.returncode, proc.stderr.decode("utf-8", "replace")


def text(value):
    return value.decode("latin-1")


def overlay_digit(table):
    if "a" <= table <= "j":
        return chr(ord(table) - ord("a") + ord("0"))
    return table


def json_char(obj, key):
    """A one-byte JSON text back to its byte (Latin-1 escapes included)."""
    value = obj.get(key)
    if value is None:
        return None
    return value.encode("utf-8").decode("latin-1") if any(ord(c) > 0xFF for c in value) else value


def korvane_name(obj):
    name = obj.get("object")
    if name is None:
        return None
    return name.rstrip(" ")


class Tally:
    def __init__(self, examples):
        self.compared = collections.Counter()
        self.agreed = collections.Counter()
        self.kinds = collections.Counter()
        self.example_lines = collections.defaultdict(list)
        self.examples = examples
        self.all = []

    def count(self, field, agreed, kind=None, line=None, detail=""):
        self.compared[field] += 1
        if agreed:
            self.agreed[field] += 1
        else:
            self.disagree(f"{field}:{kind}", line, detail)

    def disagree(self, kind, line, detail):
        self.kinds[kind] += 1
        self.all.append((kind, line))
        if len(self.example_lines[kind]) < self.examples:
            self.example_lines[kind].append((line, detail))

    def percent(self, field):
        n = self.compared[field]
        return 100.0 * self.agreed[field] / n if n else 100.0


def compare_row(row, obj, tally, number):
    rtype = text(row["type"])
    rformat = text(row["format"]) or "none"
    form = f"{rtype}/{rformat}"
    has_position = obj is not None and "lat" in obj and "lon" in obj

    lat_ref = float(row["latitude"])
    lon_ref = float(row["longitude"])
    resolution = float(row["posresolution"] or b"0") / METRES_PER_DEGREE
    tolerance = BASE_TOLERANCE + resolution
    if not has_position:
        why = "no decode line" if obj is None else f"no position ({obj.get('kind')})"
        tally.count("latitude", False, f"{form}:{why}", number)
        tally.count("longitude", False, f"{form}:{why}", number)
    else:
        dlat = obj["lat"] - lat_ref
        dlon = obj["lon"] - lon_ref
        if dlon > 180:
            dlon -= 360
        if dlon < -180:
            dlon += 360
        tally.count("latitude", abs(dlat) <= tolerance, f"{form}:off", number,
                    f"korvane {obj['lat']:.6f} reference {lat_ref:.5f}")
        tally.count("longitude", abs(dlon) <= tolerance, f"{form}:off", number,
                    f"korvane {obj['lon']:.6f} reference {lon_ref:.5f}")

    table_ref = overlay_digit(text(row["symboltable"]))
    code_ref = text(row["symbolcode"])
    table = json_char(obj, "symbol_table") if obj else None
    code = json_char(obj, "symbol_code") if obj else None
    table = overlay_digit(table) if table else table
    tally.count("symbol_table", table == table_ref, f"{form}:{'missing' if table is None else 'different'}",
                number, f"korvane {table!r} reference {table_ref!r}")
    tally.count("symbol_code", code == code_ref, f"{form}:{'missing' if code is None else 'different'}",
                number, f"korvane {code!r} reference {code_ref!r}")

    if rtype in ("object", "item"):
        name_ref = text(row["objectname"] if rtype == "object" else row["itemname"]).rstrip(" ")
        name = korvane_name(obj) if obj else None
        tally.count("name", name == name_ref, f"{form}:{'missing' if name is None else 'different'}",
                    number, f"korvane {name!r} reference {name_ref!r}")

    if obj is not None and "course" in obj and row["course"] != b"":
        course_ref = int(row["course"]) % 360
        course = int(obj["course"]) % 360
        # The reference's 0 is "unknown": it agrees with any course the
        # packet gave as 000 or as something outside 1..360.
        agreed = course == course_ref or course_ref == 0 and course in (0,)
        tally.count("course", agreed, f"{form}:different", number,
                    f"korvane {obj['course']} reference {int(row['course'])}")
    if obj is not None and "speed" in obj and row["speed"] != b"":
        speed_ref = float(row["speed"]) / KNOT_KMH
        agreed = abs(float(obj["speed"]) - speed_ref) < SPEED_TOLERANCE_KNOTS
        tally.count("speed", agreed, f"{form}:different", number,
                    f"korvane {obj['speed']} kn reference {float(row['speed']):.1f} km/h = {speed_ref:.1f} kn")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--decode", required=True)
    parser.add_argument("--corpus", required=True)
    parser.add_argument("--reference", required=True)
    parser.add_argument("--minimum", type=float, default=0.0)
    parser.add_argument("--examples", type=int, default=3)
    parser.add_argument("--json-out")
    parser.add_argument("--list-out", help="every disagreement as kind TAB line TAB corpus line")
    args = parser.parse_args()

    if not (os.path.exists(args.corpus) and os.path.exists(args.reference)):
        print("korvane-refcheck: shared data absent, nothing compared "
              f"({args.corpus}, {args.reference})")
        return 77

    rows = read_reference(args.reference)
    wanted = {int(r["line_no"]) for r in rows}
    outcomes, count, status, stderr = run_decode(args.decode, args.corpus, wanted)
    corpus = read_corpus_lines(args.corpus, wanted)
    if status != 0:
        print(f"korvane-refcheck: korvane-decode failed with status {status}: {stderr.strip()}")
        return 2

    tally = Tally(args.examples)
    compared_rows = 0
    rejected_rows = 0
    placed_rejected = 0
    for row in rows:
        number = int(row["line_no"])
        obj = outcomes.get(number)
        if row["ok"] == b"1" and text(row["type"]) in POSITION_TYPES:
            compared_rows += 1
            compare_row(row, obj, tally, number)
        elif row["ok"] == b"0":
            rejected_rows += 1
            if obj is not None and "lat" in obj:
                placed_rejected += 1
                code = text(row["resultcode"]) or "(no code)"
                tally.disagree(f"placed:{code}", number,
                               f"korvane {obj['lat']:.5f} {obj['lon']:.5f} ({obj.get('kind')})")

    print(f"korvane-refcheck: {count} lines decoded, {len(rows)} reference rows, "
          f"{compared_rows} positions/objects/items compared")
    print(f"{'field':<14}{'compared':>10}{'agreed':>10}{'agreement':>11}")
    below = []
    for field in FIELDS:
        pct = tally.percent(field)
        print(f"{field:<14}{tally.compared[field]:>10}{tally.agreed[field]:>10}{pct:>10.2f}%")
        if tally.compared[field] and pct < args.minimum:
            below.append(field)
    print(f"rejected by the reference: {rejected_rows} rows, placed by korvane: {placed_rejected}")
    print("\ndisagreements by kind:")
    for kind, n in sorted(tally.kinds.items(), key=lambda kv: (-kv[1], kv[0])):
        print(f"  {n:6d}  {kind}")
        for line, detail in tally.example_lines[kind]:
            raw = corpus.get(line, b"").decode("latin-1")
            print(f"          line {line}: {raw[:120]}")
            if detail:
                print(f"                {detail}")

    if args.json_out:
        with open(args.json_out, "w") as f:
            json.dump({"fields": {f: {"compared": tally.compared[f], "agreed": tally.agreed[f]} for f in FIELDS},
                       "kinds": dict(tally.kinds), "placed_rejected": placed_rejected}, f, indent=1)

    if args.list_out:
        with open(args.list_out, "wb") as f:
            for kind, line in tally.all:
                f.write(kind.encode("latin-1") + b"\t" + str(line).encode() + b"\t" + corpus.get(line, b"") + b"\n")

    if below:
        print(f"\nbelow {args.minimum}%: {', '.join(below)}")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
