#!/usr/bin/python3
"""Lays out the bundle's images on contact sheets for a look by eye.

Every image is shown over the game's black with a thin grey frame marking its
size, and the white images are also shown tinted as the game tints them. Writes
OUT_DIR/images.png (shapes and ring sheets) and OUT_DIR/lang-<suffix>.png (the
localized texts of one device class, one row per language).

Usage: contact_sheet.py DATA_DIR OUT_DIR
"""
import glob
import os
import re
import sys

from PIL import Image, ImageDraw

PAD = 8
LABEL = 12
FRAME = (60, 60, 60)


def tinted(img, rgb):
    r, g, b = (Image.new("L", img.size, c) for c in rgb)
    a = img.getchannel("A")
    rgb_img = Image.merge("RGB", [Image.composite(ch, Image.new("L", img.size, 0), img.getchannel(n))
                                  for ch, n in zip((r, g, b), "RGB")])
    return Image.merge("RGBA", (*rgb_img.split(), a))


def tile(img, label, tint=None):
    shown = tinted(img, tint) if tint else img
    w, h = img.size
    out = Image.new("RGB", (max(w, 7 * len(label)) + 2 * PAD, h + 2 * PAD + LABEL), (0, 0, 0))
    draw = ImageDraw.Draw(out)
    draw.rectangle((PAD - 1, PAD - 1, PAD + w, PAD + h), outline=FRAME)
    out.paste(shown, (PAD, PAD), shown)
    draw.text((PAD, PAD + h + 2), label, fill=(160, 160, 160))
    return out


def pack(tiles, width):
    rows, row, x = [], [], 0
    for t in tiles:
        if row and x + t.width > width:
            rows.append(row)
            row, x = [], 0
        row.append(t)
        x += t.width
    if row:
        rows.append(row)
    height = sum(max(t.height for t in r) for r in rows)
    sheet = Image.new("RGB", (width, height), (0, 0, 0))
    y = 0
    for r in rows:
        x = 0
        for t in r:
            sheet.paste(t, (x, y))
            x += t.width
        y += max(t.height for t in r)
    return sheet


def tone_colours(data):
    text = open(os.path.join(data, "xml", "buttons.xml"), encoding="utf-8").read()
    found = re.findall(r'red="(\d+)" green="(\d+)" blue="(\d+)"', text)[1:]
    return [tuple(int(c) for c in f) for f in found]


def shapes_sheet(data):
    colours = tone_colours(data)
    tiles = []
    for path in sorted(glob.glob(os.path.join(data, "img", "*.png"))):
        name = os.path.basename(path)
        img = Image.open(path).convert("RGBA")
        if name.startswith("overlay"):
            img = img.resize((img.width // 16, img.height // 16))
            name += " /16"
        tiles.append(tile(img, name))
        if name.startswith("button") and "@4x" in name:
            for c in colours:
                tiles.append(tile(img.resize((40, 40), Image.LANCZOS), "", c))
    for path in sorted(glob.glob(os.path.join(data, "lineTexture*.png"))):
        tiles.append(tile(Image.open(path).convert("RGBA"), os.path.basename(path)))
    return pack(tiles, 1400)


def lang_sheet(data, suffix):
    tiles = []
    for folder in sorted(glob.glob(os.path.join(data, "img", "lang", "*"))):
        code = os.path.basename(folder)
        for i in range(11):
            img = Image.open(os.path.join(folder, f"{i}{suffix}.png")).convert("RGBA")
            tiles.append(tile(img, f"{code}/{i}{suffix}"))
    return pack(tiles, {"": 1400, "@2x": 2000, "@4x": 3000}[suffix])


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    data, out = sys.argv[1], sys.argv[2]
    os.makedirs(out, exist_ok=True)
    shapes_sheet(data).save(os.path.join(out, "images.png"))
    for suffix in ("", "@2x", "@4x"):
        lang_sheet(data, suffix).save(os.path.join(out, f"lang{suffix or '@1x'}.png"))


if __name__ == "__main__":
    main()
