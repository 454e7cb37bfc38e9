#!/usr/bin/python3
"""Designs the title, the tutorials and the 95 play levels of data/xml/levels.xml.

Each play level is drawn from a family of designs (still dots, moving dots on circles, ellipses,
lines and figure-eights, mirrored pairs of dots with the tones on their mirror line, two dots
turning about a tone, a still dot and a moving one passing its mirror image, rings of dots about a
tone) with its numbers picked at random from a fixed seed, and kept only when the level checker
(tools/levelcheck) finds no fault, its narrowest tap window lies on the curve (about 28 frames in
the first play levels falling to about 20 in the last: the later levels ask for more thinking, not
finer timing, with a breather at every level ending in 4), and the checker's players stay within
bounds: the masher (random taps) wins at most 50 % of its tries on levels 6 to 15, 20 % on 16 to 30
and 5 % from 31 on, the skilled player (the best schedule with a 4-frame error) at least 85 % on 6
to 30 and 60 % from 31 on, and tapping every tone together never wins (nor, from 16, tapping them
again as soon as they re-arm); each of those bounds is kept with MARGIN points to spare. Difficulty
comes from what must be worked out: the medians of tones, dots, moving dots and tap moments never fall
from one range of the tables to the next, nor do the means of tones and tap moments over the play
levels outside the breathers (the checker fails if they do), so late levels named in MANY_TONES ask
for four tones or more. Every breather (BREATHERS) shows a different idea slowly and
with room, before the play levels that build on it. No two tones of a design share a type, and no
design looks like a level within LOOK_APART of it (family, tones, dots, paths, the way its line lies
and where its tones stand).
Levels 6 to 60 teach (TEACHING): a slow moving dot by level 8, and every family met on a level of
its own, wider than its neighbours, before it comes with pressure. From level 61 on the families
take turns by plan (late_plan), no one of them more than about a third of the levels. No family
comes three times in a row, nor twice in a row in the last twenty levels. Two still dots' mirror
line lies level, upright or on a slant, never the same way in two such levels close together
(mirror_plan). Each level's comment names its family. The special screens 101 to 105 are kept as
they stand.

Usage: design_levels.py CHECKER DATA_DIR [FIRST | --only LEVELS]   (writes DATA_DIR/xml/levels.xml)
FIRST: keep the play levels before it as they stand and design the rest.
LEVELS: design only these (levels and ranges, such as 8,11-12,99), each no narrower on any class than
the narrowest window of its range as the set stands, and keep the rest.
"""
import math
import os
import random
import re
import shutil
import signal
import subprocess
import sys
import tempfile

W, H = 480, 320          # the design screen
TONE_R, DOT_R = 22, 12   # radii of the tone and the dot at the design size
SQUARE = 50              # half the side of a tone's tap square
DEVICES = ["phone-retina", "phone", "tablet", "tablet-retina"]


class Dot:
    def __init__(self, x, y, ax=0.0, ay=0.0, wx=0.0, wy=0.0, mx=0, my=0):
        # home, amplitude either side in design points, phase step per frame on the phones, functions
        self.x, self.y, self.ax, self.ay, self.wx, self.wy, self.mx, self.my = x, y, ax, ay, wx, wy, mx, my

    def box(self):
        ax = abs(self.ax) if self.mx in (0, 1) and self.wx else 0.0
        ay = abs(self.ay) if self.my in (0, 1) and self.wy else 0.0
        if self.mx in (0, 1) and not self.wx:
            ax = abs(self.ax)  # a still phase still offsets the dot once
        if self.my in (0, 1) and not self.wy:
            ay = abs(self.ay)
        return (self.x - ax, self.y - ay, self.x + ax, self.y + ay)

    def xml(self):
        a = f'type="0" x="{self.x / W:.5f}" y="{self.y / H:.5f}"'
        if self.ax or self.ay or self.wx or self.wy:
            a += (f' xShaper="{2.5 * self.ax:.3f}" yShaper="{2.5 * self.ay:.3f}"'
                  f' shaperIncX="{self.wx / 2:.5f}" shaperIncY="{self.wy / 2:.5f}"'
                  f' xMath="{self.mx}" yMath="{self.my}"')
        else:
            a += ' xMath="2" yMath="2"'
        return f"    <button {a} />"


class Tone:
    def __init__(self, x, y, kind):
        self.x, self.y, self.kind = x, y, kind

    def xml(self):
        return f'    <button type="{self.kind}" x="{self.x / W:.5f}" y="{self.y / H:.5f}" />'


def still(x, y):
    return Dot(x, y)


# ---- what every design must keep clear of -------------------------------------------------------

def tone_fits(t, tones):
    if not (40 <= t.x <= W - 40 and 45 <= t.y <= H - 40):
        return False
    if t.x > W - 80 and t.y < 80:    # the tap square would reach the menu corner
        return False
    if t.x < 90 and t.y < 70:        # the level number
        return False
    for o in tones:
        if abs(o.x - t.x) <= 2 * SQUARE + 4 and abs(o.y - t.y) <= 2 * SQUARE + 4:
            return False
    return True


def dot_fits(d, tones):
    x0, y0, x1, y1 = d.box()
    if x0 < 25 or y0 < 30 or x1 > W - 25 or y1 > H - 25:
        return False
    if x0 < 70 and y0 < 55:          # the level number
        return False
    if x1 > W - 60 and y0 < 50:      # the menu icon
        return False
    for t in tones:
        cx, cy = min(max(t.x, x0), x1), min(max(t.y, y0), y1)
        if math.hypot(cx - t.x, cy - t.y) < TONE_R + DOT_R + 10:
            return False
    return True


def place_tones(rnd, k, kinds, dots, tries=400):
    tones = []
    for kind in kinds[:k]:
        for _ in range(tries):
            t = Tone(rnd.uniform(45, W - 45), rnd.uniform(50, H - 45), kind)
            if tone_fits(t, tones) and all(dot_fits(d, tones + [t]) for d in dots):
                tones.append(t)
                break
        else:
            return None
    return tones


def place_around(rnd, k, kinds, dot, tries=200):
    """Tones spread evenly about a dot's home, so that wherever it heads it runs at one of them."""
    for _ in range(tries):
        turn = rnd.uniform(0, 2 * math.pi)
        tones = []
        for i, kind in enumerate(kinds[:k]):
            angle = turn + 2 * math.pi * i / k + rnd.uniform(-0.2, 0.2)
            r = rnd.uniform(95, 160)
            t = Tone(dot.x + r * math.cos(angle), dot.y + r * math.sin(angle), kind)
            if not tone_fits(t, tones):
                break
            tones.append(t)
        if len(tones) == k and dot_fits(dot, tones):
            return tones
    return None


def kinds(rnd, k, low, high):
    return [rnd.randint(low, high) for _ in range(k)]


# ---- the families ---------------------------------------------------------------------------------
#
# Every design belongs to a family; the level's comment in the file names it, so that the levels
# can be made to take turns (see TEACHING and late_plan).

STILL, MOVING, EIGHT, MIRROR, STILL_PAIR, TURNING, PASSING, RING = (
    "still dot", "moving dot", "figure-eight", "mirrored pair", "still pair", "turning pair",
    "passing pair", "ring of dots")

SHAPES = ("circle", "ellipse", "line", "diagonal", "arc")
RESTLESS = ("circle", "ellipse")  # never at rest on their path: no easy moment to wait for


def f_still(rnd, k, low=1, high=13):
    d = still(rnd.uniform(60, W - 60), rnd.uniform(60, H - 50))
    tones = place_tones(rnd, k, kinds(rnd, k, low, high), [d])
    return ([d], tones, f"{k} tones, a still dot")


def orbit(rnd, x, y, speed, shapes=SHAPES):
    """A moving dot about (x, y): a circle, an ellipse, a line, an arc or a figure-eight. The vertical
    phase starts a quarter turn ahead, so a sine twice as fast as the horizontal one swings the dot
    along an arc, and a cosine draws the eight."""
    shape = rnd.choice(shapes)
    w = rnd.uniform(0.6, 1.4) * speed
    a = rnd.uniform(25, 60)
    if shape == "circle":
        return Dot(x, y, a, a, w, w, 0, 0), "a circle"
    if shape == "ellipse":
        return Dot(x, y, a, a * rnd.uniform(0.3, 0.7), w, w, 0, 0), "an ellipse"
    if shape == "line":
        if rnd.random() < 0.5:
            return Dot(x, y, a * 1.3, 0, w, 0, 0, 2), "a line across"
        return Dot(x, y, 0, a, 0, w, 2, 0), "a line up and down"
    if shape == "diagonal":
        return Dot(x, y, a, a, w, w, 0, 1), "a slanted line"
    if shape == "arc":
        return Dot(x, y, a, a * 0.6, w, 2 * w, 0, 0), "a swinging arc"
    return Dot(x, y, a, a * 0.6, w, 2 * w, 0, 1), "a figure-eight"


def f_moving(rnd, k, speed, low=1, high=13, shapes=SHAPES):
    d, shape = orbit(rnd, rnd.uniform(90, W - 90), rnd.uniform(90, H - 80), speed, shapes)
    tones = place_tones(rnd, k, kinds(rnd, k, low, high), [d])
    return ([d], tones, f"{k} tones, a dot on {shape}")


def f_surrounded(rnd, k, speed, low=1, high=13, shapes=RESTLESS):
    """A moving dot in the middle of a ring of tones: it runs at some of them at every moment."""
    d, shape = orbit(rnd, rnd.uniform(170, W - 170), rnd.uniform(140, H - 135), speed, shapes)
    tones = place_around(rnd, k, kinds(rnd, k, low, high), d)
    return ([d], tones, f"{k} tones about a dot on {shape}")


def f_mirror(rnd, k, speed, low=1, high=13, shapes=SHAPES, across=None):
    """Two dots mirrored about the middle; tones on the mirror line are always as far from both.
    `across`: the dots above and below the middle row (True) or either side of the middle column
    (False); by chance when not given."""
    if across is None:
        across = rnd.random() < 0.5 or k > 3
    if speed:
        d, shape = orbit(rnd, 0, 0, speed, shapes)
    else:
        d, shape = still(0, 0), "still"
    if across:  # mirrored top and bottom, tones along the middle row
        x, y = rnd.uniform(90, W - 90), rnd.uniform(75, 105)
        a = Dot(x, y, d.ax, d.ay, d.wx, d.wy, d.mx, d.my)
        b = Dot(x, H - y, d.ax, -d.ay, d.wx, d.wy, d.mx, d.my)
        xs = sorted(rnd.sample(range(0, 4), k)) if k < 4 else list(range(4))
        tones = [Tone(60 + 120 * i + rnd.uniform(-8, 8), H / 2, kd) for i, kd in zip(xs, kinds(rnd, k, low, high))]
    else:  # mirrored left and right, tones down the middle column
        x, y = rnd.uniform(70, 150), rnd.uniform(80, H - 80)
        a = Dot(x, y, d.ax, d.ay, d.wx, d.wy, d.mx, d.my)
        b = Dot(W - x, y, -d.ax, d.ay, d.wx, d.wy, d.mx, d.my)
        ys = sorted(rnd.sample(range(0, 3), k))
        tones = [Tone(W / 2, 55 + 105 * i, kd) for i, kd in zip(ys, kinds(rnd, k, low, high))]
    ok = all(tone_fits(t, tones[:i]) for i, t in enumerate(tones)) and dot_fits(a, tones) and dot_fits(b, tones)
    what = "still" if shape == "still" else f"moving on {shape}"
    return ([a, b], tones if ok else None, f"{k} tones on the mirror line of two dots {what}")


# The mirror line of a still pair lies one of four ways: its comment and the level tests tell them by
# the line through the two dots, which crosses the mirror line at right angles.
MIRROR_LINES = {  # way: (least and most angle of the mirror line in degrees, y down), words
    "level": ((0, 0), "a level mirror line"),
    "upright": ((90, 90), "an upright mirror line"),
    "slanting down": ((25, 60), "a mirror line slanting down"),
    "slanting up": ((120, 155), "a mirror line slanting up"),
}
MIRROR_APART = 5  # two still pairs this close in the level order lie different ways
TONES_ON_LINE = ("either side", "to one side", "between")  # where the tones stand about the dots


def mirror_way(dots):
    """The way the mirror line of two dots lies (a key of MIRROR_LINES): within 5 degrees of level
    or upright, else slanting down or up."""
    (a, b) = dots[:2]
    angle = (math.degrees(math.atan2(b.y - a.y, b.x - a.x)) + 90) % 180
    if angle <= 5 or angle >= 175:
        return "level"
    if abs(angle - 90) <= 5:
        return "upright"
    return "slanting down" if angle < 90 else "slanting up"


def f_still_pair(rnd, k, low, high, way, layout, tries=60):
    """Two still dots and k tones on their mirror line, which lies the given way: the dots near or
    far apart, anywhere on the screen, and the tones (`layout`) either side of them, all to one
    side, or one of them right between the two."""
    (least, most), line = MIRROR_LINES[way]
    for _ in range(tries):
        angle = math.radians(rnd.uniform(least, most))
        ux, uy = math.cos(angle), math.sin(angle)
        cx, cy = rnd.uniform(110, W - 110), rnd.uniform(85, H - 85)
        half = rnd.uniform(45, 150)
        a, b = still(cx + half * uy, cy - half * ux), still(cx - half * uy, cy + half * ux)
        side = rnd.choice((-1, 1))
        if layout == "between":
            offsets = [0.0] + [side * (-1) ** i * rnd.uniform(110, 250) for i in range(k - 1)]
        elif layout == "either side":
            offsets = [side * (-1) ** i * rnd.uniform(60, 250) for i in range(k)]
        else:
            start = rnd.uniform(55, 120)
            offsets = [side * (start + i * rnd.uniform(120, 160)) for i in range(k)]
        tones = [Tone(cx + s * ux, cy + s * uy, kd) for s, kd in zip(offsets, kinds(rnd, k, low, high))]
        fit = all(tone_fits(t, tones[:i]) for i, t in enumerate(tones))
        if fit and dot_fits(a, tones) and dot_fits(b, tones):
            apart = " close together" if half < 80 else " far apart" if half > 115 else ""
            where = {"either side": "the tones either side of them", "to one side": "the tones to one side",
                     "between": "a tone between them"}[layout]
            return ([a, b], tones, f"{k} tones on {line} of two still dots{apart}, {where}")
    return ([], None, "")


def f_passing(rnd, k, speed, low=1, high=13):
    """A still dot and a moving one whose path runs through the still dot's mirror image across the
    line of the tones: the tones see the two level only while the moving dot passes that point."""
    w = rnd.uniform(0.7, 1.3) * speed
    a = rnd.uniform(35, 60)
    if k <= 3 and rnd.random() < 0.5:  # tones down a column, the dots either side of it
        cx, y = rnd.uniform(190, W - 190), rnd.uniform(70, H - 70)
        off = rnd.uniform(75, 150) * rnd.choice((-1, 1))
        fixed = still(cx - off, y)
        if rnd.random() < 0.5:
            moving = Dot(cx + off, y, a * 1.3, 0, w, 0, 0, 2)  # across, through the image
        else:
            moving = Dot(cx + off, y, a, a, w, w, 0, 1)  # slanted, through the image
        ys = sorted(rnd.sample(range(0, 3), k))
        tones = [Tone(cx, 55 + 105 * i, kd) for i, kd in zip(ys, kinds(rnd, k, low, high))]
    else:  # tones along a row, the dots above and below it
        cy, x = rnd.uniform(140, H - 140), rnd.uniform(80, W - 80)
        off = rnd.uniform(80, 110) * rnd.choice((-1, 1))
        fixed = still(x, cy - off)
        if rnd.random() < 0.5:
            moving = Dot(x, cy + off, min(a, 45), min(a, 45), w, w, 0, 1)  # slanted, kept clear of the row
        else:
            moving = Dot(x, cy + off, a * 1.3, 0, w, 0, 0, 2)  # across, through the image
        xs = sorted(rnd.sample(range(0, 4), k))
        tones = [Tone(60 + 120 * i + rnd.uniform(-8, 8), cy, kd) for i, kd in zip(xs, kinds(rnd, k, low, high))]
    ok = (all(tone_fits(t, tones[:i]) for i, t in enumerate(tones)) and dot_fits(fixed, tones)
          and dot_fits(moving, tones) and apart(fixed, moving))
    how = "across" if moving.my == 2 else "on a slant"
    return ([fixed, moving], tones if ok else None, f"{k} tones in a line between a still dot and one passing {how}")


def apart(a, b):
    """Whether the boxes of two dots' paths stay clear of each other."""
    ax0, ay0, ax1, ay1 = a.box()
    bx0, by0, bx1, by1 = b.box()
    gap = 2 * DOT_R + 8
    return ax1 + gap < bx0 or bx1 + gap < ax0 or ay1 + gap < by0 or by1 + gap < ay0


def f_rotor(rnd, extra, speed, low=1, high=13, flat=False):
    """Two dots turning about a tone; tones on a line through it see them level only twice a turn.
    `flat`: the two turn on an ellipse, still always as far from the middle tone as each other, but
    nearer it and further by turns."""
    cx, cy = rnd.uniform(150, W - 150), rnd.uniform(110, H - 110)
    r = rnd.uniform(60, 80) if flat else rnd.uniform(45, 70)
    w = rnd.uniform(0.6, 1.3) * speed
    q = rnd.uniform(max(0.6, 48 / r), 0.85) if flat else 1.0
    a = Dot(cx, cy, r, r * q, w, w, 0, 0)
    b = Dot(cx, cy, -r, -r * q, w, w, 0, 0)
    tones = [Tone(cx, cy, rnd.randint(low, high))]
    angle = rnd.uniform(0, math.pi)
    for i in range(extra):
        for _ in range(200):
            dist = rnd.uniform(115, 230) * (1 if i == 0 else -1)
            t = Tone(cx + dist * math.cos(angle), cy + dist * math.sin(angle), rnd.randint(low, high))
            if tone_fits(t, tones):
                tones.append(t)
                break
        else:
            return ([a, b], None, "")
    ok = dot_fits(a, tones[1:]) and dot_fits(b, tones[1:])
    how = "on an ellipse " if flat else ""
    return ([a, b], tones if ok else None, f"{1 + extra} tones, two dots turning {how}about the first")


def f_ring(rnd, n):
    """A breather: dots on one circle about a tone, all as far from it at every moment."""
    cx, cy = rnd.uniform(140, W - 140), rnd.uniform(120, H - 110)
    r = rnd.uniform(50, 85)
    w = rnd.uniform(0.01, 0.03)
    turns = [(r, r, 0, 0), (-r, -r, 0, 0), (r, r, 1, 1), (-r, -r, 1, 1)]
    dots = [Dot(cx, cy, ax, ay, w, w, mx, my) for ax, ay, mx, my in turns[:n]]
    tones = [Tone(cx, cy, rnd.randint(3, 11))]
    ok = all(dot_fits(d, []) for d in dots)
    return (dots, tones if ok else None, f"a tone in a ring of {n} turning dots")


# ---- the teaching curve of levels 6 to 60 ------------------------------------------------------
#
# The first play levels teach: two still dots' levels, then a slow moving dot, and every family of
# the late levels is met by level 60, each first on a level of its own that is easier than the
# levels either side of it (a wider window), so that the new idea comes alone before it comes with
# pressure. A breather stands at every level that ends in 4 (level 14: two tones and a still dot, with
# room; a ring of dots about one tone was won by any tap).

TEACHING = [  # the family of each level from 6 on
    STILL, STILL, MOVING, STILL, STILL,                               # 6 to 10
    STILL_PAIR, MOVING, STILL_PAIR, STILL, STILL_PAIR,                # 11 to 15
    STILL_PAIR, MOVING, STILL, STILL_PAIR, MOVING,                    # 16 to 20
    STILL, STILL_PAIR, STILL, STILL_PAIR, STILL_PAIR,                 # 21 to 25
    TURNING, STILL, MOVING, STILL_PAIR, TURNING,                      # 26 to 30
    STILL, MOVING, STILL_PAIR, STILL_PAIR, STILL,                     # 31 to 35
    MOVING, MIRROR, TURNING, PASSING, MOVING,                         # 36 to 40
    MIRROR, TURNING, STILL, STILL_PAIR, MIRROR,                       # 41 to 45
    TURNING, EIGHT, MOVING, MIRROR, TURNING,                          # 46 to 50
    MOVING, PASSING, MIRROR, STILL_PAIR, MOVING,                      # 51 to 55
    EIGHT, MIRROR, TURNING, MOVING, PASSING,                          # 56 to 60
]
TEACHING_PLAN = {6 + i: name for i, name in enumerate(TEACHING)}

TAUGHT_FROM = 7  # the first level whose family is new must be wider than its neighbours from here


def early_design(family, level, rnd, first=False, line=None):
    """A design of the given family for a level from 6 to 60, harder the later the level: more
    tones, faster dots. A family's first level is gentler: its dot moves at a little over half the
    pace, on a plain path."""
    h = (level - 6) / 54.0
    pace = 0.6 if first else 1.0
    few = 2 if level <= 15 else 3 if level <= 40 else 4  # tones of the moving families
    if level in BREATHERS:
        return breather_design(level, rnd, line)
    if family == RING:
        return lambda: f_ring(rnd, 3)
    if family == STILL:
        k = 2 if level <= 15 else 3 if level <= 30 else 4
        low, high = (2, 9) if level <= 10 else (3, 11) if level <= 15 else (2, 12) if level <= 22 else (1, 13)
        return lambda: f_still(rnd, k, low, high)
    if family == STILL_PAIR:
        low, high = (3, 11) if level <= 15 else (1, 13)
        k = 2 if level <= 15 else 3
        way, layout = line or (rnd.choice(list(MIRROR_LINES)), rnd.choice(TONES_ON_LINE))
        return lambda: f_still_pair(rnd, k, low, high, way, layout)
    if family == MOVING:
        k = 2 if level <= 15 else 3 if level <= 35 else rnd.choice((3, 4))
        low, high = (2, 10) if level <= 15 else (1, 13)
        shapes = ("circle", "ellipse", "line") if first else SHAPES
        return lambda: f_moving(rnd, k, pace * (0.015 + 0.02 * h), low, high, shapes)
    if family == MIRROR:
        shapes = ("circle", "ellipse", "line") if first else SHAPES
        return lambda: f_mirror(rnd, few, pace * (0.02 + 0.012 * h), 1, 13, shapes)
    if family == TURNING:
        return lambda: f_rotor(rnd, few - 1, pace * (0.02 + 0.012 * h))
    if family == PASSING:
        return lambda: f_passing(rnd, min(few, 3), pace * (0.02 + 0.02 * h), 3, 13)
    if family == EIGHT:
        return lambda: f_surrounded(rnd, few + 1, pace * (0.02 + 0.015 * h), 3, 13, ("eight",))
    raise ValueError(family)


def late_design(family, level, rnd, line=None):
    """A design of the given family for a level from 61 on, harder the later the level: faster
    dots, more and faster tones, and paths that never rest. In the last levels a dot on a circle is
    ringed by five tones."""
    h = 0.5 * (level - 61) / 39.0
    low = 3 + round(4 * h)  # the slowest tone allowed: fast rings pass a dot quickly
    many = level in MANY_TONES
    if level in BREATHERS:
        return breather_design(level, rnd, line)
    if many and family == MOVING:
        return lambda: f_surrounded(rnd, rnd.choice((4, 5)), 0.045 + 0.02 * h, low + 1, 13, RESTLESS)
    if many and family == MIRROR:
        return lambda: f_mirror(rnd, 4, 0.04 + 0.02 * h, low + 1, 13, ("line", "arc", "eight"))
    if many and family == TURNING:
        return lambda: f_rotor(rnd, 3, 0.03 + 0.015 * h, flat=rnd.random() < 0.5)
    if many and family == PASSING:
        return lambda: f_passing(rnd, 4, 0.035 + 0.03 * h, low - 1, 13)
    if family == MOVING and level >= 97:
        return lambda: f_surrounded(rnd, 5, 0.04, 6, 13, ("circle",))
    if family == MOVING:
        return lambda: f_surrounded(rnd, rnd.choice((4, 5)), 0.05 + 0.03 * h, low + 1, 13, RESTLESS)
    if family == EIGHT:
        return lambda: f_surrounded(rnd, rnd.choice((4, 5)), 0.035 + 0.025 * h, low + 1, 13, ("eight",))
    if family == MIRROR:
        return lambda: f_mirror(rnd, rnd.choice((3, 4)), 0.04 + 0.02 * h, low + 1, 13, ("line", "arc", "eight"))
    if family == TURNING:
        return lambda: f_rotor(rnd, 2, 0.03 + 0.015 * h, flat=rnd.random() < 0.5)
    if family == PASSING:
        return lambda: f_passing(rnd, rnd.choice((2, 3)), 0.04 + 0.03 * h, low - 1, 13)
    raise ValueError(family)


# ---- the breathers ---------------------------------------------------------------------------------
#
# Every level ending in 4 is a breather: an idea in a wide, forgiving form, slow dots and slow tones,
# two tones, each a different idea, shown just before the play levels that
# build on it.
BREATHERS = {
    24: (STILL_PAIR, "a tone right between two still dots (25 and 29 put the tones elsewhere on the line)"),
    34: (TURNING, "two dots turning slowly about a tone (38 and 42 turn them faster)"),
    44: (MIRROR, "two mirrored dots swinging slowly on lines (45 and 49 move them faster, with more tones)"),
    54: (EIGHT, "a dot on a slow figure-eight and two tones (56 rings it with tones)"),
    64: (PASSING, "a still dot and a slow one passing its mirror image (76 and 78 pass faster)"),
    74: (TURNING, "two dots turning slowly on an ellipse, nearer the middle tone and further by turns (77 and 83 turn faster)"),
    84: (MOVING, "a slow dot on a circle or an ellipse and two tones (89 and 92 ring it with tones)"),
    94: (MIRROR, "two mirrored dots going slowly round, the tones on their mirror line (the last idea)"),
}
BREATHER_PACE = 0.012


def breather_design(level, rnd, line):
    """The breather's design: its family from BREATHERS, slow and with room."""
    family = BREATHERS[level][0]
    pace = BREATHER_PACE
    if family == STILL_PAIR:
        return lambda: f_still_pair(rnd, 2, 1, 9, (line or ("level",))[0], "between")
    if family == TURNING:
        return lambda: f_rotor(rnd, 1, pace, 1, 9, flat=level == 74)
    if family == MIRROR:
        shapes = ("line",) if level < 60 else ("circle", "ellipse")
        return lambda: f_mirror(rnd, 2, pace, 1, 9, shapes)
    if family == EIGHT:
        return lambda: f_moving(rnd, 2, pace, 1, 9, ("eight",))
    if family == PASSING:
        return lambda: f_passing(rnd, 2, pace, 1, 9)
    if family == MOVING:
        return lambda: f_moving(rnd, 2, pace, 1, 9, RESTLESS)
    raise ValueError(family)


# Late levels asked for four tones or more (and four tap moments), so that the tones and the tap
# moments a level asks for, their medians and their means over the play levels of a range outside the
# breathers, never fall from one range of levels to the next (the checker fails if they do); their means
# rise through the last two ranges.
MANY_TONES = {61, 62, 66, 71, 77, 78, 81, 83, 86, 88, 90, 91, 93, 95, 97, 100}


def design(level, attempt, family, first=False, line=None):
    """The attempt-th design of a level in the family the plan gives it (for a still pair, `line`:
    the way its mirror line lies and where the tones stand on it)."""
    rnd = random.Random(level * 1000 + attempt)
    if level in BREATHERS:
        family = BREATHERS[level][0]
    if level >= LATE:
        make = late_design(family, level, rnd, line)
    else:
        make = early_design(family, level, rnd, first, line)
    dots, tones, comment = make()
    if level in BREATHERS:
        comment = f"a breather, {BREATHERS[level][1]}: {comment}"
    return family, (dots, tones, comment)


# ---- variety ---------------------------------------------------------------------------------------
#
# A player judges the game by its last levels, so from 61 on the families take turns by plan: each
# level is designed in the family the plan gives it. A family is only planned up to the last level
# whose window it can be made to reach: a dot on a figure-eight slows in its bends, and two mirrored
# dots, whose tones all stand on one line, can move away from all of them at once; both leave the
# player an easy moment to wait for, so they stop earlier. Three dots on a ring about a
# tone cannot be won with any second tone (no point but the ring's centre is as far from all three),
# so the ring stays a breather of the early levels.

LATE = 61
BREATHER = STILL_PAIR
# family: (levels of 61 to 100 it gets, the last level it can reach)
LATE_FAMILIES = {TURNING: (9, 100), MOVING: (8, 100), PASSING: (8, 100), EIGHT: (6, 88), MIRROR: (5, 80)}

# The variety rules of the whole set, as the level tests check them on the shipped file too.
LONGEST_RUNS = [(6, 100, 2),   # no family more than two levels in a row
                (81, 100, 1)]  # nor twice in a row in the last twenty
MOST_OF_ONE = (61, 100, 13)    # no family in more than about a third of the late levels
MET_BY = 60                    # every late family and the breather met by this level


def is_breather(level):
    return level == 14 or level % 10 == 4


def firsts(family_of):
    """The levels from TAUGHT_FROM on that bring in a family: {level: family}."""
    seen, new = set(), {}
    for n in sorted(family_of):
        name = family_of[n]
        if name and name not in seen:
            seen.add(name)
            if n >= TAUGHT_FROM and not is_breather(n):
                new[n] = name
    return new


def variety_faults(family_of):
    """What breaks the variety rules in the family of each level (a {level: family} of 6 to 100)."""
    faults = []
    for first, last, longest in LONGEST_RUNS:
        seq = [family_of.get(n) for n in range(first, last + 1)]
        for i in range(len(seq) - longest):
            if seq[i] and len(set(seq[i:i + longest + 1])) == 1:
                faults.append(f"{seq[i]}: levels {first + i} to {first + i + longest} in a row")
    first, last, most = MOST_OF_ONE
    seq = [family_of.get(n) for n in range(first, last + 1)]
    for name in sorted(set(f for f in seq if f)):
        if seq.count(name) > most:
            faults.append(f"{name}: {seq.count(name)} of levels {first} to {last}")
    early = {family_of.get(n) for n in range(6, MET_BY + 1)}
    for name in list(LATE_FAMILIES) + [BREATHER]:
        if name not in early:
            faults.append(f"{name}: not met by level {MET_BY}")
        if name not in seq and name != BREATHER:
            faults.append(f"{name}: not used from {first} on")
    return faults


def late_plan(fixed):
    """The family of every level from 6 to 100: the families of the levels kept as they stand
    (`fixed`), the teaching plan up to 60, and from 61 on the breathers and, for the rest, in turn,
    the family furthest behind its share among those that can still reach the level and did not
    take the level before it or after it."""
    plan = {**TEACHING_PLAN, **{n: BREATHERS[n][0] for n in BREATHERS if n < LATE}, **dict(fixed)}
    left = {name: share for name, (share, _) in LATE_FAMILIES.items()}
    for n in range(LATE, 101):
        if n in plan:
            left[plan[n]] = left.get(plan[n], 0) - 1
            continue
        if is_breather(n):
            plan[n] = BREATHERS[n][0]
            continue
        open_ = [name for name, (_, reach) in LATE_FAMILIES.items()
                 if reach >= n and name not in (plan.get(n - 1), fixed.get(n + 1))]

        def behind(name):
            reach = LATE_FAMILIES[name][1]
            slots = sum(1 for m in range(n, reach + 1) if not is_breather(m) and m not in fixed)
            return left[name] / max(1, slots)
        plan[n] = max(open_, key=behind)
        left[plan[n]] -= 1
    return plan


def replan(plan, level):
    """Another family for a late level its family could not be made to fit, keeping the variety
    rules; None when there is none."""
    for name, (_, reach) in sorted(LATE_FAMILIES.items(), key=lambda f: -f[1][1]):
        if name == plan[level] or reach < level:
            continue
        trial = {**plan, level: name}
        if not variety_faults(trial):
            return name
    return None


def least_taken(rnd, choices, taken, fallback):
    """Of `choices`, one of those `taken` holds fewest times, by chance among equals."""
    fewest = min((taken.count(c) for c in choices), default=0)
    return rnd.choice([c for c in choices if taken.count(c) == fewest] or [fallback])


def mirror_plan(plan, kept_ways):
    """The mirror line of each still pair to design: {level: (way, where the tones stand)}. Its
    way is one no still pair within MIRROR_APART levels takes (those kept as they stand, in
    `kept_ways`, too), and where its tones stand differs from the still pair designed before it;
    of the choices left, those taken least so far come first. The breathers' lines lie level or
    upright."""
    ways, lines = dict(kept_ways), {}
    for n in sorted(m for m in plan if plan[m] == STILL_PAIR and m not in kept_ways):
        rnd = random.Random(n)
        near = {ways.get(m) for m in range(n - MIRROR_APART, n + MIRROR_APART + 1)}
        choices = [w for w in (("level", "upright") if is_breather(n) else MIRROR_LINES) if w not in near]
        ways[n] = least_taken(rnd, choices, list(ways.values()), "level")
        layouts = [line[1] for line in lines.values()]
        layout = least_taken(rnd, [t for t in TONES_ON_LINE if t not in layouts[-1:]], layouts, "between")
        lines[n] = (ways[n], layout)
    return lines


def mirror_faults(ways):
    """Still pairs within MIRROR_APART levels of each other whose mirror lines lie the same way."""
    return [f"still pairs {n} and {m}: both {ways[n]}" for n in sorted(ways) for m in sorted(ways)
            if n < m <= n + MIRROR_APART and ways[n] == ways[m]]


def target(level, first=False):
    """The narrowest window the level should ask for on the 2x phone, and how far it may stray."""
    w = 28.0 - 8.0 * (level - 6) / 94.0
    if level in BREATHERS:
        return (33, 70)
    if is_breather(level):
        return (36, 60)
    if first:  # and wider than its neighbours, see wider()
        return (max(6.0, 0.78 * w - 1), 1.3 * w + 8)
    if level > 80:  # the last twenty, closest of all: a player judges the game by its end
        return (max(6.0, 0.78 * w - 1), w + 1.5)
    if level > 60:  # the last third holds the player to the curve more closely
        return (max(6.0, 0.78 * w - 1), 1.12 * w + 1)
    return (max(6.0, 0.78 * w - 1), 1.3 * w + 2)


# A family's first level on the 2x phone: wider than each neighbour by this many frames, and than the
# wider of them by no more than MOST_ROOM: a new idea comes with a little more room, not as a rest.
WIDER_BY, MOST_ROOM = 3, 6


MAX_WAIT = 420  # frames from the first tap to the win: about seven seconds


# ---- the title and the tutorials, by hand -----------------------------------------------------------

def hand_levels():
    return {
        0: ("title: a slow tone and a little faster one on one spot, fired by one tap; the title fires "
            "only the slow one by itself, so its ring shows the way and never wins alone; tapped while "
            "that one re-arms, the faster ring still catches it up on the dot for a while",
            [still(350, 64)], [Tone(240, 64, 1), Tone(240, 64, 2)]),
        1: ("tap a color to release a burst", [still(360, 80)], [Tone(120, 80, 7)]),
        2: ("the burst must hit the white dot", [still(360, 250)], [Tone(96, 70, 9)]),
        3: ("lower tones release slower bursts: a low tone near the dot and a higher one far from it, "
            "tapped together, the low one's slow burst and the higher one's meet on the dot",
            [still(260, 255)], [Tone(180, 255, 3), Tone(435, 255, 9)]),
        4: ("higher tones release faster bursts: a high tone far from the dot and a lower one near it, "
            "tapped together, the high one's fast burst overtakes the other's and they meet on the dot",
            [still(408, 96)], [Tone(72, 96, 12), Tone(274, 96, 5)]),
        5: ("bursts must touch the dot at the same time: a slow tone and a fast one as far from the dot; "
            "tapped together the fast burst comes first, so the slow tone goes first",
            [still(240, 70)], [Tone(90, 70, 5), Tone(390, 70, 9)]),
    }


# ---- the file -------------------------------------------------------------------------------------
#
# A play level's comment names its family: <!-- 81, turning pair: 3 tones, two dots turning ... -->

COMMENT = re.compile(r"<!-- (\d+)(?:, ([a-z -]+))?: (.*?) -->", re.S)


def level_xml(n, family, comment, dots, tones):
    named = f", {family}" if family else ""
    lines = ["<level>", f"    <!-- {n}{named}: {comment} -->"]
    lines += [d.xml() for d in dots] + [t.xml() for t in tones]
    return "\n".join(lines + ["</level>"])


def family_of_text(text):
    """The family a design's description tells (for levels written before families were named)."""
    for words, name in (("ring of", RING), ("two dots turning", TURNING), ("two dots still", STILL_PAIR),
                        ("mirror line", MIRROR), ("passing", PASSING), ("figure-eight", EIGHT),
                        ("a still dot", STILL), ("a dot on", MOVING)):
        if words in text:
            return name
    return None


def kept_block(n, block):
    """A level kept as it stands, and its family; its comment gains the family's name."""
    m = COMMENT.search(block)
    if not m:
        return block, None
    family = m.group(2) or family_of_text(m.group(3))
    return block[:m.start()] + f"<!-- {n}, {family}: {m.group(3)} -->" + block[m.end():], family


def block_dots(block):
    """The white dots' homes of a level as the file holds it, in design points."""
    return [still(float(x) * W, float(y) * H)
            for x, y in re.findall(r'type="0" x="([-\d.]+)" y="([-\d.]+)"', block)]


# ---- what a level looks like -----------------------------------------------------------------------
#
# Two levels look alike when the player sees one picture in both: the same family, as many tones and
# dots, the same paths of the dots, the line of the layout lying the same way (the mirror line of two
# dots apart, else the line the tones and the dots lie along best), and the tones placed the same way
# about the dots (one that dots turn about or not; all to one side, either side, or around them). No two
# levels within LOOK_APART of each other look alike; tests/levels/VarietyTest.cpp holds the shipped
# file to it with the same words.
LOOK_APART = 10
BUTTON = re.compile(r"<button ([^>]*)/>")


def line_way(degrees):
    """Level, upright (within 15 degrees), or slanting down or up to the right (y down)."""
    a = degrees % 180
    if a <= 15 or a >= 165:
        return "level"
    if abs(a - 90) <= 15:
        return "upright"
    return "slanting down" if a < 90 else "slanting up"


def path_shape(attrs):
    """The path a dot's attributes draw: still, a line across or up and down, a slanted line, an arc,
    a figure-eight, a circle or an ellipse."""
    if "xShaper" not in attrs:
        return "still"
    ax, ay = abs(float(attrs["xShaper"])), abs(float(attrs["yShaper"]))
    wx, wy = float(attrs["shaperIncX"]), float(attrs["shaperIncY"])
    if attrs["yMath"] == "2" or ay == 0 or wy == 0:
        return "line across"
    if attrs["xMath"] == "2" or ax == 0 or wx == 0:
        return "line up and down"
    if abs(wy - 2 * wx) < 1e-4:  # the file holds five decimals
        return "figure-eight" if attrs["yMath"] == "1" else "arc"
    if attrs["xMath"] != attrs["yMath"]:
        return "slanted line"
    return "circle" if abs(ax - ay) < 1e-3 else "ellipse"


def looks(block):
    """What a level looks like (see LOOK_APART), from its block in the file."""
    m = COMMENT.search(block)
    family = m.group(2) if m else None
    buttons = [dict(re.findall(r'(\w+)="([^"]*)"', b)) for b in BUTTON.findall(block)]
    dots = [(float(b["x"]) * W, float(b["y"]) * H, path_shape(b)) for b in buttons if b["type"] == "0"]
    tones = [(float(b["x"]) * W, float(b["y"]) * H) for b in buttons if b["type"] != "0"]
    cx, cy = sum(d[0] for d in dots) / len(dots), sum(d[1] for d in dots) / len(dots)
    if len(dots) >= 2 and math.hypot(dots[1][0] - dots[0][0], dots[1][1] - dots[0][1]) > 20:
        way = line_way(math.degrees(math.atan2(dots[1][1] - dots[0][1], dots[1][0] - dots[0][0])) + 90)
    else:
        xs, ys = [t[0] for t in tones] + [cx], [t[1] for t in tones] + [cy]
        mx, my = sum(xs) / len(xs), sum(ys) / len(ys)
        sxx = sum((x - mx) ** 2 for x in xs)
        syy = sum((y - my) ** 2 for y in ys)
        sxy = sum((x - mx) * (y - my) for x, y in zip(xs, ys))
        way = line_way(math.degrees(0.5 * math.atan2(2 * sxy, sxx - syy)))
    turning = len(dots) >= 2 and max(math.hypot(d[0] - cx, d[1] - cy) for d in dots) < 20
    middle = turning and any(math.hypot(x - cx, y - cy) <= 30 for x, y in tones)
    angles = sorted(math.atan2(y - cy, x - cx) for x, y in tones if math.hypot(x - cx, y - cy) > 30)
    spread = 0.0
    if len(angles) > 1:
        gaps = [b - a for a, b in zip(angles, angles[1:])] + [angles[0] + 2 * math.pi - angles[-1]]
        spread = math.degrees(2 * math.pi - max(gaps))
    place = "to one side" if spread <= 60 else "either side" if spread <= 200 else "around"
    return (family, len(tones), len(dots), tuple(sorted(d[2] for d in dots)), way, middle, place)


def look_alikes(n, block, levels):
    """The play levels within LOOK_APART of level n that look like its design `block`."""
    mine = looks(block)
    near = [m for m in range(max(6, n - LOOK_APART), min(100, n + LOOK_APART) + 1) if m != n and m in levels]
    return [m for m in near if looks(as_block(m, levels[m])) == mine]


def as_block(n, level):
    return level if isinstance(level, str) else level_xml(n, *level)


def write_file(path, levels, keep):
    blocks = [as_block(n, levels[n]) for n in range(0, 101)] + keep
    with open(path, "w") as f:
        f.write("\n".join(blocks) + "\n")


def level_blocks(path):
    return re.findall(r"<level>.*?</level>", open(path).read(), re.S)


def check(checker, data, devices):
    """The checker's rows by device: {device: {level: (window, wait, faults, cells)}}; the classes run
    side by side. The faults leave out the checker's word on the players: a slot may hold a design
    of another level, whose bounds played_out applies (see sound)."""
    out = tempfile.mkdtemp(prefix="halvoria-design-", dir=os.environ.get("TMPDIR"))
    try:
        runs = [subprocess.Popen([checker, "--device", device, "--data", data, "--out", out, "--quick"],
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL) for device in devices]
        for run in runs:
            run.wait()
        rows = {}
        for device in devices:
            rows[device] = {}
            with open(os.path.join(out, f"levels-{device}.tsv")) as f:
                header = next(f).rstrip("\n").split("\t")
                for line in f:
                    cells = dict(zip(header, line.rstrip("\n").split("\t")))
                    n = int(cells["level"])
                    if n <= 100:
                        rows[device][n] = (cells["narrowest window"], cells["first tap to win"],
                                           "; ".join(f for f in cells.get("faults", "").split("; ")
                                                     if f and not f.startswith(PLAYER_FAULTS)), cells)
        return rows
    finally:
        shutil.rmtree(out)


# The beginnings of the checker's faults on the players, which depend on the level a slot stands for.
PLAYER_FAULTS = ("the masher wins", "the skilled player wins only", "won by tapping every tone", "won in frame")


def played_out(level, cells):
    """Why players who do not think win the level too often, or one who does loses it, as a fault:
    tapping every tone together at some moment of the first minute, or, from level 16, again as soon
    as the tones are re-armed; the masher's and the skilled player's shares out of bounds."""
    if level < 6:
        return ""
    if cells.get("together winning frames", "0") != "0":
        return "won by tapping every tone together"
    if level >= 16 and cells.get("greedy win frame", "-") != "-":
        return "won by tapping every tone as soon as it is re-armed"
    masher_most = (50 if level <= 15 else 20 if level <= 30 else 5) - MARGIN
    skilled_least = (85 if level <= 30 else 60) + MARGIN
    if float(cells.get("masher wins %", "0")) > masher_most:
        return "the masher wins it too often"
    if float(cells.get("skilled wins %", "100")) < skilled_least:
        return "the skilled player loses it too often"
    if level in MANY_TONES and int(cells.get("tap moments", "0")) < 4:
        return "fewer than four tap moments"
    return ""


# Points a new design keeps from each player bound, so that the checker (which fails within half a
# point of a bound) never sits on the edge of one.
MARGIN = 2


def fits(level, window, wait, faults, cells, first=False):
    if faults or played_out(level, cells) or window == "-" or int(wait) > MAX_WAIT:
        return False
    t = target(level, first)
    if t is None:
        return True
    if window == "any":
        return False
    return t[0] <= int(window) <= t[1]


def proven(level, rows, slot, first=False):
    """Whether the design in `slot` is a sound level `level`: no fault on any class checked, and
    its window on the curve on the 2x phone (the first class)."""
    return (fits(level, *rows[DEVICES[0]][slot], first)
            and all(rows[d][slot][0] != "-" and not rows[d][slot][2] and not played_out(level, rows[d][slot][3])
                    for d in rows))


def wider(level, window, beside, new):
    """Whether `window` for `level` keeps every family's first level (`new`) at least WIDER_BY frames
    wider than each level either side of it, and no more than MOST_ROOM wider than the wider of the
    two; `beside(m)` is the window of level m's design."""
    if is_breather(level):
        return True
    others = [int(beside(m)) for m in (level - 1, level + 1)
              if 6 <= m <= 100 and not is_breather(m) and beside(m) not in ("-", "any")]
    if level in new and others and not max(others) + WIDER_BY <= int(window) <= max(others) + MOST_ROOM:
        return False
    for m in (level - 1, level + 1):
        if m in new and beside(m) not in ("-", "any") and int(beside(m)) < int(window) + WIDER_BY:
            return False
    return True


RANGES = [(6, 15), (16, 30), (31, 45), (46, 60), (61, 80), (81, 100)]  # the ranges of the tables


def floors(rows):
    """The narrowest window of each range of levels on each class as the set stands:
    {device: {range: frames}}; a level redesigned by itself keeps no narrower than that on every
    class, so that the timing asked for never grows finer than it is."""
    out = {}
    for device, by_level in rows.items():
        out[device] = {}
        for r in RANGES:
            ws = [int(by_level[n][0]) for n in range(r[0], r[1] + 1) if by_level[n][0] not in ("-", "any")]
            out[device][r] = min(ws) if ws else 0
    return out


def stays(level, window, floor):
    """Whether a window is no narrower than the floor of its level's range (any when none is given)."""
    if not floor:
        return True
    least = next(f for r, f in floor.items() if r[0] <= level <= r[1])
    return window not in ("-", "any") and int(window) >= least


PATIENCE = 160  # designs of one family checked for a level before it tries another family


def levels_to_design(args):
    """The play levels named on the command line: FIRST (it and every level after it, 6 when not
    given) or --only LEVELS (levels and ranges, such as 8,11-12,99)."""
    if not args:
        return set(range(6, 101))
    if args[0] != "--only":
        return set(range(int(args[0]), 101))
    todo = set()
    for part in args[1].split(","):
        low, _, high = part.partition("-")
        todo |= set(range(int(low), int(high or low) + 1))
    if not todo <= set(range(6, 101)):
        sys.exit("only the play levels 6 to 100 are designed")
    return todo


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))  # a stopped round leaves no work folder
    checker, data = sys.argv[1], sys.argv[2]
    todo = levels_to_design(sys.argv[3:])
    path = os.path.join(data, "xml", "levels.xml")
    blocks = level_blocks(path)
    keep = blocks[101:106]
    work = tempfile.mkdtemp(prefix="halvoria-levels-", dir=os.environ.get("TMPDIR"))
    try:
        for entry in os.listdir(data):
            if entry != "xml":
                os.symlink(os.path.join(os.path.abspath(data), entry), os.path.join(work, entry))
        os.makedirs(os.path.join(work, "xml"))
        shutil.copy(os.path.join(data, "xml", "buttons.xml"), os.path.join(work, "xml"))
        trial = os.path.join(work, "xml", "levels.xml")
        # Levels redesigned by themselves keep the timing humane: no window narrower than its range's
        # narrowest on any class as the set stands.
        before = {}
        if sys.argv[3:4] == ["--only"]:
            before = floors(check(checker, os.path.abspath(data), DEVICES))
        design_levels(checker, work, trial, blocks, keep, todo, before)
        shutil.copy(trial, path)
    finally:
        shutil.rmtree(work)


def design_levels(checker, work, trial, blocks, keep, todo, before):
    """Designs the play levels in `todo` until every one is proven on every class, keeping the rest
    as they stand, and those in `before` no narrower than the floor of their range on each class it
    names ({device: {range: frames}}); writes the set to `trial`. While levels are missing, the slots of the levels already found hold
    further designs of the missing ones, so that every round of the checker tries many."""
    levels = {n: (None,) + design for n, design in hand_levels().items()}
    family = {}
    for n in sorted(set(range(6, 101)) - todo):
        levels[n], family[n] = kept_block(n, blocks[n])
    plan = late_plan(family)
    new = firsts(plan)
    lines = mirror_plan(plan, {n: mirror_way(block_dots(levels[n])) for n in set(range(6, 101)) - todo
                               if plan[n] == STILL_PAIR})
    attempt = {n: 0 for n in range(6, 101)}
    tried = {n: 0 for n in range(6, 101)}
    kept = set(range(6, 101)) - todo
    done = set(kept)
    found = {}  # the 2x phone's window of every level found, as it was checked

    def propose(n):
        """The next design of level n: no two of its tones of one type (colour tells the speeds apart;
        the checker lets two tones of one type stand only where they are tapped together), and
        looking like no level within LOOK_APART of it as the set stands (see looks)."""
        while True:
            name, (dots, tones, comment) = design(n, attempt[n], plan[n], n in new, lines.get(n))
            attempt[n] += 1
            block = tones and level_xml(n, name, comment, dots, tones)
            if tones and len({t.kind for t in tones}) == len(tones) and not look_alikes(n, block, levels):
                tried[n] += 1
                return (name, comment, dots, tones)

    for n in sorted(todo):
        levels[n] = propose(n)
    wide = False  # once a whole set has been checked, every design is checked on every class
    for round_ in range(100):
        missing = sorted(todo - done)
        devices = DEVICES if wide or not missing else DEVICES[:1]
        # Slots that hold further designs of the missing levels: those of the levels found, the kept
        # ones too once their windows are known (from the first round, which shows every level).
        spares = {}  # slot: (the missing level it tries a design for, the design)
        for i, slot in enumerate(sorted(done if round_ else done - kept) if missing else []):
            n = missing[i % len(missing)]
            spares[slot] = (n, propose(n))
        write_file(trial, {**levels, **{slot: d for slot, (_, d) in spares.items()}}, keep)
        rows = check(checker, work, devices)
        for n in range(6, 101) if not missing else kept if not round_ else ():
            found[n] = rows[DEVICES[0]][n][0]

        def beside(m):
            return found.get(m, rows[DEVICES[0]][m][0])

        def sound(n, slot):
            window = rows[DEVICES[0]][slot][0]
            return (proven(n, rows, slot, n in new) and wider(n, window, beside, new)
                    and all(stays(n, rows[d][slot][0], before[d]) for d in before if d in rows))
        if not missing:
            done = kept | {n for n in todo if sound(n, n)}
            for n in todo - done:
                del found[n]
            print(f"round {round_}: {len(done)} of 95 play levels proven on every class", flush=True)
            if len(done) == 95:
                break
            wide = True
        else:
            for n in missing:
                if sound(n, n):
                    done.add(n)
                    found[n] = rows[DEVICES[0]][n][0]
            for slot, (n, d) in spares.items():
                if n not in done and sound(n, slot):
                    levels[n] = d
                    done.add(n)
                    found[n] = rows[DEVICES[0]][slot][0]
            print(f"round {round_}: {len(done)} of 95 play levels fit on {len(devices)} class(es)",
                  f"(not yet: {' '.join(map(str, sorted(set(range(6, 101)) - done)))})" if len(done) > 85 else "",
                  flush=True)
        for n in sorted(todo - done):
            if n >= LATE and tried[n] > PATIENCE:
                other = replan(plan, n)
                if other:
                    print(f"level {n}: {plan[n]} does not reach its window, {other} instead", flush=True)
                    plan[n], tried[n] = other, 0
            levels[n] = propose(n)
    # A level still off the curve keeps the design it had.
    for n in todo - done:
        levels[n], _ = kept_block(n, blocks[n])
    write_file(trial, levels, keep)
    missing = sorted(set(range(6, 101)) - done)
    if missing:
        print("not on the curve yet:", missing)
    families = {n: (COMMENT.search(levels[n]).group(2) if isinstance(levels[n], str) else levels[n][0])
                for n in range(6, 101)}
    for fault in variety_faults(families):
        print("variety:", fault)
    ways = {n: mirror_way(block_dots(levels[n]) if isinstance(levels[n], str) else levels[n][2])
            for n in range(6, 101) if families[n] == STILL_PAIR}
    for fault in mirror_faults(ways):
        print("mirror lines:", fault)
    for n in range(6, 101):
        print(n, families[n], "(new)" if n in new else "")


if __name__ == "__main__":
    main()
