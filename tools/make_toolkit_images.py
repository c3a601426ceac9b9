#!/usr/bin/env python3
"""Draws the window toolkit's cursors and list icons, as run-length encoded 32-bit TGA images:

  data/Resources/-<Name> Cursor/   the cursors the cursor table names, 20 x 20 each with its Properties.txt: the
                                   arrow's hot spot is its tip, every other cursor's its centre. A cursor shown
                                   while something is dragged ("Moving ...", "Resizing ...") is filled gold; the
                                   others are white; all have a dark brown outline.
  data/Resources/-Folder Open Icon.TGA, -Folder Closed Icon.TGA, -File Icon.TGA
                                   the list box's icons, 12 x 12: a tan folder (open: its flap tipped forward) and a
                                   pattern sheet with pencilled lines

Run from the source root: python3 tools/make_toolkit_images.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_sample_sequences import write_one_image_sequence, write_tga  # noqa: E402

CURSOR = 20
ICON = 12
OUTLINE = (0x2A, 0x1C, 0x12)
WHITE = (0xFF, 0xFB, 0xF2)
GOLD = (0xF2, 0xC1, 0x4E)
SUBSAMPLES = 4


def segment_distance(px, py, ax, ay, bx, by):
    """Distance from the point to the segment a-b."""
    dx, dy = bx - ax, by - ay
    length = dx * dx + dy * dy
    t = 0.0 if length == 0 else max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / length))
    return math.hypot(px - ax - t * dx, py - ay - t * dy)


def inside_polygon(px, py, points):
    """Even-odd rule."""
    inside = False
    for i, (ax, ay) in enumerate(points):
        bx, by = points[i - 1]
        if (ay > py) != (by > py) and px < (bx - ax) * (py - ay) / (by - ay) + ax:
            inside = not inside
    return inside


def polygon_distance(px, py, points):
    """Signed distance to the polygon's edge, negative inside."""
    edge = min(segment_distance(px, py, *points[i - 1], *points[i]) for i in range(len(points)))
    return -edge if inside_polygon(px, py, points) else edge


def arrow_shape(tip, tail, head_length, head_half, shaft_half):
    """The polygon of an arrow from tail to tip."""
    (tx, ty), (sx, sy) = tip, tail
    length = math.hypot(tx - sx, ty - sy)
    ux, uy = (tx - sx) / length, (ty - sy) / length
    nx, ny = -uy, ux
    bx, by = tx - ux * head_length, ty - uy * head_length
    return [
        (sx + nx * shaft_half, sy + ny * shaft_half),
        (bx + nx * shaft_half, by + ny * shaft_half),
        (bx + nx * head_half, by + ny * head_half),
        (tx, ty),
        (bx - nx * head_half, by - ny * head_half),
        (bx - nx * shaft_half, by - ny * shaft_half),
        (sx - nx * shaft_half, sy - ny * shaft_half),
    ]


C = CURSOR / 2.0


def double_arrow(a, b, head_length=5.0, head_half=4.0):
    """A shaft with a head at both ends."""
    (ax, ay), (bx, by) = a, b
    mx, my = (ax + bx) / 2, (ay + by) / 2
    return [arrow_shape(a, (mx, my), head_length, head_half, 1.3),
            arrow_shape(b, (mx, my), head_length, head_half, 1.3)]


def four_way_arrows():
    """Arrows to the four sides from the centre, their heads small enough to stay apart."""
    return double_arrow((1.5, C), (18.5, C), 4.0, 3.2) + double_arrow((C, 1.5), (C, 18.5), 4.0, 3.2) + \
        [rectangle(8.2, 8.2, 11.8, 11.8)]


def render(size, shapes, fill, outline_width=1.2):
    """A pixel function: the union of the polygons filled, with an outline of the given width around it."""
    def pixel(x, y):
        fill_cover = 0.0
        outline_cover = 0.0
        for sx in range(SUBSAMPLES):
            for sy in range(SUBSAMPLES):
                px = x + (sx + 0.5) / SUBSAMPLES
                py = y + (sy + 0.5) / SUBSAMPLES
                distance = min(polygon_distance(px, py, shape) for shape in shapes)
                if distance <= 0.0:
                    fill_cover += 1
                elif distance <= outline_width:
                    outline_cover += 1
        total = SUBSAMPLES * SUBSAMPLES
        alpha = (fill_cover + outline_cover) / total
        if alpha == 0:
            return 0, 0, 0, 0
        share = fill_cover / (fill_cover + outline_cover)
        colour = tuple(int(round(f * share + o * (1 - share))) for f, o in zip(fill, OUTLINE))
        return colour + (int(round(255 * alpha)),)
    return pixel


def rectangle(left, top, right, bottom):
    return [(left, top), (right, top), (right, bottom), (left, bottom)]


# Each cursor: its name, its shapes, whether it is the pressed (dragging) form, and whether the hot spot is centred.
CURSORS = [
    ("Mouse Cursor", [[(1.5, 1.5), (1.5, 16.0), (5.2, 12.6), (8.0, 18.5), (10.6, 17.3), (7.9, 11.6),
                       (12.8, 11.6)]], False, False),
    ("Text Cursor", [rectangle(9.0, 3.0, 11.0, 17.0), rectangle(6.0, 2.0, 14.0, 4.0),
                     rectangle(6.0, 16.0, 14.0, 18.0)], False, True),
    ("Set X Cursor", double_arrow((2.0, C), (18.0, C)) + [rectangle(9.0, 3.0, 11.0, 17.0)], False, True),
    ("Set Y Cursor", double_arrow((C, 2.0), (C, 18.0)) + [rectangle(3.0, 9.0, 17.0, 11.0)], False, True),
    ("Set XY Cursor", four_way_arrows() + [rectangle(6.5, 6.5, 13.5, 13.5)], False, True),
    ("Can Move Cursor", four_way_arrows(), False, True),
    ("Moving Cursor", four_way_arrows(), True, True),
    ("Can Move X Cursor", double_arrow((2.0, C), (18.0, C)), False, True),
    ("Moving X Cursor", double_arrow((2.0, C), (18.0, C)), True, True),
    ("Can Move Y Cursor", double_arrow((C, 2.0), (C, 18.0)), False, True),
    ("Moving Y Cursor", double_arrow((C, 2.0), (C, 18.0)), True, True),
    ("Can Resize Cursor", double_arrow((3.0, 3.0), (17.0, 17.0)), False, True),
    ("Resizing Cursor", double_arrow((3.0, 3.0), (17.0, 17.0)), True, True),
    ("Can Resize Other Cursor", double_arrow((17.0, 3.0), (3.0, 17.0)), False, True),
    ("Resizing Other Cursor", double_arrow((17.0, 3.0), (3.0, 17.0)), True, True),
    ("Page Up Cursor", [arrow_shape((C, 3.0), (C, 15.0), 6.0, 5.5, 2.0), rectangle(4.0, 15.5, 16.0, 17.5)],
     False, True),
    ("Page Down Cursor", [arrow_shape((C, 17.0), (C, 5.0), 6.0, 5.5, 2.0), rectangle(4.0, 2.5, 16.0, 4.5)],
     False, True),
    ("Page Left Cursor", [arrow_shape((3.0, C), (15.0, C), 6.0, 5.5, 2.0), rectangle(15.5, 4.0, 17.5, 16.0)],
     False, True),
    ("Page Right Cursor", [arrow_shape((17.0, C), (5.0, C), 6.0, 5.5, 2.0), rectangle(2.5, 4.0, 4.5, 16.0)],
     False, True),
]

TAN = (0xC9, 0x93, 0x52)
DARK_TAN = (0x8E, 0x5E, 0x2C)
PAPER = (0xF6, 0xEC, 0xD6)
PENCIL = (0x9A, 0x8A, 0x74)


def folder_pixel(open_folder):
    back = [(0.5, 2.0), (4.5, 2.0), (5.5, 3.5), (11.5, 3.5), (11.5, 10.5), (0.5, 10.5)]
    flap = [(2.5, 5.5), (11.5, 5.5), (10.0, 10.5), (0.5, 10.5)] if open_folder else \
        [(0.5, 4.5), (11.5, 4.5), (11.5, 10.5), (0.5, 10.5)]

    def pixel(x, y):
        px, py = x + 0.5, y + 0.5
        if polygon_distance(px, py, flap) <= 0:
            edge = polygon_distance(px, py, flap) > -0.75
            return (DARK_TAN if edge else TAN) + (255,)
        if polygon_distance(px, py, back) <= 0:
            edge = polygon_distance(px, py, back) > -0.75
            return (DARK_TAN if edge else tuple(c * 4 // 5 for c in TAN)) + (255,)
        return 0, 0, 0, 0
    return pixel


def file_pixel(x, y):
    sheet = [(2.0, 0.5), (8.0, 0.5), (10.5, 3.0), (10.5, 11.5), (2.0, 11.5)]
    px, py = x + 0.5, y + 0.5
    distance = polygon_distance(px, py, sheet)
    if distance > 0:
        return 0, 0, 0, 0
    if distance > -0.75:
        return PENCIL + (255,)
    if y in (4, 6, 8) and 3 <= x <= 8:
        return PENCIL + (255,)
    return PAPER + (255,)


def main():
    root = os.path.join("data", "Resources")
    for name, shapes, pressed, centred in CURSORS:
        write_one_image_sequence(root, name, CURSOR, CURSOR, render(CURSOR, shapes, GOLD if pressed else WHITE),
                                 centred)
    write_tga(os.path.join(root, "-Folder Open Icon.TGA"), ICON, ICON, folder_pixel(True))
    write_tga(os.path.join(root, "-Folder Closed Icon.TGA"), ICON, ICON, folder_pixel(False))
    write_tga(os.path.join(root, "-File Icon.TGA"), ICON, ICON, file_pixel)


if __name__ == "__main__":
    main()
