#!/usr/bin/env python3
"""Draws the game window's icon: a needle and thread on a violet tile, 32 x 32 RGBA, written as a 32-bit BMP
with an alpha mask, which the window loads without an image library."""
import math
import struct
import sys

SIZE = 32


def coverage(distance):
    """Anti-aliased edge: 1 inside, 0 outside, linear over one pixel."""
    return max(0.0, min(1.0, 0.5 - distance))


def pixel(x, y):
    cx, cy = x + 0.5, y + 0.5
    # The tile: a rounded square.
    radius = 6.0
    dx = max(abs(cx - 16) - (16 - radius), 0.0)
    dy = max(abs(cy - 16) - (16 - radius), 0.0)
    tile = coverage(math.hypot(dx, dy) - radius + 0.5)
    r, g, b = 0x6A, 0x3D, 0x9A
    # The needle: a light diagonal bar with an eye near its top.
    t = ((cx - 8) * 1 + (cy - 24) * -1) / math.sqrt(2)
    d = abs((cx - 8) * 1 + (cy - 24) * 1) / math.sqrt(2)
    needle = coverage(d - 1.2) if -1 <= t <= 20 else 0.0
    eye = coverage(abs(math.hypot(cx - 21.5, cy - 10.5) - 1.2) - 0.5) if needle else 0.0
    needle *= 1.0 - eye
    r, g, b = (int(r + (0xF2 - r) * needle), int(g + (0xEE - g) * needle), int(b + (0xE4 - b) * needle))
    # The thread: a gold curve through the eye.
    thread = 0.0
    for i in range(64):
        s = i / 63.0
        px = 21.5 + 9 * math.sin(s * math.pi) - 14 * s
        py = 10.5 + 17 * s
        thread = max(thread, coverage(math.hypot(cx - px, cy - py) - 0.8))
    r, g, b = (int(r + (0xF0 - r) * thread), int(g + (0xB4 - g) * thread), int(b + (0x28 - b) * thread))
    return r, g, b, int(255 * tile)


def bmp(width, height, rows):
    """A bottom-up BITMAPV4 file: BGRA pixels with explicit channel masks, so the alpha is kept."""
    pixels = b""
    for row in reversed(rows):
        for i in range(0, len(row), 4):
            r, g, b, a = row[i:i + 4]
            pixels += bytes((b, g, r, a))
    header_size = 108
    offset = 14 + header_size
    file_header = b"BM" + struct.pack("<IHHI", offset + len(pixels), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", header_size, width, height, 1, 32, 3, len(pixels), 2835, 2835, 0, 0)
    masks = struct.pack("<IIII", 0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000)
    colour_space = b"sRGB"[::-1] + bytes(36) + struct.pack("<III", 0, 0, 0)
    return file_header + info + masks + colour_space + pixels


def main():
    rows = []
    for y in range(SIZE):
        row = []
        for x in range(SIZE):
            row.extend(pixel(x, y))
        rows.append(row)
    with open(sys.argv[1], "wb") as out:
        out.write(bmp(SIZE, SIZE, rows))


if __name__ == "__main__":
    main()
