#!/usr/bin/env python3
"""Draws the pictures of the costume items new players start with, and writes their "Item" files:

  data/Resources/-Item <name>.TGA     the item as it hangs on a mannequin: garments 160 x 240 (a T-shaped outfit in
                                      its colours, with a trim), head pieces 120 x 120 (hair, masks, jewellery,
                                      crowns), in the soft edges and warm colours of make_layout_images.py
  data/Resources/<name>.Item.txt      the item: its picture, its type (one of the shop floor's item types: costumes
                                      are "Torso", hair, hats and crowns "Hair", face pieces "Mouth"), and whether it
                                      keeps a mannequin's hair hidden

Run from the source root: python3 tools/make_item_images.py
"""
import math
import os

from make_layout_images import CREAM, GOLD, mix
from make_sample_sequences import coverage, write_tga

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

CLEAR = (0, 0, 0, 0)


def blend(colour, cover):
    return colour + (round(255 * max(0.0, min(1.0, cover))),)


def garment(colour, trim, shape):
    def pixel(x, y):
        cx = 80
        body = abs(x - cx) < 34 and 40 <= y < 150
        sleeves = 40 <= y < 80 and abs(x - cx) < 62 - (y - 40) * 0.3
        lower = False
        if shape == "skirt":
            lower = 150 <= y < 230 and abs(x - cx) < 34 + (y - 150) * 0.4
        elif shape == "robe":
            lower = 150 <= y < 236 and abs(x - cx) < 38 + (y - 150) * 0.15
        else:
            lower = 150 <= y < 236 and 6 < abs(x - cx) < 34
        if not (body or sleeves or lower):
            return CLEAR
        if shape in ("tshirt", "suit", "sweater") and lower:
            return trim + (255,) if shape != "suit" else mix(colour, (0, 0, 0), 0.2) + (255,)
        if shape == "suit" and body and abs(x - cx) < 6:
            return trim + (255,)
        if shape == "sweater" and 40 <= y < 50:
            return trim + (255,)
        if shape in ("skirt", "robe") and lower and (y // 12) % 3 == 0:
            return trim + (255,)
        shade = 1.0 - 0.15 * abs(x - cx) / 62
        return mix((0, 0, 0), colour, shade) + (255,)
    return pixel


def head_piece(colour, trim, shape):
    def pixel(x, y):
        cx, cy = 60, 60
        d = math.hypot(x - cx, y - cy)
        if shape == "short":
            return blend(colour, coverage(d - 34) if y < 70 else 0)
        if shape == "big":
            return blend(mix(colour, trim, (x + y) % 9 / 9), coverage(d - 54) if y < 100 else 0)
        if shape == "locks":
            return blend(colour, 1.0 if (y < 50 and d < 40) or (abs((x % 14) - 7) < 3 and 30 < y < 115) else 0)
        if shape == "bone":
            return blend(colour, coverage(abs(y - cy) - 5) if abs(x - cx) < 34 else coverage(math.hypot(abs(x - cx) - 34, y - cy) - 8))
        if shape == "butterfly":
            wing = min(math.hypot(x - 40, y - 55) - 20, math.hypot(x - 80, y - 55) - 20)
            return blend(mix(colour, trim, 0.4) if abs(x - cx) < 4 else colour, coverage(wing) if abs(x - cx) > 3 else coverage(abs(y - 60) - 24))
        if shape == "hoops":
            ring = min(abs(math.hypot(x - 26, y - 70) - 16), abs(math.hypot(x - 94, y - 70) - 16))
            return blend(colour, coverage(ring - 3))
        if shape == "mask":
            face = coverage(math.hypot((x - cx) * 1.2, y - cy) - 50)
            eyes = min(math.hypot(x - 42, y - 50), math.hypot(x - 78, y - 50)) < 9
            return CLEAR if eyes else blend(trim if abs(y - 80) < 4 else colour, face)
        if shape == "sticks":
            band = 70 <= y < 90 and 14 < x < 106
            stick = 20 < y < 70 and (x % 16) < 5 and 14 < x < 106
            return blend(trim if band else colour, 1.0 if band or stick else 0)
        if shape == "flowers":
            best = min(math.hypot(x - (20 + 20 * i), y - 70 + 8 * math.sin(i)) for i in range(5))
            return blend(trim if best < 6 else colour, coverage(best - 13))
        return CLEAR
    return pixel


def write_text(path, text):
    with open(path, "w", newline="\r\n") as out:
        out.write(text)


def main():
    for name, (kind, colour, trim, shape) in ITEMS.items():
        on_head = TYPES[kind][0]
        size = (120, 120) if on_head else (160, 240)
        draw = head_piece if on_head else garment
        write_tga(os.path.join(OUT, "-Item " + name + ".TGA"), size[0], size[1], draw(colour, trim, shape))
        blocks = "\tBlocks Hair=1\n" if kind == "Hat" else ""
        write_text(os.path.join(OUT, name + ".Item.txt"),
                   "CItem\n{\n\tAppearance=Item %s\n\tItem Type=%s\n%s}\n" % (name, TYPES[kind][1], blocks))


if __name__ == "__main__":
    main()
