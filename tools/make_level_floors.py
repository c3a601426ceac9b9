#!/usr/bin/env python3
"""Writes the shop floor of every day of the campaign after the first, data/Resources/Playfields/Costume Shop
<Stage>.Playfield.txt, from the first days' floor, Costume Shop.Playfield.txt (written by hand: the waiting chairs,
the fitting room, the cash register with its line, the pacifiers and the decorations). Each stage takes the floor
before it and brings what the campaign introduces next, so that every floor is the same shop with the same furniture
in the same places:

  Costume Shop Hair Chair   the hair chair, its assistant's spot and the music box (on the floor before the fitting
                            room, clear of every station to come: a day sets it by the hair chair)
  Costume Shop Laundry      the washing machine where the hat stand stood, its laundry assistant's spot under it
  Costume Shop Make-Up      the make-up table and its assistant's spot
  Costume Shop Mirror       the measuring mirror where the dress form stood
  Costume Shop Sewing Room  the two sewing tables: the whole shop

The pacifiers and the assistants stay on a floor only while their upgrades are installed. The store shows every
station where the floor puts it, the tag of its offer reaching right from the station's place: the places stand so
that no picture or tag covers another on any floor.

Every floor, the first days' too, gets the path grid the shopkeeper walks by (the playfield's "MapGrid"): tiles of 32
pixels, the back wall and the feet of the furniture standing on the floor impassable (the fabric bolts, the sewing
tables, the measuring mirror or the dress form, the hat stand, the cash register's counter and the bases of the
stations along the wall) and the floor where a customer stands to pay at the register and behind her (the shopkeeper
is drawn over the customers, so she walks round a paying customer rather than over her), so that she walks round them.
The program checks that every station's worker spot stays walkable and within her reach. Run it after changing the
first days' floor, so that every day keeps one shop:
  python3 tools/make_level_floors.py
"""
import pathlib
import re

FOLDER = pathlib.Path(__file__).resolve().parent.parent / "data" / "Resources" / "Playfields"


def sprite(name, ai, ai_lines, position, sequence=None):
    """A sprite of the "Lot" or "Crew" layer in the object file form: its scripting name, its AI's class and
    property lines, its picture (none for a sprite that draws itself) and its place."""
    inner = "".join("\n\t\t\t\t\t\t%s" % line for line in ai_lines)
    picture = "\n\t\t\t\t\tImage Sequence=%s" % sequence if sequence else ""
    return ("Sprites=CSprite\n\t\t\t\t{\n\t\t\t\t\tScripting Name=%s\n\t\t\t\t\tAI=%s\n\t\t\t\t\t{%s\n"
            "\t\t\t\t\t}%s\n\t\t\t\t\tPosition=%s\n\t\t\t\t\tAngle=0\n\t\t\t\t\tScale=1,1\n\t\t\t\t\tFlags=3\n"
            "\t\t\t\t}" % (name, ai, inner, picture, position))


def station(name, station_type, position, instance=0):
    """A station drawn with its type's picture."""
    return sprite(name, "CStation", ["Station Type=%s" % station_type, "Station Instance=%d" % instance], position,
                  station_type)


def assistant(name, station_type, position):
    """An assistant's spot by the station it serves."""
    return sprite(name, "CAssistant", ["Worker Style Sheet=Assistant1", "Worker Style Sheet 2=Assistant2",
                                        "Station Type=%s" % station_type], position, "Assistant1 Idle")


HAIR_CHAIR = station("Hair Chair", "Hair Chair", "530,320")
MUSIC_BOX = sprite("Music Box", "CGroupPacifierMovable", ["Station Type=Hair Chair"], "335,465", "Music Box")
HAIR_ASSISTANT = assistant("Hair Assistant", "Hair Chair", "640,480")
MAKE_UP_TABLE = station("Make-Up Table", "Make-Up Table", "690,330")
MAKE_UP_ASSISTANT = assistant("Make-Up Assistant", "Make-Up Table", "790,470")
SEWING_TABLE_1 = station("Sewing Table 1", "Sewing Table", "300,600")
SEWING_TABLE_2 = station("Sewing Table 2", "Sewing Table", "640,600", instance=1)
WASHING_MACHINE = sprite("Washing Machine", "CReturnsGame", [], "842,86")
LAUNDRY_ASSISTANT = assistant("Laundry Assistant", "Laundry", "930,497")
MEASURING_MIRROR = sprite("Measuring Mirror", "CStation", ["Station Type=Measuring Mirror"], "215,405",
                          "Measuring Mirror")

# Each stage in the campaign's order: its name, the sprites it puts after a sprite already on the floor (named by
# scripting name) and the sprites it puts in place of one.
STAGES = [
    ("Hair Chair", [("Fitting Room", HAIR_CHAIR), ("Gramophone", MUSIC_BOX), ("Shopkeeper", HAIR_ASSISTANT)], []),
    ("Laundry", [("Hair Assistant", LAUNDRY_ASSISTANT)], [("Hat Stand", WASHING_MACHINE)]),
    ("Make-Up", [("Hair Chair", MAKE_UP_TABLE), ("Laundry Assistant", MAKE_UP_ASSISTANT)], []),
    ("Mirror", [], [("Dress Form", MEASURING_MIRROR)]),
    ("Sewing Room", [("Music Box", SEWING_TABLE_1), ("Sewing Table 1", SEWING_TABLE_2)], []),
]


TILE = 32
COLUMNS, ROWS = 1024 // TILE, 768 // TILE
# The floor begins under the back wall: the tiles whose middles lie above it are the wall.
FLOOR_TOP = 384
# Where each picture stands on the floor, relative to its sprite's place: left, top, right, bottom. A tile whose middle
# lies inside is taken.
FEET = {
    "Fabric Bolts": (-70, 0, 70, 60),
    "Sewing Table": (-75, 20, 75, 72),
    "Measuring Mirror": (-60, 75, 60, 106),
    "Dress Form": (-40, 70, 40, 112),
    "Hat Stand": (-40, 80, 40, 112),
    "Cash Register": (-85, -40, 85, 38),
    "Fitting Room": (-75, 85, 75, 120),
    "Hair Chair": (-50, 70, 50, 100),
    "Make-Up Table": (-70, 60, 70, 90),
}
# Where a customer stands to pay at the cash register and the floor behind her, relative to the register's place
# (its "Customer Stand Offset" -120,0; a customer's picture reaches 85 pixels above that spot and 65 below it, 30 to
# each side): the shopkeeper, whose picture would be drawn over hers wherever her feet stood there, walks round it.
BEHIND_THE_PAYING_CUSTOMER = (-180, -85, -60, 65)
# Where the shopkeeper stands to work at each station type ("Worker Stand Offset" of Resources/*.StationType.txt).
WORKER_SPOTS = {
    "Fitting Room": (-95, 110), "Hair Chair": (-80, 100), "Make-Up Table": (80, 110), "Measuring Mirror": (110, 90),
    "Sewing Table": (50, 80), "Cash Register": (40, 60),
}
# The shopkeeper's feet lie this far under her sprite's place ("Feet Offset" of Resources/Player.WorkerStyleSheet.txt).
FEET_OFFSET = (0, 60)


def sprites(text):
    """(scripting name, picture, station type, x, y) of every sprite of the floor with a place."""
    found = []
    for block in re.findall(r"Sprites=CSprite\n(.*?\n\t\t\t\t\t(?:Flags)=\d+)", text, re.S):
        # The sprite's own lines are indented once more than its "Sprites=" line; its scripts' lines are deeper.
        name = re.search(r"^\t{5}Scripting Name=(.*)", block, re.M).group(1)
        picture = re.search(r"^\t{5}Image Sequence=(.*)", block, re.M)
        # The station's type among its AI's own lines, which stand one tab deeper than the sprite's.
        station = re.search(r"^\t{5}AI=CStation\n\t{5}\{\n(?:\t{6}.*\n)*?\t{6}Station Type=(.*)", block, re.M)
        x, y = (float(v) for v in re.search(r"^\t{5}Position=(.*)", block, re.M).group(1).split(","))
        found.append((name, picture.group(1) if picture else None, station.group(1) if station else None, x, y))
    return found


def tile_of(x, y):
    return int(x) // TILE, int(y) // TILE


def path_grid(text):
    """The "MapGrid" block of the floor: the wall and the furniture's feet impassable. Fails when a worker spot is
    taken or out of the shopkeeper's reach."""
    blocked = set()
    for column in range(COLUMNS):
        for row in range(ROWS):
            if row * TILE + TILE // 2 < FLOOR_TOP:
                blocked.add((column, row))
    floor = sprites(text)
    for _, picture, station, x, y in floor:
        areas = [FEET[picture]] if picture in FEET else []
        if station == "Cash Register":
            areas.append(BEHIND_THE_PAYING_CUSTOMER)
        for left, top, right, bottom in areas:
            for column in range(COLUMNS):
                for row in range(ROWS):
                    cx, cy = column * TILE + TILE // 2, row * TILE + TILE // 2
                    if x + left <= cx <= x + right and y + top <= cy <= y + bottom:
                        blocked.add((column, row))
    shopkeeper = next((x, y) for name, _, _, x, y in floor if name == "Shopkeeper")
    start = tile_of(shopkeeper[0] + FEET_OFFSET[0], shopkeeper[1] + FEET_OFFSET[1])
    reach, frontier = {start}, [start]
    while frontier:
        column, row = frontier.pop()
        for step in ((column - 1, row), (column + 1, row), (column, row - 1), (column, row + 1)):
            if 0 <= step[0] < COLUMNS and 0 <= step[1] < ROWS and step not in blocked and step not in reach:
                reach.add(step)
                frontier.append(step)
    for name, _, station, x, y in floor:
        if station in WORKER_SPOTS:
            dx, dy = WORKER_SPOTS[station]
            spot = tile_of(x + dx, y + dy)
            if spot not in reach:
                raise SystemExit("the worker spot of %s is walled off on a floor" % name)
    tiles = "".join("\t\t\tTiles=CMapGridTile\n\t\t\t{\n%s\t\t\t}\n" %
                    ("\t\t\t\tPassable=0\n" if (column, row) in blocked else "")
                    for row in range(ROWS) for column in range(COLUMNS))
    return ("\tMapGrid=CMapGrid\n\t{\n\t\tSize In Tiles=%d,%d\n\t\tTiles List=Array\n\t\t{\n\t\t\tItem Count=%d\n%s"
            "\t\t}\n\t\tSize Of Tile=%d,%d\n\t}\n" % (COLUMNS, ROWS, COLUMNS * ROWS, tiles, TILE, TILE))


def with_path_grid(text):
    """The floor with its path grid as the last property of the playfield, in place of any grid it had."""
    text = re.sub(r"\tMapGrid=CMapGrid\n\t\{\n.*?\n\t\}\n", "", text, flags=re.S)
    end = text.rstrip().rindex("}")
    return text[:end] + path_grid(text) + "}\n"


def sprite_block(text, name):
    """The start and end of the sprite named `name`, from its "Sprites=CSprite" line to its closing brace."""
    start = text.rindex("Sprites=CSprite", 0, text.index("Scripting Name=%s\n" % name))
    depth = 0
    at = text.index("{", start)
    while True:
        depth += {"{": 1, "}": -1}.get(text[at], 0)
        if depth == 0:
            return start, at + 1
        at += 1


def main():
    first = FOLDER / "Costume Shop.Playfield.txt"
    floor = with_path_grid(first.read_text())
    first.write_text(floor)
    for stage, added, replaced in STAGES:
        for before, sprite in added:
            _, end = sprite_block(floor, before)
            floor = floor[:end] + "\n\t\t\t\t" + sprite + floor[end:]
        for old, sprite in replaced:
            start, end = sprite_block(floor, old)
            floor = floor[:start] + sprite + floor[end:]
        floor = with_path_grid(floor)
        (FOLDER / ("Costume Shop %s.Playfield.txt" % stage)).write_text(floor)


if __name__ == "__main__":
    main()
