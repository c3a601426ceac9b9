#!/usr/bin/env python3
"""Draws the pictures of the returns station, the shop's washing machine whose bin of returned costumes is played as a
falling-tiles game, as run-length encoded 32-bit TGA sequence folders, each with a Properties.txt:

  the machine   -Washer Cabinet (the cabinet around the bin), -Washer Suds (the wash that plays once after tiles are
                washed away, 8 frames), -Washer Flap Open and -Washer Flap Closed (the chute over the bin's top)
  tiles         22 x 22 pictures with their hot spot at the top-left corner, as the bin draws a tile at its cell:
                -Returned Cape, -Returned Gown, -Returned Hat, -Returned Boots, -Returned Wig (the normal styles) and
                the power-ups -PowerUp Coin, -PowerUp Coin Fading (its last second, 2 frames), -PowerUp Coin_Super,
                -PowerUp Coin_Super Fading, -PowerUp Shuffle, -PowerUp Sort, -PowerUp Small Bomb, -PowerUp Large Bomb,
                -PowerUp Clear 1, -PowerUp Clear 2, -PowerUp Clear 3 (each takes one normal style away)
  effects       -Tile Rinse (a tile washed away by a match), -Tile Sparkle (taken by a clearing power-up), -Bomb Burst
                and -Coin Burst, each played once where it happens
  reward check  -Reward Line Processing, -Reward Line First, -Reward Line Second: the lines of the end-of-level check

The machine's pictures share one frame of 174 x 344 pixels with the hot spot at the top-left corner, the station
sprite's position: the bin's cells start at (10, 56) of it (the returns upgrade's "Tile Offset") and fill 7 x 12 cells
of 22 pixels ("Grid Game Options" "Tile Size").

Run from the source root: python3 tools/make_returns_images.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_shop_floor_images import (BRASS, CREAM, DARK_WOOD, INK, ellipse, line, rect, render,  # noqa: E402
                                    ring, save_sequence, trapezoid, triangle)
from make_shop_level_images import shade  # noqa: E402

WIDTH, HEIGHT = 174, 344
BIN_LEFT, BIN_TOP = 10, 56
TILE = 22
COLUMNS, ROWS = 7, 12
BIN_RIGHT = BIN_LEFT + COLUMNS * TILE
BIN_BOTTOM = BIN_TOP + ROWS * TILE

ENAMEL = (0xE9, 0xEE, 0xF2, 255)
STEEL = (0xA8, 0xB4, 0xBE, 255)
WATER = (0x9C, 0xC8, 0xE8, 255)
GOLD = (0xF0, 0xC0, 0x38, 255)
GREEN = (0x3E, 0xA0, 0x5C, 255)
WHITE = (0xFF, 0xFF, 0xFF, 255)

# The normal styles: a folded costume of each colour, told apart by its shape as well.
STYLES = {
    "Cape": (0x7B, 0x3F, 0xB0, 255),
    "Gown": (0xE2, 0x5C, 0x8E, 255),
    "Hat": (0x33, 0x33, 0x40, 255),
    "Boots": (0x9A, 0x5A, 0x2C, 255),
    "Wig": (0xF0, 0xD0, 0x50, 255),
}


def cabinet():
    shapes = [
        rect(shade(STEEL, 0.8), 0, 6, WIDTH, HEIGHT),
        rect(ENAMEL, 3, 8, WIDTH - 3, HEIGHT - 18),
        rect(shade(ENAMEL, 0.9), 3, 8, WIDTH - 3, 44),
        # The dials and the lamp of the top panel.
        ring(STEEL, 28, 26, 10, 3), line(INK, 28, 26, 33, 19, 2),
        ring(STEEL, 60, 26, 10, 3), line(INK, 60, 26, 53, 20, 2),
        ellipse((0x5C, 0xC0, 0x70, 255), 150, 26, 6, 6),
        rect(shade(STEEL, 0.9), 84, 20, 136, 32),
        # The tub behind the bin: water low in it, the steel rim around the cells.
        rect(shade(WATER, 0.75), BIN_LEFT - 4, BIN_TOP - 4, BIN_RIGHT + 4, BIN_BOTTOM + 4),
        rect(shade(WATER, 0.95), BIN_LEFT, BIN_TOP, BIN_RIGHT, BIN_BOTTOM),
        rect(shade(WATER, 1.1), BIN_LEFT, BIN_BOTTOM - 3 * TILE, BIN_RIGHT, BIN_BOTTOM),
        rect(DARK_WOOD, 0, HEIGHT - 18, WIDTH, HEIGHT),
        rect(shade(DARK_WOOD, 1.3), 8, HEIGHT - 14, WIDTH - 8, HEIGHT - 10),
    ]
    # Faint cell lines, so the player sees the grid the tiles fall in.
    for column in range(1, COLUMNS):
        x = BIN_LEFT + column * TILE
        shapes.append(line((0xFF, 0xFF, 0xFF, 60), x, BIN_TOP, x, BIN_BOTTOM, 1))
    shapes += [
        rect(STEEL, BIN_LEFT - 6, BIN_TOP - 6, BIN_RIGHT + 6, BIN_TOP - 2),
        rect(STEEL, BIN_LEFT - 6, BIN_BOTTOM + 2, BIN_RIGHT + 6, BIN_BOTTOM + 6),
        rect(STEEL, BIN_LEFT - 6, BIN_TOP - 6, BIN_LEFT - 2, BIN_BOTTOM + 6),
        rect(STEEL, BIN_RIGHT + 2, BIN_TOP - 6, BIN_RIGHT + 6, BIN_BOTTOM + 6),
    ]
    return shapes


def suds(frame, count):
    """Bubbles rising through the tub, thinning out as the wash ends."""
    shapes = []
    fade = 1.0 - frame / count
    for i in range(18):
        x = BIN_LEFT + 8 + (i * 37) % (COLUMNS * TILE - 16)
        rise = (frame * 14 + i * 23) % (ROWS * TILE)
        y = BIN_BOTTOM - 6 - rise
        r = 4 + (i % 4) * 2
        shapes.append(ellipse((0xFF, 0xFF, 0xFF, int(150 * fade)), x, y, r, r))
        shapes.append(ring((0xD8, 0xF0, 0xFF, int(220 * fade)), x, y, r, 1))
    return shapes


def flap(opened):
    shapes = [rect(shade(STEEL, 0.7), BIN_LEFT + 40, 40, BIN_RIGHT - 40, 48)]
    if opened:
        shapes += [trapezoid(STEEL, 44, 54, BIN_LEFT + 30, BIN_RIGHT - 30, BIN_LEFT + 20, BIN_RIGHT - 20),
                   rect(INK, BIN_LEFT + 42, 46, BIN_RIGHT - 42, 50)]
    else:
        shapes += [rect(STEEL, BIN_LEFT + 30, 46, BIN_RIGHT - 30, 52),
                   ellipse(BRASS, (BIN_LEFT + BIN_RIGHT) / 2, 49, 4, 2)]
    return shapes


def tile_base(colour):
    return [rect(shade(colour, 0.6), 1, 1, 21, 21), rect(shade(colour, 1.25), 2, 2, 20, 20), rect(colour, 3, 3, 19, 19)]


def cape(colour):
    return tile_base(shade(colour, 1.6)) + [trapezoid(colour, 5, 18, 8, 14, 4, 18), rect(BRASS, 9, 5, 13, 7)]


def gown(colour):
    return tile_base(shade(colour, 1.5)) + [rect(colour, 9, 4, 13, 10), trapezoid(colour, 10, 19, 8, 14, 4, 18)]


def hat(colour):
    return tile_base((0xD8, 0xD0, 0xC0, 255)) + [rect(colour, 7, 5, 15, 15), rect(colour, 3, 14, 19, 17),
                                                 rect((0xC0, 0x30, 0x30, 255), 7, 11, 15, 13)]


def boots(colour):
    return tile_base((0xE0, 0xD4, 0xB0, 255)) + [rect(colour, 5, 4, 9, 16), rect(colour, 5, 14, 12, 18),
                                                 rect(shade(colour, 0.8), 12, 4, 16, 16), rect(shade(colour, 0.8), 12,
                                                                                              14, 19, 18)]


def wig(colour):
    return tile_base((0xB8, 0xA0, 0xC8, 255)) + [ellipse(colour, 11, 10, 7, 6), ellipse(colour, 6, 14, 3, 5),
                                                 ellipse(colour, 16, 14, 3, 5), ellipse(shade(colour, 1.15), 9, 8, 2,
                                                                                        2)]


STYLE_SHAPES = {"Cape": cape, "Gown": gown, "Hat": hat, "Boots": boots, "Wig": wig}


def coin_tile(colour, mark, bright=1.0):
    c = shade(colour, bright)
    return [ellipse(shade(c, 0.7), 11, 11, 10, 10), ellipse(c, 11, 11, 8, 8), ring(shade(c, 1.2), 11, 11, 6, 1)] + mark


def dollar(colour):
    return [line(colour, 11, 5, 11, 17, 1.5), line(colour, 14, 8, 8, 9, 1.5), line(colour, 8, 9, 14, 13, 1.5),
            line(colour, 14, 13, 8, 14, 1.5)]


def star(colour, cx, cy, r):
    points = []
    for i in range(10):
        radius = r if i % 2 == 0 else r * 0.45
        angle = -math.pi / 2 + i * math.pi / 5
        points.append((cx + radius * math.cos(angle), cy + radius * math.sin(angle)))
    return [triangle(colour, (cx, cy), points[i], points[(i + 1) % 10]) for i in range(10)]


def power_base():
    return [rect((0x30, 0x28, 0x48, 255), 1, 1, 21, 21), rect((0x48, 0x3C, 0x70, 255), 2, 2, 20, 20)]


def shuffle_tile():
    return power_base() + [ring(GOLD, 11, 11, 6, 2), triangle(GOLD, (15, 4), (19, 8), (13, 9)),
                           triangle(GOLD, (7, 18), (3, 14), (9, 13))]


def sort_tile():
    return power_base() + [rect(STYLES["Cape"], 4, 4, 8, 18), rect(STYLES["Gown"], 9, 8, 13, 18),
                           rect(STYLES["Wig"], 14, 12, 18, 18), line(WHITE, 4, 3, 18, 11, 1)]


def bomb_tile(size):
    r = 4 + size * 2
    return power_base() + [ellipse(INK, 11, 12, r, r), ellipse((0x70, 0x70, 0x80, 255), 9, 10, 2, 2),
                           line(BRASS, 11, 12 - r, 15, 3, 1.5), ellipse((0xFF, 0x90, 0x20, 255), 16, 3, 2, 2)]


def clear_tile(colour):
    return power_base() + star(colour, 11, 11, 8) + star(WHITE, 11, 11, 3)


def burst(colour, frame, count, rays):
    t = (frame + 1) / count
    fade = int(255 * (1.0 - t * 0.8))
    c = (colour[0], colour[1], colour[2], fade)
    shapes = [ring(c, 16, 16, 3 + 11 * t, 2)]
    for i in range(rays):
        angle = 2 * math.pi * i / rays
        inner, outer = 4 + 8 * t, 7 + 8 * t
        shapes.append(line(c, 16 + inner * math.cos(angle), 16 + inner * math.sin(angle),
                           16 + outer * math.cos(angle), 16 + outer * math.sin(angle), 2))
    return shapes


def reward_line(colour):
    return [rect(shade(colour, 0.7), 0, 0, COLUMNS * TILE, 5), rect(colour, 0, 1, COLUMNS * TILE, 4)] + \
        [ellipse(WHITE, 8 + i * 22, 2.5, 2, 1.2) for i in range(7)]


def corner(name, frames, frames_per_second=None):
    save_sequence(name, frames, hot_x=0, hot_y=0, frames_per_second=frames_per_second)


def main():
    corner("Washer Cabinet", [render(WIDTH, HEIGHT, cabinet())])
    corner("Washer Suds", [render(WIDTH, HEIGHT, suds(f, 8)) for f in range(8)], frames_per_second=16)
    corner("Washer Flap Open", [render(WIDTH, HEIGHT, flap(True))])
    corner("Washer Flap Closed", [render(WIDTH, HEIGHT, flap(False))])

    for name, colour in STYLES.items():
        corner("Returned " + name, [render(TILE, TILE, STYLE_SHAPES[name](colour))])
    corner("PowerUp Coin", [render(TILE, TILE, coin_tile(GOLD, dollar(shade(GOLD, 0.55))))])
    corner("PowerUp Coin Fading", [render(TILE, TILE, coin_tile(GOLD, dollar(shade(GOLD, 0.55)), bright))
                                   for bright in (1.0, 0.55)], frames_per_second=6)
    corner("PowerUp Coin_Super", [render(TILE, TILE, coin_tile(GREEN, star(GOLD, 11, 11, 6)))])
    corner("PowerUp Coin_Super Fading", [render(TILE, TILE, coin_tile(GREEN, star(GOLD, 11, 11, 6), bright))
                                         for bright in (1.0, 0.55)], frames_per_second=6)
    corner("PowerUp Shuffle", [render(TILE, TILE, shuffle_tile())])
    corner("PowerUp Sort", [render(TILE, TILE, sort_tile())])
    corner("PowerUp Small Bomb", [render(TILE, TILE, bomb_tile(0))])
    corner("PowerUp Large Bomb", [render(TILE, TILE, bomb_tile(2))])
    for number, name in enumerate(("Cape", "Gown", "Hat"), 1):
        corner("PowerUp Clear %d" % number, [render(TILE, TILE, clear_tile(STYLES[name]))])

    save_sequence("Tile Rinse", [render(32, 32, burst(WATER, f, 6, 6)) for f in range(6)], frames_per_second=20)
    save_sequence("Tile Sparkle", [render(32, 32, burst(GOLD, f, 6, 10)) for f in range(6)], frames_per_second=20)
    save_sequence("Bomb Burst", [render(32, 32, burst((0xFF, 0x80, 0x30, 255), f, 8, 12)) for f in range(8)],
                  frames_per_second=20)
    save_sequence("Coin Burst", [render(32, 32, burst(GOLD, f, 6, 8)) for f in range(6)], frames_per_second=20)

    save_sequence("Reward Line Processing", [render(COLUMNS * TILE, 5, reward_line((0x80, 0xC8, 0xF0, 255)))])
    save_sequence("Reward Line First", [render(COLUMNS * TILE, 5, reward_line((0xC8, 0xCC, 0xD4, 255)))])
    save_sequence("Reward Line Second", [render(COLUMNS * TILE, 5, reward_line(GOLD))])


if __name__ == "__main__":
    main()
