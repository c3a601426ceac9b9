#!/usr/bin/env python3
"""Draws the pictures the game's layouts show, as one-image sequences of the game's data folder:

  data/Resources/-MenuScreen_Backdrop.TGA   the main menu's backdrop, 1024 x 768: a costume shop's back wall with
                                            striped paper, a rail of hanging garments and a velvet curtain
  data/Resources/-Menu Button/              a brass-edged plaque behind a menu button, 240 x 52; the bright rim
  data/Resources/-Menu Button Hover/        and glow laid over it under the pointer; its pressed look: one-image
  data/Resources/-Menu Button Pressed/      sequences whose hot spot is their top-left corner, as a button draws
                                            its images from its own corner
  data/Resources/-Small Menu Button/        the same plaque, its hover and its pressed look at 130 x 40, for the
  data/Resources/-Small Menu Button Hover/  rows of several buttons a window holds (Select, Edit, Delete, Cancel)
  data/Resources/-Small Menu Button Pressed/
  data/Resources/-Store Button/             the same plaque, its hover and its pressed look at 196 x 52, for the
  data/Resources/-Store Button Hover/       store's panel, whose four buttons share a row that leaves the floor's
  data/Resources/-Store Button Pressed/     top right corner (the washing machine) clear
  data/Resources/-Wardrobe Tab/             a smaller plaque for a tab of the dress-up wardrobe, 140 x 40, hung on
                                            its middle, as the tab draws its title there
  data/Resources/-Panel.TGA                 the plaque behind the HUD's figures, 320 x 96
  data/Resources/-Options Board.TGA         the board behind the options menu, 480 x 600: burgundy velvet in a
                                            walnut frame, with a gold running stitch inside the frame
  data/Resources/-Help Board.TGA            the same board, 860 x 620, behind the help pages
  data/Resources/-Box Board/                the same board, 128 x 128, for the game's message boxes, which the
                                            window theme "Board" cuts into nine pieces 48 pixels from each edge:
                                            its middle repeats seamlessly, so one picture serves a box of any size
  data/Resources/-Loading Bar.TGA           the empty loading bar, 400 x 24, and its fill
  data/Resources/-Loading Bar Fill.TGA
  data/Resources/-Spool 0.TGA .. -Spool 6.TGA   a spool of thread filling as loading goes on, 48 x 48
  data/Resources/-Title Letter A.TGA .. -Title Letter Z.TGA   capitals made of gold sequins, 44 x 60, for titles;
                                            their properties files (Title Letter A.txt ...) hang each on its top-left
                                            corner, as a title spells its letters from the left edge of each
  data/Resources/-MenuScreen_Slider/        the groove of the options' sliders, 200 x 12: the empty loading bar's look
  data/Resources/-MenuScreen_SliderBar/     their handle, a brass tab, 12 x 26, within the knob the sliders move
  data/Resources/-MenuScreen_SelectBox/     the sound window's mute boxes, 22 x 22: cream linen in a gold frame,
  data/Resources/-MenuScreen_SelectBoxRed/  and the same crossed with a red stitch when checked
  data/Resources/-MenuScreen_Button_Sound.TGA          the backgrounds of the sound options, the display options and
  data/Resources/-MenuScreen_Button_Display.TGA        the change-player window, which stand on the board of the
  data/Resources/-MenuScreen_Button_ChangePlayer.TGA   window theme "Board": a pair of emblems sewn into its bottom
                                                       corners in the stitching's dark gold (notes, a hand mirror,
                                                       a name tag), each picture the size of its window

Other pictures hang on their middles, as the game loads single images. Run from the source root:
python3 tools/make_layout_images.py
"""
import math
import os

from make_sample_sequences import coverage, write_corner_properties, write_one_image_sequence, write_tga

OUT = os.path.join("data", "Resources")

# The shop's colours.
BURGUNDY = (120, 28, 44)
CREAM = (244, 230, 200)
GOLD = (232, 184, 72)
DARK_GOLD = (150, 104, 32)
WOOD = (112, 70, 40)

# Capitals on a 5 x 7 grid, one string of 7 rows per letter ("#" a sequin).
LETTERS = {
    "A": [".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    "B": ["####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."],
    "C": [".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."],
    "D": ["####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."],
    "E": ["#####", "#....", "#....", "####.", "#....", "#....", "#####"],
    "F": ["#####", "#....", "#....", "####.", "#....", "#....", "#...."],
    "G": [".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".###."],
    "H": ["#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    "I": [".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."],
    "J": ["..###", "...#.", "...#.", "...#.", "#..#.", "#..#.", ".##.."],
    "K": ["#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"],
    "L": ["#....", "#....", "#....", "#....", "#....", "#....", "#####"],
    "M": ["#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"],
    "N": ["#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#", "#...#"],
    "O": [".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
    "P": ["####.", "#...#", "#...#", "####.", "#....", "#....", "#...."],
    # The Q's tail runs on into a small U: the title skips the U that follows a Q.
    "Q": [".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"],
    "R": ["####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"],
    "S": [".####", "#....", "#....", ".###.", "....#", "....#", "####."],
    "T": ["#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."],
    "U": ["#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
    "V": ["#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."],
    "W": ["#...#", "#...#", "#...#", "#.#.#", "#.#.#", "##.##", "#...#"],
    "X": ["#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"],
    "Y": ["#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."],
    "Z": ["#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"],
}


def mix(a, b, t):
    return tuple(round(a[i] + (b[i] - a[i]) * t) for i in range(3))


def walnut_frame(x, y, width, height, colour, wood=4, gold=2):
    """A walnut frame `wood` pixels wide with a gold line `gold` wide inside it, round a picture of the size, over
    the picture's own colour."""
    edge = min(x, y, width - 1 - x, height - 1 - y)
    if edge < wood:
        return WOOD
    if edge < wood + gold:
        return GOLD
    return colour


def rounded_box(width, height, radius, x, y):
    """Distance from the point's centre to a rounded rectangle's edge (negative inside)."""
    px, py = x + 0.5, y + 0.5
    qx = abs(px - width / 2) - (width / 2 - radius)
    qy = abs(py - height / 2) - (height / 2 - radius)
    outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
    return outside + min(max(qx, qy), 0.0) - radius


def backdrop(x, y):
    """The back wall: cream and rose stripes above a wainscot, a garment rail, a curtain at each side and a swag."""
    width, height = 1024, 768
    # Wallpaper stripes with a soft shadow towards the top.
    stripe = (x // 32) % 2
    wall = mix((236, 214, 190), (214, 170, 160), 0.6 if stripe else 0.0)
    wall = mix(wall, (90, 50, 50), max(0.0, 0.35 - y / 1400))
    colour = wall
    # Wainscot and floor.
    if y >= 560:
        plank = ((y - 560) // 26 + (x // 180)) % 2
        colour = mix(WOOD, (80, 48, 28), 0.25 if plank else 0.0)
        if y < 566:
            colour = DARK_GOLD
    # The rail and its hanging garments: triangles of cloth in the shop's colours.
    if 218 <= y < 226 and 150 <= x < 874:
        colour = DARK_GOLD
    garments = [(200, BURGUNDY), (300, (48, 88, 128)), (400, (64, 112, 72)), (624, (150, 90, 150)),
                (724, (200, 120, 48)), (824, (48, 88, 128))]
    for centre, cloth in garments:
        top = 226
        if top <= y < 520:
            half = 22 + (y - top) * 0.28
            edge = abs(x + 0.5 - centre) - half
            if edge < 0.5:
                shade = 0.15 * math.cos((x - centre) / 9.0)
                colour = mix(colour, mix(cloth, (0, 0, 0), 0.2 + shade), coverage(edge))
        if 206 <= y < 226 and abs(x - centre) < 2:
            colour = DARK_GOLD
    # Velvet curtains at the sides, folded by a cosine, and a swag along the top.
    for side in (0, 1):
        reach = 150 - 40 * math.sin(min(1.0, y / height) * math.pi / 2)
        inner = x if side == 0 else width - 1 - x
        if inner < reach:
            fold = 0.5 + 0.5 * math.cos(inner / 11.0)
            colour = mix(BURGUNDY, (60, 10, 20), 0.5 * fold)
    swag = 60 + 30 * abs(math.sin(x * math.pi / 256))
    if y < swag:
        colour = mix(BURGUNDY, (70, 12, 24), 0.4 * (1 - y / swag))
    if swag <= y < swag + 5:
        colour = GOLD
    return colour + (255,)


def plaque(width, height, fill, edge):
    """A rounded plaque with a brass edge and a soft top light."""
    def pixel(x, y):
        distance = rounded_box(width, height, 14, x, y)
        alpha = coverage(distance)
        if alpha <= 0:
            return 0, 0, 0, 0
        colour = fill if distance < -4 else edge
        colour = mix(colour, (255, 255, 255), max(0.0, 0.18 - y / (height * 2.5)))
        return colour + (round(255 * alpha),)
    return pixel


def board(width, height, grain=None, nap=None, light=None):
    """Velvet with a soft nap in a walnut frame; a running stitch of gold thread follows the frame inside. The wood's
    grain, the velvet's shade and the top light may be given as functions of the pixel (of y for the light)."""
    grain = grain or (lambda x, y: 0.12 * math.sin((x + y) * 0.21) + 0.08 * math.sin(y * 0.9))
    nap = nap or (lambda x, y: 0.25 + (0.06 * math.sin(x * 0.35) + 0.1 * (y / height)))
    light = light or (lambda y: max(0.0, 0.10 - y / (height * 4.0)))

    def pixel(x, y):
        distance = rounded_box(width, height, 18, x, y)
        alpha = coverage(distance)
        if alpha <= 0:
            return 0, 0, 0, 0
        if distance > -12:
            colour = mix(WOOD, (60, 36, 20), 0.3 + grain(x, y))
            if distance > -3:
                colour = DARK_GOLD
        else:
            colour = mix((104, 22, 38), (48, 8, 18), nap(x, y))
            # The stitch: dashes 10 pixels long, 6 apart, along a line 10 pixels inside the frame.
            stitch = rounded_box(width - 44, height - 44, 10, x - 22, y - 22)
            along = (x + y) if abs(x - width / 2) > width / 2 - 30 else x
            if abs(stitch) < 1.2 and (along % 16) < 10:
                colour = mix(colour, GOLD, coverage(abs(stitch) - 1.2))
        colour = mix(colour, (255, 255, 255), light(y))
        return colour + (round(255 * alpha),)
    return pixel


def box_board(size, border):
    """The board's look in a picture cut into nine pieces `border` pixels from each edge, whose middle pieces are
    tiled to any size: every pattern of the velvet, the wood and the stitch repeats in a period that divides the
    middle's width (32 pixels, two dashes of the stitch), and the top light fades out inside the top border."""
    turn = 2 * math.pi / (size - 2 * border)
    return board(size, size,
                 grain=lambda x, y: 0.12 * math.sin((x + y) * turn) + 0.08 * math.sin(y * 5 * turn),
                 nap=lambda x, y: 0.3 + (0.06 * math.sin(x * 2 * turn) + 0.04 * math.sin(y * turn)),
                 light=lambda y: max(0.0, 0.10 - y / 400.0))


def lit_rim(width, height):
    """What a plaque gains under the pointer: a bright brass rim and a faint warm glow over its face, so that the
    caption drawn under it stays readable."""
    def pixel(x, y):
        distance = rounded_box(width, height, 14, x, y)
        alpha = coverage(distance)
        if alpha <= 0:
            return 0, 0, 0, 0
        if distance >= -4:
            return mix(GOLD, (255, 240, 190), 0.4) + (round(255 * alpha),)
        return (255, 214, 150) + (round(56 * alpha),)
    return pixel


def bar(width, height, fill):
    def pixel(x, y):
        distance = rounded_box(width, height, height / 2, x, y)
        alpha = coverage(distance)
        if fill:
            colour = mix(GOLD, DARK_GOLD, y / height)
        else:
            colour = DARK_GOLD if distance > -3 else (60, 30, 30)
        return colour + (round(255 * alpha),)
    return pixel


def spool(level):
    """A wooden spool whose thread grows with the level, 0 (bare) to 6 (full)."""
    def pixel(x, y):
        px, py = x + 0.5, y + 0.5
        alpha = 0.0
        colour = WOOD
        if 4 <= py < 10 or 38 <= py < 44:
            alpha = coverage(abs(px - 24) - 20)
        elif 10 <= py < 38:
            core = abs(px - 24) - 6
            thread = abs(px - 24) - (6 + 2.2 * level)
            if thread < 0.5 and level > 0:
                alpha = coverage(thread)
                colour = mix(BURGUNDY, (200, 60, 80), 0.5 + 0.5 * math.sin(py * 1.7))
            else:
                alpha = coverage(core)
        return colour + (round(255 * alpha),)
    return pixel


def letter(rows):
    """Sequins on a 5 x 7 grid, 8 pixels apart, each a gold disc with a highlight."""
    def pixel(x, y):
        px, py = x + 0.5, y + 0.5
        column, row = int((px - 2) // 8), int((py - 2) // 8)
        best = (0, 0, 0, 0)
        for r in (row - 1, row, row + 1):
            for c in (column - 1, column, column + 1):
                if 0 <= r < 7 and 0 <= c < 5 and rows[r][c] == "#":
                    cx, cy = 2 + c * 8 + 4, 2 + r * 8 + 4
                    alpha = coverage(math.hypot(px - cx, py - cy) - 4.2)
                    if alpha > best[3] / 255:
                        light = max(0.0, 1 - math.hypot(px - cx + 1.5, py - cy + 1.5) / 3.5)
                        colour = mix(DARK_GOLD, GOLD, 0.5 + 0.5 * light)
                        colour = mix(colour, (255, 250, 220), 0.6 * light * light)
                        best = colour + (round(255 * alpha),)
        return best
    return pixel


def slider_tab(width, height):
    def pixel(x, y):
        distance = rounded_box(width, height, 5, x, y)
        alpha = coverage(distance)
        colour = DARK_GOLD if distance > -2 else mix((255, 232, 160), GOLD, x / width)
        # A groove down the middle to take the thumb.
        if abs(x + 0.5 - width / 2) < 1 and 5 < y < height - 5:
            colour = DARK_GOLD
        return colour + (round(255 * alpha),)
    return pixel


def select_box(size, checked):
    def pixel(x, y):
        distance = rounded_box(size, size, 4, x, y)
        alpha = coverage(distance)
        colour = GOLD if distance > -2.5 else CREAM
        if checked and distance <= -2.5:
            # Two stitches crossing, red on the linen.
            px, py = x + 0.5 - size / 2, y + 0.5 - size / 2
            cross = min(abs(px - py), abs(px + py)) / math.sqrt(2)
            colour = mix(colour, (176, 24, 40), coverage(cross - 1.6))
        return colour + (round(255 * alpha),)
    return pixel


def note_emblem(px, py):
    """Two quavers joined by a beam, in an area of 60 x 60: the distance to the nearest stroke."""
    heads = min(math.hypot((px - hx) / 1.3, py - 48) - 6 for hx in (12, 44))
    stems = min(max(abs(px - hx), abs(py - 30) - 18) for hx in (19, 51))
    beam = max(abs(py - 12) - 3, abs(px - 35) - 16)
    return min(abs(heads) - 1.5, stems - 1.5, beam)


def mirror_emblem(px, py):
    """A hand mirror: an oval ring on a handle, in an area of 60 x 60."""
    ring = abs(math.hypot((px - 30) / 0.8, py - 22) - 18) - 2
    handle = max(abs(px - 30) - 3, abs(py - 50) - 10)
    return min(ring, handle)


def tag_emblem(px, py):
    """A shop's name tag on its string, in an area of 60 x 60."""
    tag = abs(rounded_box(44, 28, 6, px - 8, py - 26)) - 1.5
    hole = abs(math.hypot(px - 16, py - 40) - 3.5) - 1.2
    string = max(abs(px - 16) - 1.2, abs(py - 17) - 9)
    return min(tag, hole, string)


def menu_window_emblem(width, height, emblem, emblem_size):
    """The picture a menu window shows on the board the window theme "Board" gives it: clear but for a pair of
    emblems of emblem_size pixels worked into the board's bottom corners, inside its stitching, the left one the right
    one's mirror image. They are sewn in the dark gold of the stitching rather than the bright gold of the buttons'
    rims, and in a pair, so that they read as the board's ornaments and not as something to press. Each picture is as
    large as its window below the title, so that the window, which centres it there, puts the emblems in its
    corners."""
    shrink = 60.0 / emblem_size
    top = height - 34 - emblem_size
    corners = (30, width - 30 - emblem_size)

    def pixel(x, y):
        for corner, mirrored in zip(corners, (True, False)):
            ex = (x + 0.5 - corner) * shrink
            if mirrored:
                ex = 60.0 - ex
            stroke = emblem(ex, (y + 0.5 - top) * shrink) / shrink
            alpha = coverage(stroke)
            if alpha > 0:
                return DARK_GOLD + (round(255 * alpha),)
        return (0, 0, 0, 0)
    return pixel


def write_corner_sequence(name, width, height, pixel):
    """A one-image sequence in a folder of its own whose hot spot is the image's top-left corner."""
    write_one_image_sequence(OUT, name, width, height, pixel, False)


def main():
    write_tga(os.path.join(OUT, "-MenuScreen_Backdrop.TGA"), 1024, 768, backdrop)
    write_corner_sequence("Menu Button", 240, 52, plaque(240, 52, (96, 24, 36), DARK_GOLD))
    write_corner_sequence("Menu Button Hover", 240, 52, lit_rim(240, 52))
    write_corner_sequence("Menu Button Pressed", 240, 52, plaque(240, 52, (70, 16, 26), GOLD))
    write_corner_sequence("Small Menu Button", 130, 40, plaque(130, 40, (96, 24, 36), DARK_GOLD))
    write_corner_sequence("Small Menu Button Hover", 130, 40, lit_rim(130, 40))
    write_corner_sequence("Small Menu Button Pressed", 130, 40, plaque(130, 40, (70, 16, 26), GOLD))
    write_corner_sequence("Store Button", 196, 52, plaque(196, 52, (96, 24, 36), DARK_GOLD))
    write_corner_sequence("Store Button Hover", 196, 52, lit_rim(196, 52))
    write_corner_sequence("Store Button Pressed", 196, 52, plaque(196, 52, (70, 16, 26), GOLD))
    write_one_image_sequence(OUT, "Wardrobe Tab", 140, 40, plaque(140, 40, (96, 24, 36), DARK_GOLD), True)
    write_corner_sequence("MenuScreen_Slider", 200, 12, bar(200, 12, False))
    write_corner_sequence("MenuScreen_SliderBar", 12, 26, slider_tab(12, 26))
    write_corner_sequence("MenuScreen_SelectBox", 22, 22, select_box(22, False))
    write_corner_sequence("MenuScreen_SelectBoxRed", 22, 22, select_box(22, True))
    for name, (width, height), emblem, emblem_size in (("Sound", (508, 243), note_emblem, 28),
                                                       ("Display", (640, 384), mirror_emblem, 28),
                                                       ("ChangePlayer", (720, 420), tag_emblem, 36)):
        write_tga(os.path.join(OUT, "-MenuScreen_Button_%s.TGA" % name), width, height,
                  menu_window_emblem(width, height, emblem, emblem_size))
    write_tga(os.path.join(OUT, "-Panel.TGA"), 320, 96, plaque(320, 96, (84, 52, 34), DARK_GOLD))
    write_tga(os.path.join(OUT, "-Options Board.TGA"), 480, 600, board(480, 600))
    write_tga(os.path.join(OUT, "-Help Board.TGA"), 860, 620, board(860, 620))
    write_corner_sequence("Box Board", 128, 128, box_board(128, 48))
    write_tga(os.path.join(OUT, "-Loading Bar.TGA"), 400, 24, bar(400, 24, False))
    write_tga(os.path.join(OUT, "-Loading Bar Fill.TGA"), 400, 24, bar(400, 24, True))
    for level in range(7):
        write_tga(os.path.join(OUT, "-Spool %d.TGA" % level), 48, 48, spool(level))
    for name, rows in LETTERS.items():
        write_tga(os.path.join(OUT, "-Title Letter %s.TGA" % name), 44, 60, letter(rows))
        write_corner_properties(os.path.join(OUT, "Title Letter %s.txt" % name))


if __name__ == "__main__":
    main()
