#!/usr/bin/env python3
"""Draws the level editor's pictures, as run-length encoded 32-bit TGA images:

  data/Resources/-ViewLayerChecked.TGA, -EditLayerChecked.TGA, -LayerUnchecked.TGA
                                   the layer list's boxes, 16 x 16 on cream linen with a walnut rim: an open eye for
                                   a shown layer, a threaded needle for an editable one, the empty box otherwise;
                                   their properties files hang them on their top-left corners, as a check box
                                   draws its box from its own corner
  data/Resources/-Scale Handle/, -Rotate Handle/, -Origin Handle/
                                   the rotate-and-scale tool's handles, 11 x 11 with their hot spot centred: a gold
                                   pin square, a gold bead, a walnut cross-stitch
  data/Resources/-Can Rotate Cursor/, -Rotating Cursor/
                                   the cursors over and while dragging the rotator, 20 x 20: a curved arrow, white,
                                   and gold while dragging (the corner and edge handles use the toolkit's resize and
                                   move cursors)
  data/Resources/Editor UI/Textures/-Window Texture.TGA, -Inactive Window Texture.TGA, -Window Title Tile.TGA,
                                   -Inactive Window Title Tile.TGA (named with a dash, as
                                   single-image sequences are, since the sequence list lists them too)
                                   the editor windows' dark walnut weave, under which the toolkit's white text
                                   reads, and their walnut title strip; the inactive ones a little paler

  data/Resources/-Large Folder.TGA, -Parent Folder.TGA
                                   the image browser's folder cells, 48 x 40: a tan folder, and the same folder with
                                   a white arrow pointing up out of it for the folder above

Run from the source root: python3 tools/make_editor_images.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_sample_sequences import write_corner_properties, write_one_image_sequence, write_tga  # noqa: E402
from make_toolkit_images import (DARK_TAN, GOLD, OUTLINE, TAN, WHITE, arrow_shape, polygon_distance,  # noqa: E402
                                 rectangle, render)

BOX = 16
HANDLE = 11
CURSOR = 20
LINEN = (0xF3, 0xE6, 0xC8)
WALNUT = (0x5A, 0x3A, 0x22)
# The windows' weave: dark enough for the toolkit's white text.
WEAVE = (0x46, 0x30, 0x22)
WEAVE_SHADOW = (0x24, 0x18, 0x10)
BRASS = (0xD9, 0xA4, 0x41)
CLOTH_RED = (0xB0, 0x3A, 0x2E)


def blend(a, b, share):
    return tuple(int(round(x * (1 - share) + y * share)) for x, y in zip(a, b))


def box_pixel(mark):
    """The cream box with a walnut rim; `mark(x, y)` gives a colour and cover for the picture inside, or None."""
    def pixel(x, y):
        if x in (0, BOX - 1) or y in (0, BOX - 1):
            return WALNUT + (255,)
        base = LINEN if (x + y) % 4 else blend(LINEN, WALNUT, 0.08)
        if mark:
            found = mark(x + 0.5, y + 0.5)
            if found:
                colour, cover = found
                return blend(base, colour, cover) + (255,)
        return base + (255,)
    return pixel


def eye(px, py):
    """An almond outline with a brown iris and a dark pupil."""
    cx, cy = 8.0, 8.0
    dx, dy = (px - cx) / 6.0, (py - cy) / 3.6
    lid = dx * dx + dy * dy
    distance = math.hypot(px - cx, py - cy)
    if distance < 1.3:
        return OUTLINE, 1.0
    if distance < 2.6:
        return (0x7A, 0x4B, 0x22), 1.0
    if 0.75 <= lid <= 1.15:
        return WALNUT, 1.0
    return None


def needle(px, py):
    """A steel needle from lower left to upper right, its eye near the top, with a red thread."""
    ax, ay, bx, by = 3.0, 13.0, 12.5, 3.5
    t = max(0.0, min(1.0, ((px - ax) * (bx - ax) + (py - ay) * (by - ay)) / ((bx - ax) ** 2 + (by - ay) ** 2)))
    distance = math.hypot(px - ax - t * (bx - ax), py - ay - t * (by - ay))
    if distance < 0.9 and not (t > 0.82 and distance < 0.45):
        return (0x6E, 0x6E, 0x78), 1.0
    thread = abs(py - (4.0 + 0.35 * (px - 11.0) ** 2))
    if px < 14.0 and px > 9.0 and thread < 0.7:
        return CLOTH_RED, 1.0
    return None


def handle_pixel(kind):
    def pixel(x, y):
        px, py = x + 0.5, y + 0.5
        c = HANDLE / 2.0
        if kind == "square":
            inside = 1.5 <= px <= HANDLE - 1.5 and 1.5 <= py <= HANDLE - 1.5
            rim = 0.5 <= px <= HANDLE - 0.5 and 0.5 <= py <= HANDLE - 0.5
            if inside:
                return BRASS + (255,)
            return (OUTLINE + (255,)) if rim else (0, 0, 0, 0)
        if kind == "bead":
            distance = math.hypot(px - c, py - c)
            if distance <= 3.6:
                shine = max(0.0, 1.0 - math.hypot(px - c + 1.2, py - c + 1.2) / 2.2)
                return blend(BRASS, (0xFF, 0xF4, 0xD0), shine) + (255,)
            if distance <= 4.8:
                return OUTLINE + (255,)
            return 0, 0, 0, 0
        # A cross-stitch: two strokes in walnut.
        d1 = abs((px - c) - (py - c)) / math.sqrt(2)
        d2 = abs((px - c) + (py - c)) / math.sqrt(2)
        if min(d1, d2) <= 1.1 and max(abs(px - c), abs(py - c)) <= 4.2:
            return WALNUT + (255,)
        return 0, 0, 0, 0
    return pixel


def curved_arrow():
    """Three quarters of a ring with an arrow head at its end, as polygons."""
    c, outer, inner = 10.0, 7.5, 4.8
    shapes = []
    steps = 18
    for i in range(steps):
        a0 = math.radians(200 + 230 * i / steps)
        a1 = math.radians(200 + 230 * (i + 1) / steps)
        shapes.append([(c + outer * math.cos(a0), c + outer * math.sin(a0)),
                       (c + outer * math.cos(a1), c + outer * math.sin(a1)),
                       (c + inner * math.cos(a1), c + inner * math.sin(a1)),
                       (c + inner * math.cos(a0), c + inner * math.sin(a0))])
    end = math.radians(430)
    mid = (outer + inner) / 2
    ex, ey = c + mid * math.cos(end), c + mid * math.sin(end)
    tangent = (-math.sin(end), math.cos(end))
    shapes.append(arrow_shape((ex + 4.0 * tangent[0], ey + 4.0 * tangent[1]), (ex, ey), 4.0, 4.2, 1.3))
    return shapes


def texture_pixel(base, weave):
    """A linen weave: threads every other pixel a little darker, with a slow warm variation."""
    def pixel(x, y):
        thread = 0.06 if (x % 2 == 0) != (y % 2 == 0) else 0.0
        wave = 0.03 * math.sin(x * 0.4) * math.cos(y * 0.3)
        return blend(base, weave, thread + wave + 0.03) + (255,)
    return pixel


def title_pixel(top, bottom):
    def pixel(x, y):
        share = y / 17.0
        colour = blend(top, bottom, share)
        if y == 0:
            colour = blend(colour, (0xFF, 0xFF, 0xFF), 0.25)
        return colour + (255,)
    return pixel


FOLDER_WIDTH = 48
FOLDER_HEIGHT = 40


def large_folder_pixel(with_arrow):
    """The browser's folder: its back with the tab, its front flap, and for the parent folder an arrow up out of it."""
    back = [(1.5, 4.5), (17.5, 4.5), (21.5, 9.5), (46.5, 9.5), (46.5, 38.5), (1.5, 38.5)]
    flap = [(1.5, 15.5), (46.5, 15.5), (46.5, 38.5), (1.5, 38.5)]
    arrow = render(FOLDER_WIDTH, [arrow_shape((24.0, 3.0), (24.0, 33.0), 11.0, 10.0, 3.5)], WHITE, 1.5)

    def folder(x, y):
        px, py = x + 0.5, y + 0.5
        for shape, fill in ((flap, TAN), (back, tuple(c * 4 // 5 for c in TAN))):
            distance = polygon_distance(px, py, shape)
            if distance <= 0:
                return (DARK_TAN if distance > -1.25 else fill) + (255,)
        return 0, 0, 0, 0

    def pixel(x, y):
        under = folder(x, y)
        mark = arrow(x, y) if with_arrow else (0, 0, 0, 0)
        if mark[3] == 0:
            return under
        share = mark[3] / 255
        colour = tuple(int(round(m * share + u * (1 - share))) for m, u in zip(mark[:3], under[:3]))
        return colour + (max(mark[3], under[3]),)
    return pixel


def write_sequence(root, name, size, pixel):
    write_one_image_sequence(root, name, size, size, pixel, True)


def main():
    root = os.path.join("data", "Resources")
    write_tga(os.path.join(root, "-ViewLayerChecked.TGA"), BOX, BOX, box_pixel(eye))
    write_tga(os.path.join(root, "-EditLayerChecked.TGA"), BOX, BOX, box_pixel(needle))
    write_tga(os.path.join(root, "-LayerUnchecked.TGA"), BOX, BOX, box_pixel(None))
    for name in ("ViewLayerChecked", "EditLayerChecked", "LayerUnchecked"):
        write_corner_properties(os.path.join(root, name + ".txt"))
    for name, with_arrow in (("Large Folder", False), ("Parent Folder", True)):
        write_tga(os.path.join(root, "-" + name + ".TGA"), FOLDER_WIDTH, FOLDER_HEIGHT, large_folder_pixel(with_arrow))
    write_sequence(root, "Scale Handle", HANDLE, handle_pixel("square"))
    write_sequence(root, "Rotate Handle", HANDLE, handle_pixel("bead"))
    write_sequence(root, "Origin Handle", HANDLE, handle_pixel("cross"))
    write_sequence(root, "Can Rotate Cursor", CURSOR, render(CURSOR, curved_arrow(), WHITE))
    write_sequence(root, "Rotating Cursor", CURSOR, render(CURSOR, curved_arrow(), GOLD))
    textures = os.path.join(root, "Editor UI", "Textures")
    write_tga(os.path.join(textures, "-Window Texture.TGA"), 64, 64, texture_pixel(WEAVE, WEAVE_SHADOW))
    write_tga(os.path.join(textures, "-Inactive Window Texture.TGA"), 64, 64,
              texture_pixel(blend(WEAVE, (0x9A, 0x8A, 0x7A), 0.2), WEAVE_SHADOW))
    write_tga(os.path.join(textures, "-Window Title Tile.TGA"), 16, 18, title_pixel((0x8A, 0x5A, 0x34), WALNUT))
    write_tga(os.path.join(textures, "-Inactive Window Title Tile.TGA"), 16, 18,
              title_pixel((0xB8, 0x9C, 0x7E), (0x94, 0x78, 0x5C)))


if __name__ == "__main__":
    main()
