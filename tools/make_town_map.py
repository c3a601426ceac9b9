#!/usr/bin/env python3
"""Draws the world map's backdrop, 1024 x 768, into the game's data folder:

  data/Resources/-Town Map.TGA   the town embroidered on night-blue velvet in a walnut frame: a river with a bridge
                                 down the middle; on its west bank the shop's quarter, the shop under its striped
                                 awning among lit houses; on its east bank the carnival quarter, a big top under a
                                 string of bunting; a running stitch of gold thread round each quarter, where its
                                 days lie, and across the bridge between them; a compass rose in a corner

The quarters' rings follow the map's layout: each day is put 150 pixels from its season's marker (Opening Week at
290,300, Carnival Season at 735,300), 60 degrees apart from the east, as the rules place them, and its button hangs
below that point. The velvet's shading
comes in steps, so that the run-length encoded file stays small. In the colours of make_layout_images.py. Run from
the source root:
python3 tools/make_town_map.py
"""
import math
import os

from make_layout_images import BURGUNDY, CREAM, DARK_GOLD, GOLD, WOOD, mix, walnut_frame
from make_sample_sequences import coverage, write_tga

OUT = os.path.join("data", "Resources")
W, H = 1024, 768
VELVET_LIGHT = (44, 46, 86)
VELVET_DARK = (16, 16, 36)
RIVER = (30, 70, 96)
ROOF = (96, 60, 70)
TEAL = (48, 110, 120)

# A day's button hangs from its place by its top edge, 50 pixels square: the rings pass through the buttons' middles.
WEST = (290, 325)
EAST = (735, 325)
RING = 150
BRIDGE_Y = 325
# How far below the layout's markers the quarters' drawings lie.
DROP = 25


def river_x(y):
    return 512 + 34 * math.sin(y / 80.0)


# The days' buttons, where the stitching stops so that it does not run through their pictures.
DAYS = [(WEST[0] + RING * math.cos(math.radians(60 * k)), WEST[1] + RING * math.sin(math.radians(60 * k)))
        for k in range(6)] + [(EAST[0] + RING * math.cos(math.radians(60 * k)),
                               EAST[1] + RING * math.sin(math.radians(60 * k))) for k in range(4)]


def near_a_day(x, y):
    return any(math.hypot(x - dx, y - dy) < 20 for dx, dy in DAYS)


def velvet(x, y):
    """Lighter in the middle of the map and darker to the edges, in sixteen steps."""
    d = math.hypot((x - 512) / 1.2, y - 380) / 560.0
    step = math.floor(min(1.0, d) * 16) / 16
    return mix(VELVET_LIGHT, VELVET_DARK, step)


def dashed_ring(x, y, centre, radius, first, last):
    """A gold running stitch on a circle, between two angles in degrees (clockwise from the east, as the screen's y
    grows downwards): dashes of 12 pixels with gaps of 8."""
    dx, dy = x - centre[0], y - centre[1]
    distance = abs(math.hypot(dx, dy) - radius)
    if distance > 3:
        return 0.0
    angle = math.degrees(math.atan2(dy, dx)) % 360
    if not first <= angle <= last:
        return 0.0
    along = math.radians(angle) * radius
    if along % 20 >= 12:
        return 0.0
    return coverage(distance - 1.5)


def dashed_line(x, y, x0, x1, line_y):
    if not x0 <= x <= x1 or (x - x0) % 20 >= 12:
        return 0.0
    return coverage(abs(y - line_y) - 1.5)


def house(x, y, left, bottom, width, height, colour):
    """A gabled house with a lit window: its body, its roof and the window, as (colour, coverage) layers."""
    layers = []
    if left <= x < left + width and bottom - height <= y < bottom:
        layers.append((colour, 1.0))
        wx, wy = left + width // 2 - 3, bottom - height + height // 3
        if wx <= x < wx + 6 and wy <= y < wy + 6:
            layers.append((GOLD, 1.0))
    roof_top = bottom - height - width * 0.45
    if roof_top <= y < bottom - height:
        half = (y - roof_top) / (width * 0.45) * (width / 2 + 4)
        edge = abs(x + 0.5 - (left + width / 2)) - half
        layers.append((ROOF, coverage(edge)))
    return layers


WEST_HOUSES = [(180, 260, 30, 22), (222, 250, 26, 18), (340, 262, 28, 20), (372, 250, 24, 18),
               (196, 372, 28, 20), (236, 384, 24, 18), (318, 378, 30, 22), (360, 366, 24, 18)]
EAST_HOUSES = [(640, 372, 28, 20), (680, 384, 24, 18), (772, 378, 30, 22), (812, 366, 24, 18)]


def shop(x, y):
    """The costume shop: a wider house under a burgundy and cream awning, with a gold sign."""
    layers = house(x, y, 258, 262, 64, 34, mix(CREAM, VELVET_LIGHT, 0.35))
    if 231 <= y < 238 and 274 <= x < 306:
        layers.append((GOLD, 1.0))
    if 242 <= y < 250 and 254 <= x < 326:
        layers.append((BURGUNDY if ((x - 254) // 8) % 2 == 0 else CREAM, 1.0))
    if 250 <= y < 262 and 284 <= x < 296:
        layers.append((VELVET_DARK, 1.0))
    return layers


def big_top(x, y):
    """The carnival's tent: a striped cone on a striped drum, a flag on its pole."""
    layers = []
    cx, base, top = 735, 262, 196
    if top <= y < base - 26:
        half = (y - top) / (base - 26 - top) * 54
        edge = abs(x + 0.5 - cx) - half
        stripe = BURGUNDY if (int((x - cx) / max(half, 1.0) * 4 + 8)) % 2 == 0 else CREAM
        layers.append((stripe, coverage(edge)))
    if base - 26 <= y < base and abs(x - cx) < 50:
        layers.append((BURGUNDY if ((x - cx + 50) // 10) % 2 == 0 else CREAM, 1.0))
        if abs(x - cx) < 8 and y > base - 18:
            layers.append((VELVET_DARK, 1.0))
    if 180 <= y < top and abs(x - cx) < 1.5:
        layers.append((DARK_GOLD, 1.0))
    if 180 <= y < 188 and cx + 1 <= x < cx + 14:
        layers.append((GOLD, 1.0))
    return layers


def bunting(x, y):
    """A cord sagging between two posts over the carnival quarter, with flags of the shop's colours."""
    x0, x1 = 620, 850
    if not x0 <= x <= x1:
        return []
    t = (x - x0) / (x1 - x0)
    cord = 176 + 22 * math.sin(math.pi * t)
    layers = [(DARK_GOLD, coverage(abs(y - cord) - 0.8))]
    flag = int((x - x0) // 18)
    offset = (x - x0) % 18
    if 2 <= offset < 16 and cord <= y < cord + 14:
        half = (16 - offset if offset > 9 else offset - 2) / 7.0
        depth = 14 * half
        colours = [BURGUNDY, GOLD, TEAL, CREAM]
        layers.append((colours[flag % 4], coverage(y - cord - depth)))
    return layers


def river(x, y):
    layers = []
    centre = river_x(y)
    distance = abs(x + 0.5 - centre)
    if distance < 26:
        colour = RIVER
        if (int(y) // 14) % 3 == 0 and abs(x - centre + 8 * math.sin(y / 7.0)) < 5:
            colour = mix(RIVER, CREAM, 0.25)
        layers.append((colour, coverage(distance - 24)))
    if abs(distance - 25) < 1.5:
        layers.append((DARK_GOLD, coverage(abs(distance - 25) - 0.8)))
    return layers


def bridge(x, y):
    centre = river_x(BRIDGE_Y)
    layers = []
    if abs(x - centre) <= 36 and abs(y - BRIDGE_Y) <= 10:
        plank = (int(x - centre + 36) // 6) % 2
        layers.append((mix(WOOD, (0, 0, 0), 0.2 if plank else 0.0), 1.0))
    for rail in (BRIDGE_Y - 11, BRIDGE_Y + 11):
        if abs(x - centre) <= 38 and abs(y - rail) < 2:
            layers.append((GOLD, 1.0))
    return layers


def compass(x, y):
    """A four-pointed gold star in a ring, low in the west corner."""
    cx, cy = 96, 672
    dx, dy = x + 0.5 - cx, y + 0.5 - cy
    r = math.hypot(dx, dy)
    layers = []
    if abs(r - 40) < 2:
        layers.append((DARK_GOLD, coverage(abs(r - 40) - 1)))
    if r < 48:
        a, b = abs(dx), abs(dy)
        # Each point is a thin diamond: within the star when the short side is under the long side's taper.
        long_side, short_side = max(a, b), min(a, b)
        if long_side < 46 and short_side < (46 - long_side) * 0.22:
            layers.append((GOLD if dy < 0 or (dx > 0 and a > b) else DARK_GOLD, 1.0))
    return layers


def pixel(x, y):
    edge = walnut_frame(x, y, W, H, None, wood=6)
    if edge:
        return edge + (255,)
    colour = velvet(x, y)
    layers = river(x, y) + bridge(x, y)
    # The quarters' pictures are drawn round the markers and lowered with the buttons.
    qy = y - DROP
    for left, bottom, width, height in WEST_HOUSES + EAST_HOUSES:
        if left - 6 <= x < left + width + 6 and bottom - height - width <= qy < bottom:
            layers += house(x, qy, left, bottom, width, height, mix(CREAM, VELVET_LIGHT, 0.55))
    if 190 <= qy < 272 and 240 <= x < 340:
        layers += shop(x, qy)
    if 176 <= qy < 264 and 620 <= x <= 850:
        layers += big_top(x, qy) + bunting(x, qy)
    if 560 <= y < 730 and x < 160:
        layers += compass(x, y)
    stitch = max(dashed_ring(x, y, WEST, RING, 0, 360), dashed_ring(x, y, EAST, RING, 0, 180),
                 dashed_line(x, y, WEST[0] + RING + 20, EAST[0] - RING - 20, BRIDGE_Y))
    if stitch and not near_a_day(x, y):
        layers.append((GOLD, stitch))
    # Each layer is an opaque colour laid over what is below at its coverage.
    for layer, amount in layers:
        colour = mix(colour, layer, amount)
    return colour + (255,)


def main():
    write_tga(os.path.join(OUT, "-Town Map.TGA"), W, H, pixel)


if __name__ == "__main__":
    main()
