#!/usr/bin/env python3
"""Draws the arrow the tutorials point with, as a run-length encoded 32-bit TGA frame:

  data/Resources/-Tutorial Arrow/   a gold arrow pointing right, with a dark outline so that it reads on the
                                    wallpaper, the floor and the rug alike; one frame of 64 x 64 (the tutorials draw
                                    their arrow still), with its Properties.txt

A tutorial turns it by its "Arrow Angle" (clockwise, so 90 points down) about the frame's centre, which is why the
frame is square and the arrow keeps clear of its corners.

Run from the source root: python3 tools/make_tutorial_arrow.py
"""
import math
import os

from make_sample_sequences import coverage, write_tga

SIZE = 64
# The outline, clockwise from the shaft's top left: a shaft 14 high and a head 40 high ending in the tip.
OUTLINE = [(6, 25), (34, 25), (34, 12), (56, 32), (34, 52), (34, 39), (6, 39)]
EDGE = 2.5
GOLD = (0xF0, 0xC0, 0x48)
GOLD_LIGHT = (0xFF, 0xE2, 0x8A)
BURGUNDY = (0x5C, 0x12, 0x22)


def segment_distance(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - ax - t * dx, py - ay - t * dy)


def signed_distance(px, py):
    """Negative inside the arrow, positive outside."""
    points = OUTLINE
    inside = False
    nearest = float("inf")
    for i, (ax, ay) in enumerate(points):
        bx, by = points[(i + 1) % len(points)]
        nearest = min(nearest, segment_distance(px, py, ax, ay, bx, by))
        if (ay > py) != (by > py) and px < ax + (py - ay) * (bx - ax) / (by - ay):
            inside = not inside
    return -nearest if inside else nearest


def arrow_pixel(x, y):
    d = signed_distance(x + 0.5, y + 0.5)
    shape = coverage(d)
    if shape == 0.0:
        return 0, 0, 0, 0
    fill = coverage(d + EDGE)
    # The upper half of the gold catches the light.
    face = GOLD_LIGHT if y < 30 else GOLD
    r, g, b = (round(o + (f - o) * fill) for o, f in zip(BURGUNDY, face))
    return r, g, b, round(255 * shape)


def main():
    folder = os.path.join("data", "Resources", "-Tutorial Arrow")
    os.makedirs(folder, exist_ok=True)
    write_tga(os.path.join(folder, "Tutorial Arrow0000.TGA"), SIZE, SIZE, arrow_pixel)
    with open(os.path.join(folder, "Properties.txt"), "w", newline="") as out:
        out.write("CSequence\r\n{\r\n\tFrames Per Second=12\r\n}\r\n")


if __name__ == "__main__":
    main()
