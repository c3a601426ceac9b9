#!/usr/bin/env python3
"""Draws the hearts of the customers' patience row, as run-length encoded 32-bit TGA images of 14 x 13:

  data/Resources/-Heart Full.TGA           a filled red heart
  data/Resources/-Heart Empty.TGA          the heart's grey outline
  data/Resources/-Heart Empty Warning.TGA  the outline in orange, shown while a customer is about to get mad

Run from the source root: python3 tools/make_heart_images.py
"""
import math
import os

from make_sample_sequences import coverage, write_tga

WIDTH, HEIGHT = 14, 13


def heart_distance(x, y):
    """Signed distance in pixels (negative inside) to a heart of two circles over a point."""
    cx, cy = x + 0.5 - WIDTH / 2, y + 0.5
    lobes = min(math.hypot(cx + 3.2, cy - 4.0), math.hypot(cx - 3.2, cy - 4.0)) - 3.4
    # The lower half: between two lines from the lobes' outer edges down to the point at the bottom.
    point = (abs(cx) * 8.5 - 6.6 * (12.5 - cy)) / math.hypot(8.5, 6.6)
    return min(lobes, point) if cy > 4.0 else lobes


def filled(colour):
    def pixel(x, y):
        return colour + (int(255 * coverage(heart_distance(x, y))),)
    return pixel


def outline(colour):
    def pixel(x, y):
        distance = heart_distance(x, y)
        ring = coverage(distance) * coverage(-distance - 1.5)
        return colour + (int(255 * ring),)
    return pixel


def main():
    root = os.path.join("data", "Resources")
    write_tga(os.path.join(root, "-Heart Full.TGA"), WIDTH, HEIGHT, filled((0xE0, 0x20, 0x30)))
    write_tga(os.path.join(root, "-Heart Empty.TGA"), WIDTH, HEIGHT, outline((0x80, 0x80, 0x80)))
    write_tga(os.path.join(root, "-Heart Empty Warning.TGA"), WIDTH, HEIGHT, outline((0xF0, 0x90, 0x10)))


if __name__ == "__main__":
    main()
