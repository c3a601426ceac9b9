#!/usr/bin/env python3
"""Draws the credits' font: the credits split a line at its "~" ("Design~ The Tatterly team") and hand the "~" to the
font with the words after it, so the font draws the "~" as the divider the line means, a small gold diamond between
the two halves, and takes every other character from DejaVu Sans like the game's body text.

  data/Resources/Fonts/Credits Cream 16.FONT.TXT   a bitmap font of the one code 126 ("~") over "!default.ttf" at 16
                                                   points in the body text's cream; the credits' window skin names it
  data/Resources/-Credits Cream 16/                its strip, the picture the font cuts its glyph from

The strip is a proportional strip of one glyph: column 0 marks the top of the line (row 0) and the baseline, and the
glyph is as tall as the face's glyphs (its ascent and descent at 16 points, 15 and 4 pixels), so that the lines'
heights and the credits' underlines stay where the face puts them.

Run from the source root: python3 tools/make_credits_font.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_sample_sequences import coverage, write_tga  # noqa: E402

RESOURCES = os.path.join("data", "Resources")
NAME = "Credits Cream 16"
CREAM = (244, 230, 200)
GOLD = (0xE8, 0xC0, 0x40)

# DejaVu Sans at 16 points, as the engine's FreeType face lays it out.
ASCENT = 15
DESCENT = 4
# The divider's cell: the diamond sits a little left of the middle, since the words after it begin with a blank.
GLYPH_WIDTH = 18
DIAMOND_X = 9.5
DIAMOND_Y = 10.0
DIAMOND_RADIUS = 3.6


def strip_pixel(x, y):
    height = ASCENT + DESCENT
    if x == 0:
        # The marks: the top of the line, then the baseline.
        return CREAM + (255,) if y in (0, ASCENT) else (0, 0, 0, 0)
    if y == height:
        # The bottom row marks where glyphs begin after the first; a strip of one glyph has no mark.
        return (0, 0, 0, 0)
    px, py = x - 1 + 0.5, y + 0.5
    # A diamond: the distance to its edge in the L1 sense, scaled to pixels across its slanted sides.
    distance = (abs(px - DIAMOND_X) + abs(py - DIAMOND_Y) - DIAMOND_RADIUS) / 1.4142
    alpha = coverage(distance)
    return GOLD + (round(255 * alpha),)


def main():
    folder = os.path.join(RESOURCES, "-" + NAME)
    os.makedirs(folder, exist_ok=True)
    write_tga(os.path.join(folder, NAME + "0000.TGA"), 1 + GLYPH_WIDTH, ASCENT + DESCENT + 1, strip_pixel)
    # The strip is read pixel for pixel: nothing cropped, its corner at the hot spot, kept exact.
    with open(os.path.join(folder, "Properties.txt"), "w", newline="") as out:
        out.write("CSequence\r\n{\r\n\tX Offset=0\r\n\tY Offset=0\r\n\tCenter Hot Spot=0\r\n\tCrop Color 0=0\r\n"
                  "\tLoss Less 2=1\r\n}\r\n")
    with open(os.path.join(RESOURCES, "Fonts", NAME + ".FONT.TXT"), "w", newline="") as out:
        out.write("CFontBitmap\r\n{\r\n\tFont Family=!default.ttf\r\n\tGenerated Color=%d,%d,%d,255\r\n"
                  "\tPoint Size=16\r\n\tFirst ASCII=126\r\n\tLast ASCII=126\r\n}\r\n" % CREAM)


if __name__ == "__main__":
    main()
