#!/usr/bin/python3
"""Sets the localized screen texts as images: img/lang/<code>/<i>.png, <i>@2x.png
and <i>@4x.png for every language of translations.py and i = 0..10.

Each image is white with the text's coverage as alpha (the game tints it), set at
the pixel size of the font that the English item uses on that device class (the
tutorial font for the tutorial lines and the level-select line, the message font,
with its 0.9 letter spacing, for the rating question, its answers, the completion
word and the thank-you line), and trimmed to the text with one clear pixel around.
A line wider than the narrowest screen of its class allows is set as two lines,
each centred, as the English level-5 line is on the small phone.

Latin scripts use the game's own font; Korean, Japanese and Chinese use Noto Sans
CJK Bold in its Korean, Japanese and simplified Chinese forms.

Usage: make_text_images.py DATA_DIR
"""
import os
import sys

import numpy as np
from PIL import Image, ImageDraw, ImageFont

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from translations import TRANSLATIONS  # noqa: E402

CJK_FONT = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"
CJK_FACE = {"ja": 0, "ko": 1, "zh": 2}

TUTORIAL, MESSAGE = "tutorial", "message"
ITEM_FONT = [TUTORIAL] * 5 + [MESSAGE] * 5 + [TUTORIAL]
LETTER_SPACING = {TUTORIAL: 1.0, MESSAGE: 0.9}

# Per file suffix: font pixel sizes and the narrowest screen width that shows the file.
CLASSES = {
    "": {TUTORIAL: 22, MESSAGE: 22, "screen": 480},
    "@2x": {TUTORIAL: 36, MESSAGE: 44, "screen": 960},
    "@4x": {TUTORIAL: 72, MESSAGE: 78, "screen": 2048},
}
WIDTH_SHARE = 0.92        # widest line, as a share of the screen width
LINE_STEP = 36.0 / 22.0   # baseline to baseline, in font sizes (the English two-line spacing)
MARGIN = 1


def font_file(code, data_dir):
    if code in CJK_FACE:
        return CJK_FONT, CJK_FACE[code]
    return os.path.join(data_dir, "CnL-Bold.ttf"), 0


def line_width(font, text, spacing):
    return font.getlength(text) * spacing


def draw_line(draw, font, text, x, baseline, spacing):
    if spacing == 1.0:
        draw.text((x, baseline), text, font=font, fill=255, anchor="ls")
        return
    for i, ch in enumerate(text):
        draw.text((x + font.getlength(text[:i]) * spacing, baseline), ch, font=font,
                  fill=255, anchor="ls")


def split(text, font, spacing, max_width):
    """The lines to set: the whole text, or two halves when it is too wide."""
    whole = text.replace("|", "")
    if line_width(font, whole, spacing) <= max_width:
        return [whole]
    if "|" in text:
        first, second = text.split("|", 1)
        return [first.rstrip(), second.lstrip()]
    spaces = [i for i, ch in enumerate(whole) if ch == " "]
    if not spaces:
        return [whole]
    middle = min(spaces, key=lambda i: abs(line_width(font, whole[:i], spacing) -
                                           line_width(font, whole[i + 1:], spacing)))
    return [whole[:middle], whole[middle + 1:]]


def set_text(text, font, size, spacing, max_width):
    lines = split(text, font, spacing, max_width)
    widths = [line_width(font, line, spacing) for line in lines]
    step = size * LINE_STEP
    canvas_w = int(max(widths) + 4 * size)
    canvas_h = int(step * len(lines) + 4 * size)
    mask = Image.new("L", (canvas_w, canvas_h), 0)
    draw = ImageDraw.Draw(mask)
    for n, (line, w) in enumerate(zip(lines, widths)):
        draw_line(draw, font, line, (canvas_w - w) / 2.0, 2 * size + step * n + size, spacing)
    left, top, right, bottom = mask.getbbox()
    alpha = np.array(mask.crop((left - MARGIN, top - MARGIN, right + MARGIN, bottom + MARGIN)))
    rgba = np.full(alpha.shape + (4,), 255, dtype=np.uint8)
    rgba[:, :, 3] = alpha
    return Image.fromarray(rgba, "RGBA"), len(lines)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    data = sys.argv[1]
    for code, texts in TRANSLATIONS.items():
        path, face = font_file(code, data)
        folder = os.path.join(data, "img", "lang", code)
        os.makedirs(folder, exist_ok=True)
        for suffix, sizes in CLASSES.items():
            fonts = {kind: ImageFont.truetype(path, sizes[kind], index=face)
                     for kind in (TUTORIAL, MESSAGE)}
            for i, text in enumerate(texts):
                kind = ITEM_FONT[i]
                image, lines = set_text(text, fonts[kind], sizes[kind], LETTER_SPACING[kind],
                                        WIDTH_SHARE * sizes["screen"])
                image.save(os.path.join(folder, f"{i}{suffix}.png"), optimize=True)
                if lines > 1:
                    print(f"make_text_images: {code}/{i}{suffix}.png set in two lines")


if __name__ == "__main__":
    main()
