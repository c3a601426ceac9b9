#!/usr/bin/env python3
"""Draws the pictures of the shop's backgrounds and decorations, as run-length encoded 32-bit TGA images:

  data/Resources/-Shop Floor Backdrop/   the costume shop behind the playfield, filling the 1024 x 768 play area: a
                                         papered wall hung with bunting and framed costume sketches, a dado rail over
                                         wooden panelling, a skirting board, a floor of planks and a round red rug;
                                         its hot spot at the top-left corner, so it lies on the play area as it is
  data/Resources/-Shop Closed Sign/      the sign that swings in as the day's last customer arrives: a wooden board
                                         on two cords reading CLOSED, 20 frames of 240 x 150 that pop in, hold and
                                         fade over five seconds (four frames a second), centred
  data/Resources/-Poke Cursor/           the pointing finger shown over decorations the player can poke, 16 x 16,
                                         with its hot spot at the fingertip in the top left corner

Run from the source root: python3 tools/make_scenery_images.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_sample_sequences import coverage, write_one_image_sequence, write_tga  # noqa: E402
from make_layout_images import LETTERS  # noqa: E402
from make_shop_level_images import over, shade  # noqa: E402

WIDTH, HEIGHT = 1024, 768
# The wall ends where the stations along the back stand: their feet rest on the floor.
RAIL_TOP, PANEL_TOP, SKIRTING_TOP, FLOOR_TOP = 236, 248, 392, 406

PAPER = (0xF0, 0xDE, 0xC4, 255)
PAPER_STRIPE = (0xE6, 0xC8, 0xB0, 255)
MOTIF = (0xC8, 0x8A, 0x80, 255)
WOOD = (0x8A, 0x58, 0x36, 255)
DARK_WOOD = (0x5E, 0x3A, 0x22, 255)
PANEL = (0xA8, 0x74, 0x4C, 255)
BRASS = (0xD0, 0xA8, 0x50, 255)
RUG = (0xA0, 0x26, 0x30, 255)
RUG_BORDER = (0xD8, 0xB0, 0x58, 255)
PENNANTS = [(0xC8, 0x3C, 0x44, 255), (0xE8, 0xB0, 0x40, 255), (0x3C, 0x8C, 0x78, 255), (0x6A, 0x4C, 0xA8, 255)]
CORNICE_BOTTOM = 44
BUNTING_LEFT, BUNTING_RIGHT = 384, 896
SKETCHES = [(70, 122, 166, 228), (858, 122, 954, 228)]


def wall(px, py):
    # Wallpaper: broad stripes, a small diamond in the middle of each pale stripe.
    stripe = int(px // 48) % 2
    colour = PAPER if stripe == 0 else PAPER_STRIPE
    if stripe == 0:
        cx = (px // 48) * 48 + 24
        cy = (py // 72) * 72 + 36
        colour = over(colour, MOTIF, coverage(abs(px - cx) + abs(py - cy) * 0.7 - 6.0))
    # A deep cornice along the ceiling with a brass line: the HUD's day label reads on it.
    colour = over(colour, DARK_WOOD, coverage(py - CORNICE_BOTTOM))
    colour = over(colour, BRASS, coverage(abs(py - CORNICE_BOTTOM - 1.5) - 1.0))
    # Bunting over the middle of the wall, clear of the HUD's panel and its day label: a cord sagging between nails
    # every 128 pixels, with pennants hanging from it.
    if not BUNTING_LEFT <= px < BUNTING_RIGHT:
        return sketches(px, py, colour)
    span = px % 128
    sag = CORNICE_BOTTOM + 10 + 10 * math.sin(math.pi * span / 128.0)
    colour = over(colour, DARK_WOOD, coverage(abs(py - sag) - 0.8))
    slot = int(px // 32)
    left = slot * 32 + 4
    local = px - left
    if 0 <= local <= 24:
        top = CORNICE_BOTTOM + 10 + 10 * math.sin(math.pi * ((slot * 32 + 16) % 128) / 128.0)
        depth = 30 * (1 - abs(local - 12) / 12.0)
        colour = over(colour, PENNANTS[slot % 4], coverage(top - py) * coverage(py - top - depth))
    return sketches(px, py, colour)


def sketches(px, py, colour):
    # Framed costume sketches: a gilt frame, cream paper and a gown drawn in ink.
    for left, top, right, bottom in SKETCHES:
        frame = coverage(left - px) * coverage(px - right) * coverage(top - py) * coverage(py - bottom)
        colour = over(colour, shade(BRASS, 0.9), frame)
        paper = coverage(left + 8 - px) * coverage(px - right + 8) * coverage(top + 8 - py) * coverage(py - bottom + 8)
        colour = over(colour, (0xFA, 0xF0, 0xDC, 255), paper)
        mid = (left + right) / 2
        if top + 24 <= py <= bottom - 16:
            t = (py - top - 24) / float(bottom - top - 40)
            half = 10 - 6 * math.sin(min(t * 2.2, 1.0) * math.pi) if t < 0.45 else 8 + (t - 0.45) * 48
            colour = over(colour, (0x9A, 0x3C, 0x5A, 255), coverage(abs(px - mid) - half))
        colour = over(colour, (0x9A, 0x3C, 0x5A, 255), coverage(math.hypot(px - mid, py - top - 20) - 6))
    return colour


def panelling(px, py):
    colour = PANEL
    # Raised panels 128 pixels wide with a darker bevel round each.
    inner_x = px % 128
    inside = coverage(12 - inner_x) * coverage(inner_x - 116) * coverage(PANEL_TOP + 16 - py) * \
        coverage(py - SKIRTING_TOP + 14)
    bevel = coverage(8 - inner_x) * coverage(inner_x - 120) * coverage(PANEL_TOP + 12 - py) * \
        coverage(py - SKIRTING_TOP + 10)
    colour = over(colour, shade(PANEL, 0.8), bevel)
    return over(colour, shade(PANEL, 1.06), inside)


def floor(px, py):
    # Planks 30 pixels deep, their joints staggered from row to row, each plank a little lighter or darker.
    row = int((py - FLOOR_TOP) // 30)
    offset = (row * 83) % 160
    plank = int((px + offset) // 160)
    tone_ = 0.9 + 0.12 * (((row * 7 + plank * 13) % 5) / 4.0)
    colour = shade(WOOD, tone_)
    if (py - FLOOR_TOP) % 30 < 1.5 or (px + offset) % 160 < 1.5:
        colour = DARK_WOOD
    # A round rug in the middle of the shop, where the shopkeeper crosses between the stations.
    d = math.hypot((px - 512) / 330.0, (py - 600) / 120.0)
    colour = over(colour, RUG_BORDER, coverage((d - 1.0) * 120))
    colour = over(colour, RUG, coverage((d - 0.9) * 120))
    colour = over(colour, RUG_BORDER, coverage(abs(d - 0.6) * 120 - 2.0))
    return colour


def backdrop_pixel(x, y):
    px, py = x + 0.5, y + 0.5
    if py < RAIL_TOP:
        return wall(px, py)
    if py < PANEL_TOP:
        return over(WOOD, BRASS, coverage(abs(py - RAIL_TOP - 3) - 1.0))  # the dado rail
    if py < SKIRTING_TOP:
        return panelling(px, py)
    if py < FLOOR_TOP:
        return DARK_WOOD
    return floor(px, py)


SIGN_WIDTH, SIGN_HEIGHT = 240, 150
SIGN_FRAMES = 20


def sign_at(px, py):
    """The sign at full size in its own coordinates, centred on (0, 0)."""
    colour = (0, 0, 0, 0)
    # Two cords up to a brass hook.
    for side in (-1, 1):
        t = (py + 70) / 40.0
        if 0 <= t <= 1:
            cx = side * 70 * t
            colour = over(colour, DARK_WOOD, coverage(abs(px - cx) - 1.2))
    colour = over(colour, BRASS, coverage(math.hypot(px, py + 70) - 5))
    board = coverage(abs(px) - 110) * coverage(abs(py - 15) - 45)
    colour = over(colour, DARK_WOOD, board)
    inner = coverage(abs(px) - 104) * coverage(abs(py - 15) - 39)
    grain = 0.94 if int(py // 6) % 2 else 1.0  # planks of the board, in bands that keep the file small
    colour = over(colour, shade((0xB8, 0x84, 0x50, 255), grain), inner)
    # CLOSED in cream capitals of the menus' 5 x 7 lettering, 5-pixel cells.
    cell, gap = 5, 6
    text = "CLOSED"
    total = len(text) * 5 * cell + (len(text) - 1) * gap
    left = -total / 2.0
    top = 15 - 3.5 * cell
    for i, letter in enumerate(text):
        lx = left + i * (5 * cell + gap)
        col = int((px - lx) // cell)
        row = int((py - top) // cell)
        if 0 <= col < 5 and 0 <= row < 7 and LETTERS[letter][row][col] == "#":
            colour = over(colour, (0xFA, 0xEE, 0xD0, 255), 1.0)
    return colour


def sign_frame(frame):
    # Pops in over four frames, overshooting a little, holds, and fades over the last four.
    if frame < 4:
        scale = [0.4, 0.75, 1.1, 1.0][frame]
    else:
        scale = 1.0
    alpha = 1.0 if frame < SIGN_FRAMES - 4 else (SIGN_FRAMES - frame) / 5.0

    def pixel(x, y):
        px = (x + 0.5 - SIGN_WIDTH / 2) / scale
        py = (y + 0.5 - SIGN_HEIGHT / 2) / scale
        r, g, b, a = sign_at(px, py)
        return r, g, b, int(a * alpha)

    return pixel


def cursor_pixel(x, y):
    """A white arrow with a dark outline pointing to the top left corner."""
    px, py = x + 0.5, y + 0.5
    # Inside the arrow head (a right triangle at the corner) or its shaft along the diagonal.
    head = coverage(px + py - 11.0) * coverage(0.5 - px) * coverage(0.5 - py)
    shaft = coverage(abs(px - py) / 1.4142 - 1.6) * coverage(px + py - 26.0)
    inner = max(head, shaft)
    outline_head = coverage(px + py - 12.5)
    outline_shaft = coverage(abs(px - py) / 1.4142 - 2.6) * coverage(px + py - 27.5)
    outline = max(outline_head, outline_shaft)
    if inner > 0.5:
        return 0xFF, 0xFF, 0xFF, 255
    return 0x20, 0x18, 0x10, int(255 * outline)


def main():
    root = os.path.join("data", "Resources")
    write_one_image_sequence(root, "Shop Floor Backdrop", WIDTH, HEIGHT, backdrop_pixel, centred=False)
    folder = os.path.join(root, "-Shop Closed Sign")
    for frame in range(SIGN_FRAMES):
        write_tga(os.path.join(folder, "Shop Closed Sign%04d.TGA" % frame), SIGN_WIDTH, SIGN_HEIGHT,
                  sign_frame(frame))
    with open(os.path.join(folder, "Properties.txt"), "w", newline="") as out:
        out.write("CSequence\r\n{\r\n\tCenter Hot Spot=1\r\n\tFrames Per Second=4\r\n}\r\n")
    write_tga(os.path.join(root, "-Poke Cursor", "Poke Cursor0000.TGA"), 16, 16, cursor_pixel)
    with open(os.path.join(root, "-Poke Cursor", "Properties.txt"), "w", newline="") as out:
        out.write("CSequence\r\n{\r\n\tCenter Hot Spot=0\r\n}\r\n")


if __name__ == "__main__":
    main()
