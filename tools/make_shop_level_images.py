#!/usr/bin/env python3
"""Draws the pictures of the first level of the costume shop, as run-length encoded 32-bit TGA sequence folders:

  data/Resources/-Dress Form/     a tailor's dress form on its stand, 120 x 220
  data/Resources/-Hat Stand/      a hat stand with a top hat and a feathered hat, 110 x 240
  data/Resources/-Fabric Bolts/   three bolts of cloth leaning together, 160 x 120
  data/Resources/-Goal Ribbon/, -Expert Goal Ribbon/, -Master Goal Ribbon/
                                  the rosettes that pop up as the revenue reaches a level's goals: blue, silver and
                                  gold, 8 frames of 128 x 128 growing in and settling

  data/Resources/-!None.TGA       the sequence list's entry 0, which sprites and choices read as no picture: one clear
                                  pixel whose name sorts before every other sequence

The decorations' Properties.txt give each a centred hot spot and the sound the shop's decorations make when poked.

Run from the source root: python3 tools/make_shop_level_images.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_sample_sequences import coverage, write_tga  # noqa: E402

ROOT = os.path.join("data", "Resources")
POKE_AUDIO = "Customer Moved In"


def shade(colour, amount):
    return tuple(max(0, min(255, int(c * amount))) for c in colour)


def over(under, top, alpha):
    """`top` over `under` with coverage `alpha`; both (r, g, b, a)."""
    if alpha <= 0.0:
        return under
    a_top = alpha * top[3] / 255.0
    a_under = under[3] / 255.0
    a_out = a_top + a_under * (1.0 - a_top)
    if a_out <= 0.0:
        return 0, 0, 0, 0
    rgb = [(top[i] * a_top + under[i] * a_under * (1.0 - a_top)) / a_out for i in range(3)]
    return int(rgb[0]), int(rgb[1]), int(rgb[2]), int(a_out * 255)


def ellipse(px, py, cx, cy, rx, ry):
    """Coverage of an anti-aliased ellipse."""
    d = math.hypot((px - cx) / rx, (py - cy) / ry)
    return coverage((d - 1.0) * min(rx, ry))


def box(px, py, left, top, right, bottom):
    return coverage(left - px) * coverage(px - right) * coverage(top - py) * coverage(py - bottom)


WOOD = (0x7A, 0x4E, 0x2E, 255)
BRASS = (0xC8, 0xA0, 0x48, 255)


def dress_form_pixel(x, y):
    px, py = x + 0.5, y + 0.5
    colour = (0, 0, 0, 0)
    # Tripod foot and pole.
    colour = over(colour, WOOD, box(px, py, 56, 150, 64, 212))
    colour = over(colour, WOOD, ellipse(px, py, 60, 212, 40, 6))
    colour = over(colour, BRASS, ellipse(px, py, 60, 150, 8, 4))
    # The torso: shoulders, a waist and a flared hip, in rose linen with a seam down the middle.
    half = 40 - 14 * math.sin(min(1.0, max(0.0, (py - 30) / 90.0)) * math.pi)
    if py > 110:
        half = 26 + (py - 110) * 0.6
    torso = coverage(abs(px - 60) - half) * coverage(24 - py) * coverage(py - 146)
    linen = (0xE8, 0x9C, 0x98, 255) if abs(px - 60) > 1.5 else (0xB8, 0x6C, 0x68, 255)
    light = 1.08 - 0.25 * abs(px - 52) / 40.0
    colour = over(colour, shade(linen, light), torso)
    # The neck knob.
    colour = over(colour, WOOD, ellipse(px, py, 60, 18, 9, 8))
    # A tape measure over the shoulder.
    tape = coverage(abs((px - 34) - (py - 30) * 0.55) - 2.5) * coverage(30 - py) * coverage(py - 118)
    colour = over(colour, (0xF4, 0xD8, 0x50, 255), tape)
    return colour


def hat_stand_pixel(x, y):
    px, py = x + 0.5, y + 0.5
    colour = (0, 0, 0, 0)
    colour = over(colour, WOOD, box(px, py, 51, 40, 59, 232))
    colour = over(colour, WOOD, ellipse(px, py, 55, 232, 36, 6))
    # Pegs.
    for side in (-1, 1):
        peg = coverage(abs((py - 70) + side * (px - 55) * 0.6) - 2.5) * coverage(abs(px - 55) - 28)
        colour = over(colour, WOOD, peg)
    colour = over(colour, BRASS, ellipse(px, py, 55, 40, 7, 7))
    # A black top hat on the top.
    colour = over(colour, (0x28, 0x22, 0x26, 255), box(px, py, 38, 4, 72, 34))
    colour = over(colour, (0x28, 0x22, 0x26, 255), ellipse(px, py, 55, 34, 28, 5))
    colour = over(colour, (0xB0, 0x30, 0x38, 255), box(px, py, 38, 26, 72, 31))
    # A wide green hat with a feather on the left peg.
    colour = over(colour, (0x3C, 0x7A, 0x4A, 255), ellipse(px, py, 24, 62, 22, 6))
    colour = over(colour, (0x3C, 0x7A, 0x4A, 255), ellipse(px, py, 24, 54, 12, 9))
    feather = coverage(abs((py - 48) + (px - 24) * 0.9) - 2.0) * coverage(abs(px - 30) - 9)
    colour = over(colour, (0xF0, 0xE8, 0xD8, 255), feather)
    return colour


def fabric_bolts_pixel(x, y):
    px, py = x + 0.5, y + 0.5
    colour = (0, 0, 0, 0)
    bolts = [((0x6A, 0x4C, 0xA8, 255), 40, -0.25), ((0xD8, 0x6A, 0x3A, 255), 120, 0.25),
             ((0x3A, 0x8C, 0xA8, 255), 80, 0.0)]
    for cloth, cx, lean in bolts:
        # A bolt is a tall rounded rectangle leaning by `lean`, with darker folds.
        lx = px - cx - (py - 110) * lean
        inside = coverage(abs(lx) - 22) * coverage(8 - py) * coverage(py - 114)
        fold = 0.85 if int((py + lx * 0.3) / 9) % 2 else 1.0
        colour = over(colour, shade(cloth, fold), inside)
        # The rolled top of the bolt.
        colour = over(colour, shade(cloth, 0.7), ellipse(px, py, cx + (10 - 110) * lean, 10, 22, 5))
    return colour


def ribbon_frame(face, tails, frame):
    """A rosette that grows in over the first frames and settles: tails, a pleated ring and a face."""
    scale = [0.3, 0.6, 0.9, 1.1, 1.15, 1.05, 1.0, 1.0][frame]

    def pixel(x, y):
        px = (x + 0.5 - 64) / scale
        py = (y + 0.5 - 56) / scale
        colour = (0, 0, 0, 0)
        for side in (-1, 1):
            tail = coverage(abs(px - side * (py * 0.35 + 8)) - 9) * coverage(10 - py) * coverage(py - 60)
            colour = over(colour, tails, tail)
        angle = math.atan2(py, px)
        radius = 38 + 3.5 * math.cos(angle * 14)
        ring = coverage(math.hypot(px, py) - radius)
        colour = over(colour, shade(tails, 0.9 + 0.15 * math.cos(angle * 14)), ring)
        face_cover = coverage(math.hypot(px, py) - 24)
        colour = over(colour, face, face_cover)
        shine = coverage(math.hypot(px + 7, py + 7) - 8) * face_cover
        colour = over(colour, (255, 255, 255, 255), shine * 0.45)
        return colour

    return pixel


def write_sequence(name, width, height, frames, properties):
    folder = os.path.join(ROOT, "-" + name)
    os.makedirs(folder, exist_ok=True)
    for index, pixel in enumerate(frames):
        write_tga(os.path.join(folder, "%s%04d.TGA" % (name, index)), width, height, pixel)
    with open(os.path.join(folder, "Properties.txt"), "w", newline="") as out:
        out.write("CSequence\r\n{\r\n")
        for line in properties:
            out.write("\t%s\r\n" % line)
        out.write("}\r\n")


def main():
    write_tga(os.path.join(ROOT, "-!None.TGA"), 1, 1, lambda x, y: (0, 0, 0, 0))
    decoration = ["Center Hot Spot=1", "Poke Audio=" + POKE_AUDIO]
    write_sequence("Dress Form", 120, 220, [dress_form_pixel], decoration)
    write_sequence("Hat Stand", 110, 240, [hat_stand_pixel], decoration)
    write_sequence("Fabric Bolts", 160, 120, [fabric_bolts_pixel], decoration)
    rosettes = {
        "Goal Ribbon": ((0x3A, 0x6E, 0xC8, 255), (0x28, 0x4C, 0x9A, 255)),
        "Expert Goal Ribbon": ((0xD8, 0xDC, 0xE4, 255), (0x98, 0x9C, 0xA8, 255)),
        "Master Goal Ribbon": ((0xF4, 0xCC, 0x40, 255), (0xC0, 0x30, 0x38, 255)),
    }
    for name, (face, tails) in rosettes.items():
        write_sequence(name, 128, 128, [ribbon_frame(face, tails, f) for f in range(8)],
                       ["Center Hot Spot=1", "Frames Per Second=12"])


if __name__ == "__main__":
    main()
