#!/usr/bin/env python3
"""Draws the game window's icon: a needle and thread on a violet tile, 32 x 32 RGBA, written as a PNG."""
import math
import struct
import sys
import zlib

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


def png(width, height, rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    raw = b"".join(b"\x00" + bytes(row) for row in rows)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main():
    rows = []
    for y in range(SIZE):
        row = []
        for x in range(SIZE):
            row.extend(pixel(x, y))
        rows.append(row)
    with open(sys.argv[1], "wb") as out:
        out.write(png(SIZE, SIZE, rows))


if __name__ == "__main__":
    main()
