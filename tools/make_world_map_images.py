"""Draws the world map's pictures in the look of the menus (make_layout_images.py), all original:

  data/Resources/-WorldMap_Star.TGA             a gold star earned on a day, 28 x 28
  data/Resources/-WorldMap_Star_Highlight.TGA   the soft glow behind a day's stars while it is pointed at, 28 x 28
  data/Resources/-WorldMap_Circle_Unlocked.TGA  a cream ring round a day that can be played, 36 x 36
  data/Resources/-WorldMap_Circle_Locked.TGA    a ring of loose gold tacking stitches round a day still to come,
                                                36 x 36, its hot spot at its top-left corner: the layout's buttons
                                                draw it from their corner, as the locked look before any other
  data/Resources/-WorldMap_Circle_Done.TGA      a gold disc stitched across for a finished day, 36 x 36
  data/Resources/-WorldMap_Medal_Silver.TGA     the medal of a day's expert goal, 36 x 36
  data/Resources/-WorldMap_Medal_Gold.TGA       the medal of a day's master goal, 36 x 36
  data/Resources/Editor UI/Textures/-Level Highlight.TGA
                                                the glowing gold ring round the chosen day, 50 x 50, the size of a
                                                day's button, its hot spot at its top-left corner like the button's

Run from the source root: python3 tools/make_world_map_images.py
"""
import math
import os

from make_layout_images import BURGUNDY, CREAM, DARK_GOLD, GOLD, mix
from make_sample_sequences import coverage, write_tga

OUT = os.path.join("data", "Resources")
SILVER = (196, 200, 208)
DARK_SILVER = (120, 124, 132)


def star_distance(px, py, cx, cy, outer, inner):
    """Distance to a five-pointed star's edge, point up (negative inside)."""
    angle = math.atan2(px - cx, -(py - cy))
    sector = math.pi / 5
    a = (angle % (2 * sector)) - sector
    radius = math.hypot(px - cx, py - cy)
    # From the point (outer) to the notch beside it (inner), bowed in a little.
    t = abs(a) / sector
    edge = inner + (outer - inner) * (1 - t) ** 1.6
    return radius - edge


def star(x, y):
    px, py = x + 0.5, y + 0.5
    d = star_distance(px, py, 14, 15, 13, 5.5)
    alpha = coverage(d)
    shade = mix(GOLD, (255, 236, 160), max(0.0, min(1.0, (15 - py) / 14 + 0.3)))
    colour = mix(DARK_GOLD, shade, coverage(d + 1.2))
    return colour + (round(255 * alpha),)


def star_highlight(x, y):
    r = math.hypot(x + 0.5 - 14, y + 0.5 - 14)
    glow = max(0.0, 1.0 - r / 14) ** 1.5
    return (255, 236, 160, round(200 * glow))


def ring(x, y):
    r = math.hypot(x + 0.5 - 18, y + 0.5 - 18)
    alpha = coverage(abs(r - 15) - 2)
    return CREAM + (round(255 * alpha),)


def locked(x, y):
    px, py = x + 0.5, y + 0.5
    r = math.hypot(px - 18, py - 18)
    # Twelve stitches round the ring, each a little shorter than the gap it leaves.
    angle = math.atan2(py - 18, px - 18) % (2 * math.pi)
    stitch = (angle / (2 * math.pi) * 12) % 1.0 < 0.55
    alpha = coverage(abs(r - 14) - 1.2) * (0.85 if stitch else 0.0)
    return DARK_GOLD + (round(255 * alpha),)


def highlight(x, y):
    r = math.hypot(x + 0.5 - 25, y + 0.5 - 25)
    ring = coverage(abs(r - 21.5) - 1.5)
    glow = max(0.0, 1.0 - abs(r - 21.5) / 4.0) ** 2
    colour = mix((255, 236, 160), GOLD, ring)
    return colour + (round(255 * max(ring, 0.55 * glow)),)


def done(x, y):
    px, py = x + 0.5, y + 0.5
    r = math.hypot(px - 18, py - 18)
    alpha = coverage(r - 17)
    colour = mix(DARK_GOLD, GOLD, coverage(r - 14))
    # A burgundy stitch across the disc: a tick made of two strokes.
    stroke = min(abs((py - 20) - (px - 11)) / 1.4 if 9 <= px <= 16 else 99,
                 abs((py - 27) + (px - 16) * 1.1) / 1.5 if 15 <= px <= 27 else 99)
    colour = mix(colour, BURGUNDY, coverage(stroke - 1.5))
    return colour + (round(255 * alpha),)


def medal(face, rim):
    def pixel(x, y):
        px, py = x + 0.5, y + 0.5
        r = math.hypot(px - 18, py - 20)
        ribbon = 10 <= px <= 26 and py < 10 and abs(px - 18) > 2
        if ribbon:
            return BURGUNDY + (255,)
        alpha = coverage(r - 15)
        colour = mix(rim, face, coverage(r - 12))
        shine = max(0.0, 1.0 - math.hypot(px - 13, py - 15) / 8)
        return mix(colour, (255, 255, 255), 0.5 * shine) + (round(255 * alpha),)
    return pixel


def main():
    write_tga(os.path.join(OUT, "-WorldMap_Star.TGA"), 28, 28, star)
    write_tga(os.path.join(OUT, "-WorldMap_Star_Highlight.TGA"), 28, 28, star_highlight)
    write_tga(os.path.join(OUT, "-WorldMap_Circle_Unlocked.TGA"), 36, 36, ring)
    write_tga(os.path.join(OUT, "-WorldMap_Circle_Locked.TGA"), 36, 36, locked)
    write_tga(os.path.join(OUT, "-WorldMap_Circle_Done.TGA"), 36, 36, done)
    write_tga(os.path.join(OUT, "-WorldMap_Medal_Silver.TGA"), 36, 36, medal(SILVER, DARK_SILVER))
    write_tga(os.path.join(OUT, "-WorldMap_Medal_Gold.TGA"), 36, 36, medal(GOLD, DARK_GOLD))
    write_tga(os.path.join(OUT, "Editor UI", "Textures", "-Level Highlight.TGA"), 50, 50, highlight)


if __name__ == "__main__":
    main()
