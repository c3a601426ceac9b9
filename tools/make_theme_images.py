#!/usr/bin/env python3
"""Draws the pictures of the sample window theme "Spanwright" (data/Resources/Interface/JWindowSkins/
Spanwright.JWindowSkin) as one-image sequences of the game's data folder:

  data/Resources/-Spanwright Felt.TGA         the windows' background, a 16 x 16 woven texture that tiles
  data/Resources/-Spanwright Corner TL.TGA    the rounded window corners (TL, TR, BL, BR), 6 x 6 pieces of felt
                                              whose alpha rounds the corner
  data/Resources/-Spanwright Edge.TGA         the light line along a window's top edge, 4 x 2
  data/Resources/-Spanwright Title Plate.TGA  the darker plate behind a window's title, 64 x 14

Run from the source root: python3 tools/make_theme_images.py
"""
import math
import os

from make_sample_sequences import coverage, write_tga

OUT = os.path.join("data", "Resources")
CORNER = 6


def felt(x, y):
    """Warm brown cloth: a diagonal weave, darker on every other thread."""
    thread = ((x + y) // 2 + (x - y) // 2) % 2
    shade = 6 if thread else -6
    return (92 + shade, 64 + shade, 48 + shade, 255)


def corner(flip_x, flip_y):
    """A quarter disc of radius CORNER about the corner's inner point: opaque inside, anti-aliased at the edge. A
    window draws the corner over its felt, so the corner is felt too: a corner of another colour would show as a
    speck at each corner of every window."""
    def pixel(x, y):
        cx = (CORNER - 1 - x if flip_x else x) + 0.5 - CORNER
        cy = (CORNER - 1 - y if flip_y else y) + 0.5 - CORNER
        alpha = coverage(math.hypot(cx, cy) - CORNER)
        return felt(x, y)[:3] + (round(255 * alpha),)
    return pixel


def edge(x, y):
    return (255, 236, 200, 96 if y == 0 else 32)


def plate(x, y):
    """A rounded dark plate, its ends half circles."""
    radius = 7
    cx = min(max(x + 0.5, radius), 64 - radius)
    distance = math.hypot(x + 0.5 - cx, y + 0.5 - radius) - radius
    return (40, 28, 22, round(220 * coverage(distance)))


def main():
    write_tga(os.path.join(OUT, "-Spanwright Felt.TGA"), 16, 16, felt)
    for name, flip_x, flip_y in (("TL", False, False), ("TR", True, False), ("BL", False, True),
                                 ("BR", True, True)):
        write_tga(os.path.join(OUT, "-Spanwright Corner %s.TGA" % name), CORNER, CORNER, corner(flip_x, flip_y))
    write_tga(os.path.join(OUT, "-Spanwright Edge.TGA"), 4, 2, edge)
    write_tga(os.path.join(OUT, "-Spanwright Title Plate.TGA"), 64, 14, plate)


if __name__ == "__main__":
    main()
