#!/usr/bin/env python3
"""Draws the pictures of the costume items new players start with, and writes their "Item" files:

  data/Resources/-Item <name>/        the item as a customer or a mannequin wears it, in the layers of the shop
                                      floor's customers (tools/make_shop_floor_images.py): garments on the body,
                                      drawn at four times their size, hair, hats and face pieces on the head, at
                                      1 / 0.10576923 of theirs, each with its hot spot at the wearer's origin (the
                                      middle of the chest), so that hair sits on the head and earrings at the ears
  data/Resources/<name>.Item.txt      the item: its picture, its type (one of the shop floor's item types: costumes
                                      are "Torso", hair, hats and crowns "Hair", face pieces "Mouth"), and whether it
                                      keeps a mannequin's hair hidden

Design units are screen pixels around the wearer's origin, as the floor's: the head's centre at (0, -52), its radius
17 by 20, the shoulders at y = -18, the waist near 30, the feet at 66. A face piece takes the place of the wearer's
mouth (its type is the mouth's), so those that do not cover the mouth draw a plain one of their own.

Run from the source root: python3 tools/make_item_images.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_layout_images import GOLD  # noqa: E402
from make_shop_floor_images import INK, arc, ellipse, line, rect, ring, save_layer, shade, trapezoid  # noqa: E402

OUT = os.path.join("data", "Resources")

# kind: (goes on head, the shop floor's item type)
TYPES = {"Costume": (False, "Torso"), "Hair": (True, "Hair"), "Face": (True, "Mouth"), "Hat": (True, "Hair")}

# name: (kind, main colour, trim colour, shape)
ITEMS = {
    "Male_Hula": ("Costume", (60, 140, 80), (230, 200, 90), "skirt"),
    "HairShortCurlyBlonde_MALE": ("Hair", (232, 196, 110), (200, 160, 80), "short"),
    "NoseBone": ("Face", (240, 232, 210), (180, 170, 150), "bone"),
    "StickCrown": ("Hat", (150, 100, 50), (90, 60, 30), "sticks"),
    "Female_Hula": ("Costume", (70, 160, 90), (240, 120, 140), "skirt"),
    "Butterfly_Tatoo": ("Face", (80, 120, 200), (40, 60, 120), "butterfly"),
    "HairBigCurlyBlonde": ("Hair", (236, 200, 120), (210, 170, 90), "big"),
    "EarringsBlackHoop": ("Face", (30, 30, 36), (80, 80, 90), "hoops"),
    "LeiCrown": ("Hat", (240, 110, 150), (250, 220, 90), "flowers"),
    "Male_WitchDoctor": ("Costume", (110, 70, 40), (200, 60, 40), "robe"),
    "Dreadlocks": ("Hair", (60, 40, 30), (90, 60, 40), "locks"),
    "WitchDoctor_Mask": ("Face", (180, 130, 70), (200, 40, 40), "mask"),
    "Female_WitchDoctor": ("Costume", (120, 60, 40), (230, 180, 60), "robe"),
    "HairBigCurlyBlack": ("Hair", (36, 30, 34), (70, 60, 66), "big"),
    "EarringsGoldHoop": ("Face", GOLD, (150, 104, 32), "hoops"),
    "Male_TShirtJeans": ("Costume", (230, 230, 230), (60, 90, 150), "tshirt"),
    "Male_STREET_Athletic": ("Costume", (40, 80, 160), (240, 240, 240), "tshirt"),
    "Male_STREET_BusinessSuit": ("Costume", (50, 50, 60), (200, 40, 50), "suit"),
    "Male_STREET_Polo": ("Costume", (60, 150, 120), (240, 240, 240), "tshirt"),
    "Male_STREET_SweaterCollar": ("Costume", (140, 40, 50), (240, 230, 210), "sweater"),
    "Male_STREET_SweatShirt": ("Costume", (120, 120, 130), (80, 80, 90), "sweater"),
    "Female_TShirtJeans": ("Costume", (240, 200, 210), (60, 90, 150), "tshirt"),
    "Female_STREET_BusinessSuit": ("Costume", (70, 60, 80), (240, 240, 240), "suit"),
    "Female_STREET_Cartigan": ("Costume", (200, 160, 110), (240, 230, 210), "sweater"),
    "Female_STREET_Dress": ("Costume", (60, 110, 190), (240, 240, 240), "skirt"),
    "Female_STREET_Sweater": ("Costume", (90, 140, 90), (240, 230, 210), "sweater"),
}

# The trousers under the short garments.
DENIM = (0x3C, 0x5A, 0x96)


def opaque(colour):
    return tuple(colour[:3]) + (255,)


def shirt(colour, bottom):
    """The upper body from the shoulders to `bottom`, with short sleeves over the arms' tops."""
    return [trapezoid(colour, -18, bottom, -22, 22, -20, 20),
            trapezoid(colour, -16, -2, -27, -17, -29, -19), trapezoid(colour, -16, -2, 17, 27, 19, 29)]


def trousers(colour):
    return [rect(colour, -16, 28, 16, 40), rect(colour, -16, 38, -3, 62), rect(colour, 3, 38, 16, 62)]


def long_sleeves(colour):
    return [line(colour, -20, -12, -26, 22, 11), line(colour, 20, -12, 26, 22, 11)]


def garment(colour, trim, shape):
    main = opaque(colour)
    edge = opaque(trim)
    if shape == "skirt":
        # A grass or summer skirt from the waist to below the knees, in strands, and a top with a trim.
        strands = [line(shade(main, 0.75), x, 26, x * 1.35, 56, 1.5) for x in range(-18, 19, 6)]
        return ([trapezoid(main, -18, 6, -21, 21, -19, 19), rect(edge, -19, 2, 19, 6),
                 trapezoid(main, 24, 58, -20, 20, -30, 30)] + strands +
                [rect(edge, -21, 22, 21, 27)] + [ellipse(edge, x, -16, 3, 3) for x in range(-12, 13, 6)])
    if shape == "robe":
        bands = [rect(edge, -24 - y * 0.1, y, 24 + y * 0.1, y + 4) for y in (20, 40)]
        return ([trapezoid(main, -18, 64, -21, 21, -30, 30)] + long_sleeves(main) + bands +
                [trapezoid(edge, -18, -10, -10, 10, -4, 4)])
    if shape == "tshirt":
        return trousers(edge) + shirt(main, 30) + [line(shade(main, 0.8), -8, -17, 8, -17, 2)]
    if shape == "suit":
        return (trousers(shade(main, 0.8)) + shirt(main, 32) + long_sleeves(main) +
                [trapezoid(opaque((240, 240, 240)), -18, 6, -5, 5, 0, 0), line(edge, 0, -14, 0, 4, 3),
                 line(shade(main, 0.6), -5, -18, 0, 8, 1.5), line(shade(main, 0.6), 5, -18, 0, 8, 1.5)])
    if shape == "sweater":
        return (trousers(opaque(DENIM)) + shirt(main, 30) + long_sleeves(main) +
                [rect(edge, -10, -19, 10, -13), rect(shade(main, 0.85), -20, 26, 20, 31)])
    raise ValueError(shape)


def curls(colour, trim, points, radius):
    return [ellipse(colour if i % 3 else trim, x, y, radius, radius) for i, (x, y) in enumerate(points)]


def plain_mouth():
    return [line(INK, -5, -40, 5, -40, 2.4)]


def head_piece(colour, trim, shape):
    main = opaque(colour)
    edge = opaque(trim)
    if shape == "short":
        # Short curls over the crown and down to the ears.
        points = [(x, -69 + abs(x) * 0.12) for x in range(-14, 15, 7)] + [(-16, -60), (16, -60), (-8, -74), (8, -74)]
        return [ellipse(main, 0, -67, 18, 9)] + curls(main, edge, points, 4.5)
    if shape == "big":
        # A cloud of curls round the face, clear of it.
        points = ([(20 * math.cos(a), -58 - 22 * math.sin(a)) for a in
                   (math.radians(d) for d in range(-20, 201, 20))] + [(-22, -40), (22, -40)])
        return [ellipse(main, 0, -70, 22, 12), ellipse(main, -20, -52, 7, 16), ellipse(main, 20, -52, 7, 16)] + \
            curls(main, edge, points, 6)
    if shape == "locks":
        locks = [line(main if i % 2 else edge, x, -62, x * 1.15, -30, 3.5) for i, x in enumerate((-18, -15, 15, 18))]
        back = [line(main, x, -70, x * 1.1, -60, 3.5) for x in (-10, -4, 4, 10)]
        return [ellipse(main, 0, -67, 18, 10)] + back + locks
    if shape == "sticks":
        sticks = [line(main if i % 2 else edge, x, -70, x * 1.2, -88 + abs(x) * 0.3, 2.5)
                  for i, x in enumerate(range(-14, 15, 7))]
        return sticks + [rect(edge, -18, -72, 18, -66), rect(main, -18, -71, 18, -69)]
    if shape == "flowers":
        flowers = []
        for i in range(7):
            angle = math.radians(200 + 140 * i / 6)
            x, y = 19 * math.cos(angle), -60 + 14 * math.sin(angle)
            flowers += [ellipse(main, x, y, 4.5, 4.5), ellipse(edge, x, y, 1.8, 1.8)]
        return flowers
    if shape == "bone":
        return plain_mouth() + [line(main, -10, -46, 10, -46, 2.6), ellipse(main, -11, -47.5, 2, 2),
                                ellipse(main, -11, -44.5, 2, 2), ellipse(main, 11, -47.5, 2, 2),
                                ellipse(main, 11, -44.5, 2, 2)]
    if shape == "butterfly":
        # On the right cheek, below the eye.
        wings = [ellipse(main, 11, -46, 2.8, 2.4), ellipse(main, 16, -46, 2.8, 2.4),
                 ellipse(shade(main, 0.8), 11.5, -42.8, 1.9, 1.7), ellipse(shade(main, 0.8), 15.5, -42.8, 1.9, 1.7)]
        return plain_mouth() + wings + [line(edge, 13.5, -48, 13.5, -41.5, 1.2)]
    if shape == "hoops":
        return plain_mouth() + [ring(main, -17, -41, 3.5, 1.6), ring(main, 17, -41, 3.5, 1.6)]
    if shape == "mask":
        # A carved mask over the face, with its own eyes and a painted mouth.
        return [ellipse(main, 0, -50, 17, 20), ellipse(shade(main, 0.8), 0, -50, 13, 16),
                ellipse(INK, -7, -55, 3.5, 3), ellipse(INK, 7, -55, 3.5, 3),
                line(edge, -15, -45, 15, -45, 2.5), arc(edge, 0, -44, 6, 2.4, 30, 150)]
    raise ValueError(shape)


def write_text(path, text):
    with open(path, "w", newline="\r\n") as out:
        out.write(text)


def main():
    for name, (kind, colour, trim, shape) in ITEMS.items():
        on_head = TYPES[kind][0]
        # The items were once single pictures centred on the chest.
        for old in ("-Item %s.TGA" % name, "Item %s.txt" % name):
            if os.path.exists(os.path.join(OUT, old)):
                os.remove(os.path.join(OUT, old))
        shapes = head_piece(colour, trim, shape) if on_head else garment(colour, trim, shape)
        save_layer("Item " + name, shapes, on_head)
        blocks = "\tBlocks Hair=1\n" if kind == "Hat" else ""
        write_text(os.path.join(OUT, name + ".Item.txt"),
                   "CItem\n{\n\tAppearance=Item %s\n\tItem Type=%s\n%s}\n" % (name, TYPES[kind][1], blocks))


if __name__ == "__main__":
    main()
