#!/usr/bin/python3
"""Writes the tone table xml/buttons.xml: one `button` element per tone type with
its ring speed and its colour. Element 0 only holds the place of type 0 (the dot),
so that element t is the entry of tone type t.

Speeds rise with the type in equal ratios from 0.45 to 2.4 (the ring's growth of
radius per frame in design points on the phones). With the dot image 24 points
wide and the 13-point ring line, a ring lies on a still dot for (24 - 13/2) / speed
frames: 39 frames for the slowest tone, 7 for the fastest.

Colours run along the spectrum like the pitches, from orange for the lowest tone
through yellow, green, blue and lilac to magenta for the highest, and stop there:
the ramp does not come back round to the start, so the slowest and the fastest
tone look nothing alike. Their lightness and strength alternate along the way, so
that any two of the thirteen stay apart for every player, colour-blind ones too,
and each is light enough to read on black and far enough from white to be seen
on a dot. tools/check_colours.py proves those distances.

Usage: make_tone_table.py DATA_DIR
"""
import os
import sys

TYPES = 13
SLOWEST, FASTEST = 0.45, 2.4
# Slowest to fastest, in sRGB bytes.
COLOURS = [
    (247, 112, 0),    # orange
    (255, 182, 121),  # peach
    (205, 193, 27),   # mustard
    (154, 167, 119),  # sage
    (160, 255, 11),   # lime
    (17, 177, 56),    # green
    (110, 255, 177),  # mint
    (27, 200, 176),   # teal
    (153, 187, 213),  # steel blue
    (1, 154, 255),    # azure
    (245, 207, 255),  # pale lilac
    (175, 137, 177),  # mauve
    (255, 65, 253),   # magenta
]


def speed(index):
    return round(SLOWEST * (FASTEST / SLOWEST) ** (index / (TYPES - 1)), 2)


def tone_table():
    lines = ['<button speed="0" red="255" green="255" blue="255" />']
    for i in range(TYPES):
        r, g, b = COLOURS[i]
        lines.append(f'<button speed="{speed(i):.2f}" red="{r}" green="{g}" blue="{b}" />')
    return "\n".join(lines) + "\n"


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    path = os.path.join(sys.argv[1], "xml", "buttons.xml")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(tone_table())


if __name__ == "__main__":
    main()
