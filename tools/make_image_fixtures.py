#!/usr/bin/env python3
"""Writes the TGA and PNG fixtures of the image reader tests into tests/fixtures/images/, and some of them again as the
seed corpus of the TGA and PNG fuzz targets (tests/fuzz/corpus/). Every image shows the same few pixels, so a test
knows what each file must load to; the JPEG fixtures come from make_jpeg_fixtures.cpp."""

import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "tests", "fixtures", "images")
CORPUS = os.path.join(HERE, "..", "tests", "fuzz", "corpus")

# Rows top to bottom of (red, green, blue, alpha). Black is there with full alpha so that a 24-bit image shows the
# black key; the second row holds a run for the run-length encoders.
PIXELS = [
    [(255, 0, 0, 255), (0, 255, 0, 128), (0, 0, 255, 0), (0, 0, 0, 255)],
    [(10, 20, 30, 255), (10, 20, 30, 255), (10, 20, 30, 255), (200, 100, 50, 64)],
]
WIDTH = len(PIXELS[0])
HEIGHT = len(PIXELS)


def write(name, data, seed_of=None):
    folders = [OUT] + ([os.path.join(CORPUS, seed_of)] if seed_of else [])
    for folder in folders:
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, name), "wb") as out:
            out.write(data)


def tga_pixel(pixel, bits):
    red, green, blue, alpha = pixel
    return bytes([blue, green, red] + ([alpha] if bits == 32 else []))


def tga_header(image_type, bits, top_first, map_type=0, map_length=0, map_bits=0):
    descriptor = 0x20 if top_first else 0
    return struct.pack("<BBBHHBHHHHBB", 0, map_type, image_type, 0, map_length, map_bits, 0, 0, WIDTH, HEIGHT, bits,
                       descriptor)


def stored_rows(top_first):
    return PIXELS if top_first else list(reversed(PIXELS))


def tga_raw(bits, top_first):
    body = b"".join(tga_pixel(p, bits) for row in stored_rows(top_first) for p in row)
    return tga_header(2, bits, top_first) + body


def rle_row(row, bits):
    """A run packet where pixels repeat, raw packets elsewhere."""
    out = b""
    x = 0
    while x < len(row):
        run = 1
        while x + run < len(row) and row[x + run] == row[x]:
            run += 1
        if run > 1:
            out += bytes([0x80 | (run - 1)]) + tga_pixel(row[x], bits)
            x += run
            continue
        out += bytes([0]) + tga_pixel(row[x], bits)
        x += 1
    return out


def tga_rle(bits, top_first):
    body = b"".join(rle_row(row, bits) for row in stored_rows(top_first))
    return tga_header(10, bits, top_first) + body


def tga_mapped():
    """An 8-bit colour-mapped run-length image, as the engine writes 8-bit frames; the reader does not take it."""
    colour_map = b"".join(bytes([i, i, i]) for i in range(256))
    body = b"".join(bytes([0x80 | (WIDTH - 1), y]) for y in range(HEIGHT))
    return tga_header(9, 8, False, map_type=1, map_length=256, map_bits=24) + colour_map + body


def tga_overrun():
    """The second stored row (frame row 0, bottom-up) opens with a run of five pixels in a row of four."""
    good = rle_row(PIXELS[1], 24)
    bad = bytes([0x84]) + tga_pixel(PIXELS[0][0], 24)
    return tga_header(10, 24, False) + good + bad


def png_chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)


# Adam7: the start and step of x and y of each pass.
ADAM7 = [(0, 8, 0, 8), (4, 8, 0, 8), (0, 4, 4, 8), (2, 4, 0, 4), (0, 2, 2, 4), (1, 2, 0, 2), (0, 1, 1, 2)]


def adam7_passes(pixel_rows):
    """The filtered scanlines of each non-empty interlace pass; pixel_rows holds a row of pixel byte strings."""
    out = b""
    for x0, dx, y0, dy in ADAM7:
        for y in range(y0, len(pixel_rows), dy):
            row = b"".join(pixel_rows[y][x] for x in range(x0, len(pixel_rows[y]), dx))
            if row:
                out += b"\x00" + row
    return out


def png(color_type, bit_depth, rows, extra=b"", interlaced=False):
    header = struct.pack(">IIBBBBB", WIDTH, HEIGHT, bit_depth, color_type, 0, 0, 1 if interlaced else 0)
    raw = adam7_passes(rows) if interlaced else b"".join(b"\x00" + b"".join(row) for row in rows)
    return (b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", header) + extra + png_chunk(b"IDAT", zlib.compress(raw, 9)) +
            png_chunk(b"IEND", b""))


def png_rgb():
    return png(2, 8, [[bytes(p[:3]) for p in row] for row in PIXELS])


def png_rgba(interlaced=False):
    return png(6, 8, [[bytes(p) for p in row] for row in PIXELS], interlaced=interlaced)


def png_rgba16():
    """Each sample v stored as the 16-bit value v * 257, which cuts back to v."""
    return png(6, 16, [[b"".join(struct.pack(">H", c * 257) for c in p) for p in row] for row in PIXELS])


def png_grey():
    """Grey levels: the red channel of each pixel."""
    return png(0, 8, [[bytes([p[0]]) for p in row] for row in PIXELS])


def png_palette():
    """Indices into a palette of the distinct colours, their alpha in a tRNS chunk."""
    colours = []
    for row in PIXELS:
        for p in row:
            if p not in colours:
                colours.append(p)
    palette = b"".join(bytes(p[:3]) for p in colours)
    alpha = bytes(p[3] for p in colours)
    rows = [[bytes([colours.index(p)]) for p in row] for row in PIXELS]
    return png(3, 8, rows, png_chunk(b"PLTE", palette) + png_chunk(b"tRNS", alpha))


def png_bad_crc():
    """The image data's checksum damaged, so the pixel data itself is distrusted."""
    data = bytearray(png_rgb())
    idat = data.index(b"IDAT")
    length = struct.unpack(">I", data[idat - 4:idat])[0]
    data[idat + 4 + length] ^= 0xFF
    return bytes(data)


def main():
    write("raw24_bottom_up.tga", tga_raw(24, False), "tga_reader")
    write("raw32_top_down.tga", tga_raw(32, True))
    write("rle24_top_down.tga", tga_rle(24, True))
    write("rle32_bottom_up.tga", tga_rle(32, False), "tga_reader")
    write("mapped8.tga", tga_mapped())
    write("rle_overrun.tga", tga_overrun(), "tga_reader")
    write("rgb.png", png_rgb())
    write("rgba.png", png_rgba(), "png_loader")
    write("rgba16.png", png_rgba16(), "png_loader")
    write("interlaced.png", png_rgba(interlaced=True), "png_loader")
    write("grey.png", png_grey(), "png_loader")
    write("palette.png", png_palette(), "png_loader")
    write("bad_crc.png", png_bad_crc())


if __name__ == "__main__":
    main()
