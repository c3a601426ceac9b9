#!/usr/bin/env python3
"""Draws the pacifiers of the costume shop's floor, in the look of tools/make_shop_floor_images.py:

  -CookiePacifier1, -CookiePacifier2, -CookiePacifier3   the cookie plate with one, two and three (or more) cookies
  the same with _glow                                   lit while carried or under the cursor
  -CookiePlateShop                                      the full plate as the store's panel shows its offer, drawn
                                                        larger, as the panel shows offers at half their size
  -Gramophone                                           the group pacifier that calms the waiting chairs
  -Gramophone Notes                                     the notes it plays while it works (2 frames)
  -Music Box                                            the music box the shopkeeper carries between stations

Run from the source root: python3 tools/make_pacifier_images.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_shop_floor_images import (BRASS, CREAM, DARK_WOOD, INK, VELVET, WOOD, ellipse, line, rect,  # noqa: E402
                                    render, ring, save_sequence, shade, single, trapezoid, triangle)

COOKIE = (0xC8, 0x8A, 0x48, 255)
CHIP = (0x4A, 0x2C, 0x1A, 255)
GLOW = (0xFF, 0xE8, 0x90, 120)

# Where the cookies sit on the plate, the first on top.
COOKIES = ((30, 12), (20, 16), (40, 16))
# The store's panel shows an offer's picture at half its size, where the floor's plate would be a smudge a few pixels
# wide: its picture there is the plate drawn this many times larger (105 x 56 pixels in the panel, clear of the
# offer's words beside it).
SHOP_SCALE = 3.5


def cookie_plate(cookies, glow):
    shapes = [ellipse(GLOW, 30, 16, 30, 15)] if glow else []
    shapes += [ellipse(shade(CREAM, 0.9), 30, 18, 28, 11), ellipse(CREAM, 30, 16, 20, 7)]
    for cx, cy in reversed(COOKIES[:cookies]):
        shapes += [ellipse(shade(COOKIE, 0.8), cx, cy + 1, 9, 6), ellipse(COOKIE, cx, cy, 8.5, 5.5),
                   ellipse(CHIP, cx - 3, cy - 1, 1.5, 1.2), ellipse(CHIP, cx + 2, cy + 1, 1.5, 1.2),
                   ellipse(CHIP, cx + 3, cy - 2, 1.2, 1.0)]
    return shapes


def gramophone():
    return [rect(DARK_WOOD, 14, 60, 66, 88), rect(WOOD, 16, 62, 64, 86), ellipse(INK, 40, 60, 22, 5),
            line(BRASS, 40, 58, 46, 34, 3), triangle(BRASS, (44, 36), (70, 6), (78, 26)),
            ellipse(shade(BRASS, 0.7), 74, 16, 6, 10)]


def music_box():
    """A wooden box on brass feet with its lid open on a velvet lining, the brass cylinder at its top and the crank at
    its side; as tall as the gramophone, so that its notes rise from it alike."""
    pins = [ellipse(INK, x, 50, 1.0, 1.0) for x in range(28, 64, 6)]
    return ([trapezoid(DARK_WOOD, 20, 50, 20, 82, 14, 76), trapezoid(VELVET, 24, 48, 23, 78, 18, 73),
             rect(BRASS, 24, 46, 66, 53)] + pins +
            [rect(DARK_WOOD, 12, 52, 78, 86), rect(WOOD, 14, 54, 76, 84), line(BRASS, 18, 69, 72, 69, 2),
             ellipse(BRASS, 45, 69, 4, 4), ellipse(BRASS, 18, 88, 3, 2), ellipse(BRASS, 72, 88, 3, 2),
             line(BRASS, 77, 64, 85, 64, 3), line(BRASS, 85, 64, 85, 56, 3), ellipse(shade(WOOD, 0.8), 85, 54, 3, 3)])


def notes(frame):
    rise = 6 * frame
    return [ellipse(INK, 10, 34 - rise, 5, 4), line(INK, 14, 34 - rise, 14, 14 - rise, 2),
            ellipse(INK, 30, 26 + rise, 5, 4), line(INK, 34, 26 + rise, 34, 6 + rise, 2),
            line(INK, 14, 14 - rise, 34, 6 + rise, 3)]


def main():
    for cookies in (1, 2, 3):
        save_sequence("CookiePacifier%d" % cookies, [single(60, 32, cookie_plate(cookies, False))])
        save_sequence("CookiePacifier%d_glow" % cookies, [single(60, 32, cookie_plate(cookies, True))])
    save_sequence("CookiePlateShop", [render(int(60 * SHOP_SCALE), int(32 * SHOP_SCALE), cookie_plate(3, False),
                                             SHOP_SCALE)])
    save_sequence("Gramophone", [single(90, 92, gramophone())])
    save_sequence("Music Box", [single(90, 92, music_box())])
    save_sequence("Gramophone Notes", [single(44, 44, notes(f)) for f in (0, 1)], frames_per_second=3)


if __name__ == "__main__":
    main()
