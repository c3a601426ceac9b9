#!/usr/bin/env python3
"""Writes the second day's shop floor, data/Resources/Playfields/Costume Shop Laundry.Playfield.txt: the first day's
floor (Costume Shop.Playfield.txt) with the washing machine standing where the hat stand stood, and the laundry
assistant's spot beside it in "Crew" (the assistant stays only once hired). Run it after changing the first day's
floor, so the two days keep one shop."""
import pathlib

FOLDER = pathlib.Path(__file__).resolve().parent.parent / "data" / "Resources" / "Playfields"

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

LAUNDRY_ASSISTANT = """
				Sprites=CSprite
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
    first_day = (FOLDER / "Costume Shop.Playfield.txt").read_text()
    start, end = sprite_block(first_day, "Hat Stand")
    second_day = first_day[:start] + WASHING_MACHINE + first_day[end:]
    _, after_crew = sprite_block(second_day, "Hair Assistant")
    second_day = second_day[:after_crew] + LAUNDRY_ASSISTANT + second_day[after_crew:]
    (FOLDER / "Costume Shop Laundry.Playfield.txt").write_text(second_day)


if __name__ == "__main__":
    main()
