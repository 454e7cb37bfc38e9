#!/usr/bin/python3
"""Lays out the game on contact sheets for a look by eye.

Images: every image of the bundle is shown over the game's black with a thin
grey frame marking its size, and the white images are also shown tinted as the
game tints them. Writes OUT_DIR/images.png (shapes and ring sheets) and
OUT_DIR/lang@<n>x.png (the localized texts of one device class, one row per
language).

Levels: the game binary is started headless on every level, 0 to 105, from a
stored progress, and shot once the level has faded in; the frames of the next
five seconds are laid over it, dimmed, so that every dot leaves the trace of its
orbit. Nothing is tapped. Writes OUT_DIR/levels-<device>.png, a tile per level
with its number.

Usage: contact_sheet.py DATA_DIR OUT_DIR
       contact_sheet.py --levels GAME_BINARY DATA_DIR OUT_DIR [DEVICE|all]
       (DEVICE: phone, phone-retina (the default), tablet or tablet-retina)
"""
import glob
import os
import re
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

from PIL import Image, ImageChops, ImageDraw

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


LEVELS = 106
DEVICES = ("phone", "phone-retina", "tablet", "tablet-retina")
FADED_IN = 60        # the start overlay has gone by this frame
TRACE_FRAMES = 300   # five seconds of orbit after it
TRACE_STEP = 10
TILE_WIDTH = 360


def shoot_level(binary, data, device, level, work):
    """Frames of one level from launch, the first one whole, the rest for the trace."""
    run = os.path.join(work, f"{device}-{level}")
    os.makedirs(run)
    with open(os.path.join(run, "player.xml"), "w", encoding="utf-8") as f:
        f.write(f"<level>{level}</level>\n<highestLevel>100</highestLevel>\n"
                f"<askToRate>0</askToRate>\n<lastLevel>29</lastLevel>\n")
    frames = list(range(FADED_IN, FADED_IN + TRACE_FRAMES + 1, TRACE_STEP))
    args = [binary, "--headless", "--device", device, "--frames", str(frames[-1] + 1),
            "--data", data, "--documents", run, "--no-gamekit"]
    for n in frames:
        args += ["--screenshot", f"{n}:{os.path.join(run, f'{n}.png')}"]
    subprocess.run(args, check=True, capture_output=True)
    return [Image.open(os.path.join(run, f"{n}.png")).convert("RGB") for n in frames]


def level_tile(level, frames):
    trace = frames[0]
    for f in frames[1:]:
        trace = ImageChops.lighter(trace, f)
    shown = ImageChops.lighter(Image.blend(Image.new("RGB", trace.size), trace, 0.35), frames[0])
    shown = shown.resize((TILE_WIDTH, TILE_WIDTH * shown.height // shown.width), Image.LANCZOS)
    out = Image.new("RGB", (shown.width + 2, shown.height + LABEL + 4), (0, 0, 0))
    out.paste(shown, (1, 1))
    draw = ImageDraw.Draw(out)
    draw.rectangle((0, 0, shown.width + 1, shown.height + 1), outline=FRAME)
    draw.text((4, shown.height + 3), str(level), fill=(200, 200, 200))
    return out


def levels_sheet(binary, data, device):
    # Each level's frames are folded into its tile at once: the frames of every level of the retina
    # tablet held together would take some 30 GB.
    with tempfile.TemporaryDirectory(prefix="halvoria-contact-") as work:
        with ThreadPoolExecutor(os.cpu_count() or 4) as pool:
            tiles = list(pool.map(lambda n: level_tile(n, shoot_level(binary, data, device, n, work)), range(LEVELS)))
    return pack(tiles, 10 * tiles[0].width)


def main():
    if len(sys.argv) in (5, 6) and sys.argv[1] == "--levels":
        binary, data, out = sys.argv[2:5]
        device = sys.argv[5] if len(sys.argv) == 6 else "phone-retina"
        if device != "all" and device not in DEVICES:
            sys.exit(__doc__)
        os.makedirs(out, exist_ok=True)
        for d in DEVICES if device == "all" else (device,):
            levels_sheet(os.path.abspath(binary), os.path.abspath(data), d).save(
                os.path.join(out, f"levels-{d}.png"))
        return
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    data, out = sys.argv[1], sys.argv[2]
    os.makedirs(out, exist_ok=True)
    shapes_sheet(data).save(os.path.join(out, "images.png"))
    for suffix in ("", "@2x", "@4x"):
        lang_sheet(data, suffix).save(os.path.join(out, f"lang{suffix or '@1x'}.png"))


if __name__ == "__main__":
    main()
