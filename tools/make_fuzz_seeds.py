#!/usr/bin/env python3
"""Writes the seed corpus of the fuzz targets in tests/fuzz/corpus/: small zip archives, compressed blocks, object
texts, frame cache data and raw frame records, well formed and not, each showing one thing the readers must handle."""

import io
import os
import struct
import zipfile
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
CORPUS = os.path.join(HERE, "..", "tests", "fuzz", "corpus")


def stored_zip(members, comment=b""):
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w", zipfile.ZIP_STORED) as archive:
        for name, data in members:
            info = zipfile.ZipInfo(name, date_time=(2020, 5, 17, 12, 30, 10))
            archive.writestr(info, data)
        archive.comment = comment
    return buffer.getvalue()


def deflated_zip():
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w", zipfile.ZIP_DEFLATED) as archive:
        archive.writestr("packed.txt", b"packed " * 20)
    return buffer.getvalue()


def block(data, flag=1, level=6):
    stream = zlib.compress(data, level)
    return struct.pack("<Bii", flag, len(stream), len(data)) + stream


def write(folder, name, data):
    path = os.path.join(CORPUS, folder)
    os.makedirs(path, exist_ok=True)
    with open(os.path.join(path, name), "wb") as out:
        out.write(data.encode("latin-1") if isinstance(data, str) else data)


def main():
    two = stored_zip([("Resources/Walk.txt", b"walk\r\nrun\r\n"), ("a.txt", b"a")])
    write("zip_directory", "two_members.zip", two)
    write("zip_directory", "variant_end.zip", two[:-22] + struct.pack("<I", 0x06055643) + two[-18:])
    write("zip_directory", "empty.zip", stored_zip([]))
    write("zip_directory", "folders.zip", stored_zip([("Sub/", b""), ("Sub/-Dash/b.txt", b"b"), ("-c.txt", b"c")]))
    write("zip_directory", "with_comment.zip", stored_zip([("a.txt", b"a")], comment=b"a comment"))
    write("zip_directory", "deflated.zip", deflated_zip())
    write("zip_directory", "cut_short.zip", two[: len(two) - 30])

    write("compressed_block", "lines.bin", block(b"Profile\r\n{\r\n\tName=Ann\r\n}\r\n"))
    write("compressed_block", "utf16.bin", block(b"\xff\xfe" + "Caf\u00e9\r\n\u4e2d\r\n".encode("utf-16-le")))
    write("compressed_block", "empty.bin", block(b""))
    write("compressed_block", "not_a_block.bin", block(b"plain", flag=2))
    damaged = bytearray(block(b"damaged data " * 4))
    damaged[12] ^= 0xFF
    write("compressed_block", "damaged.bin", bytes(damaged))


    write("object_text", "record.txt", crlf(
        "CFuzzRecord", "{",
        "\tInt=-7", "\tUint=None", "\tFloat=0.25", "\tFlag=1", "\tBit=1", "\tPoint=3,-4", "\tFPoint=0.5,1e3",
        "\tText=trailing  ", "\tTitle=The Hat Stand",
        "\tNotes=multi-line", "{", "first", "\tsecond", "UNICODE-HEX<7D00>", "\t}",
        "\tNumbers=Array", "\t{", "\t\tItem Count=2", "\t\tNumber=1", "\t\tNumber=2", "\t}",
        "\tWords=Array", "\t{", "\t\tWord=one", "\t\tWord=multi-line", "{", "two", "lines", "\t\t}", "\t}",
        "\tSlots=Array", "\t{", "\t\tSecond=5", "\t}",
        "}"))
    write("object_text", "skipped.txt", crlf(
        "CFuzzOldRecord", "{", "----------", "Mystery=1", "{", "Inner=2", "{", "}", "}",
        "Other=", "CFuzzChild", "{", "Int=3", "}", "CFuzzRecord::Int=4", "Title =5", "no equals here",
        "Number=8", "Number=9", "Comment=0", "comment=hello", "}"))
    write("object_text", "named.txt", crlf(
        "CFuzzRecord", "{", "\tSlots=Array", "\t{", "\t\tItem Count=9", "\t\tFirst=1", "\t\tThird=3", "\t}",
        "\tSecond=4", "\tSlots=7", "}"))
    write("object_text", "child.txt", "CFuzzChild\n{\n  Extra=12\n  Uint=4294967295\n  Int=99999999999\n}\n")
    write("object_text", "dynamic.txt", crlf(
        "CFuzzRecord", "{", "\tDynamic Properties=2", "\t{", "\t\tComment=UNICODE-HEX<48003A26>",
        "\t\tUnknown=1", "\t}", "\tText=UNICODE-HEX<6D0075006C00740069002D006C0069006E006500>", "}"))
    tracked = crlf(
        "CFuzzRecord", "{", "\tReferenced Object List Location=0x%08X", "\tObject ID=0x00000001", "\tInt=2", "}")
    table = crlf("Referenced Objects", "{", "\t3", "\t0x00000001", "\t0x00000002", "}")
    write("object_text", "tracked.txt", tracked % len(tracked % 0) + table)

    write("appended_archive", "two_members.zip", two)
    write("appended_archive", "empty.zip", stored_zip([]))
    write("appended_archive", "with_comment.zip", stored_zip([("a.txt", b"a")], comment=b"a comment"))
    write("appended_archive", "not_an_archive.txt", b"PK plain text\r\n")

    frame_cache_seeds()
    sound_stream_reader_seeds()
    adpcm_decoders_seeds()
    write("raw_sound", "samples.raw", struct.pack("<8h", 0, 1000, -1000, 32767, -32768, 5, -5, 0) + b"\x01")
    localization_table_seeds()
    settings_file_seeds()


def wave(chunks):
    body = b"WAVE" + b"".join(chunk_id + struct.pack("<I", len(data)) + data + (b"\0" if len(data) % 2 else b"")
                              for chunk_id, data in chunks)
    return b"RIFF" + struct.pack("<I", len(body)) + body


def wave_format(tag, channels, rate, bits, block_align, extra=None):
    data = struct.pack("<HHIIHH", tag, channels, rate, rate * block_align, block_align, bits)
    return data + (struct.pack("<H", len(extra)) + extra if extra is not None else b"")


def sound_stream_reader_seeds():
    """WAVE files as the streamed sound reads them (PCM of both sizes, chunks in another order, IMA ADPCM), and the
    Ogg Vorbis fixture of the sound reader tests."""
    samples = struct.pack("<8h", 0, 1000, -1000, 32767, -32768, 5, -5, 0)
    write("sound_stream_reader", "pcm16.wav", wave([(b"fmt ", wave_format(1, 1, 22050, 16, 2)), (b"data", samples)]))
    write("sound_stream_reader", "pcm8_stereo_data_first.wav", wave([
        (b"data", bytes([0, 255, 128, 128, 1, 2, 250, 3])), (b"LIST", b"INFOodd"),
        (b"fmt ", wave_format(1, 2, 11025, 8, 2))]))
    # One IMA ADPCM block of 65 samples: the first sample and step index, then 32 bytes of nibbles.
    block = struct.pack("<hBB", 100, 10, 0) + bytes(range(0, 256, 8))
    write("sound_stream_reader", "ima_adpcm.wav", wave([
        (b"fmt ", wave_format(0x11, 1, 22050, 4, 36, struct.pack("<H", 65))), (b"fact", struct.pack("<I", 65)),
        (b"data", block)]))
    with open(os.path.join(HERE, "..", "tests", "fixtures", "sound", "tone.ogg"), "rb") as fixture:
        write("sound_stream_reader", "tone.ogg", fixture.read())
    # Two Microsoft ADPCM blocks of 32 samples, the second cut short, with the seven standard coefficient pairs.
    write("sound_stream_reader", "ms_adpcm.wav", wave([
        (b"fmt ", wave_format(2, 1, 22050, 4, 22, MS_ADPCM_EXTRA)), (b"data", (ms_adpcm_block() * 2)[:-5])]))
    write("sound_stream_reader", "alaw_stereo.wav", wave([
        (b"fmt ", wave_format(6, 2, 8000, 8, 2, b"")), (b"data", bytes(range(0, 256, 17)))]))
    write("sound_stream_reader", "mulaw.wav", wave([
        (b"fmt ", wave_format(7, 1, 8000, 8, 1, b"")), (b"fact", struct.pack("<I", 9)),
        (b"data", bytes(range(0, 256, 29)))]))


# Samples per block, then the coefficient pairs' count and the pairs.
MS_ADPCM_EXTRA = struct.pack("<HH14h", 32, 7, 256, 0, 512, -256, 0, 0, 192, 64, 240, 0, 460, -208, 392, -232)


def ms_adpcm_block():
    """One mono block: predictor index, delta, two first samples, then 15 bytes of nibbles (30 more samples)."""
    return struct.pack("<Bhhh", 1, 16, 200, -100) + bytes(range(3, 255, 17))


def adpcm_decoders_seeds():
    """The decoder target's own record (format choice, channels, rate, block size, bits, extra bytes' count) followed
    by the extra bytes and the data, for each compressed format."""
    def record(choice, channels, block_align, bits, extra):
        return struct.pack("<BBBHBB", choice, channels, 0x22, block_align, bits, len(extra)) + extra
    ima_block = struct.pack("<hBB", 100, 10, 0) + bytes(range(0, 256, 8))
    write("adpcm_decoders", "ima.bin", record(0, 1, 36, 4, struct.pack("<H", 65)) + ima_block * 2 + ima_block[:9])
    stereo = struct.pack("<hBBhBB", 100, 10, 0, -50, 20, 0) + bytes(range(0, 256, 16)) * 2
    write("adpcm_decoders", "ima_stereo.bin", record(0, 2, 40, 4, struct.pack("<H", 33)) + stereo)
    write("adpcm_decoders", "ms.bin", record(1, 1, 22, 4, MS_ADPCM_EXTRA) + ms_adpcm_block() * 2 + b"\x02\x10")
    write("adpcm_decoders", "alaw.bin", record(2, 1, 1, 8, b"") + bytes(range(0, 256, 13)))
    write("adpcm_decoders", "mulaw_stereo.bin", record(3, 2, 2, 8, b"") + bytes(range(0, 256, 11)))


def localization_table_seeds():
    """Translation files: entries over one and several lines, an annotated key, tokens, a missing "[END]", and the
    UTF-16 form."""
    entries = crlf(
        "ENGLISH: Pause[END]", "LOCALIZED: Spielpause[END]",
        "ENGLISH: Two", "lines[END] (a title)", "LOCALIZED: Zwei", "Zeilen[END]",
        "ENGLISH: %s[Name] has %d hearts.[END]", "LOCALIZED: %s[Name] hat %d Herzen.[END]")
    write("localization_table", "entries.txt", entries)
    write("localization_table", "missing_end.txt", crlf("ENGLISH: Open", "LOCALIZED: Auf[END]", "ENGLISH: x[END]"))
    write("localization_table", "utf16.txt", b"\xff\xfe" + crlf(
        "ENGLISH: Caf\u00e9[END]", "LOCALIZED: \u4e2d[END]").encode("utf-16-le"))


def settings_file_seeds():
    """Settings files: the game's own, one with odd spacing, case and repeated sections, and one without line ends."""
    write("settings_file", "game.ini", crlf(
        "[Options]", "Screen Width=1024", "Screen Height=768", "Full Screen=0", "Sound Volume=80", "",
        "[Paths]", "Data=Data"))
    write("settings_file", "odd.ini", "; a comment\n[ options ]\n screen width = 640 \nNoEquals\n=empty key\n"
                                      "[Options]\nFull Screen=1\n[Empty]\n[Paths\nData=x=y\r")
    write("settings_file", "no_line_end.ini", "[Options]Sound Volume=5")


def delta(plane):
    return bytes((plane[i] - (plane[i - 1] if i else 0)) & 0xFF for i in range(len(plane)))


def cache_data(width, height, pixels):
    """The lossless form of the frame cache: form byte 1, the delta-coded red, green, blue and alpha planes as one
    block, then width and height. Pixels are (blue, green, red, alpha)."""
    planes = b"".join(delta(bytes(p[c] for p in pixels)) for c in (2, 1, 0, 3))
    return b"\x01" + block(planes, level=9) + struct.pack("<ii", width, height)


def run_row(codes):
    """One row of run codes: ("skip", n), ("fill", value), ("literal", [values]) with values as bytes."""
    out = b""
    for kind, arg in codes:
        if kind == "skip":
            out += bytes([0x80 | arg])
        elif kind == "fill":
            out += bytes([arg[0]]) + arg[1]
        else:
            out += bytes([0x40 | len(arg)]) + b"".join(arg)
    return out


def run_plane(rows):
    body = b""
    offsets = []
    for row in rows:
        offsets.append(4 + len(body))
        body += row
    data = struct.pack("<i", 4 + len(body)) + body
    return data, struct.pack("<%di" % len(rows), *offsets)


def frm(depth, left, top, width, height, flags, planes):
    """A raw frame record: the 36-byte header, then each present plane and its row table; planes are
    (bytes, row table bytes) or None."""
    planes = list(planes) + [None] * (5 - len(planes))
    sizes = [len(p[0]) if p else 0 for p in planes]
    header = struct.pack("<BBhhHHHI5I", 0x35, depth, -left, -top, width, height, 0, flags, *sizes)
    return header + b"".join(p[0] + p[1] for p in planes if p)


def jpeg_size(jpeg):
    """Width and height from the first start-of-frame marker."""
    at = 2
    while at + 9 < len(jpeg):
        marker, length = jpeg[at + 1], struct.unpack(">H", jpeg[at + 2:at + 4])[0]
        if marker in (0xC0, 0xC1, 0xC2):
            height, width = struct.unpack(">HH", jpeg[at + 5:at + 9])
            return width, height
        at += 2 + length
    raise ValueError("no start of frame")


def lossy_cache_data(jpeg):
    """The lossy form: form byte 0, int32 4 + JPEG length, the JPEG, then the delta-coded alpha plane as a block."""
    width, height = jpeg_size(jpeg)
    alpha = bytes((x * 16 + y * 8) & 0xFF for y in range(height) for x in range(width))
    return b"\x00" + struct.pack("<i", 4 + len(jpeg)) + jpeg + block(delta(alpha), level=9)


def frame_cache_seeds():
    write("frame_cache", "lossless.bin", cache_data(3, 2, [
        (16, 32, 48, 255), (0, 0, 0, 0), (200, 100, 50, 128), (1, 2, 3, 4), (255, 255, 255, 255), (9, 9, 9, 9)]))
    write("frame_cache", "empty_picture.bin", cache_data(0, 0, []))
    with open(os.path.join(HERE, "..", "tests", "fixtures", "images", "colour.jpg"), "rb") as fixture:
        write("frame_cache", "lossy.bin", lossy_cache_data(fixture.read()))
    write("frame_cache", "lossy_cut.bin", b"\x00" + struct.pack("<i", 12) + b"\xff\xd8\xff\xe0\x00\x10JFIF")
    plain = struct.pack("<4I", 0xFF102030, 0, 0x80FFFFFF, 0xFF000000)
    write("frame_cache", "plain32.frm", frm(32, -1, -2, 2, 2, 0x100, [(plain, struct.pack("<2i", 0, 2))]))
    banded = [run_plane([run_row([("literal", [b"\x05", b"\x06"]), ("skip", 2)]), run_row([("fill", (4, b"\x07"))])]),
              run_plane([run_row([("skip", 2), ("literal", [b"\x08"]), ("skip", 1)]), run_row([("skip", 4)])]),
              None, None, None]
    write("frame_cache", "banded8.frm", frm(8, 3, 0, 4, 2, 0x20 | 0x2, banded))
    colours = run_plane([run_row([("skip", 1), ("literal", [b"\x1f\x00", b"\xe0\x07"]), ("skip", 1)])])
    alpha = (struct.pack("<i", 6) + b"\x40\x80", struct.pack("<i", 4))
    opaque = run_plane([run_row([("fill", (1, b"\x00\xf8")), ("skip", 3)])])
    # A run-length plane too short to hold its own size word.
    write("frame_cache", "short_plane.frm", frm(8, 0, 0, 1, 3, 0x20 | 0x2, [(b"\x01", struct.pack("<3i", 4, 4, 4))]))
    # Plain rows that do not start at the plane's start.
    write("frame_cache", "shifted_rows.frm", frm(32, 1, 2, 2, 2, 0x100, [(bytes(16), struct.pack("<2i", 1, 2))]))
    write("frame_cache", "translucent16.frm", frm(16, 0, 0, 4, 1, 0x40 | 0x4, [opaque, None, None, alpha, colours]))


def crlf(*lines):
    return "".join(line + "\r\n" for line in lines)


if __name__ == "__main__":
    main()
