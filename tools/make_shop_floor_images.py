#!/usr/bin/env python3
"""Draws the pictures of the costume shop's floor, as run-length encoded 32-bit TGA sequence folders, each with a
Properties.txt:

  stations      -Waiting Chair, -Fitting Room, -Hair Chair, -Make-Up Table, -Cash Register, -Register Line Spot,
                -Measuring Mirror, -Sewing Table, and as the store's upgrades leave them: -Velvet Fitting Room (the
                fitting room behind a red velvet curtain with a gold fringe), -Treadle Sewing Table (the table on the
                iron frame of a treadle machine)
  station marks -Fitting Icon, -Hair Icon, -Make-Up Icon, -Register Icon, -Measure Icon, -Sewing Icon (what a
                customer wants next; the register's coin also when she waits there to pay), -Help Icon
                (a steel bell: a customer waits at a station to be served), -Station Highlight, -Customer Highlight, -Waiting Too Long, -Queue Tag,
                -Can Use Cursor (the hand over a customer the player can take)
  upgrades      -WashingMachineAnim (the returns bin's washer, 2 frames), -CookiePlateEmpty
  workers       -Player Idle, -Player Walk Left, -Player Walk Down, -Player Walk Up, -Player Working and the same five
                for Assistant1 and Assistant2 (the shopkeeper in a waistcoat, the assistants in aprons)
  customers     for each style (Male_Mannequin, Female_Mannequin, Matilda, Horace) the layers -<style> Head, Hair,
                Cut Hair, Mouth Normal/Happy/Sad, Eyes Normal/Happy/Sad, Arms, Temp Clothing, Arms Sitting,
                Temp Clothing Sitting
  costumes      the items of the four characters: a gown, robe, coat and armour (torsos), a crown, witch's hat,
                tricorn and helm (hair), rosy lips, dark lips, a beard and a moustache (mouths), a wand, broom,
                cutlass and shield (props)

A customer is drawn in layers at two scales: the body layers and the torsos and props at a quarter of their size, the
head layers and the hair and mouth items at 0.10576923. So their pictures are drawn that much larger, each with a hot
spot (the X and Y offsets of its Properties.txt) at the customer's origin, the middle of its chest on screen.

Run from the source root: python3 tools/make_shop_floor_images.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_sample_sequences import coverage, write_tga  # noqa: E402
from make_shop_level_images import over, shade  # noqa: E402

ROOT = os.path.join("data", "Resources")
CLEAR = (0, 0, 0, 0)

BODY_SCALE = 0.25
HEAD_SCALE = 0.10576923

WOOD = (0x7A, 0x4E, 0x2E, 255)
DARK_WOOD = (0x55, 0x33, 0x1E, 255)
BRASS = (0xC8, 0xA0, 0x48, 255)
VELVET = (0x8E, 0x1F, 0x2E, 255)
GREEN_VELVET = (0x2E, 0x6B, 0x48, 255)
CREAM = (0xF2, 0xE4, 0xC4, 255)
INK = (0x2A, 0x1E, 0x18, 255)


# Shapes: each is (kind, colour, parameters) and is evaluated only inside its bounding box, so that the large layer
# pictures stay quick to draw.

def ellipse(colour, cx, cy, rx, ry):
    return ("ellipse", colour, (cx, cy, rx, ry), (cx - rx - 1, cy - ry - 1, cx + rx + 1, cy + ry + 1))


def rect(colour, left, top, right, bottom):
    return ("rect", colour, (left, top, right, bottom), (left - 1, top - 1, right + 1, bottom + 1))


def ring(colour, cx, cy, r, width):
    return ("ring", colour, (cx, cy, r, width), (cx - r - width, cy - r - width, cx + r + width, cy + r + width))


def trapezoid(colour, top, bottom, top_left, top_right, bottom_left, bottom_right):
    """Horizontal top and bottom edges; the sides run straight between them."""
    left = min(top_left, bottom_left)
    right = max(top_right, bottom_right)
    return ("trapezoid", colour, (top, bottom, top_left, top_right, bottom_left, bottom_right),
            (left - 1, top - 1, right + 1, bottom + 1))


def arc(colour, cx, cy, r, width, start, end):
    """A stroke along the circle from `start` to `end` degrees, clockwise on screen (0 to the right, 90 down),
    with round ends."""
    reach = r + width
    return ("arc", colour, (cx, cy, r, width, math.radians(start), math.radians(end)),
            (cx - reach, cy - reach, cx + reach, cy + reach))


def line(colour, x0, y0, x1, y1, width):
    return ("line", colour, (x0, y0, x1, y1, width),
            (min(x0, x1) - width, min(y0, y1) - width, max(x0, x1) + width, max(y0, y1) + width))


def triangle(colour, a, b, c):
    xs = (a[0], b[0], c[0])
    ys = (a[1], b[1], c[1])
    return ("triangle", colour, (a, b, c), (min(xs) - 1, min(ys) - 1, max(xs) + 1, max(ys) + 1))


def edge_distance(px, py, a, b):
    """Signed distance to the line through a and b, negative on its left."""
    dx, dy = b[0] - a[0], b[1] - a[1]
    length = math.hypot(dx, dy) or 1.0
    return ((px - a[0]) * dy - (py - a[1]) * dx) / length


def shape_coverage(kind, p, px, py):
    if kind == "ellipse":
        cx, cy, rx, ry = p
        d = math.hypot((px - cx) / rx, (py - cy) / ry)
        return coverage((d - 1.0) * min(rx, ry))
    if kind == "rect":
        left, top, right, bottom = p
        return coverage(left - px) * coverage(px - right) * coverage(top - py) * coverage(py - bottom)
    if kind == "ring":
        cx, cy, r, width = p
        return coverage(abs(math.hypot(px - cx, py - cy) - r) - width / 2)
    if kind == "trapezoid":
        top, bottom, tl, tr, bl, br = p
        t = 0.0 if bottom == top else min(1.0, max(0.0, (py - top) / (bottom - top)))
        left = tl + (bl - tl) * t
        right = tr + (br - tr) * t
        return coverage(left - px) * coverage(px - right) * coverage(top - py) * coverage(py - bottom)
    if kind == "arc":
        cx, cy, r, width, start, end = p
        angle = math.atan2(py - cy, px - cx)
        if (angle - start) % (2 * math.pi) <= (end - start) % (2 * math.pi):
            distance = abs(math.hypot(px - cx, py - cy) - r)
        else:
            distance = min(math.hypot(px - cx - r * math.cos(a), py - cy - r * math.sin(a)) for a in (start, end))
        return coverage(distance - width / 2)
    if kind == "line":
        x0, y0, x1, y1, width = p
        dx, dy = x1 - x0, y1 - y0
        length2 = dx * dx + dy * dy or 1.0
        t = min(1.0, max(0.0, ((px - x0) * dx + (py - y0) * dy) / length2))
        return coverage(math.hypot(px - (x0 + t * dx), py - (y0 + t * dy)) - width / 2)
    if kind == "triangle":
        a, b, c = p
        sign = 1.0 if edge_distance(c[0], c[1], a, b) < 0 else -1.0
        d = max(sign * edge_distance(px, py, a, b), sign * edge_distance(px, py, b, c),
                sign * edge_distance(px, py, c, a))
        return coverage(d)
    raise ValueError(kind)


def render(width, height, shapes, scale=1.0):
    """The shapes (in design units) drawn in order into a width x height picture at `scale` pixels per unit."""
    pixels = [[CLEAR] * width for _ in range(height)]
    for kind, colour, p, box in shapes:
        x0 = max(0, int(box[0] * scale))
        y0 = max(0, int(box[1] * scale))
        x1 = min(width, int(math.ceil(box[2] * scale)) + 1)
        y1 = min(height, int(math.ceil(box[3] * scale)) + 1)
        for y in range(y0, y1):
            row = pixels[y]
            py = (y + 0.5) / scale
            for x in range(x0, x1):
                # Coverage in picture pixels: the design distance is measured in units, so it is scaled back.
                amount = shape_coverage_scaled(kind, p, (x + 0.5) / scale, py, scale)
                if amount > 0.0:
                    row[x] = over(row[x], colour, amount)
    return pixels


def shape_coverage_scaled(kind, p, px, py, scale):
    if scale == 1.0:
        return shape_coverage(kind, p, px, py)
    # Scale the shape instead of the point, so the anti-aliased edge stays one picture pixel wide.
    return shape_coverage(kind, scaled_parameters(kind, p, scale), px * scale, py * scale)


def scaled_parameters(kind, p, s):
    if kind == "triangle":
        return tuple((q[0] * s, q[1] * s) for q in p)
    if kind == "arc":
        return tuple(v * s for v in p[:4]) + p[4:]
    return tuple(v * s for v in p)


def save_sequence(name, frames, hot_x=None, hot_y=None, frames_per_second=None):
    """A sequence folder; without a hot spot the pictures are centred."""
    folder = os.path.join(ROOT, "-" + name)
    os.makedirs(folder, exist_ok=True)
    for old in os.listdir(folder):
        os.remove(os.path.join(folder, old))
    for index, pixels in enumerate(frames):
        height = len(pixels)
        width = len(pixels[0])
        write_tga(os.path.join(folder, "%s%04d.TGA" % (name, index)), width, height,
                  lambda x, y, rows=pixels: rows[y][x])
    lines = ["CSequence", "{"]
    if frames_per_second is not None:
        lines.append("\tFrames Per Second=%d" % frames_per_second)
    if hot_x is None:
        lines.append("\tCenter Hot Spot=1")
    else:
        lines += ["\tX Offset=%d" % hot_x, "\tY Offset=%d" % hot_y, "\tCrop Color 0=0", "\tCenter Hot Spot=0"]
    lines.append("}")
    with open(os.path.join(folder, "Properties.txt"), "w", newline="\r\n") as out:
        out.write("\n".join(lines) + "\n")


def single(width, height, shapes, **kwargs):
    return render(width, height, shapes)


# Stations, drawn at their size on screen with centred hot spots.

def waiting_chair():
    return [
        rect(DARK_WOOD, 18, 100, 26, 128), rect(DARK_WOOD, 84, 100, 92, 128),
        trapezoid(VELVET, 8, 70, 20, 90, 14, 96),
        ellipse(shade(VELVET, 1.2), 55, 12, 36, 10),
        rect(shade(VELVET, 0.8), 6, 66, 104, 104),
        ellipse(shade(VELVET, 1.15), 55, 70, 48, 10),
        rect(BRASS, 6, 100, 104, 104),
        ellipse(shade(VELVET, 0.7), 10, 72, 8, 18), ellipse(shade(VELVET, 0.7), 100, 72, 8, 18),
    ]


def fitting_room():
    shapes = [rect(DARK_WOOD, 6, 10, 144, 226), rect(shade(CREAM, 0.85), 14, 18, 136, 226)]
    for i in range(7):
        x = 16 + i * 17
        shapes.append(rect(shade(GREEN_VELVET, 1.0 if i % 2 else 0.8), x, 22, x + 17, 224))
    shapes += [rect(BRASS, 8, 16, 142, 22)] + [ring(BRASS, 22 + i * 17, 22, 4, 2) for i in range(7)]
    shapes += [trapezoid(BRASS, 0, 12, 40, 110, 30, 120), rect(shade(CREAM, 1.05), 56, 2, 94, 10)]
    return shapes


def velvet_fitting_room():
    """The fitting room once its curtain is the Velvet Curtain: deep red velvet in heavy folds, a gold fringe along
    its hem, drawn back on one side by a tasselled cord, under a brass rail with a pelmet."""
    shapes = [rect(DARK_WOOD, 6, 10, 144, 226), rect(shade(CREAM, 0.85), 14, 18, 136, 226)]
    for i in range(9):
        x = 14 + i * 13.5
        shapes.append(rect(shade(VELVET, 1.15 if i % 2 else 0.75), x, 24, x + 13.5, 216))
    shapes += [line(GOLD, 14 + i * 4.5, 216, 14 + i * 4.5, 224, 2) for i in range(28)]
    shapes += [rect(shade(GOLD, 0.85), 14, 214, 136, 218)]
    shapes += [rect(shade(VELVET, 0.6), 8, 12, 142, 30), rect(GOLD, 8, 28, 142, 31), rect(BRASS, 8, 10, 142, 14)]
    shapes += [line(GOLD, 118, 110, 138, 118, 3), ellipse(GOLD, 124, 122, 5, 5), trapezoid(GOLD, 124, 142, 121, 127, 118, 130)]
    shapes += [trapezoid(BRASS, 0, 12, 40, 110, 30, 120), rect(shade(CREAM, 1.05), 56, 2, 94, 10)]
    return shapes


def hair_chair():
    return [
        ellipse(DARK_WOOD, 65, 44, 40, 42), ellipse((0xC8, 0xDC, 0xE4, 255), 65, 44, 33, 35),
        line((0xFF, 0xFF, 0xFF, 200), 48, 24, 60, 14, 4),
        rect(shade(BRASS, 0.8), 58, 150, 72, 186), ellipse(shade(BRASS, 0.8), 65, 190, 34, 8),
        trapezoid(shade(VELVET, 0.9), 86, 136, 30, 100, 26, 104),
        rect(VELVET, 18, 128, 112, 150), ellipse(shade(VELVET, 1.2), 65, 130, 48, 8),
        rect(BRASS, 18, 146, 112, 150),
    ]


def make_up_table():
    shapes = [ring(BRASS, 75, 48, 38, 6), ellipse((0xD8, 0xE6, 0xEC, 255), 75, 48, 34, 34)]
    for i in range(8):
        angle = 2 * math.pi * i / 8
        shapes.append(ellipse((0xFF, 0xF2, 0xB0, 255), 75 + 42 * math.cos(angle), 48 + 42 * math.sin(angle), 5, 5))
    shapes += [rect(WOOD, 8, 96, 142, 112), rect(shade(WOOD, 0.8), 14, 112, 24, 166), rect(shade(WOOD, 0.8), 126, 112,
                                                                                           136, 166),
               rect((0xD0, 0x30, 0x50, 255), 40, 84, 48, 98), ellipse((0xF0, 0xC0, 0xD0, 255), 104, 92, 10, 5)]
    return shapes


def cash_register():
    return [
        rect(WOOD, 4, 70, 166, 146), rect(shade(WOOD, 1.2), 0, 64, 170, 74),
        rect(shade(WOOD, 0.8), 16, 86, 154, 134),
        trapezoid(BRASS, 14, 66, 54, 116, 44, 126),
        rect(shade(BRASS, 0.75), 60, 22, 110, 38), rect(CREAM, 66, 26, 104, 34),
        ellipse(shade(BRASS, 1.15), 85, 14, 14, 8),
        ellipse((0x60, 0x90, 0x50, 255), 140, 56, 14, 8),
    ]


def measuring_mirror():
    """A tall cheval glass in a carved frame on its stand, a tape measure hanging over one post."""
    shapes = [rect(DARK_WOOD, 14, 30, 24, 206), rect(DARK_WOOD, 106, 30, 116, 206),
              rect(shade(DARK_WOOD, 0.8), 4, 200, 50, 210), rect(shade(DARK_WOOD, 0.8), 80, 200, 126, 210),
              ellipse(WOOD, 65, 104, 44, 92), ellipse((0xC8, 0xDC, 0xE4, 255), 65, 104, 36, 84),
              line((0xFF, 0xFF, 0xFF, 190), 44, 52, 60, 32, 5), line((0xFF, 0xFF, 0xFF, 120), 50, 76, 70, 48, 3),
              ellipse(BRASS, 19, 28, 7, 7), ellipse(BRASS, 111, 28, 7, 7)]
    tape = (0xF0, 0xD8, 0x60, 255)
    shapes += [line(tape, 111, 34, 118, 120, 4), line(tape, 111, 34, 104, 96, 4)]
    shapes += [rect(INK, 116 - (i % 2), 44 + i * 12, 119, 45 + i * 12) for i in range(6)]
    return shapes


def sewing_table():
    """A work table with a sewing machine, a spool and a length of fabric over its edge."""
    return [
        rect(shade(WOOD, 0.8), 14, 78, 24, 140), rect(shade(WOOD, 0.8), 136, 78, 146, 140),
        rect(WOOD, 6, 66, 154, 82), rect(shade(WOOD, 1.2), 4, 62, 156, 68),
        trapezoid(VELVET, 66, 118, 96, 150, 100, 154),
        rect(INK, 40, 34, 50, 64), rect(INK, 40, 30, 104, 42), rect(INK, 94, 42, 104, 58),
        rect(shade(INK, 1.6), 30, 58, 110, 64), line(BRASS, 44, 36, 100, 36, 2),
        ellipse(SILVER, 99, 60, 3, 3), rect(shade(CREAM, 0.9), 116, 46, 128, 62),
        ellipse(GREEN_VELVET, 122, 46, 8, 3), ellipse(GREEN_VELVET, 122, 62, 8, 3),
    ]


def treadle_sewing_table():
    """The sewing table once the Treadle Sewing Machine stands on it: the table on an iron treadle frame with its
    flywheel and foot plate, a larger black machine with gold scrollwork."""
    iron = (0x30, 0x2C, 0x2A, 255)
    return [
        line(iron, 20, 80, 34, 140, 5), line(iron, 140, 80, 126, 140, 5), line(iron, 34, 120, 126, 120, 3),
        ring(iron, 112, 112, 16, 3), line(iron, 112, 112, 126, 104, 2), line(iron, 112, 112, 100, 122, 2),
        rect(iron, 44, 132, 92, 140), line(shade(iron, 1.5), 48, 136, 88, 136, 1),
        rect(WOOD, 6, 66, 154, 82), rect(shade(WOOD, 1.2), 4, 62, 156, 68),
        trapezoid(VELVET, 66, 100, 106, 150, 110, 154),
        rect(INK, 34, 26, 48, 64), rect(INK, 34, 20, 112, 36), rect(INK, 100, 36, 112, 58),
        rect(shade(INK, 1.6), 26, 58, 118, 64), line(GOLD, 38, 26, 108, 26, 2), line(GOLD, 40, 30, 60, 34, 1),
        ring(GOLD, 41, 46, 4, 1), ellipse(SILVER, 106, 60, 3, 3), ellipse(shade(INK, 1.4), 116, 28, 7, 7),
        rect(shade(CREAM, 0.9), 122, 44, 134, 60), ellipse(GREEN_VELVET, 128, 44, 8, 3),
        ellipse(GREEN_VELVET, 128, 60, 8, 3),
    ]


def register_line_spot():
    return [ellipse(shade(VELVET, 0.85), 30, 10, 29, 9), ring(BRASS, 30, 10, 0, 0),
            ellipse(shade(VELVET, 1.1), 30, 10, 22, 6)]


# Small marks over customers and stations.

def balloon(colour, inner):
    return [ellipse((0xFF, 0xFF, 0xFF, 235), 16, 15, 15, 13), triangle((0xFF, 0xFF, 0xFF, 235), (10, 24), (18, 24),
                                                                        (8, 31))] + inner(colour)


def hanger(colour):
    return [line(colour, 6, 21, 16, 13, 2), line(colour, 26, 21, 16, 13, 2), line(colour, 6, 21, 26, 21, 2),
            ring(colour, 16, 9, 3, 2)]


def comb(colour):
    return [rect(colour, 6, 10, 26, 14)] + [rect(colour, 7 + i * 3, 14, 8 + i * 3, 22) for i in range(7)]


def lipstick(colour):
    return [rect(BRASS, 12, 16, 20, 24), trapezoid(colour, 6, 16, 13, 19, 12, 20)]


def coin(colour):
    return [ellipse(colour, 16, 15, 9, 9), ring(shade(colour, 0.7), 16, 15, 6, 2)]


def tape_measure(colour):
    return [ellipse(colour, 13, 15, 8, 8), ellipse(shade(colour, 0.6), 13, 15, 3, 3), rect(colour, 13, 20, 27, 23)]


def needle(colour):
    return [line(SILVER, 8, 24, 24, 8, 2), ring(colour, 18, 17, 5, 1.5), line(colour, 24, 8, 27, 16, 1.5)]


def help_bell(colour):
    """A hand bell with its knob and rim: a customer waiting where she stands to be served. Steel blue, so that it
    is not taken for the gold coin of a customer who wants to pay."""
    rim = shade(colour, 0.65)
    return [ellipse(rim, 16, 6, 2.2, 2.2), ellipse(colour, 16, 14, 8, 7), rect(colour, 8, 14, 24, 19),
            rect(rim, 7, 18, 25, 20.5), ellipse(INK, 16, 22.5, 2, 2)]


def worker_shapes(palette, pose, step):
    """A shop worker of 70 x 140 standing on y = 130: pose "side", "down", "up" or "work"; step moves the legs."""
    skin, hair, top, trousers = palette
    swing = [0, 6, 0, -6][step % 4] if pose != "work" else 0
    shapes = [
        rect(trousers, 24 + swing * 0.5, 86, 33 + swing * 0.5, 128), rect(trousers, 37 - swing * 0.5, 86, 46 - swing
                                                                        * 0.5, 128),
        ellipse(INK, 28 + swing * 0.5, 129, 7, 3), ellipse(INK, 42 - swing * 0.5, 129, 7, 3),
        trapezoid(top, 44, 92, 20, 50, 18, 52),
    ]
    arm = [0, -8, 0, 8][step % 4] if pose == "work" else swing
    if pose == "side":
        shapes += [line(top, 34, 50, 30 - arm, 84, 9), ellipse(skin, 30 - arm, 86, 5, 5)]
    else:
        shapes += [line(top, 20, 50, 14, 84 + arm * 0.3, 8), line(top, 50, 50, 56, 84 - arm * 0.3, 8),
                   ellipse(skin, 14, 87 + arm * 0.3, 5, 5), ellipse(skin, 56, 87 - arm * 0.3, 5, 5)]
    shapes += [ellipse(skin, 35, 28, 15, 17)]
    if pose == "up":
        shapes += [ellipse(hair, 35, 24, 16, 16)]
    else:
        shapes += [ellipse(hair, 35, 16, 16, 8)]
        if pose == "side":
            shapes += [ellipse(INK, 27, 28, 2, 2.5), line(INK, 23, 37, 29, 37, 1.5)]
        else:
            shapes += [ellipse(INK, 29, 28, 2, 2.5), ellipse(INK, 41, 28, 2, 2.5), line(INK, 31, 37, 39, 37, 1.5)]
    if pose == "work":
        shapes += [line(BRASS, 56, 87 - arm * 0.3, 66, 76 - arm * 0.3, 2)]
    return shapes


WORKERS = {
    "Player": ((0xF0, 0xC8, 0xA0, 255), (0x5A, 0x36, 0x20, 255), (0x4A, 0x2E, 0x6E, 255), (0x2E, 0x2A, 0x38, 255)),
    "Assistant1": ((0xE6, 0xB8, 0x90, 255), (0xB0, 0x50, 0x28, 255), (0x3C, 0x7A, 0x5A, 255), (0x3A, 0x32, 0x2A, 255)),
    "Assistant2": ((0xC8, 0x90, 0x68, 255), (0x22, 0x1A, 0x16, 255), (0xB8, 0x6A, 0x20, 255), (0x2C, 0x30, 0x40, 255)),
}


# Customers. Design units are screen pixels, with the customer's origin at (0, 0): the head's centre is at
# (0, -52), the feet at y = 66. Each layer is rendered at 1 / its scale.

BODY_BOX = (-40, -40, 40, 70)    # left, top, right, bottom in screen pixels
HEAD_BOX = (-26, -84, 26, -22)


def to_picture(shapes, box):
    """The shapes moved so that the box's corner is at the picture's origin."""
    dx, dy = -box[0], -box[1]
    moved = []
    for kind, colour, p, bounds in shapes:
        moved.append((kind, colour, move_parameters(kind, p, dx, dy),
                      (bounds[0] + dx, bounds[1] + dy, bounds[2] + dx, bounds[3] + dy)))
    return moved


def move_parameters(kind, p, dx, dy):
    if kind == "ellipse" or kind == "ring" or kind == "arc":
        return (p[0] + dx, p[1] + dy) + tuple(p[2:])
    if kind == "rect":
        return (p[0] + dx, p[1] + dy, p[2] + dx, p[3] + dy)
    if kind == "trapezoid":
        return (p[0] + dy, p[1] + dy, p[2] + dx, p[3] + dx, p[4] + dx, p[5] + dx)
    if kind == "line":
        return (p[0] + dx, p[1] + dy, p[2] + dx, p[3] + dy, p[4])
    if kind == "triangle":
        return tuple((q[0] + dx, q[1] + dy) for q in p)
    raise ValueError(kind)


def save_layer(name, shapes, on_head):
    box = HEAD_BOX if on_head else BODY_BOX
    scale = 1.0 / (HEAD_SCALE if on_head else BODY_SCALE)
    width = int(round((box[2] - box[0]) * scale))
    height = int(round((box[3] - box[1]) * scale))
    pixels = render(width, height, to_picture(shapes, box), scale)
    save_sequence(name, [pixels], hot_x=int(round(-box[0] * scale)), hot_y=int(round(-box[1] * scale)))


STYLES = {
    # skin, hair, clothing, female, mannequin
    "Male_Mannequin": ((0xD8, 0xB4, 0x82, 255), None, (0xCC, 0xC2, 0xB0, 255), False, True),
    "Female_Mannequin": ((0xE4, 0xC4, 0x94, 255), None, (0xD8, 0xC8, 0xC0, 255), True, True),
    "Matilda": ((0xF2, 0xCC, 0xAC, 255), (0xA0, 0x40, 0x24, 255), (0x9C, 0xA8, 0xC8, 255), True, False),
    "Horace": ((0xC4, 0x8E, 0x66, 255), (0x3A, 0x2A, 0x20, 255), (0xB8, 0xAC, 0x8C, 255), False, False),
}


def customer_layers(style):
    skin, hair, cloth, female, mannequin = STYLES[style]
    layers = {}
    arms = [line(skin, -20, -12, -26, 26, 9), line(skin, 20, -12, 26, 26, 9), ellipse(skin, -26, 28, 5, 5),
            ellipse(skin, 26, 28, 5, 5), rect(skin, -5, -26, 5, -16)]
    if mannequin:
        arms += [rect(shade(skin, 0.8), -3, 30, 3, 60), ellipse(shade(skin, 0.8), 0, 62, 16, 4)]
    else:
        arms += [rect(shade(cloth, 0.6), -14, 30, -3, 64), rect(shade(cloth, 0.6), 3, 30, 14, 64),
                 ellipse(INK, -9, 65, 8, 3), ellipse(INK, 9, 65, 8, 3)]
    layers["Arms"] = (arms, False)
    dress = trapezoid(cloth, 34, 62, -20, 20, -30, 30) if female else rect(cloth, -18, 28, 18, 36)
    layers["Temp Clothing"] = ([trapezoid(cloth, -18, 34, -22, 22, -19, 19), dress,
                                rect(shade(cloth, 0.85), -2, -16, 2, 30)], False)
    sitting = [line(skin, -20, -12, -24, 18, 9), line(skin, 20, -12, 24, 18, 9), ellipse(skin, -24, 20, 5, 5),
               ellipse(skin, 24, 20, 5, 5), rect(skin, -5, -26, 5, -16),
               rect(shade(cloth, 0.6), -16, 30, 16, 40), rect(shade(cloth, 0.6), -16, 40, -6, 62),
               rect(shade(cloth, 0.6), 6, 40, 16, 62), ellipse(INK, -11, 63, 7, 3), ellipse(INK, 11, 63, 7, 3)]
    layers["Arms Sitting"] = (sitting, False)
    layers["Temp Clothing Sitting"] = ([trapezoid(cloth, -18, 34, -22, 22, -19, 19),
                                        rect(cloth, -18, 30, 18, 42)], False)
    layers["Head"] = ([ellipse(skin, 0, -52, 17, 20), ellipse(shade(skin, 0.92), -17, -50, 3, 5),
                       ellipse(shade(skin, 0.92), 17, -50, 3, 5)], True)
    if hair is None:
        layers["Hair"] = ([], True)
        layers["Cut Hair"] = ([], True)
    elif female:
        layers["Hair"] = ([ellipse(hair, 0, -66, 19, 11), ellipse(hair, -16, -50, 6, 16), ellipse(hair, 16, -50, 6, 16),
                           ellipse(hair, 0, -78, 8, 6)], True)
        layers["Cut Hair"] = ([ellipse(hair, 0, -68, 17, 7)], True)
    else:
        layers["Hair"] = ([ellipse(hair, 0, -68, 18, 9), ellipse(hair, -15, -58, 4, 7), ellipse(hair, 15, -58, 4, 7)],
                          True)
        layers["Cut Hair"] = ([ellipse(hair, 0, -70, 15, 5)], True)
    # The face is drawn in ink on every style, the bald mannequins' too, in strokes bold enough to read on the floor
    # at a tenth of their drawn size. The mouths are strokes alone: a mouth painted over in skin would leave the
    # patch a shade apart wherever the pictures' lossy store shifts the skin.
    layers["Mouth Normal"] = ([line(INK, -5, -40, 5, -40, 2.4)], True)
    layers["Mouth Happy"] = ([arc(INK, 0, -46, 7, 2.4, 25, 155)], True)
    layers["Mouth Sad"] = ([arc(INK, 0, -33.5, 7, 2.4, 205, 335)], True)
    layers["Eyes Normal"] = ([ellipse(INK, -7, -54, 2.4, 2.9), ellipse(INK, 7, -54, 2.4, 2.9)], True)
    layers["Eyes Happy"] = ([arc(INK, -7, -52.5, 3.2, 1.8, 200, 340), arc(INK, 7, -52.5, 3.2, 1.8, 200, 340)], True)
    layers["Eyes Sad"] = ([ellipse(INK, -7, -53, 2.2, 2.4), ellipse(INK, 7, -53, 2.2, 2.4),
                           line(INK, -11, -57, -4, -59.5, 1.6), line(INK, 4, -59.5, 11, -57, 1.6)], True)
    return layers


# The costumes: (name, on head, shapes) in screen pixels around the customer's origin.
GOLD = (0xE8, 0xC0, 0x40, 255)
SILVER = (0xC0, 0xC8, 0xD0, 255)
COSTUMES = [
    ("Princess Gown", False, [trapezoid((0xF0, 0x90, 0xB8, 255), -20, 30, -20, 20, -22, 22),
                              trapezoid((0xF4, 0xA8, 0xC8, 255), 28, 64, -22, 22, -36, 36),
                              line(GOLD, -20, 28, 20, 28, 3)]),
    ("Witch Robe", False, [trapezoid((0x4C, 0x2C, 0x6C, 255), -20, 64, -20, 20, -32, 32),
                           line((0x28, 0x18, 0x38, 255), -22, -18, 22, -18, 5)]),
    ("Pirate Coat", False, [trapezoid((0xA8, 0x22, 0x22, 255), -20, 50, -21, 21, -26, 26),
                            rect((0xF0, 0xE8, 0xD8, 255), -6, -18, 6, 30), line(GOLD, -21, 10, -14, 10, 3),
                            line(INK, -24, 26, 24, 26, 4)]),
    ("Knight Armour", False, [trapezoid(SILVER, -20, 40, -22, 22, -20, 20), rect(shade(SILVER, 0.8), -20, 40, 20, 50),
                              line((0xB0, 0x20, 0x20, 255), 0, -14, 0, 36, 4),
                              line((0xB0, 0x20, 0x20, 255), -10, 4, 10, 4, 4)]),
    ("Princess Crown", True, [ellipse((0xF0, 0xD0, 0x60, 255), 0, -64, 19, 11), triangle(GOLD, (-12, -72), (-8, -86),
                                                                                         (-4, -72)),
                              triangle(GOLD, (-4, -72), (0, -90), (4, -72)), triangle(GOLD, (4, -72), (8, -86),
                                                                                         (12, -72)),
                              rect(GOLD, -13, -74, 13, -70)]),
    ("Witch Hat", True, [ellipse((0x30, 0x20, 0x40, 255), 0, -68, 24, 5), triangle((0x30, 0x20, 0x40, 255), (-13, -68),
                                                                                   (6, -84), (13, -68)),
                         rect((0x80, 0x50, 0xB0, 255), -12, -72, 12, -69)]),
    ("Tricorn Hat", True, [ellipse(INK, 0, -70, 22, 8), triangle(INK, (-24, -70), (-14, -80), (-6, -70)),
                           triangle(INK, (6, -70), (14, -80), (24, -70)), line(GOLD, -20, -68, 20, -68, 2)]),
    # An open-faced helm: dome, brow band, cheek guards and nose guard leave the eyes, the mouth and whatever the
    # make-up table puts there (the knight's moustache) in sight.
    ("Knight Helm", True, [ellipse(SILVER, 0, -69, 20, 12), rect(shade(SILVER, 0.8), -20, -62, 20, -58),
                           trapezoid(SILVER, -62, -44, -21, -15, -19, -15),
                           trapezoid(SILVER, -62, -44, 15, 21, 15, 19),
                           line(shade(SILVER, 0.8), 0, -60, 0, -47, 3),
                           line((0xB0, 0x20, 0x20, 255), 0, -86, 0, -79, 4)]),
    ("Rosy Lips", True, [ellipse((0xE0, 0x30, 0x50, 255), 0, -40, 6, 3)]),
    ("Dark Lips", True, [ellipse((0x40, 0x10, 0x40, 255), 0, -40, 6, 3)]),
    ("Pirate Beard", True, [ellipse((0x30, 0x20, 0x18, 255), 0, -36, 13, 9), ellipse((0xB0, 0x40, 0x40, 255), 0, -40,
                                                                                      5, 2)]),
    ("Knight Moustache", True, [ellipse((0x70, 0x48, 0x28, 255), -5, -43, 6, 2.5), ellipse((0x70, 0x48, 0x28, 255), 5,
                                                                                            -43, 6, 2.5)]),
    ("Fairy Wand", False, [line(WOOD, 26, 28, 34, -6, 2.5), triangle(GOLD, (28, -8), (34, -20), (40, -8)),
                           triangle(GOLD, (28, -12), (40, -12), (34, 0))]),
    ("Broom", False, [line(WOOD, 30, -30, 30, 52, 3), trapezoid((0xC8, 0xA0, 0x50, 255), 48, 66, 25, 35, 20, 40)]),
    ("Cutlass", False, [line(SILVER, 28, 26, 42, -12, 4), line(GOLD, 22, 24, 34, 30, 3)]),
    ("Shield", False, [trapezoid((0x2A, 0x50, 0x9A, 255), 0, 24, -38, -16, -38, -16),
                       triangle((0x2A, 0x50, 0x9A, 255), (-38, 24), (-16, 24), (-27, 40)),
                       line(GOLD, -27, 4, -27, 30, 3)]),
]


def main():
    save_sequence("Waiting Chair", [single(110, 130, waiting_chair())])
    save_sequence("Fitting Room", [single(150, 230, fitting_room())])
    save_sequence("Hair Chair", [single(130, 200, hair_chair())])
    save_sequence("Make-Up Table", [single(150, 170, make_up_table())])
    save_sequence("Cash Register", [single(170, 150, cash_register())])
    save_sequence("Register Line Spot", [single(60, 20, register_line_spot())])
    save_sequence("Measuring Mirror", [single(130, 212, measuring_mirror())])
    save_sequence("Sewing Table", [single(160, 156, sewing_table())])
    save_sequence("Velvet Fitting Room", [single(150, 230, velvet_fitting_room())])
    save_sequence("Treadle Sewing Table", [single(160, 156, treadle_sewing_table())])

    save_sequence("Fitting Icon", [single(32, 32, balloon(GREEN_VELVET, hanger))])
    save_sequence("Hair Icon", [single(32, 32, balloon(DARK_WOOD, comb))])
    save_sequence("Make-Up Icon", [single(32, 32, balloon((0xD0, 0x30, 0x50, 255), lipstick))])
    save_sequence("Register Icon", [single(32, 32, balloon(GOLD, coin))])
    save_sequence("Measure Icon", [single(32, 32, balloon((0xC0, 0x90, 0x20, 255), tape_measure))])
    save_sequence("Sewing Icon", [single(32, 32, balloon(VELVET, needle))])
    save_sequence("Help Icon", [single(32, 32, balloon((0x58, 0x80, 0xB0, 255), help_bell))])
    save_sequence("Station Highlight", [single(180, 60, [ellipse((0xFF, 0xE0, 0x80, 110), 90, 30, 86, 26)])])
    save_sequence("Customer Highlight", [single(100, 36, [ellipse((0xFF, 0xF0, 0xA0, 130), 50, 18, 46, 14)])])
    save_sequence("Waiting Too Long", [single(40, 40, [ring((0xE0, 0x30, 0x20, 255 - 90 * i), 20, 20, 14 + 3 * i, 3)])
                                       for i in range(2)], frames_per_second=4)
    save_sequence("Queue Tag", [single(26, 26, [ellipse(CREAM, 13, 13, 12, 12), ring(BRASS, 13, 13, 11, 2)])])
    hand = (0xFF, 0xF4, 0xE8, 255)
    save_sequence("Can Use Cursor", [single(24, 28, [ellipse(INK, 12, 18, 9, 9), ellipse(hand, 12, 18, 7.5, 7.5),
                                                     rect(INK, 3, 1, 8, 16), rect(hand, 4, 2, 7, 16)])],
                  hot_x=5, hot_y=1)
    save_sequence("WashingMachineAnim", [single(80, 90, [rect((0xE8, 0xEC, 0xF0, 255), 4, 4, 76, 86),
                                                         ring(SILVER, 40, 50, 22, 5),
                                                         ellipse((0x70, 0xA0, 0xD0, 255), 40 + 4 * f, 50, 17, 17)])
                                         for f in (-1, 1)], frames_per_second=6)
    save_sequence("CookiePlateEmpty", [single(60, 30, [ellipse(shade(CREAM, 0.9), 30, 16, 28, 11),
                                                       ellipse(CREAM, 30, 14, 20, 7)])])

    for worker, palette in WORKERS.items():
        save_sequence(worker + " Idle", [single(70, 140, worker_shapes(palette, "down", 0))])
        for pose, title in (("side", "Walk Left"), ("down", "Walk Down"), ("up", "Walk Up"), ("work", "Working")):
            save_sequence("%s %s" % (worker, title), [single(70, 140, worker_shapes(palette, pose, f))
                                                      for f in range(4)], frames_per_second=8)

    for style in STYLES:
        for layer, (shapes, on_head) in customer_layers(style).items():
            if shapes:
                save_layer("%s %s" % (style, layer), shapes, on_head)
    for name, on_head, shapes in COSTUMES:
        save_layer(name, shapes, on_head)


if __name__ == "__main__":
    main()
