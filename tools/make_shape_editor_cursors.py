#!/usr/bin/env python3
"""Draws the shape editor's three cursors in the toolkit cursors' look (20 x 20, white with a dark brown outline,
hot spot at the centre), as one-image sequences:

  data/Resources/-Add Point/     a plus with a small square point at its lower right: a click adds a point to the
                                 segment under the pointer
  data/Resources/-New Polygon/   a small triangle's outline with a plus at its lower right: a click begins a shape
  data/Resources/-Delete/        a diagonal cross: a click with Ctrl deletes the point under the pointer

Run from the source root: python3 tools/make_shape_editor_cursors.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_sample_sequences import write_one_image_sequence  # noqa: E402
from make_toolkit_images import CURSOR, WHITE, rectangle, render  # noqa: E402

C = CURSOR / 2.0


def bar(a, b, half):
    """A straight bar of the given half width from a to b, its ends square."""
    (ax, ay), (bx, by) = a, b
    length = math.hypot(bx - ax, by - ay)
    ux, uy = (bx - ax) / length, (by - ay) / length
    nx, ny = -uy * half, ux * half
    ax, ay, bx, by = ax - ux * half, ay - uy * half, bx + ux * half, by + uy * half
    return [(ax + nx, ay + ny), (bx + nx, by + ny), (bx - nx, by - ny), (ax - nx, ay - ny)]


def plus(cx, cy, reach, half):
    return [rectangle(cx - reach, cy - half, cx + reach, cy + half),
            rectangle(cx - half, cy - reach, cx + half, cy + reach)]


def triangle_outline(corners, half):
    return [bar(corners[i - 1], corners[i], half) for i in range(len(corners))]


CURSORS = [
    ("Add Point", plus(C, C, 7.0, 1.3) + [rectangle(13.5, 13.5, 17.5, 17.5)]),
    ("New Polygon", triangle_outline([(C, 3.0), (16.0, 13.5), (4.0, 13.5)], 1.0) + plus(15.0, 15.0, 3.5, 1.1)),
    ("Delete", [bar((4.0, 4.0), (16.0, 16.0), 1.5), bar((16.0, 4.0), (4.0, 16.0), 1.5)]),
]


def main():
    root = os.path.join("data", "Resources")
    for name, shapes in CURSORS:
        write_one_image_sequence(root, name, CURSOR, CURSOR, render(CURSOR, shapes, WHITE), True)


if __name__ == "__main__":
    main()
