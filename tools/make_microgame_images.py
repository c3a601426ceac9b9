#!/usr/bin/env python3
"""Draws the pictures of the station micro-games and of the patron they are played on, as run-length encoded 32-bit
TGA sequence folders under data/Resources/ (each with its Properties.txt):

  -Fitting Panel/          the felt board with a carved frame every game plays on, 790 x 718 (the screen right of
                           the shop's left strip and below its top strip)
  -Game OK Button/         a round brass button with a green check mark, 84 x 84
  -Next Arrow/, -Previous Arrow/
                           the hair game's brass arrow plaques, 84 x 64
  -Patron Body/, -Patron Shift/
                           the patron's figure (arms, legs and a bare dress-form torso) and the plain slip she wears
                           until a costume is fitted, drawn at 4 times the shop-floor size (240 x 480), centred
  -Patron Eyes Normal/, -Patron Eyes Happy/, -Patron Eyes Sad/,
  -Patron Mouth Normal/, -Patron Mouth Happy/, -Patron Mouth Sad/
                           the face's moods, drawn at the head layers' finer scale and hung on the figure's face
                           through their image offsets
  -<piece>/                the costume pieces of the four characters (pirate, wizard, knight, jester): hair, torso,
                           face paint and masks, drawn on the patron's canvas and cut to what each covers, with the
                           offsets that put it where it is worn
  -Tape Empty/, -Tape Filled/, -Tape Point/, -Tape Start Point/, -Tape End Point/, -Tape Reel/
                           the measuring tape: its chalk guide and the yellow tape (400 pixels, longer than any edge
                           of a path, since an edge cuts its image to length; ticked every 12 pixels), the pins of
                           the path and the tape's brass case
  -Shelf Plate/            the velvet plate a face piece sits on in its shelf
  -Seam Fabric/, -Seam Guide/, -Scissors/
                           the alterations game's cloth with its seam, the chalk guide line and the scissors
  -Rack Closed/, -Rack Open Left/, -Rack Open Right/, -Rack Empty/, -Crossed Off/
                           the torso game's costume rack, shut, opened at one of its two places, empty, and the red
                           cross over a costume the station's upgrade rules out

Run from the source root: python3 tools/make_microgame_images.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_sample_sequences import coverage, write_tga  # noqa: E402
from make_shop_level_images import box, ellipse, over, write_sequence  # noqa: E402

CLEAR = (0, 0, 0, 0)
WOOD = (0x7A, 0x4E, 0x2E, 255)
BRASS = (0xC8, 0xA0, 0x48, 255)
FELT = (0x2E, 0x5A, 0x4A, 255)
CREAM = (0xF2, 0xE6, 0xCC, 255)
SKIN = (0xEE, 0xC4, 0xA0, 255)
INK = (0x3A, 0x2A, 0x22, 255)
CENTRED = ["Center Hot Spot=1"]
# Sequences hang on their hot spot through their offsets alone.
CORNER = ["Center Hot Spot=0"]


def shade(colour, amount):
    """The colour lighter or darker; its opacity stays."""
    return tuple(max(0, min(255, int(c * amount))) for c in colour[:3]) + (colour[3],)

# The patron's canvas: 240 x 480 at four times the shop-floor size, hot spot in the middle.
FIGURE_W, FIGURE_H = 240, 480
# Head layers are drawn at 0.10576923 against the body's 0.25: one body pixel is 2.3636 head pixels.
HEAD_PER_BODY = 0.25 / 0.10576923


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


# Figure landmarks on the 240 x 480 canvas.
HEAD_X, HEAD_Y = 120, 78
EYES_Y, MOUTH_Y = 72, 100


def patron_body(x, y):
    px, py = x + 0.5, y + 0.5
    colour = CLEAR
    # Legs and shoes.
    for side in (-1, 1):
        colour = over(colour, SKIN, box(px, py, 120 + side * 22 - 11, 300, 120 + side * 22 + 11, 452))
        colour = over(colour, INK, ellipse(px, py, 120 + side * 24, 456, 18, 10))
    # Arms.
    for side in (-1, 1):
        colour = over(colour, SKIN, line_cover(px, py, 120 + side * 52, 150, 120 + side * 70, 300, 11))
        colour = over(colour, SKIN, ellipse(px, py, 120 + side * 71, 304, 12, 13))
    # A dress-form torso in rose linen.
    half = 50 - 12 * math.sin(min(1.0, max(0.0, (py - 140) / 150.0)) * math.pi)
    torso = coverage(abs(px - 120) - half) * coverage(136 - py) * coverage(py - 310)
    colour = over(colour, (0xE8, 0x9C, 0x98, 255), torso)
    # Neck, head and ears.
    colour = over(colour, SKIN, box(px, py, 108, 110, 132, 142))
    colour = over(colour, SKIN, ellipse(px, py, HEAD_X, HEAD_Y, 40, 46))
    colour = over(colour, shade(SKIN, 0.9), ellipse(px, py, 80, 80, 6, 10))
    colour = over(colour, shade(SKIN, 0.9), ellipse(px, py, 160, 80, 6, 10))
    # Rosy cheeks.
    colour = over(colour, (0xF0, 0x8C, 0x8C, 255), ellipse(px, py, 98, 92, 8, 5) * 0.4)
    colour = over(colour, (0xF0, 0x8C, 0x8C, 255), ellipse(px, py, 142, 92, 8, 5) * 0.4)
    return colour


def patron_shift(x, y):
    px, py = x + 0.5, y + 0.5
    half = 56 + max(0.0, py - 260) * 0.25
    slip = coverage(abs(px - 120) - half) * coverage(140 - py) * coverage(py - 330)
    colour = over(CLEAR, shade(CREAM, 0.97 - 0.1 * abs(px - 120) / 60), slip)
    colour = over(colour, shade(CREAM, 0.8), coverage(abs(py - 326) - 2) * slip)
    return colour


def head_layer(draw, width, height, centre_y):
    """A head-scale picture `width` x `height` centred on the figure's point (HEAD_X, centre_y), with the offsets
    that hang it there."""
    def pixel(x, y):
        return draw((x + 0.5 - width / 2) / HEAD_PER_BODY, (y + 0.5 - height / 2) / HEAD_PER_BODY)
    offset_x = int(round(width / 2))
    offset_y = int(round(height / 2 - (centre_y - FIGURE_H / 2) * HEAD_PER_BODY))
    return pixel, CORNER + ["X Offset=%d" % offset_x, "Y Offset=%d" % offset_y]


def eyes(mood):
    def draw(dx, dy):
        colour = CLEAR
        for side in (-1, 1):
            cx = side * 15
            if mood == "Happy":
                arc = coverage(abs(math.hypot(dx - cx, dy + 1) - 6) - 1.3) * coverage(dy + 1)
                colour = over(colour, INK, arc)
            else:
                colour = over(colour, (255, 255, 255, 255), ellipse(dx, dy, cx, 0, 7, 6))
                colour = over(colour, INK, ellipse(dx, dy, cx, 1, 3.2, 3.2))
                if mood == "Sad":
                    colour = over(colour, INK, line_cover(dx, dy, cx - 7, -7 - side * 3, cx + 7, -7 + side * 3, 1.2))
        return colour
    return draw


def mouth(mood):
    def draw(dx, dy):
        red = (0xA8, 0x40, 0x48, 255)
        if mood == "Normal":
            return over(CLEAR, red, line_cover(dx, dy, -5, 0, 5, 0, 1.0))
        # A smile is the lower half of a ring, a frown the upper half of one lower down.
        centre = -3 if mood == "Happy" else 4
        ring = coverage(abs(math.hypot(dx, dy - centre) - 6) - 1.0)
        half = coverage(centre - dy) if mood == "Happy" else coverage(dy - centre)
        return over(CLEAR, red, ring * half)
    return draw


def write_piece(name, draw):
    """A piece cut to what it covers, its hot spot left at the figure's centre through the image offsets: it lands
    where it is worn, and its bounds (which the games hit-test and lay out) are the piece alone."""
    cells = [[draw(x + 0.5, y + 0.5) for x in range(FIGURE_W)] for y in range(FIGURE_H)]
    rows = [y for y in range(FIGURE_H) if any(c[3] for c in cells[y])]
    columns = [x for x in range(FIGURE_W) if any(cells[y][x][3] for y in rows)]
    left, top = columns[0], rows[0]
    width, height = columns[-1] + 1 - left, rows[-1] + 1 - top
    offsets = CORNER + ["X Offset=%d" % (FIGURE_W // 2 - left), "Y Offset=%d" % (FIGURE_H // 2 - top)]
    write_sequence(name, width, height, [lambda x, y: cells[y + top][x + left]], offsets)


def curls(colour, long_hair=False, tufts=False):
    def draw(px, py):
        cover = ellipse(px, py, HEAD_X, HEAD_Y - 16, 46, 34) * coverage(py - (HEAD_Y - 6))
        if long_hair:
            cover = max(cover, box(px, py, 76, 60, 92, 170), box(px, py, 148, 60, 164, 170))
        if tufts:
            cover = max(cover, ellipse(px, py, 72, 52, 14, 10), ellipse(px, py, 168, 52, 14, 10))
        bumps = 0.92 + 0.08 * math.sin(px * 0.5) * math.sin(py * 0.5)
        return over(CLEAR, shade(colour, bumps), cover)
    return draw


def bandana(px, py):
    colour = curls((0x24, 0x1C, 0x1A, 255), long_hair=True)(px, py)
    scarf = ellipse(px, py, HEAD_X, HEAD_Y - 24, 44, 24) * coverage(py - (HEAD_Y - 14))
    colour = over(colour, (0xB8, 0x24, 0x2C, 255), scarf)
    return over(colour, (255, 255, 255, 255), ellipse(px, py, 108, 52, 3, 3) * scarf)


def wizard_hat(px, py):
    colour = curls((0xE8, 0xE8, 0xF0, 255), long_hair=True)(px, py)
    cone = coverage(abs(px - HEAD_X) - (py - 0) * 0.55) * coverage(0 - py) * coverage(py - 50)
    colour = over(colour, (0x2C, 0x3C, 0x8C, 255), cone)
    colour = over(colour, (0x2C, 0x3C, 0x8C, 255), ellipse(px, py, HEAD_X, 50, 56, 8))
    return over(colour, BRASS, ellipse(px, py, 126, 28, 4, 4))


def coat(main, trim, pattern=None):
    def draw(px, py):
        half = 58 - 10 * math.sin(min(1.0, max(0.0, (py - 140) / 150.0)) * math.pi) + max(0.0, py - 250) * 0.3
        cover = coverage(abs(px - HEAD_X) - half) * coverage(134 - py) * coverage(py - 340)
        sleeves = max(line_cover(px, py, 68, 150, 52, 280, 14), line_cover(px, py, 172, 150, 188, 280, 14))
        colour = main if pattern is None else pattern(px, py)
        out = over(CLEAR, colour, max(cover, sleeves))
        out = over(out, trim, coverage(abs(px - HEAD_X) - 4) * cover)
        return over(out, trim, coverage(abs(py - 336) - 4) * cover)
    return draw


def stars(px, py):
    return (0xF4, 0xD8, 0x50, 255) if (int(px / 18) * 7 + int(py / 18) * 3) % 11 == 0 else (0x2C, 0x3C, 0x8C, 255)


def motley(px, py):
    return (0xC8, 0x2C, 0x30, 255) if (int((px + py) / 24) + int((px - py + 480) / 24)) % 2 else (0xF0, 0xC8, 0x30, 255)


def knight(px, py):
    colour = (0xB8, 0xBC, 0xC8, 255)
    if abs(px - HEAD_X) < 8 and 160 < py < 300 or abs(py - 200) < 8 and 90 < px < 150:
        colour = (0xB8, 0x24, 0x2C, 255)
    return colour


def face_paint(kind):
    def draw(px, py):
        if kind == "Scar":
            return over(CLEAR, (0x8C, 0x2C, 0x2C, 255), line_cover(px, py, 134, 64, 146, 96, 1.6))
        if kind == "Star Paint":
            angle = math.atan2(py - 92, px - 96)
            radius = 7 + 4 * math.cos(angle * 5)
            return over(CLEAR, (0x58, 0x6C, 0xD8, 255), coverage(math.hypot(px - 96, py - 92) - radius))
        if kind == "Moustache":
            cover = max(ellipse(px, py, 110, 94, 11, 5), ellipse(px, py, 130, 94, 11, 5))
            return over(CLEAR, (0x5A, 0x36, 0x22, 255), cover)
        cover = max(coverage(abs(px - 98) + abs(py - 72) * 0.6 - 8), coverage(abs(px - 142) + abs(py - 72) * 0.6 - 8))
        return over(CLEAR, (0x2C, 0x2C, 0x3C, 255), cover)
    return draw


def mask(kind):
    def draw(px, py):
        if kind == "Eyepatch":
            colour = over(CLEAR, INK, ellipse(px, py, 135, EYES_Y, 11, 9))
            return over(colour, INK, line_cover(px, py, 82, 56, 158, 66, 1.5))
        if kind == "Spectacles":
            colour = CLEAR
            for cx in (105, 135):
                colour = over(colour, BRASS, coverage(abs(math.hypot(px - cx, py - EYES_Y) - 10) - 1.4))
            return over(colour, BRASS, line_cover(px, py, 115, EYES_Y, 125, EYES_Y, 1.2))
        return over(CLEAR, (0xD8, 0x24, 0x2C, 255), ellipse(px, py, HEAD_X, 88, 9, 8))
    return draw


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


def seam_guide(x, y):
    return over(CLEAR, (255, 255, 255, 230), coverage(abs(y + 0.5 - 3) - 1.5))


def scissors(x, y):
    px, py = x + 0.5, y + 0.5
    out = CLEAR
    for side in (-1, 1):
        out = over(out, (0xC8, 0xCC, 0xD8, 255), line_cover(px, py, 34, 30, 6, 30 + side * 6, 3))
        ring = coverage(abs(math.hypot(px - 48, py - 30 - side * 12) - 8) - 2.5)
        out = over(out, (0xB8, 0x24, 0x2C, 255), ring)
    return over(out, INK, ellipse(px, py, 34, 30, 2.5, 2.5))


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

    write_sequence("Patron Body", FIGURE_W, FIGURE_H, [patron_body], CENTRED)
    write_sequence("Patron Shift", FIGURE_W, FIGURE_H, [patron_shift], CENTRED)
    for mood in ("Normal", "Happy", "Sad"):
        pixel, offsets = head_layer(eyes(mood), 100, 40, EYES_Y)
        write_sequence("Patron Eyes " + mood, 100, 40, [pixel], offsets)
        pixel, offsets = head_layer(mouth(mood), 44, 40, MOUTH_Y)
        write_sequence("Patron Mouth " + mood, 44, 40, [pixel], offsets)

    pieces = {
        "Pirate Hair": bandana,
        "Wizard Hair": wizard_hat,
        "Knight Hair": curls((0x6A, 0x42, 0x24, 255)),
        "Jester Hair": curls((0xE0, 0x70, 0x20, 255), tufts=True),
        "Pirate Coat": coat((0xA8, 0x20, 0x28, 255), BRASS),
        "Wizard Robe": coat(None, BRASS, stars),
        "Knight Tabard": coat(None, (0x6C, 0x70, 0x7C, 255), knight),
        "Jester Motley": coat(None, INK, motley),
        "Scar": face_paint("Scar"),
        "Star Paint": face_paint("Star Paint"),
        "Moustache": face_paint("Moustache"),
        "Diamond Paint": face_paint("Diamond Paint"),
        "Eyepatch": mask("Eyepatch"),
        "Spectacles": mask("Spectacles"),
        "Red Nose": mask("Red Nose"),
    }
    for name, draw in pieces.items():
        write_piece(name, draw)

    write_sequence("Tape Empty", 400, 8, [tape_empty], CORNER + ["Y Offset=4"])
    write_sequence("Tape Filled", 400, 10, [tape_filled], CORNER + ["Y Offset=5"])
    write_sequence("Tape Point", 20, 20, [pin((0x3A, 0x6E, 0xC8, 255))], CENTRED)
    write_sequence("Tape Start Point", 20, 20, [pin((0x2E, 0x8A, 0x3E, 255))], CENTRED)
    write_sequence("Tape End Point", 20, 20, [pin((0xB8, 0x24, 0x2C, 255))], CENTRED)
    write_sequence("Tape Reel", 32, 32, [tape_reel], CENTRED)
    write_sequence("Shelf Plate", 120, 72, [shelf_plate], CENTRED)

    write_sequence("Seam Fabric", 640, 80, [seam_fabric], CORNER)
    write_sequence("Seam Guide", 640, 6, [seam_guide], CORNER)
    write_sequence("Scissors", 60, 60, [scissors], CORNER + ["X Offset=6", "Y Offset=30"])

    write_sequence("Rack Closed", 360, 260, [rack(-1)], CENTRED)
    write_sequence("Rack Open Left", 360, 260, [rack(0)], CENTRED)
    write_sequence("Rack Open Right", 360, 260, [rack(1)], CENTRED)
    write_sequence("Rack Empty", 360, 260, [rack(-1, empty=True)], CENTRED)
    write_sequence("Crossed Off", 80, 80, [crossed_off], CENTRED)


if __name__ == "__main__":
    main()
