#!/usr/bin/python3
"""Writes the tone table xml/buttons.xml: one `button` element per tone type with
its ring speed and its colour. Element 0 only holds the place of type 0 (the dot),
so that element t is the entry of tone type t.

Speeds rise with the type in equal ratios from 0.45 to 2.4 (the ring's growth of
radius per frame in design points on the phones). With the dot image 24 points
wide and the 13-point ring line, a ring lies on a still dot for (24 - 13/2) / speed
frames: 39 frames for the slowest tone, 7 for the fastest.

Colours run through the spectrum like the pitches, red for the lowest tone to pink
for the highest, at about one perceived lightness (OKLCH L 0.76, the yellows a little lighter) so that every tone reads
equally well on black.

Usage: make_tone_table.py DATA_DIR
"""
import math
import os
import sys

TYPES = 13
SLOWEST, FASTEST = 0.45, 2.4
LIGHTNESS, CHROMA = 0.76, 0.19
FIRST_HUE, LAST_HUE = 25.0, 350.0
YELLOW_LIFT = 0.09


def speed(index):
    return round(SLOWEST * (FASTEST / SLOWEST) ** (index / (TYPES - 1)), 2)


def oklab_to_linear_srgb(L, a, b):
    l_ = (L + 0.3963377774 * a + 0.2158037573 * b) ** 3
    m_ = (L - 0.1055613458 * a - 0.0638541728 * b) ** 3
    s_ = (L - 0.0894841775 * a - 1.2914855480 * b) ** 3
    return (4.0767416621 * l_ - 3.3077115913 * m_ + 0.2309699292 * s_,
            -1.2684380046 * l_ + 2.6097574011 * m_ - 0.3413193965 * s_,
            -0.0041960863 * l_ - 0.7034186147 * m_ + 1.7076147010 * s_)


def srgb_byte(linear):
    c = 12.92 * linear if linear <= 0.0031308 else 1.055 * linear ** (1 / 2.4) - 0.055
    return int(round(min(max(c, 0.0), 1.0) * 255))


def colour(index):
    """The tone's colour in sRGB bytes; the chroma is lowered until it fits the gamut."""
    degrees = FIRST_HUE + (LAST_HUE - FIRST_HUE) * index / (TYPES - 1)
    hue = math.radians(degrees)
    # Yellows look dull at the common lightness: lift them a little.
    lightness = LIGHTNESS + YELLOW_LIFT * math.exp(-((degrees - 105.0) / 30.0) ** 2)
    chroma = CHROMA
    while True:
        rgb = oklab_to_linear_srgb(lightness, chroma * math.cos(hue), chroma * math.sin(hue))
        if all(-1e-4 <= c <= 1.0001 for c in rgb) or chroma <= 0:
            return tuple(srgb_byte(c) for c in rgb)
        chroma -= 0.002


def tone_table():
    lines = ['<button speed="0" red="255" green="255" blue="255" />']
    for i in range(TYPES):
        r, g, b = colour(i)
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
