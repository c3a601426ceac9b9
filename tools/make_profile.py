#!/usr/bin/env python3
"""Writes a players' profiles file "Stats.dat" with one player who has won the first days of the campaign, so that a
day late in the campaign can be opened from the town map without playing every day before it (scripts/take-tour.sh
starts the game on one in its throwaway folder).

The file is the plain text object form the game reads as well as its own compressed one; every property it leaves
out takes its default when the game reads it, and the game writes the file back whole, compressed, at its next save.
The number of days comes from the level set in data/Resources/Levels.Object.txt, so that the records stay in step
with the campaign.

usage: tools/make_profile.py NAME DAYS_WON OUTPUT [--channel NAME] [--kids]
  NAME      the player's name as the profile dialog would store it (13 characters at most)
  DAYS_WON  how many days, from the first (the tutorial), are won; the next day is the one the map selects
  OUTPUT    the file to write, "Stats.dat" in the game's working folder
  --kids    the player chose the profile dialog's Kids mode, whose customers wait as long as it takes
"""
import argparse
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
LEVELS = os.path.join(ROOT, "data", "Resources", "Levels.Object.txt")
RULES = os.path.join(ROOT, "data", "Resources", "Rules.Object.txt")
# The name the game reads from its channel file when it has none of its own.
DEFAULT_CHANNEL = "Corvane"


def campaign_levels():
    """The level set's entries in order: [display name, period, required revenue]."""
    levels = []
    with open(LEVELS, encoding="latin-1") as file:
        for line in file:
            name = re.match(r"\s*Display Name=(.*?)\s*$", line)
            if name:
                levels.append([name.group(1), None, 0.0])
            period = re.match(r"\s*Period=(.*?)\s*$", line)
            if period and levels and levels[-1][1] is None:
                levels[-1][1] = period.group(1)
            goal = re.match(r"\s*Required Revenue=([0-9.]+)\s*$", line)
            if goal and levels:
                levels[-1][2] = float(goal.group(1))
    return levels


def spendable_profit():
    """The share of a day's takings the player may spend in the store (the rules' default where they name none)."""
    with open(RULES, encoding="latin-1") as file:
        for line in file:
            found = re.match(r"\s*Spendable Profit=([0-9.]+)\s*$", line)
            if found:
                return float(found.group(1))
    return 0.1


def level_record(won, money):
    """A day's record; `money` (None: none) is what the player had to spend when the day first began."""
    flag = 1 if won else 0
    start = ""
    if money is not None:
        start = ("\t\t\t\t\tGameState Before Level Started=CGameState\n\t\t\t\t\t{\n"
                 "\t\t\t\t\t\tSpendable Money=%d\n\t\t\t\t\t}\n" % money)
    return ("\t\t\t\tStats For Level=CPlayerStatsForLevel\n\t\t\t\t{\n"
            "\t\t\t\t\tHas Been Played=%d\n"
            "\t\t\t\t\tHas Been Completed=%d\n"
            # The map has already shown the day as done, so it does not play the day's unlocking again.
            "\t\t\t\t\tHas Been Marked As Completed On World Map=%d\n"
            "%s"
            "\t\t\t\t\tTimes Completed=%d\n"
            "\t\t\t\t}\n" % (flag, flag, flag, start, flag))


# The profile dialog's difficulties, as the profile stores them.
KIDS_DIFFICULTY = 0
STANDARD_DIFFICULTY = 2


def profile_text(name, days_won, channel, difficulty=STANDARD_DIFFICULTY):
    levels = campaign_levels()
    if not levels:
        sys.exit("make_profile: %s names no levels" % LEVELS)
    days_won = max(0, min(days_won, len(levels)))
    # A chapter of the story opens with each period the player has reached.
    periods = []
    for _, period, _ in levels[:days_won + 1]:
        if period not in periods:
            periods.append(period)
    # Each day up to the next one to play begins with the spendable share of the goals won before it, as if each day
    # had just met its goal and nothing had been bought.
    profit = spendable_profit()
    records = ""
    money = 0.0
    for index, (_, _, goal) in enumerate(levels):
        records += level_record(index < days_won, round(money) if 0 < index <= days_won else None)
        money += profit * goal
    return ("CStats\n{\n\tPlayers=Array\n\t{\n\t\tPlayer=CPlayerStats\n\t\t{\n"
            "\t\t\tName=%s\n"
            "\t\t\tID=4711\n"
            "\t\t\tChannel=%s\n"
            "\t\t\tDifficulty=%d\n"
            "\t\t\tSelected Level=%d\n"
            "\t\t\tFirst Story Page Was Shown=1\n"
            "\t\t\tStory Chapters Unlocked=%d\n"
            "\t\t\tStats For Level List=Array\n\t\t\t{\n"
            "\t\t\t\tItem Count=%d\n"
            "%s"
            "\t\t\t}\n"
            "\t\t\tIs First Time Playing=0\n"
            "\t\t}\n\t}\n"
            "\tCurrent Player=0\n}\n"
            % (name, channel, difficulty, min(days_won, len(levels) - 1), max(len(periods) - 1, 0), len(levels), records))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("name")
    parser.add_argument("days_won", type=int)
    parser.add_argument("output")
    parser.add_argument("--channel", default=DEFAULT_CHANNEL)
    parser.add_argument("--kids", action="store_true")
    arguments = parser.parse_args()
    if not 0 < len(arguments.name) <= 13 or "\n" in arguments.name:
        sys.exit("make_profile: a player's name is one line of 1 to 13 characters")
    text = profile_text(arguments.name, arguments.days_won, arguments.channel,
                        KIDS_DIFFICULTY if arguments.kids else STANDARD_DIFFICULTY)
    with open(arguments.output, "w", encoding="latin-1", newline="\n") as file:
        file.write(text)


if __name__ == "__main__":
    main()
