#!/usr/bin/env python3
"""Draws the sample sequences of the game's data folder, as run-length encoded 32-bit TGA images:

  data/Resources/-Twinkle/   a star that turns and pulses, 8 frames of 16 x 16, with its Properties.txt
  data/Resources/-Thimble.TGA  a thimble, a sequence of one frame

Run from the source root: python3 tools/make_sample_sequences.py
"""
import math
import os
import struct

SIZE = 16


def coverage(distance):
    """Anti-aliased edge: 1 inside, 0 outside, linear over one pixel."""
    return max(0.0, min(1.0, 0.5 - distance))


def write_tga(path, width, height, pixel):
    """Type 10 (run-length encoded, so the game keeps the file as it is), 32 bits, top row first; pixel(x, y) gives
    (r, g, b, a). Packets stay within a row."""
    header = struct.pack("<BBBHHBHHHHBB", 0, 0, 10, 0, 0, 0, 0, 0, width, height, 32, 8 | 0x20)
    body = bytearray()
    for y in range(height):
        row = []
        for x in range(width):
            r, g, b, a = pixel(x, y)
            row.append(bytes((b, g, r, a)))
        x = 0
        while x < width:
            run = 1
            while x + run < width and run < 128 and row[x + run] == row[x]:
                run += 1
            if run > 1:
                body += bytes((0x80 | (run - 1),)) + row[x]
                x += run
                continue
            literal = 1
            while x + literal < width and literal < 128 and row[x + literal] != row[x + literal - 1]:
                literal += 1
            body += bytes((literal - 1,)) + b"".join(row[x:x + literal])
            x += literal
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as out:
        out.write(header + bytes(body))


def write_one_image_sequence(root, name, width, height, pixel, centred):
    """A one-image sequence in a folder of its own ("-<name>/" under root) with its Properties.txt: the hot spot at
    the image's centre, or at its top-left corner."""
    folder = os.path.join(root, "-" + name)
    write_tga(os.path.join(folder, name + "0000.TGA"), width, height, pixel)
    with open(os.path.join(folder, "Properties.txt"), "w", newline="") as out:
        out.write("CSequence\r\n{\r\n\tCenter Hot Spot=%d\r\n}\r\n" % (1 if centred else 0))


# The game's defaults for a single picture, but for the hot spot: its top-left corner.
CORNER_PICTURE_PROPERTIES = """CSequence
{
\tFrames Per Second=15
\tBlit Type=Transparent Mask
\tX Offset=0
\tY Offset=0
\tUse Every=1
\tAlways Include Last Frame=0
\tCenter Hot Spot=0
\tBlended With Black=1
\tCrop Color 0=1
\tUse 8 Bit Alpha=0
\tRun Length Encode=1
\tDo Dither=1
\tLoss Less 2=0
\tJPEG Quality 2=80
\tMipmap For Native Version=1
}
"""


def write_corner_properties(path):
    """The properties file of a single picture (path, "<name>.txt" beside "-<name>.TGA") that hangs it on its
    top-left corner; without one the game hangs a single picture on its middle."""
    with open(path, "w", newline="\r\n") as out:
        out.write(CORNER_PICTURE_PROPERTIES)


def star_pixel(frame, count):
    """A five-pointed gold star, turned a little further and sized by a pulse in each frame."""
    turn = 2 * math.pi * frame / (count * 5)
    pulse = 0.8 + 0.2 * math.cos(2 * math.pi * frame / count)

    def pixel(x, y):
        cx, cy = x + 0.5 - SIZE / 2, y + 0.5 - SIZE / 2
        angle = math.atan2(cy, cx) - turn
        # The star's edge: radius alternating between the points and the notches.
        spike = abs(((angle / (2 * math.pi / 5)) % 1.0) - 0.5) * 2
        edge = (3.0 + 4.0 * spike) * pulse
        inside = coverage(math.hypot(cx, cy) - edge)
        return 0xF8, 0xC8, 0x30, int(255 * inside)

    return pixel


def thimble_pixel(x, y):
    """A silver thimble: a rounded cap over a band, dimpled with darker dots."""
    cx, cy = x + 0.5 - SIZE / 2, y + 0.5
    half_width = 4.0 + 2.0 * min(1.0, max(0.0, (cy - 3) / 10))
    body = coverage(abs(cx) - half_width) * coverage(2.5 - cy) * coverage(cy - 14.5)
    cap = coverage(math.hypot(cx, cy - 5) - 4.2)
    shape = max(body, cap)
    dimple = (x + y) % 3 == 0 and cy < 12
    shade = 0x90 if dimple else 0xD0
    band = 12 <= cy < 14.5
    if band:
        shade = 0xB0
    return shade, shade, min(255, shade + 0x10), int(255 * shape)


def main():
    root = os.path.join("data", "Resources")
    count = 8
    for frame in range(count):
        write_tga(os.path.join(root, "-Twinkle", "Twinkle%04d.TGA" % frame), SIZE, SIZE, star_pixel(frame, count))
    with open(os.path.join(root, "-Twinkle", "Properties.txt"), "w", newline="") as out:
        out.write("CSequence\r\n{\r\n\tFrames Per Second=12\r\n}\r\n")
    write_tga(os.path.join(root, "-Thimble.TGA"), SIZE, SIZE, thimble_pixel)


if __name__ == "__main__":
    main()
