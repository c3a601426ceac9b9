#!/usr/bin/env python3
"""Draws the strip of the bitmap font "Sequin Capitals", the gold-sequin capitals of the titles (the letters of
make_layout_images.py, sewn smaller) as a font the layouts can write any title in:

  data/Resources/Fonts/-Sequin Capitals.TGA   the codes 32 (blank) to 90 (Z) side by side, each on a 5 x 7 grid of
                                              sequins 6 pixels apart: the capitals, the digits and . , ! ? ' - : $
                                              (the other codes of the range are narrow blanks)
  data/Resources/Fonts/Sequin Capitals.txt    its properties: the hot spot at the corner, nothing cropped

The font itself, Resources/Fonts/Sequin Capitals.FONT.TXT, is written by hand. The strip is proportional: its bottom
row marks where each glyph after the first begins, and its first column marks the top of the capitals and their
baseline. Codes outside the range (small letters) fall back to the font's face. Run from the source root:
python3 tools/make_sequin_font.py
"""
import math
import os

from make_layout_images import DARK_GOLD, GOLD, LETTERS, mix
from make_sample_sequences import coverage, write_tga

OUT = os.path.join("data", "Resources", "Fonts")
FIRST, LAST = 32, 90
PITCH = 6
RADIUS = 2.7
TOP = 2
# The baseline: the row under the grid's last row of sequins.
BASELINE = TOP + 7 * PITCH
HEIGHT = BASELINE + 3
SPACING = 4

# The figures and signs the titles use, on the letters' grid.
SIGNS = {
    "0": [".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."],
    "1": ["..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."],
    "2": [".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"],
    "3": ["####.", "....#", "....#", ".###.", "....#", "....#", "####."],
    "4": ["...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."],
    "5": ["#####", "#....", "####.", "....#", "....#", "#...#", ".###."],
    "6": [".###.", "#....", "#....", "####.", "#...#", "#...#", ".###."],
    "7": ["#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."],
    "8": [".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."],
    "9": [".###.", "#...#", "#...#", ".####", "....#", "....#", ".###."],
    "!": ["#", "#", "#", "#", "#", ".", "#"],
    "?": [".###.", "#...#", "....#", "...#.", "..#..", ".....", "..#.."],
    ".": [".", ".", ".", ".", ".", ".", "#"],
    ",": ["..", "..", "..", "..", "..", ".#", "#."],
    "'": ["#", "#", ".", ".", ".", ".", "."],
    ":": [".", ".", "#", ".", ".", ".", "#"],
    "-": ["...", "...", "...", "###", "...", "...", "..."],
    "$": [".###.", "#.#..", "#.#..", ".###.", "..#.#", "..#.#", ".###."],
}
# A blank is as wide as three sequins; codes the strip does not draw are narrow blanks.
BLANK_COLUMNS = 3
UNDRAWN_COLUMNS = 1


def glyph_rows(code):
    character = chr(code)
    if character in LETTERS:
        return LETTERS[character]
    if character in SIGNS:
        return SIGNS[character]
    return None


def glyph_width(code):
    rows = glyph_rows(code)
    if rows is not None:
        return len(rows[0]) * PITCH + SPACING
    return (BLANK_COLUMNS if code == 32 else UNDRAWN_COLUMNS) * PITCH


def sequin(px, py, cx, cy):
    """A gold disc lit from the top left: (colour, alpha) at the point."""
    alpha = coverage(math.hypot(px - cx, py - cy) - RADIUS)
    if alpha <= 0:
        return None
    light = max(0.0, 1 - math.hypot(px - cx + 1.0, py - cy + 1.0) / 2.4)
    colour = mix(DARK_GOLD, GOLD, 0.5 + 0.5 * light)
    colour = mix(colour, (255, 250, 220), 0.6 * light * light)
    return colour, alpha


def main():
    starts = []
    width = 1
    for code in range(FIRST, LAST + 1):
        starts.append(width)
        width += glyph_width(code)
    sequins = []
    for code, start in zip(range(FIRST, LAST + 1), starts):
        rows = glyph_rows(code)
        for r, row in enumerate(rows or []):
            for c, mark in enumerate(row):
                if mark == "#":
                    sequins.append((start + c * PITCH + PITCH / 2, TOP + r * PITCH + PITCH / 2))
    by_cell = {}
    for cx, cy in sequins:
        by_cell.setdefault((int(cx // PITCH), int(cy // PITCH)), []).append((cx, cy))
    markers = set(starts[1:])

    def pixel(x, y):
        if y == HEIGHT - 1:
            return (255, 255, 255, 255) if x in markers else (0, 0, 0, 0)
        if x == 0:
            return (255, 255, 255, 255) if y in (TOP, BASELINE) else (0, 0, 0, 0)
        px, py = x + 0.5, y + 0.5
        best = None
        for column in range(int(px // PITCH) - 1, int(px // PITCH) + 2):
            for row in range(int(py // PITCH) - 1, int(py // PITCH) + 2):
                for cx, cy in by_cell.get((column, row), []):
                    found = sequin(px, py, cx, cy)
                    if found and (best is None or found[1] > best[1]):
                        best = found
        if best is None:
            return (0, 0, 0, 0)
        colour, alpha = best
        return colour + (round(255 * alpha),)

    write_tga(os.path.join(OUT, "-Sequin Capitals.TGA"), width, HEIGHT, pixel)
    with open(os.path.join(OUT, "Sequin Capitals.txt"), "w", newline="") as out:
        out.write("CSequence\r\n{\r\n\tCenter Hot Spot=0\r\n\tCrop Color 0=0\r\n}\r\n")


if __name__ == "__main__":
    main()
