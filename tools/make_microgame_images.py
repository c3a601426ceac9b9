#!/usr/bin/env python3
"""Draws the pictures of the station micro-games (the customers and their costumes are the shop floor's), as
run-length encoded 32-bit TGA sequence folders under data/Resources/ (each with its Properties.txt):

  -Fitting Panel/          the felt board with a carved frame every game plays on, 790 x 718 (the screen right of
                           the shop's left strip and below its top strip)
  -Game OK Button/         a round brass button with a green check mark, 84 x 84
  -Next Arrow/, -Previous Arrow/
                           the hair game's brass arrow plaques, 84 x 64
  -Tape Empty/, -Tape Filled/, -Tape Point/, -Tape Start Point/, -Tape End Point/, -Tape Reel/
                           the measuring tape: its chalk guide and the yellow tape (400 pixels, longer than any edge
                           of a path, since an edge cuts its image to length; ticked every 12 pixels), the pins of
                           the path and the tape's brass case
  -Shelf Plate/            the velvet plate a face piece sits on in its shelf
  -Seam Fabric/, -Seam Guide/, -Scissors/, -Seam Fabric Above/, -Seam Fabric Below/
                           the alterations game's cloth with its dashed seam, the chalk guide line, the scissors
                           (blades forward, so that they cut to the right, hanging from their pivot, where the
                           blades cross) and the cloth's two halves with the ragged edges the cut leaves
  -Rack Closed/, -Rack Open Left/, -Rack Open Right/, -Rack Empty/, -Crossed Off/
                           the torso game's costume rack, shut, opened at one of its two places, empty, and the red
                           cross over a costume the station's upgrade rules out

Run from the source root: python3 tools/make_microgame_images.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_sample_sequences import coverage  # noqa: E402
from make_shop_level_images import box, ellipse, over, write_sequence  # noqa: E402

CLEAR = (0, 0, 0, 0)
WOOD = (0x7A, 0x4E, 0x2E, 255)
BRASS = (0xC8, 0xA0, 0x48, 255)
FELT = (0x2E, 0x5A, 0x4A, 255)
CREAM = (0xF2, 0xE6, 0xCC, 255)
INK = (0x3A, 0x2A, 0x22, 255)
CENTRED = ["Center Hot Spot=1"]
# Sequences hang on their hot spot through their offsets alone.
CORNER = ["Center Hot Spot=0"]


def shade(colour, amount):
    """The colour lighter or darker; its opacity stays."""
    return tuple(max(0, min(255, int(c * amount))) for c in colour[:3]) + (colour[3],)

def line_cover(px, py, ax, ay, bx, by, half_width):
    """Coverage of a thick segment."""
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return coverage(math.hypot(px - ax - t * dx, py - ay - t * dy) - half_width)


def fitting_panel(x, y):
    px, py = x + 0.5, y + 0.5
    edge = min(px, py, 790 - px, 718 - py)
    if edge < 18:
        grain = 0.9 + 0.1 * math.sin(px * 0.08 + py * 0.5)
        bevel = 1.15 if edge < 4 else (0.8 if edge > 14 else 1.0)
        return shade(WOOD, grain * bevel)
    # Fine ribs across the felt, lighter towards the middle rows; rows stay runs of one colour so the file is small.
    rib = 0.96 + 0.04 * (int(py / 3) % 2)
    glow = 1.08 - 0.16 * abs(py - 359) / 359
    colour = shade(FELT, rib * glow)
    # A thin brass inlay inside the frame.
    if 24 <= edge <= 26:
        colour = BRASS
    return colour


def ok_button(x, y):
    px, py = x + 0.5, y + 0.5
    colour = over(CLEAR, shade(BRASS, 0.7), ellipse(px, py, 42, 44, 40, 38))
    colour = over(colour, BRASS, ellipse(px, py, 42, 41, 36, 34))
    colour = over(colour, shade(BRASS, 1.2), ellipse(px, py, 36, 32, 14, 8) * 0.5)
    check = max(line_cover(px, py, 24, 42, 37, 56, 5), line_cover(px, py, 37, 56, 62, 28, 5))
    return over(colour, (0x2E, 0x8A, 0x3E, 255), check)


def arrow(direction):
    def pixel(x, y):
        px, py = x + 0.5, y + 0.5
        colour = over(CLEAR, shade(BRASS, 0.7), box(px, py, 2, 4, 82, 62))
        colour = over(colour, BRASS, box(px, py, 5, 6, 79, 58))
        tip = 66 if direction > 0 else 18
        tail = 18 if direction > 0 else 66
        head = max(line_cover(px, py, tip, 32, (tip + tail) / 2, 14, 5),
                   line_cover(px, py, tip, 32, (tip + tail) / 2, 50, 5),
                   line_cover(px, py, tip, 32, tail, 32, 5))
        return over(colour, (0x7A, 0x1E, 0x2A, 255), head)
    return pixel


def tape_empty(x, y):
    px, py = x + 0.5, y + 0.5
    dash = 1.0 if int(px / 6) % 2 == 0 else 0.0
    return over(CLEAR, (0xF2, 0xE6, 0xCC, 200), coverage(abs(py - 4) - 1.2) * dash)


def tape_filled(x, y):
    px, py = x + 0.5, y + 0.5
    colour = over(CLEAR, (0xF4, 0xD8, 0x50, 255), coverage(abs(py - 5) - 4))
    tick = coverage(abs((px % 12) - 1) - 0.6) * coverage(py - 4)
    return over(colour, INK, tick * coverage(abs(py - 5) - 4))


def pin(colour):
    def pixel(x, y):
        px, py = x + 0.5, y + 0.5
        out = over(CLEAR, shade(colour, 0.6), ellipse(px, py, 10, 10, 9, 9))
        out = over(out, colour, ellipse(px, py, 10, 10, 7, 7))
        return over(out, (255, 255, 255, 255), ellipse(px, py, 8, 8, 2.5, 2.5) * 0.7)
    return pixel


def tape_reel(x, y):
    px, py = x + 0.5, y + 0.5
    out = over(CLEAR, shade(BRASS, 0.7), ellipse(px, py, 16, 16, 15, 15))
    out = over(out, BRASS, ellipse(px, py, 16, 16, 12, 12))
    return over(out, INK, ellipse(px, py, 16, 16, 3, 3))


def shelf_plate(x, y):
    px, py = x + 0.5, y + 0.5
    out = over(CLEAR, shade(BRASS, 0.8), ellipse(px, py, 60, 36, 58, 34))
    return over(out, (0x6C, 0x1E, 0x3A, 255), ellipse(px, py, 60, 36, 52, 29))


def seam_fabric(x, y):
    px, py = x + 0.5, y + 0.5
    weave = 0.94 + 0.06 * ((int(px / 2) + int(py / 2)) % 2)
    colour = shade((0x5A, 0x7C, 0xC8, 255), weave)
    if abs(py - 40) < 1.6 and int(px / 8) % 2 == 0:
        colour = CREAM
    return colour


def ragged_edge(px):
    """How far a cut edge frays back from the seam, 0 to 3 pixels, varying along it."""
    return 1.5 * (1 + math.sin(px * 1.3) * math.sin(px * 0.37))


def seam_fabric_above(x, y):
    """The cloth above the seam, down to the cut."""
    px, py = x + 0.5, y + 0.5
    return over(CLEAR, seam_fabric(x, y), coverage(py - (40 - ragged_edge(px))))


def seam_fabric_below(x, y):
    """The cloth below the seam, from the cut down; the picture's row 0 is the seam's."""
    px, py = x + 0.5, y + 0.5 + 40
    return over(CLEAR, seam_fabric(x, y + 40), coverage(40 + ragged_edge(px + 7) - py))


def seam_guide(x, y):
    return over(CLEAR, (255, 255, 255, 230), coverage(abs(y + 0.5 - 3) - 1.5))


def scissors(x, y):
    """Handles on the left, blades forward to the right, a little open; the blades cross at the pivot (28, 30)."""
    px, py = x + 0.5, y + 0.5
    out = CLEAR
    for side in (-1, 1):
        ring = coverage(abs(math.hypot(px - 12, py - 30 - side * 12) - 8) - 2.5)
        out = over(out, (0xB8, 0x24, 0x2C, 255), ring)
        # Each blade narrows from the pivot to its point.
        ax, ay, bx, by = 12, 30 + side * 4, 56, 30 - side * 8
        t = max(0.0, min(1.0, ((px - ax) * (bx - ax) + (py - ay) * (by - ay)) / ((bx - ax) ** 2 + (by - ay) ** 2)))
        half_width = 3.0 - 2.2 * max(0.0, (t - 0.4) / 0.6)
        blade = coverage(math.hypot(px - ax - t * (bx - ax), py - ay - t * (by - ay)) - half_width)
        out = over(out, (0xC8, 0xCC, 0xD8, 255), blade)
    return over(out, INK, ellipse(px, py, 28, 30, 2.5, 2.5))


def rack(open_place, empty=False):
    """A rail on two posts with two hanging places; an open place shows a bare hanger, a closed rack its covers."""
    def pixel(x, y):
        px, py = x + 0.5, y + 0.5
        out = over(CLEAR, WOOD, box(px, py, 10, 20, 20, 250))
        out = over(out, WOOD, box(px, py, 340, 20, 350, 250))
        out = over(out, BRASS, box(px, py, 10, 20, 350, 30))
        for place, cx in enumerate((110, 250)):
            hook = coverage(abs(math.hypot(px - cx, py - 40) - 8) - 1.5) * coverage(py - 40)
            out = over(out, BRASS, hook)
            if empty or place == open_place:
                hanger = max(line_cover(px, py, cx, 48, cx - 50, 78, 2), line_cover(px, py, cx, 48, cx + 50, 78, 2))
                out = over(out, WOOD, hanger)
                continue
            cover = coverage(abs(px - cx) - (40 + (py - 48) * 0.15)) * coverage(48 - py) * coverage(py - 230)
            folds = 0.9 + 0.1 * math.sin((px - cx) * 0.4)
            out = over(out, shade(CREAM, folds), cover)
        return out
    return pixel


def crossed_off(x, y):
    px, py = x + 0.5, y + 0.5
    cover = max(line_cover(px, py, 10, 10, 70, 70, 6), line_cover(px, py, 70, 10, 10, 70, 6))
    return over(CLEAR, (0xC8, 0x1E, 0x28, 230), cover)


def main():
    write_sequence("Fitting Panel", 790, 718, [fitting_panel], CENTRED)
    write_sequence("Game OK Button", 84, 84, [ok_button], CENTRED)
    write_sequence("Next Arrow", 84, 64, [arrow(1)], CENTRED)
    write_sequence("Previous Arrow", 84, 64, [arrow(-1)], CENTRED)

    write_sequence("Tape Empty", 400, 8, [tape_empty], CORNER + ["Y Offset=4"])
    write_sequence("Tape Filled", 400, 10, [tape_filled], CORNER + ["Y Offset=5"])
    write_sequence("Tape Point", 20, 20, [pin((0x3A, 0x6E, 0xC8, 255))], CENTRED)
    write_sequence("Tape Start Point", 20, 20, [pin((0x2E, 0x8A, 0x3E, 255))], CENTRED)
    write_sequence("Tape End Point", 20, 20, [pin((0xB8, 0x24, 0x2C, 255))], CENTRED)
    write_sequence("Tape Reel", 32, 32, [tape_reel], CENTRED)
    write_sequence("Shelf Plate", 120, 72, [shelf_plate], CENTRED)

    write_sequence("Seam Fabric", 640, 80, [seam_fabric], CORNER)
    write_sequence("Seam Guide", 640, 6, [seam_guide], CORNER)
    write_sequence("Scissors", 60, 60, [scissors], CORNER + ["X Offset=28", "Y Offset=30"])
    write_sequence("Seam Fabric Above", 640, 40, [seam_fabric_above], CORNER)
    write_sequence("Seam Fabric Below", 640, 40, [seam_fabric_below], CORNER)

    write_sequence("Rack Closed", 360, 260, [rack(-1)], CENTRED)
    write_sequence("Rack Open Left", 360, 260, [rack(0)], CENTRED)
    write_sequence("Rack Open Right", 360, 260, [rack(1)], CENTRED)
    write_sequence("Rack Empty", 360, 260, [rack(-1, empty=True)], CENTRED)
    write_sequence("Crossed Off", 80, 80, [crossed_off], CENTRED)


if __name__ == "__main__":
    main()
