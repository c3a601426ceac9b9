#!/usr/bin/env python3
"""Prints a libFuzzer dictionary for the object forms: the name of every class the engine implements, the name of
every property it registers, and the words of the text form's own syntax, so a search reaches records that name real
classes and properties. Usage: tools/make_fuzz_dictionary.py > objects.dict"""

import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..")
FOLDERS = ["core", "object", "graphics", "text", "sound", "ui", "shell", "game", "editor", "tests/fuzz"]

CLASS = re.compile(r"TATTERLY_IMPLEMENT_CLASS\w*\(\s*(C\w+)")
PROPERTY = re.compile(r"new\s+C\w*Property\s*\(\s*\"([^\"\\]+)\"")
SYNTAX = ["{", "}", "=", "\r\n", "Array", "Item Count=", "UNICODE-HEX<", ">", "Dynamic Properties=",
          "Referenced Object List Location=", "Object ID=", "Referenced Objects", "None", "0x", "----------"]


def words():
    found = set(SYNTAX)
    for folder in FOLDERS:
        for base, _, files in os.walk(os.path.join(ROOT, folder)):
            for name in files:
                if not name.endswith(".cpp"):
                    continue
                with open(os.path.join(base, name), encoding="utf-8", errors="replace") as source:
                    text = source.read()
                found.update(CLASS.findall(text))
                found.update(word + "=" for word in PROPERTY.findall(text))
    return sorted(found)


def quoted(word):
    return '"' + "".join(c if 32 <= ord(c) < 127 and c not in '"\\' else "\\x%02X" % ord(c) for c in word) + '"'


if __name__ == "__main__":
    for word in words():
        sys.stdout.write(quoted(word) + "\n")
