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

HAIR_CHAIR = """Sprites=CSprite
				{
					Scripting Name=Hair Chair
					AI=CStation
					{
						Station Type=Hair Chair
						Station Instance=0
					}
					Image Sequence=Hair Chair
					Position=530,320
					Angle=0
					Scale=1,1
					Flags=3
				}"""

MUSIC_BOX = """Sprites=CSprite
				{
					Scripting Name=Music Box
					AI=CGroupPacifierMovable
					{
						Station Type=Hair Chair
					}
					Image Sequence=Gramophone
					Position=640,300
					Angle=0
					Scale=1,1
					Flags=3
				}"""

HAIR_ASSISTANT = """Sprites=CSprite
				{
					Scripting Name=Hair Assistant
					AI=CAssistant
					{
						Worker Style Sheet=Assistant1
						Worker Style Sheet 2=Assistant2
						Station Type=Hair Chair
					}
					Image Sequence=Assistant1 Idle
					Position=640,480
					Angle=0
					Scale=1,1
					Flags=3
				}"""

MAKE_UP_TABLE = """Sprites=CSprite
				{
					Scripting Name=Make-Up Table
					AI=CStation
					{
						Station Type=Make-Up Table
						Station Instance=0
					}
					Image Sequence=Make-Up Table
					Position=690,330
					Angle=0
					Scale=1,1
					Flags=3
				}"""

MAKE_UP_ASSISTANT = """Sprites=CSprite
				{
					Scripting Name=Make-Up Assistant
					AI=CAssistant
					{
						Worker Style Sheet=Assistant1
						Worker Style Sheet 2=Assistant2
						Station Type=Make-Up Table
					}
					Image Sequence=Assistant1 Idle
					Position=790,470
					Angle=0
					Scale=1,1
					Flags=3
				}"""

SEWING_TABLE_1 = """Sprites=CSprite
				{
					Scripting Name=Sewing Table 1
					AI=CStation
					{
						Station Type=Sewing Table
						Station Instance=0
					}
					Image Sequence=Sewing Table
					Position=300,600
					Angle=0
					Scale=1,1
					Flags=3
				}"""

SEWING_TABLE_2 = """Sprites=CSprite
				{
					Scripting Name=Sewing Table 2
					AI=CStation
					{
						Station Type=Sewing Table
						Station Instance=1
					}
					Image Sequence=Sewing Table
					Position=640,600
					Angle=0
					Scale=1,1
					Flags=3
				}"""

WASHING_MACHINE = """Sprites=CSprite
				{
					Scripting Name=Washing Machine
					AI=CReturnsGame
					{
					}
					Position=842,112
					Angle=0
					Scale=1,1
					Flags=3
				}"""

LAUNDRY_ASSISTANT = """Sprites=CSprite
				{
					Scripting Name=Laundry Assistant
					AI=CAssistant
					{
						Worker Style Sheet=Assistant1
						Worker Style Sheet 2=Assistant2
						Station Type=Laundry
					}
					Image Sequence=Assistant1 Idle
					Position=930,250
					Angle=0
					Scale=1,1
					Flags=3
				}"""

MEASURING_MIRROR = """Sprites=CSprite
				{
					Scripting Name=Measuring Mirror
					AI=CStation
					{
						Station Type=Measuring Mirror
					}
					Image Sequence=Measuring Mirror
					Position=200,405
					Angle=0
					Scale=1,1
					Flags=3
				}"""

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
