#!/usr/bin/python3
"""Plots the narrowest tap window of every level over the level number, one line per device class,
and below it the players' wins: the skilled player's share (bright) and the masher's (dim), with a
mark under each level the together or the greedy player wins; from the level checker's tables
(levels-DEVICE.tsv) into level-curve.png beside them.

Usage: plot_curve.py DIR
"""
import os
import sys

from PIL import Image, ImageDraw

DEVICES = [("phone", (230, 120, 90)), ("phone-retina", (250, 250, 250)),
           ("tablet", (90, 200, 140)), ("tablet-retina", (110, 160, 255))]
LEFT, TOP, WIDTH, HEIGHT = 60, 30, 900, 360
PLAYERS_TOP, PLAYERS_HEIGHT = TOP + HEIGHT + 90, 240
TOP_WINDOW = 60  # frames at the top of the plot; wider windows and "any" are drawn there


def read(path):
    points = {}
    with open(path) as f:
        next(f)
        for line in f:
            cells = line.rstrip("\n").split("\t")
            level, window = int(cells[0]), cells[4]
            if 6 <= level <= 100 and window not in ("-",):
                points[level] = TOP_WINDOW if window == "any" else min(TOP_WINDOW, int(window))
    return points


def read_players(path):
    """{level: (masher %, together frames, greedy frame, skilled %)} of the play levels."""
    players = {}
    with open(path) as f:
        header = next(f).rstrip("\n").split("\t")
        if "skilled wins %" not in header:
            return players
        at = {name: header.index(name) for name in ("masher wins %", "together winning frames",
                                                     "greedy win frame", "skilled wins %")}
        for line in f:
            cells = line.rstrip("\n").split("\t")
            level = int(cells[0])
            if 6 <= level <= 100:
                players[level] = (float(cells[at["masher wins %"]]), int(cells[at["together winning frames"]]),
                                  cells[at["greedy win frame"]] != "-", float(cells[at["skilled wins %"]]))
    return players


def dim(colour):
    return tuple(c // 2 for c in colour)


def device_tables(folder):
    """The place, name, colour and table of every device class whose table is in the folder."""
    for i, (device, colour) in enumerate(DEVICES):
        path = os.path.join(folder, f"levels-{device}.tsv")
        if os.path.exists(path):
            yield i, device, colour, path


def plot_players(draw, x, folder):
    y = lambda share: PLAYERS_TOP + PLAYERS_HEIGHT - share * PLAYERS_HEIGHT / 100.0
    for share in range(0, 101, 20):
        draw.line([(LEFT, y(share)), (LEFT + WIDTH, y(share))], fill=(60, 60, 60))
        draw.text((LEFT - 40, y(share) - 6), f"{share}%", fill=(180, 180, 180))
    draw.text((LEFT, PLAYERS_TOP - 22), "wins of the skilled player (bright) and of the masher (dim); marks below: "
              "won by the together (x) or the greedy (o) player", fill=(220, 220, 220))
    for i, device, colour, path in device_tables(folder):
        players = sorted(read_players(path).items())
        if not players:
            continue
        draw.line([(x(l), y(p[3])) for l, p in players], fill=colour, width=2)
        draw.line([(x(l), y(p[0])) for l, p in players], fill=dim(colour), width=1)
        for level, p in players:
            mark_y = PLAYERS_TOP + PLAYERS_HEIGHT + 8 + 8 * i
            if p[1]:
                draw.text((x(level) - 3, mark_y), "x", fill=colour)
            elif p[2]:
                draw.text((x(level) - 3, mark_y), "o", fill=colour)


def main():
    folder = sys.argv[1]
    image = Image.new("RGB", (LEFT + WIDTH + 30, PLAYERS_TOP + PLAYERS_HEIGHT + 50), (24, 24, 24))
    draw = ImageDraw.Draw(image)
    x = lambda level: LEFT + (level - 6) * WIDTH / 94.0
    y = lambda window: TOP + HEIGHT - window * HEIGHT / TOP_WINDOW
    for w in range(0, TOP_WINDOW + 1, 10):
        draw.line([(LEFT, y(w)), (LEFT + WIDTH, y(w))], fill=(60, 60, 60))
        draw.text((LEFT - 30, y(w) - 6), str(w), fill=(180, 180, 180))
    draw.line([(LEFT, y(6)), (LEFT + WIDTH, y(6))], fill=(160, 60, 60))
    for level in range(10, 101, 10):
        draw.text((x(level) - 8, TOP + HEIGHT + 8), str(level), fill=(180, 180, 180))
    draw.text((LEFT, 8), "narrowest tap window (frames at 60 per second; top row: 60 or more, or any time) "
              "over the play levels 6-100; red: the 6-frame floor", fill=(220, 220, 220))
    for i, device, colour, path in device_tables(folder):
        points = sorted(read(path).items())
        draw.line([(x(l), y(w)) for l, w in points], fill=colour, width=2)
        draw.text((LEFT + 10 + 150 * i, TOP + HEIGHT + 28), device, fill=colour)
    plot_players(draw, x, folder)
    image.save(os.path.join(folder, "level-curve.png"))


if __name__ == "__main__":
    main()
