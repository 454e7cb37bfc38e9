#!/usr/bin/python3
"""Checks that a player tells the tone colours of xml/buttons.xml apart, and
writes the table that shows it (docs/levels/colours.md).

Colour is the player's cue to a tone's speed, so the tone table keeps to these
rules (distances in CAM02-UCS, as colorspacious computes them at its standard
viewing conditions; colour blindness simulated at severity 100, out-of-gamut
results clipped to the screen's colours):

- a ramp that does not wrap: taken from the slowest tone to the fastest, the
  hues turn one way only, by at most 300 degrees in all, and the slowest and the
  fastest lie at least 40 apart;
- every two tone types at least 10 apart;
- every two tones of different types in one level of xml/levels.xml at least
  20 apart, and at least 10 apart under protanopia, deuteranopia and tritanopia;
- every tone as far from the dots' white as two tones of one level must be from
  each other (20, and 10 under each colour blindness), so that a ring is seen on
  the dot it lies on.

The table lists every tone, every pair of types (marking the pairs that may not
share a level) and, per level, the closest two tones of different types.

Usage: check_colours.py DATA_DIR             print the table; fail when a rule breaks
       check_colours.py DATA_DIR --write FILE  also write the table to FILE
       check_colours.py DATA_DIR --check FILE  also fail when FILE is not the table
"""
import itertools
import math
import os
import re
import sys
import xml.etree.ElementTree as ET

try:
    import numpy as np
    from colorspacious import cspace_convert
except ImportError:
    sys.exit("check_colours: needs Debian's python3-colorspacious (scripts/setup installs it)")

TYPES = 13
MAX_TURN = 300.0        # degrees of hue from the slowest tone to the fastest
ENDS_APART = 40.0       # slowest and fastest
TYPES_APART = 10.0      # any two types
LEVEL_APART = 20.0      # two types in one level, normal sight
CVD_APART = 10.0        # two types in one level, each colour blindness
SIGHTS = [("normal", None), ("protanopia", "protanomaly"),
          ("deuteranopia", "deuteranomaly"), ("tritanopia", "tritanomaly")]
RANGES = [(0, 5, "title and tutorials"), (6, 15, ""), (16, 30, ""), (31, 45, ""), (46, 60, ""),
          (61, 80, ""), (81, 100, ""), (101, 105, "special screens")]


def tone_table(data):
    """[(speed, (r, g, b))] of tone types 1 to 13 (element 0 holds the dot's place)."""
    root = ET.fromstring("<table>" + read(data, "buttons.xml") + "</table>")
    entries = [(float(e.get("speed", 0)), tuple(int(e.get(c, 0)) for c in ("red", "green", "blue")))
               for e in root.findall("button")]
    if len(entries) != TYPES + 1:
        sys.exit(f"check_colours: xml/buttons.xml holds {len(entries)} entries, not {TYPES + 1}")
    return entries[1:]


def level_types(data):
    """The sorted tone types of each level, in level order."""
    root = ET.fromstring("<levels>" + read(data, "levels.xml") + "</levels>")
    return [sorted({int(b.get("type", 0)) for b in level.findall("button")} - {0})
            for level in root.findall("level")]


def read(data, name):
    with open(os.path.join(data, "xml", name), encoding="utf-8") as f:
        return re.sub(r"<\?xml[^>]*\?>", "", f.read())


def seen(rgb, cvd):
    """CAM02-UCS coordinates (J', a', b') of sRGB bytes as one sight sees them."""
    srgb = np.asarray(rgb, dtype=float) / 255.0
    if cvd:
        srgb = np.clip(cspace_convert(srgb, {"name": "sRGB1+CVD", "cvd_type": cvd, "severity": 100},
                                      "sRGB1"), 0.0, 1.0)
    return cspace_convert(srgb, "sRGB1", "CAM02-UCS")


def hue(ucs):
    return math.degrees(math.atan2(ucs[2], ucs[1])) % 360.0


def hex_colour(rgb):
    return "#%02x%02x%02x" % rgb


def fmt(x):
    return f"{x:.1f}"


def check(data):
    """(table text, list of broken rules)."""
    tones = tone_table(data)
    levels = level_types(data)
    colours = [c for _, c in tones]
    points = {name: seen(colours, cvd) for name, cvd in SIGHTS}
    white = {name: seen([(255, 255, 255)], cvd)[0] for name, cvd in SIGHTS}
    pairs = list(itertools.combinations(range(1, TYPES + 1), 2))
    apart = {(s, t): [float(np.linalg.norm(points[name][s - 1] - points[name][t - 1]))
                      for name, _ in SIGHTS] for s, t in pairs}
    from_white = [[float(np.linalg.norm(points[name][t] - white[name])) for name, _ in SIGHTS]
                  for t in range(TYPES)]
    faults = []

    # The ramp, from the slowest tone to the fastest.
    by_speed = sorted(range(TYPES), key=lambda t: tones[t][0])
    hues = [hue(points["normal"][t]) for t in by_speed]
    turns = [(b - a + 180.0) % 360.0 - 180.0 for a, b in zip(hues, hues[1:])]
    turn = sum(turns)
    one_way = all(x > 0 for x in turns) or all(x < 0 for x in turns)
    if not one_way:
        faults.append("the hues do not turn one way from the slowest tone to the fastest")
    if abs(turn) > MAX_TURN:
        faults.append(f"the hues turn {abs(turn):.0f} degrees from the slowest tone to the fastest "
                      f"(at most {MAX_TURN:.0f})")
    slowest, fastest = by_speed[0] + 1, by_speed[-1] + 1
    ends = apart[(min(slowest, fastest), max(slowest, fastest))][0]
    if ends < ENDS_APART:
        faults.append(f"the slowest and the fastest tone are {fmt(ends)} apart (at least {ENDS_APART:.0f})")

    for (s, t), d in apart.items():
        if d[0] < TYPES_APART:
            faults.append(f"tone types {s} and {t} are {fmt(d[0])} apart (at least {TYPES_APART:.0f})")

    def too_close(d):
        return d[0] < LEVEL_APART or min(d[1:]) < CVD_APART

    for t in range(TYPES):
        if too_close(from_white[t]):
            faults.append(f"tone type {t + 1} is too close to the dots' white "
                          f"({', '.join(fmt(x) for x in from_white[t])})")

    per_level = []
    for n, types in enumerate(levels):
        level_pairs = list(itertools.combinations(types, 2))
        if not level_pairs:
            continue
        least = [min(apart[p][k] for p in level_pairs) for k in range(len(SIGHTS))]
        per_level.append((n, types, least))
        for p in level_pairs:
            if too_close(apart[p]):
                faults.append(f"level {n} holds tone types {p[0]} and {p[1]}, which are too close "
                              f"({', '.join(fmt(x) for x in apart[p])})")

    lines = ["# Tone colours", "",
             "How far apart the tone colours of `data/xml/buttons.xml` lie, as `tools/check_colours.py` "
             "measured them (it fails the tests when a rule breaks or this page is out of date; "
             "`tools/check_colours.py data --write docs/levels/colours.md` makes it again). Distances are "
             "in CAM02-UCS; protanopia, deuteranopia and tritanopia are simulated at full severity. "
             "The colours are made by `tools/make_tone_table.py`.", "",
             "| rule | needed | least |", "|---|---|---|"]
    level_least = [min(x[2][k] for x in per_level) if per_level else math.inf for k in range(len(SIGHTS))]
    lines += [
        f"| hues turn one way from slowest to fastest, at most {MAX_TURN:.0f} degrees | yes | "
        f"{'yes' if one_way else 'no'}, {abs(turn):.0f} degrees |",
        f"| slowest (type {slowest}) and fastest (type {fastest}) apart | {ENDS_APART:.0f} | {fmt(ends)} |",
        f"| any two types apart | {TYPES_APART:.0f} | {fmt(min(d[0] for d in apart.values()))} |",
        f"| two types in one level, normal sight | {LEVEL_APART:.0f} | {fmt(level_least[0])} |"]
    for k in range(1, len(SIGHTS)):
        lines.append(f"| two types in one level, {SIGHTS[k][0]} | {CVD_APART:.0f} | {fmt(level_least[k])} |")
    lines.append(f"| every tone from the dots' white, normal sight | {LEVEL_APART:.0f} | "
                 f"{fmt(min(w[0] for w in from_white))} |")
    lines.append(f"| every tone from the dots' white, any colour blindness | {CVD_APART:.0f} | "
                 f"{fmt(min(min(w[1:]) for w in from_white))} |")
    lines += [
              "", "## The tones", "",
              "| type | speed | colour | red, green, blue | J' | a' | b' | hue | from white |",
              "|---|---|---|---|---|---|---|---|---|"]
    for t in range(TYPES):
        j, a, b = points["normal"][t]
        lines.append(f"| {t + 1} | {tones[t][0]:.2f} | {hex_colour(colours[t])} | "
                     f"{', '.join(map(str, colours[t]))} | {fmt(j)} | {fmt(a)} | {fmt(b)} | "
                     f"{hue(points['normal'][t]):.0f} | {fmt(from_white[t][0])} |")

    close = [p for p in pairs if too_close(apart[p])]
    lines += ["", "## Pairs of types", "",
              f"Types closer than {LEVEL_APART:.0f} in normal sight or than {CVD_APART:.0f} in any "
              "colour blindness may not share a level: "
              + (", ".join(f"{s} and {t}" for s, t in close) if close else "none") + ".", "",
              "| types | normal | protanopia | deuteranopia | tritanopia | may share a level |",
              "|---|---|---|---|---|---|"]
    for p in pairs:
        lines.append(f"| {p[0]}, {p[1]} | " + " | ".join(fmt(x) for x in apart[p])
                     + f" | {'no' if too_close(apart[p]) else 'yes'} |")

    lines += ["", "## Levels", "",
              "The closest two tones of different types in each level range and in each level that "
              "holds more than one type.", "",
              "| levels | normal | protanopia | deuteranopia | tritanopia |", "|---|---|---|---|---|"]
    for first, last, name in RANGES:
        inside = [x for x in per_level if first <= x[0] <= last]
        label = f"{first}–{last}" + (f" ({name})" if name else "")
        if inside:
            lines.append(f"| {label} | " + " | ".join(fmt(min(x[2][k] for x in inside))
                                                   for k in range(len(SIGHTS))) + " |")
        else:
            lines.append(f"| {label} | one type at most | | | |")
    lines += ["", "| level | types | normal | protanopia | deuteranopia | tritanopia |",
              "|---|---|---|---|---|---|"]
    for n, types, least in per_level:
        lines.append(f"| {n} | {', '.join(map(str, types))} | " + " | ".join(fmt(x) for x in least) + " |")
    return "\n".join(lines) + "\n", faults


def main():
    args = sys.argv[1:]
    if len(args) not in (1, 3) or (len(args) == 3 and args[1] not in ("--write", "--check")):
        sys.exit(__doc__)
    table, faults = check(args[0])
    sys.stdout.write(table)
    if len(args) == 3 and args[1] == "--write":
        with open(args[2], "w", encoding="utf-8") as f:
            f.write(table)
    if len(args) == 3 and args[1] == "--check":
        try:
            with open(args[2], encoding="utf-8") as f:
                committed = f.read()
        except OSError:
            committed = None
        if committed != table:
            faults.append(f"{args[2]} is out of date: run tools/check_colours.py DATA_DIR --write {args[2]}")
    for fault in faults:
        print("check_colours: " + fault, file=sys.stderr)
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
