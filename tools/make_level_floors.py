#!/usr/bin/env python3
"""Writes the shop floor of every day of the campaign after the first, data/Resources/Playfields/Costume Shop
<Stage>.Playfield.txt, from the first days' floor, Costume Shop.Playfield.txt (written by hand: the waiting chairs,
the fitting room, the cash register with its line, the pacifiers and the decorations). Each stage takes the floor
before it and brings what the campaign introduces next, so that every floor is the same shop with the same furniture
in the same places:

  Costume Shop Hair Chair   the hair chair, its assistant's spot and the music box beside it
  Costume Shop Laundry      the washing machine where the hat stand stood, its laundry assistant's spot beside it
  Costume Shop Make-Up      the make-up table and its assistant's spot
  Costume Shop Mirror       the measuring mirror where the dress form stood
  Costume Shop Sewing Room  the two sewing tables: the whole shop

The pacifiers and the assistants stay on a floor only while their upgrades are installed. Run it after changing the
first days' floor, so that every day keeps one shop:
  python3 tools/make_level_floors.py
"""
import pathlib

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
MUSIC_BOX = sprite("Music Box", "CGroupPacifierMovable", ["Station Type=Hair Chair"], "640,300", "Gramophone")
HAIR_ASSISTANT = assistant("Hair Assistant", "Hair Chair", "640,480")
MAKE_UP_TABLE = station("Make-Up Table", "Make-Up Table", "690,330")
MAKE_UP_ASSISTANT = assistant("Make-Up Assistant", "Make-Up Table", "790,470")
SEWING_TABLE_1 = station("Sewing Table 1", "Sewing Table", "300,600")
SEWING_TABLE_2 = station("Sewing Table 2", "Sewing Table", "640,600", instance=1)
WASHING_MACHINE = sprite("Washing Machine", "CReturnsGame", [], "842,112")
LAUNDRY_ASSISTANT = assistant("Laundry Assistant", "Laundry", "930,503")
MEASURING_MIRROR = sprite("Measuring Mirror", "CStation", ["Station Type=Measuring Mirror"], "200,405",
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
    floor = (FOLDER / "Costume Shop.Playfield.txt").read_text()
    for stage, added, replaced in STAGES:
        for before, sprite in added:
            _, end = sprite_block(floor, before)
            floor = floor[:end] + "\n\t\t\t\t" + sprite + floor[end:]
        for old, sprite in replaced:
            start, end = sprite_block(floor, old)
            floor = floor[:start] + sprite + floor[end:]
        (FOLDER / ("Costume Shop %s.Playfield.txt" % stage)).write_text(floor)


if __name__ == "__main__":
    main()
