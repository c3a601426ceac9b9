#!/usr/bin/env python3
"""Draws the pictures of the story's pages, 400 x 260, as one-image sequences of the game's data folder:

  data/Resources/-Story Shopfront.TGA   the costume shop's front on opening morning: a burgundy awning over a bay
                                        window with a dress form in it, under a gold sign
  data/Resources/-Story Workroom.TGA    the workroom at night: a lamp's warm circle over a table of fabric bolts
  data/Resources/-Story Carnival.TGA    the carnival coming to town: bunting and lanterns over a night street, a mask in
                                        the shop's window
  data/Resources/-Story Grand Ball.TGA  the town's grand ball: couples in the shop's costumes under a chandelier
  data/Resources/-Story Gold Ribbon.TGA the ending for a player who perfected every day: a gold ribbon on velvet

In the colours and soft edges of make_layout_images.py. Run from the source root:
python3 tools/make_story_images.py
"""
import math
import os

from make_layout_images import BURGUNDY, CREAM, DARK_GOLD, GOLD, WOOD, mix, walnut_frame
from make_sample_sequences import coverage, write_tga

OUT = os.path.join("data", "Resources")
W, H = 400, 260
NIGHT = (28, 22, 44)
WALL = (214, 190, 150)


def frame_edge(x, y, colour):
    """A walnut frame four pixels wide with a gold line inside it, over the picture's own colour."""
    return walnut_frame(x, y, W, H, colour)


def disc(x, y, cx, cy, r):
    return coverage(math.hypot(x - cx, y - cy) - r)


def shopfront(x, y):
    sky = mix((250, 214, 160), (190, 210, 230), y / H)
    colour = sky
    if y > 60:
        colour = WALL
    if 70 < y < 96 and 60 < x < 340:
        colour = BURGUNDY if (x // 20) % 2 == 0 else CREAM
    if 40 < y < 62 and 120 < x < 280:
        colour = GOLD if 44 < y < 58 and 124 < x < 276 else DARK_GOLD
    if 104 < y < 220 and 80 < x < 320:
        colour = mix((120, 150, 170), (200, 220, 230), (x - 80) / 240)
        body = disc(x, y, 200, 150, 22) + disc(x, y, 200, 120, 12)
        colour = mix(colour, BURGUNDY, min(1.0, body))
    if y > 220:
        colour = (150, 130, 110)
    return frame_edge(x, y, colour) + (255,)


def workroom(x, y):
    light = max(0.0, 1.0 - math.hypot(x - 200, y - 110) / 170)
    colour = mix(NIGHT, (250, 200, 120), light)
    if 170 < y < 184 and 60 < x < 340:
        colour = WOOD
    for i, bolt in enumerate(((150, 60, 80), (60, 110, 90), (200, 160, 60))):
        cx = 130 + i * 70
        if abs(x - cx) < 26 and 130 < y <= 170:
            colour = mix(bolt, CREAM, 0.3 * light)
    lamp = disc(x, y, 200, 60, 14)
    colour = mix(colour, GOLD, min(1.0, lamp))
    return frame_edge(x, y, colour) + (255,)


def carnival(x, y):
    colour = mix(NIGHT, (70, 50, 90), y / H)
    if y > 200:
        colour = mix((90, 70, 60), (60, 46, 40), (y - 200) / 60)
    # The shop's lit window, with a carnival mask on a stand in it.
    if 110 < y < 200 and 130 < x < 270:
        colour = mix((250, 200, 120), (220, 160, 90), (y - 110) / 90)
        mask = max(disc(x, y, 182, 150, 16), disc(x, y, 218, 150, 16))
        colour = mix(colour, BURGUNDY, min(1.0, mask))
        colour = mix(colour, NIGHT, min(1.0, max(disc(x, y, 184, 150, 6), disc(x, y, 216, 150, 6))))
        if 160 < y < 200 and abs(x - 200) < 3:
            colour = WOOD
    # Bunting across the street: triangles of burgundy, cream and gold hanging from a sagging line.
    for i in range(10):
        cx = 20 + i * 40
        top = 30 + 12 * math.sin(math.pi * cx / W)
        if top < y < top + 22 and abs(x - cx) < (top + 22 - y) * 0.45:
            colour = (BURGUNDY, CREAM, GOLD)[i % 3]
    # Paper lanterns glowing between the flags.
    for i in range(4):
        cx = 60 + i * 93
        colour = mix(colour, (250, 170, 70), min(1.0, disc(x, y, cx, 82, 11)))
        glow = max(0.0, 1.0 - math.hypot(x - cx, y - 82) / 40) * 0.25
        colour = mix(colour, (250, 200, 120), glow)
    return frame_edge(x, y, colour) + (255,)


def grand_ball(x, y):
    colour = mix((70, 20, 40), (140, 50, 70), y / H)
    if y > 200:
        colour = mix((90, 60, 40), (60, 40, 30), (y - 200) / 60)
    for i in range(12):
        angle = i * math.pi / 6
        colour = mix(colour, GOLD, min(1.0, disc(x, y, 200 + 50 * math.cos(angle), 50 + 14 * math.sin(angle), 4)))
    for i, dress in enumerate(((60, 110, 170), (230, 200, 80), (170, 60, 120), (90, 160, 110))):
        cx = 80 + i * 80
        skirt = 130 < y < 210 and abs(x - cx) < (y - 130) * 0.35 + 6
        if skirt:
            colour = dress
        colour = mix(colour, CREAM, min(1.0, disc(x, y, cx, 118, 9)))
    return frame_edge(x, y, colour) + (255,)


def gold_ribbon(x, y):
    colour = mix(BURGUNDY, (70, 16, 30), math.hypot(x - 200, y - 130) / 240)
    rosette = disc(x, y, 200, 110, 44)
    colour = mix(colour, GOLD, min(1.0, rosette))
    colour = mix(colour, DARK_GOLD, min(1.0, disc(x, y, 200, 110, 26)))
    tail = 140 < y < 230 and (abs(x - (180 - (y - 140) * 0.3)) < 12 or abs(x - (220 + (y - 140) * 0.3)) < 12)
    if tail and rosette < 0.5:
        colour = GOLD
    return frame_edge(x, y, colour) + (255,)


def main():
    for name, pixel in (("Story Shopfront", shopfront), ("Story Workroom", workroom), ("Story Carnival", carnival),
                        ("Story Grand Ball", grand_ball), ("Story Gold Ribbon", gold_ribbon)):
        write_tga(os.path.join(OUT, "-" + name + ".TGA"), W, H, pixel)


if __name__ == "__main__":
    main()
