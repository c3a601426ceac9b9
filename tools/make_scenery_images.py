#!/usr/bin/env python3
"""Draws the pictures of the shop's backgrounds and decorations, as run-length encoded 32-bit TGA images:

  data/Resources/-Shop Floor Backdrop.TGA   the shop behind the playfield, 1024 x 768: a papered wall with a dado
                                            rail, a skirting board and a wooden floor
  data/Resources/-Poke Cursor/              the pointing finger shown over decorations the player can poke, 16 x 16,
                                            with its hot spot at the fingertip in the top left corner

Run from the source root: python3 tools/make_scenery_images.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_sample_sequences import coverage, write_tga  # noqa: E402

WIDTH, HEIGHT = 1024, 768
FLOOR_TOP = 560


def backdrop_pixel(x, y):
    """Flat bands of colour, so that the run-length encoding keeps the file small."""
    if y < FLOOR_TOP - 200:
        # Wallpaper: soft vertical stripes 64 pixels apart.
        return (0xE8, 0xD8, 0xC8, 255) if (x // 32) % 2 == 0 else (0xE0, 0xCE, 0xBC, 255)
    if y < FLOOR_TOP - 192:
        return 0x8A, 0x5A, 0x3A, 255  # dado rail
    if y < FLOOR_TOP - 16:
        return 0xC8, 0xB0, 0x98, 255  # panelling below the rail
    if y < FLOOR_TOP:
        return 0x6E, 0x46, 0x2C, 255  # skirting board
    # Floorboards 96 pixels wide with dark joints.
    return (0x5A, 0x3C, 0x24, 255) if x % 96 == 0 else (0xA0, 0x72, 0x48, 255)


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
    write_tga(os.path.join(root, "-Shop Floor Backdrop.TGA"), WIDTH, HEIGHT, backdrop_pixel)
    write_tga(os.path.join(root, "-Poke Cursor", "Poke Cursor0000.TGA"), 16, 16, cursor_pixel)
    with open(os.path.join(root, "-Poke Cursor", "Properties.txt"), "w", newline="") as out:
        out.write("CSequence\r\n{\r\n\tCenter Hot Spot=0\r\n}\r\n")


if __name__ == "__main__":
    main()
