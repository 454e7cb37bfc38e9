#!/usr/bin/python3
"""Draws the game's images: the dot, the tone, the menu icon, the start overlay,
the glow of the press and win flashes, the tutorial disc and the ring brush sheets.

The shapes are 8-bit RGBA, white with alpha, because the game tints each image
with its draw colour. The overlay is opaque black, because it is drawn untinted
over the first frames and fades the level in from black; it is stored as a
one-bit palette image whose one colour is opaque black, which decodes to the
same RGBA pixels in a fraction of the time of 12 MB of RGBA (the game waits for
it before its first frame).

Usage: make_images.py DATA_DIR
"""
import os
import sys

import numpy as np
from PIL import Image

# Widths in pixels for the 1x, @2x and @4x files.
GOAL = {"": 24, "@2x": 48, "@4x": 96}       # the dot; its width is the win tolerance
# The tone. Its height places the texts around it: the selected level number stands
# above the level-select dot (its baseline at dot.y - height + 40m - h) and "yes" and
# "no" stand below their tones (baseline at tone.y + height + 2m). At 44, 88 and 176
# pixels the number clears the dot by about 10 pixels on the 1x phone, 13 on the 2x
# phone and the 768-wide tablet and 100 on the retina tablet, and the answers in every
# language start 13 or more pixels below their tone's disc. 44 points is also the
# smallest comfortable tap target on a phone. Half the width is the tone's radius and
# the press animation ends when pressRing reaches it, growing by 0.1, 0.2 and 0.4 per
# frame on the three sizes; keep the sizes in the ratio 1:2:4 and even, so that a tone
# re-arms after the same 220 frames on every device.
BUTTON = {"": 44, "@2x": 88, "@4x": 176}
MENU = {"": 16, "@2x": 32, "@4x": 52}       # the menu icon, inside the top-right touch corner
OVERLAY = {"@2x": (1024, 768), "@4x": (2048, 1536)}  # covers the largest screen of each class
BURST = {"@2x": 32, "@4x": 64}              # soft glow, scaled up by the game
TUTBURST = {"@2x": 64, "@4x": 128}          # the disc that grows with a tutorial ring

# Ring brush: (file, sheet size, tile size, ring width in pixels on that class).
RING_SHEETS = [
    ("lineTexture.png", 64, 64, 13.0),
    ("lineTexture@2x.png", 512, 128, 20.0),
    ("lineTexture@4x.png", 256, 256, 38.0),
]


def white_with_alpha(alpha):
    """An RGBA image, white everywhere, with the given alpha plane (floats 0..1)."""
    h, w = alpha.shape
    rgba = np.full((h, w, 4), 255, dtype=np.uint8)
    rgba[:, :, 3] = np.clip(np.rint(alpha * 255.0), 0, 255).astype(np.uint8)
    return Image.fromarray(rgba, "RGBA")


def distance_from_centre(size, cx=None, cy=None):
    """Distance of every pixel centre from (cx, cy), by default the image centre."""
    cx = size / 2.0 if cx is None else cx
    cy = size / 2.0 if cy is None else cy
    ys, xs = np.mgrid[0:size, 0:size] + 0.5
    return np.hypot(xs - cx, ys - cy)


def disc_coverage(dist, radius, edge=1.0):
    """Antialiased disc: 1 inside, 0 outside, a linear ramp `edge` pixels wide at the rim."""
    return np.clip((radius - dist) / edge + 0.5, 0.0, 1.0)


def disc(size, edge=1.0):
    return white_with_alpha(disc_coverage(distance_from_centre(size), size / 2.0 - edge, edge))


def glow(size):
    """A soft round glow: full at the centre, falling smoothly to nothing at the rim."""
    r = distance_from_centre(size) / (size / 2.0)
    return white_with_alpha(np.clip(1.0 - r * r, 0.0, 1.0) ** 2)


def menu_icon(size):
    """Nine dots in a three by three grid: the way to the level select."""
    centres = [size * f for f in (0.14, 0.5, 0.86)]
    radius = size * 0.12
    alpha = np.zeros((size, size))
    for cy in centres:
        for cx in centres:
            alpha = np.maximum(alpha, disc_coverage(distance_from_centre(size, cx, cy), radius))
    return white_with_alpha(alpha)


def overlay(width, height):
    """Opaque black: palette entry 0 is black, and its transparency entry keeps it opaque
    and makes the image decode with an alpha channel, as the other images do."""
    img = Image.new("P", (width, height), 0)
    img.putpalette([0, 0, 0])
    img.info["transparency"] = b"\xff"
    return img


def ring_profile(rows, ring_width, edge_px=1.25):
    """Alpha of the ring's cross-section, row 0 at the outer edge, the last row at the
    inner edge: opaque in the middle, antialiased over about a pixel of screen at both
    edges, and zero on the first and last rows (the sheet repeats, so linear filtering
    at the tile's top edge mixes in the sheet's bottom row)."""
    # Screen distance from the nearer edge of the ring at each row centre.
    t = (np.arange(rows) + 0.5) / rows
    from_edge = np.minimum(t, 1.0 - t) * ring_width
    edge_rows = 0.5 * ring_width / rows
    x = np.clip((from_edge - edge_rows) / edge_px, 0.0, 1.0)
    return x * x * (3.0 - 2.0 * x)


def ring_sheet(sheet_size, tile_size, ring_width):
    alpha = np.zeros((sheet_size, sheet_size))
    profile = ring_profile(tile_size, ring_width)
    alpha[:tile_size, :tile_size] = profile[:, None]
    return white_with_alpha(alpha)


def save(img, data_dir, name):
    path = os.path.join(data_dir, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    if img.mode == "P":
        img.save(path, optimize=True, bits=1, transparency=img.info["transparency"])
    else:
        img.save(path, optimize=True)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    data = sys.argv[1]
    for suffix, size in GOAL.items():
        save(disc(size), data, f"img/goal{suffix}.png")
    for suffix, size in BUTTON.items():
        save(disc(size), data, f"img/button{suffix}.png")
    for suffix, size in MENU.items():
        save(menu_icon(size), data, f"img/menu{suffix}.png")
    for suffix, (w, h) in OVERLAY.items():
        save(overlay(w, h), data, f"img/overlay{suffix}.png")
    for suffix, size in BURST.items():
        save(glow(size), data, f"img/burst{suffix}.png")
    for suffix, size in TUTBURST.items():
        save(disc(size, edge=1.5), data, f"img/tutBurst{suffix}.png")
    for name, sheet, tile, width in RING_SHEETS:
        save(ring_sheet(sheet, tile, width), data, name)


if __name__ == "__main__":
    main()
