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


# Destination keys the program hears and logs without decoding the field
# (its own rule): mail, time, QST, DGPS, DF net and the APRS test range.
UNDECODED_DESTINATIONS = ("MAIL", "TIME", "QST", "DGPS", "DFNE", "APRT")


def information_of(raw):
    """The information field of a corpus line (after the first ":" that ends the address part)."""
    colon = raw.find(b":")
    return raw[colon + 1:] if colon >= 0 else b""


def destination_of(raw):
    head = raw.split(b":", 1)[0]
    if b">" not in head:
        return b""
    return head.split(b">", 1)[1].split(b",", 1)[0].rstrip(b"*")


def explain_disagreement(row, raw, sources):
    """Why korvane and the reference differ on this line, for the classes
    that are a kept program rule or a fault of the reference; None when the
    line falls in no known class."""
    info = information_of(raw)
    rtype = text(row["type"])
    if text(row["format"]) == "nmea":
        return "nmea: raw NMEA needs the device layer's reader, which korvane-decode runs without"
    if rtype in ("object", "item"):
        name = text(row["objectname"] if rtype == "object" else row["itemname"]).rstrip(" ")
        if row["alive"] == b"0":
            return "killed object or item: the program moves nothing for it (kept rule)"
        if name.encode("latin-1") in sources:
            return "takeover guard: the name is a station's callsign, not an object (kept rule)"
    dest = destination_of(raw)
    if any(dest.startswith(k.encode()) for k in UNDECODED_DESTINATIONS):
        return "destination the program hears without decoding (MAIL, TIME, QST, DGPS, DFNET, APRT; kept rule)"
    if info[:1] in (b"@", b"/") and len(info) > 7 and info[7:8] not in (b"z", b"Z", b"h", b"/"):
        return "time stamp letter other than z, h or / (the reference accepts any)"
    lat = info[1:9] if info[:1] in (b"!", b"=") else b""
    lon = info[10:19] if info[:1] in (b"!", b"=") else b""
    if lat[2:4].isdigit() and int(lat[2:4]) > 59 or lon[3:5].isdigit() and int(lon[3:5]) > 59:
        return "60 or more minutes (the reference reads them; no position)"
    return None


def explain_placed(row, raw):
    """A line the reference rejects and korvane places: the program's own
    forms that the reference does not know; None for anything else."""
    info = information_of(raw)
    code = text(row["resultcode"])
    if len(info) >= 10 and info[:1] not in b"!=/@;)`'" and info[9:10] in (b"*", b"+", b"-", b"@"):
        return "the program's older object form without data type"
    if b"[" in info and info[:1] not in b"!=/@;)[":
        return "the program's locator in free text"
    if code == "loc_amb_inv":
        return "different ambiguity in latitude and longitude (the program takes the larger)"
    if code == "loc_inv" and len(info) > 36 and info[:1] == b";" and info[36:37] == b" ":
        return "a space as symbol code (the program keeps it)"
    tables = {b"!": 9, b"=": 9, b"@": 16, b"/": 16, b";": 26}
    at = tables.get(info[:1])
    if code == "sym_inv_table" and at is not None and len(info) > at and info[at:at + 1].islower():
        return "a lower-case letter as symbol table (the program reads any letter as an overlay)"
    return None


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

    sources = set()
    corpus_lines = 0
    with open(args.corpus, "rb") as f:
        for raw in f:
            corpus_lines += 1
            head = raw.split(b">", 1)[0]
            if head and b":" not in head:
                sources.add(head)
    if count != corpus_lines:
        print(f"korvane-refcheck: korvane-decode printed {count} lines for {corpus_lines} corpus lines")
        return 2

    tally = Tally(args.examples)
    compared_rows = 0
    rejected_rows = 0
    placed_rejected = 0
    placed_rows = []
    rows_by_line = {}
    for row in rows:
        number = int(row["line_no"])
        obj = outcomes.get(number)
        rows_by_line[number] = row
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
                placed_rows.append((number, row))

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

    # Every disagreement by its class: a kept program rule or a fault of the
    # reference, or unexplained.
    by_class = collections.defaultdict(collections.Counter)
    unexplained = collections.defaultdict(list)
    for kind, line in tally.all:
        field = kind.split(":", 1)[0]
        if field == "placed":
            continue
        why = explain_disagreement(rows_by_line[line], corpus.get(line, b""), sources)
        by_class[why or "unexplained"][field] += 1
        if why is None:
            unexplained[kind].append(line)
    print("\ndisagreements by class (rows per field):")
    for why, fields in sorted(by_class.items(), key=lambda kv: -sum(kv[1].values())):
        counts = ", ".join(f"{f} {n}" for f, n in sorted(fields.items()))
        print(f"  {why}: {counts}")
    unexplained_placed = []
    placed_classes = collections.Counter()
    for line, row in placed_rows:
        why = explain_placed(row, corpus.get(line, b""))
        placed_classes[why or "unexplained"] += 1
        if why is None:
            unexplained_placed.append(line)
    print("\nrejected by the reference, placed by korvane, by class:")
    for why, n in placed_classes.most_common():
        print(f"  {n:6d}  {why}")
    for line in unexplained_placed[:args.examples * 5]:
        print(f"          line {line}: {corpus.get(line, b'').decode('latin-1')[:120]}")

    if args.json_out:
        with open(args.json_out, "w") as f:
            json.dump({"fields": {f: {"compared": tally.compared[f], "agreed": tally.agreed[f]} for f in FIELDS},
                       "kinds": dict(tally.kinds), "placed_rejected": placed_rejected}, f, indent=1)

    if args.list_out:
        with open(args.list_out, "wb") as f:
            for kind, line in tally.all:
                f.write(kind.encode("latin-1") + b"\t" + str(line).encode() + b"\t" + corpus.get(line, b"") + b"\n")

    failed = False
    if below:
        print(f"\nbelow {args.minimum}%: {', '.join(below)}")
        failed = True
    if args.minimum > 0 and unexplained_placed:
        print(f"\n{len(unexplained_placed)} rejected lines placed a station outside the known program forms")
        failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
