#!/usr/bin/python3
"""Designs the title, the tutorials and the 95 play levels of data/xml/levels.xml.

Each play level is drawn from a family of designs (still dots, moving dots on circles, ellipses,
lines and figure-eights, mirrored pairs of dots with the tones on their mirror line, two dots
turning about a tone, rings of dots about a tone) with its numbers picked at random from a fixed
seed, and kept only when the level checker (tools/levelcheck) finds no fault and its narrowest tap
window lies on the curve: about 30 frames in the first play levels falling to about 8 in the last,
with a breather at every level ending in 4. The special screens 101 to 105 are kept as they stand.

Usage: design_levels.py CHECKER DATA_DIR [FIRST]   (writes DATA_DIR/xml/levels.xml)
FIRST: keep the play levels before it as they stand and design the rest.
"""
import math
import os
import random
import re
import shutil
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


def kinds(rnd, k, low, high):
    return [rnd.randint(low, high) for _ in range(k)]


# ---- the families ---------------------------------------------------------------------------------

def f_still(rnd, k, low=1, high=13):
    d = still(rnd.uniform(60, W - 60), rnd.uniform(60, H - 50))
    tones = place_tones(rnd, k, kinds(rnd, k, low, high), [d])
    return ([d], tones, f"{k} tones, a still dot")


def orbit(rnd, x, y, speed):
    """A moving dot about (x, y): a circle, an ellipse, a line or a figure-eight."""
    shape = rnd.choice(["circle", "ellipse", "line", "diagonal", "eight"])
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
    return Dot(x, y, a, a * 0.6, w, 2 * w, 0, 0), "a figure-eight"


def f_moving(rnd, k, speed, low=1, high=13):
    d, shape = orbit(rnd, rnd.uniform(90, W - 90), rnd.uniform(90, H - 80), speed)
    tones = place_tones(rnd, k, kinds(rnd, k, low, high), [d])
    return ([d], tones, f"{k} tones, a dot on {shape}")


def f_mirror(rnd, k, speed, low=1, high=13):
    """Two dots mirrored about the middle; tones on the mirror line are always as far from both."""
    across = rnd.random() < 0.5 or k > 3
    if speed:
        d, shape = orbit(rnd, 0, 0, speed)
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


def f_rotor(rnd, extra, speed, low=1, high=13):
    """Two dots turning about a tone; tones on a line through it see them level only twice a turn."""
    cx, cy = rnd.uniform(150, W - 150), rnd.uniform(110, H - 110)
    r = rnd.uniform(45, 70)
    w = rnd.uniform(0.6, 1.3) * speed
    a = Dot(cx, cy, r, r, w, w, 0, 0)
    b = Dot(cx, cy, -r, -r, w, w, 0, 0)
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
    return ([a, b], tones if ok else None, f"{1 + extra} tones, two dots turning about the first")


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


def families(level, rnd):
    """The designs a level may take, easiest first in each range."""
    if level == 14:
        return [lambda: f_ring(rnd, 3)]
    if level > 14 and level % 10 == 4:  # breathers: two slow tones on the mirror line of two dots
        return [lambda: f_mirror(rnd, 2, 0, 1, 7), lambda: f_mirror(rnd, 2, 0.015, 1, 7)]
    if level <= 10:
        return [lambda: f_still(rnd, 2, 2, 9)]
    if level <= 15:
        return [lambda: f_still(rnd, 2, 3, 11), lambda: f_mirror(rnd, 2, 0, 3, 11)]
    if level <= 22:
        return [lambda: f_still(rnd, 3, 2, 12), lambda: f_mirror(rnd, 2, 0), lambda: f_moving(rnd, 2, 0.02)]
    if level <= 35:
        return [lambda: f_moving(rnd, 2, 0.025), lambda: f_mirror(rnd, 3, 0), lambda: f_rotor(rnd, 1, 0.02),
                lambda: f_still(rnd, 3)]
    if level <= 50:
        return [lambda: f_moving(rnd, 3, 0.03), lambda: f_mirror(rnd, 2, 0.025), lambda: f_rotor(rnd, 1, 0.03),
                lambda: f_still(rnd, 4)]
    if level <= 70:
        return [lambda: f_moving(rnd, 3, 0.035), lambda: f_mirror(rnd, 3, 0.03), lambda: f_rotor(rnd, 2, 0.03),
                lambda: f_moving(rnd, 4, 0.03)]
    return [lambda: f_moving(rnd, 4, 0.04), lambda: f_moving(rnd, 5, 0.035), lambda: f_mirror(rnd, 4, 0.035),
            lambda: f_rotor(rnd, 2, 0.04), lambda: f_mirror(rnd, 3, 0.04)]


def design(level, attempt):
    """The attempt-th design of a level: each family of its range in turn, a dozen tries each (the
    last twenty-five levels three dozen, so that their families take turns)."""
    rnd = random.Random(level * 1000 + attempt)
    choices = families(level, rnd)
    tries = 36 if level > 75 else 12
    return choices[(level + attempt // tries) % len(choices)]()


def target(level):
    """The narrowest window the level should ask for on the 2x phone, and how far it may stray."""
    if level == 14:
        return None
    w = 30.0 - 22.0 * (level - 6) / 94.0
    if level % 10 == 4:
        return (1.5 * w, 200)
    if level > 60:  # the last third holds the player to the curve more closely
        return (max(6.0, 0.78 * w - 1), 1.12 * w + 1)
    return (max(6.0, 0.78 * w - 1), 1.3 * w + 2)


MAX_WAIT = 420  # frames from the first tap to the win: about seven seconds


# ---- the title and the tutorials, by hand -----------------------------------------------------------

def hand_levels():
    return {
        0: ("title: two tones of one kind on one spot, fired by one tap; the title fires only the "
            "first by itself, so its ring shows the way and never wins alone",
            [Dot(240, 262, 40, 0, 0.02, 0, 0, 2)], [Tone(240, 64, 7), Tone(240, 64, 7)]),
        1: ("tap a color to release a burst", [still(360, 80)], [Tone(120, 80, 7)]),
        2: ("the burst must hit the white dot", [still(360, 250)], [Tone(96, 70, 9)]),
        3: ("lower tones release slower bursts", [still(240, 255)], [Tone(240, 64, 3)]),
        4: ("higher tones release faster bursts", [still(408, 96)], [Tone(72, 96, 12)]),
        5: ("bursts must touch the dot at the same time: fired together, the slow tone's burst and "
            "the fast one's meet on the dot", [still(240, 70)], [Tone(120, 80, 5), Tone(346, 250, 9)]),
    }


# ---- the file -------------------------------------------------------------------------------------

def level_xml(n, comment, dots, tones):
    lines = ["<level>", f"    <!-- {n}: {comment} -->"]
    lines += [d.xml() for d in dots] + [t.xml() for t in tones]
    return "\n".join(lines + ["</level>"])


def write_file(path, levels, keep):
    blocks = [levels[n] if isinstance(levels[n], str) else level_xml(n, *levels[n]) for n in range(0, 101)] + keep
    with open(path, "w") as f:
        f.write("\n".join(blocks) + "\n")


def level_blocks(path):
    return re.findall(r"<level>.*?</level>", open(path).read(), re.S)


def check(checker, data, devices):
    """The checker's rows by device: {device: {level: (window, faults)}}."""
    out = tempfile.mkdtemp(prefix="halvoria-design-", dir=os.environ.get("TMPDIR"))
    try:
        rows = {}
        for device in devices:
            subprocess.run([checker, "--device", device, "--data", data, "--out", out, "--quick"],
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            rows[device] = {}
            with open(os.path.join(out, f"levels-{device}.tsv")) as f:
                next(f)
                for line in f:
                    cells = line.rstrip("\n").split("\t")
                    n = int(cells[0])
                    if n <= 100:
                        rows[device][n] = (cells[4], cells[5], cells[7] if len(cells) > 7 else "")
        return rows
    finally:
        shutil.rmtree(out)


def fits(level, window, wait, faults):
    if faults or window == "-" or int(wait) > MAX_WAIT:
        return False
    t = target(level)
    if t is None:
        return True
    if window == "any":
        return False
    return t[0] <= int(window) <= t[1]


def main():
    checker, data = sys.argv[1], sys.argv[2]
    path = os.path.join(data, "xml", "levels.xml")
    blocks = level_blocks(path)
    keep = blocks[101:106]
    first = int(sys.argv[3]) if len(sys.argv) > 3 else 6
    work = tempfile.mkdtemp(prefix="halvoria-levels-", dir=os.environ.get("TMPDIR"))
    try:
        for entry in os.listdir(data):
            if entry != "xml":
                os.symlink(os.path.join(os.path.abspath(data), entry), os.path.join(work, entry))
        os.makedirs(os.path.join(work, "xml"))
        shutil.copy(os.path.join(data, "xml", "buttons.xml"), os.path.join(work, "xml"))
        trial = os.path.join(work, "xml", "levels.xml")

        levels = dict(hand_levels())
        for n in range(6, first):
            levels[n] = blocks[n]
        attempt = {n: 0 for n in range(6, 101)}
        done = set(range(6, first))

        def propose(n):
            while True:
                dots, tones, comment = design(n, attempt[n])
                attempt[n] += 1
                if tones:
                    levels[n] = (comment, dots, tones)
                    return

        for n in range(first, 101):
            propose(n)
        for round_ in range(60):
            devices = DEVICES[:1] if len(done) < 95 and round_ < 40 else DEVICES
            write_file(trial, levels, keep)
            rows = check(checker, work, devices)
            done = set(range(6, first)) | {n for n in range(first, 101) if all(fits(n, *rows[d][n]) for d in devices)
                                           and all(rows[d][n][0] != "-" for d in devices)}
            if len(devices) == len(DEVICES):
                # every class must prove the level; the curve is read on the 2x phone
                done = set(range(6, first)) | {n for n in range(first, 101) if fits(n, *rows[DEVICES[0]][n])
                                               and all(not rows[d][n][2] for d in DEVICES)}
            print(f"round {round_}: {len(done)} of 95 play levels fit on {len(devices)} class(es)", flush=True)
            if len(done) == 95 and len(devices) == len(DEVICES):
                break
            for n in range(first, 101):
                if n not in done:
                    propose(n)
        # A level still off the curve keeps the design it had.
        for n in set(range(first, 101)) - done:
            levels[n] = blocks[n]
        write_file(path, levels, keep)
        missing = sorted(set(range(6, 101)) - done)
        if missing:
            print("not on the curve yet:", missing)
    finally:
        shutil.rmtree(work)


if __name__ == "__main__":
    main()
