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
        info = zipfile.ZipInfo("packed.txt", date_time=(2020, 5, 17, 12, 30, 10))
        info.compress_type = zipfile.ZIP_DEFLATED
        archive.writestr(info, b"packed " * 20)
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
    # A class whose defaults name a face the fuzz process lacks, and in UTF-16 by its name without the "C": passed
    # by, never the fatal report.
    write("object_text", "needs_content.txt", crlf("CFontBitmap", "{", "\tBitmap/First ASCII=65", "}"))
    write("object_text", "needs_content_utf16.txt", b"\xff\xfe" + crlf(
        "FontBitmap", "{", "\tBitmap/First ASCII=65", "}").encode("utf-16-le"))
    # A class whose constructor asks for the game's rules, which the fuzz process lacks: passed by.
    write("object_text", "needs_rules.txt", crlf("CHud", "{", "}"))
    # A dynamic value named by nothing, which must not reach the frame's unnamed cache of transformed copies.
    write("object_text", "unnamed_dynamic.txt", crlf(
        "CFrame", "{", "\tDynamic Properties=2", "\t{", "\t\tComment=kept", "\t\t=", "\t}", "}"))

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
    stats_file_seeds()
    nasty_text_seeds()
    layout_file_seeds()
    true_type_font_seeds()
    bitmap_font_seeds()
    sequence_cache_seeds()
    nasty_video_seeds()


def ogg_crc(page):
    crc = 0
    for byte in page:
        crc ^= byte << 24
        for _ in range(8):
            crc = ((crc << 1) ^ 0x04C11DB7 if crc & 0x80000000 else crc << 1) & 0xFFFFFFFF
    return crc


def ogg_page_patched(page, body_offset, replacement):
    """The Ogg page with bytes of its body replaced and its checksum made right again."""
    header_length = 27 + page[26]
    at = header_length + body_offset
    patched = bytearray(page[:at] + replacement + page[at + len(replacement):])
    patched[22:26] = b"\0\0\0\0"
    patched[22:26] = struct.pack("<I", ogg_crc(patched))
    return bytes(patched)


def nasty_video_seeds():
    """The video seed whose identification header declares a frame and picture of 16384 x 16384, which a decoder
    would take gigabytes for before reading a picture."""
    with open(os.path.join(CORPUS, "theora_video", "quadrants.ogg"), "rb") as video:
        data = video.read()
    first = 27 + data[26] + sum(data[27:27 + data[26]])
    side = 16384
    sizes = struct.pack(">HH", side // 16, side // 16) + (side.to_bytes(3, "big") * 2) + b"\0\0"
    write("theora_video", "nasty_frame_of_16384.ogg", ogg_page_patched(data[:first], 10, sizes) + data[first:])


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


def stats_text(players, current):
    """A statistics file's text: each player (name, channel, level records as (level played, completed) pairs)."""
    lines = ["CStats", "{", "\tPlayers=Array", "\t{", "\t\tItem Count=%d" % len(players)]
    for name, channel, levels in players:
        lines += ["\t\tPlayer=CPlayerStats", "\t\t{", "\t\t\tName=" + name, "\t\t\tChannel=" + channel,
                  "\t\t\tMannequin Defaults Applied=1", "\t\t\tSeconds Playing=12.5",
                  "\t\t\tStats For Level List=Array", "\t\t\t{", "\t\t\t\tItem Count=%d" % len(levels)]
        for played, completed in levels:
            lines += ["\t\t\t\tStats For Level=CPlayerStatsForLevel", "\t\t\t\t{",
                      "\t\t\t\t\tHas Been Played=%d" % played, "\t\t\t\t\tHas Been Completed=%d" % completed,
                      "\t\t\t\t\tTimes Completed=%d" % completed, "\t\t\t\t}"]
        lines += ["\t\t\t}", "\t\t}"]
    lines += ["\t}", "\tCurrent Player=%d" % current, "}"]
    return crlf(*lines)


def stats_file_seeds():
    """Statistics as the game saves them (one compressed block) and as plain text, an empty file and another
    object's text."""
    two = stats_text([("Ann", "Main", [(1, 1), (1, 0)]), ("Bob", "Other", [])], 1)
    write("stats_file", "saved.dat", block(two.encode("latin-1"), level=9))
    write("stats_file", "plain.txt", stats_text([("Cy", "Main", [(0, 0)])], 5))
    write("stats_file", "empty.dat", b"")
    write("stats_file", "not_stats.txt", crlf("CFrameInfo", "{", "\tLeft=1", "}"))
    # What another build or other content wrote: names this content lacks (an item, a tutorial, an upgrade, a class,
    # a property) and numbers at their edges, which read as far as they are sound.
    write("stats_file", "other_build.txt", crlf(
        "CStats", "{", "\tPlayers=Array", "\t{", "\t\tItem Count=2", "\t\tPlayer=CPlayerStats", "\t\t{",
        "\t\t\tName=Ann", "\t\t\tChannel=Main", "\t\t\tSelected Level=4294967295",
        "\t\t\tStory Chapters Unlocked=4294967295", "\t\t\tSeconds Playing=nan", "\t\t\tSeconds Program Running=inf",
        "\t\t\tMannequin 1 Mood=7", "\t\t\tMannequin 1 Customer=Pirate", "\t\t\tFavourite Colour=teal",
        "\t\t\tDiscovered Items=Array", "\t\t\t{", "\t\t\t\tItem Count=2", "\t\t\t\tDiscovered Item=Pirate Hat",
        "\t\t\t\tDiscovered Item=Hat", "\t\t\t}",
        "\t\t\tTutorial History=CTutorialHistory", "\t\t\t{", "\t\t\t\tHave Been Displayed=Array", "\t\t\t\t{",
        "\t\t\t\t\tHas Been Displayed=Renamed Tutorial", "\t\t\t\t}", "\t\t\t}",
        "\t\t\tStats For Level List=Array", "\t\t\t{", "\t\t\t\tStats For Level=CPlayerStatsForLevel", "\t\t\t\t{",
        "\t\t\t\t\tHas Been Completed=1", "\t\t\t\t\tGameState Before Level Started=CGameState", "\t\t\t\t\t{",
        "\t\t\t\t\t\tUpgrades Purchased List=Array", "\t\t\t\t\t\t{",
        "\t\t\t\t\t\t\tUpgrades Purchased=CPurchasedUpgradeInfo", "\t\t\t\t\t\t\t{",
        "\t\t\t\t\t\t\t\tUpgrade=Gilded Mirror", "\t\t\t\t\t\t\t\tStation Instance=9", "\t\t\t\t\t\t\t}",
        "\t\t\t\t\t\t}", "\t\t\t\t\t\tSpendable Money=-inf", "\t\t\t\t\t\tRevenue=3.4e38", "\t\t\t\t\t}",
        "\t\t\t\t}", "\t\t\t\tStats For Level=CPlayerStatsForLevelOfLater", "\t\t\t\t{", "\t\t\t\t}", "\t\t\t}",
        "\t\t}", "\t\tPlayer=CPlayerStatsOfLater", "\t\t{", "\t\t\tName=Bob", "\t\t}", "\t}",
        "\tCurrent Player=0", "}"))


def nasty_text_seeds():
    """Texts whose cost grows with their length: a value of millions of lines, one of thousands of encoded
    sections, one line of a megabyte. Each must read and write in time in proportion to its length. The sizes hang a
    reader that is quadratic in them, yet a linear one reads each in seconds in the sanitizer build."""
    # A profile whose player's name is 20 million lines of one letter: 60 MB of text in a block of 58 KB, near the
    # most a block may expand to.
    lines = stats_text([("multi-line", "Main", [])], 0).split("\r\n")
    name = lines.index("\t\t\tName=multi-line")
    text = "\r\n".join(lines[:name + 1] + ["{"] + ["x"] * 20000000 + ["\t\t\t}"] + lines[name + 1:])
    write("stats_file", "nasty_name_of_many_lines.dat", block(text.encode("latin-1"), level=9))
    # A profile followed by blank lines to 200 MB, in a block of some 200 KB: past what any block may expand to.
    profile = stats_text([("Ann", "Main", [])], 0).encode("latin-1")
    bomb = block(profile + b" " * (200 * 1024 * 1024 - len(profile)), level=9)
    write("stats_file", "nasty_expands_to_200_megabytes.dat", bomb)
    write("compressed_block", "nasty_expands_to_200_megabytes.bin", bomb)
    record = "CFuzzRecord\r\n{\r\n\tNotes=multi-line\r\n{\r\n%s\r\n\t}\r\n\tText=%s\r\n}\r\n"
    write("object_text", "nasty_many_lines.txt", record % ("\n" * 200000, "x"))
    write("object_text", "nasty_many_sections.txt", record % ("}\n" * 10, "UNICODE-HEX<4100>" * 20000))
    write("object_text", "nasty_long_line.txt", record % ("x", "y" * 1000000))


def layout_file_seeds():
    """Layouts of the overlays that need no content: boxes, markers, texts without a font, conditions, gauges and
    containers, nested and empty slots."""
    write("layout_file", "overlays.txt", crlf(
        "CFrameOverlayOptions", "{", "\tText Overlays=Array", "\t{",
        "\t\tArray Item=CBoxFrameOverlay", "\t\t{", "\t\t\tID=Box", "\t\t\tPosition=4,6", "\t\t\tSize=20,10",
        "\t\t\tOpacity=0.5", "\t\t}",
        "\t\tArray Item=CFrameOverlayPositionMarker", "\t\t{", "\t\t\tID=Marker", "\t\t\tPosition=30,12",
        "\t\t}",
        "\t\tArray Item=",
        "\t\tArray Item=CFrameOverlayTextOverlay", "\t\t{", "\t\t\tID=Text", "\t\t\tText String=Net %s[Worth]",
        "\t\t\tText Bounds Left=2,3", "\t\t\tText Bounds Width=40", "\t\t\tJustification=Justify Center",
        "\t\t}",
        "\t\tArray Item=CThermometerFrameOverlay", "\t\t{", "\t\t\tID=Gauge", "\t\t\tPosition=1,40",
        "\t\t}",
        "\t\tArray Item=CConditionalFrameOverlay", "\t\t{", "\t\t\tID=Maybe", "\t\t}",
        "\t}", "}"))
    write("layout_file", "empty.txt", crlf("CFrameOverlayOptions", "{", "}"))
    write("layout_file", "menu_button.txt", crlf(
        "CFrameOverlayOptions", "{", "\tText Overlays=Array", "\t{", "\t\tArray Item=CFrameOverlayButton", "\t\t{",
        "\t\t\tID=Menu", "\t\t\tTitle=Menu", "\t\t\tPosition=44,30", "\t\t\tSize=14,4",
        "\t\t\tHot Spot Justification=Justify Center", "\t\t\tDraw Title And Image=1", "\t\t}", "\t}", "}"))
    # Buttons at the far ends of the coordinates with sizes of either sign, placed by each hot spot: the layout's
    # geometry stays within the bounds the rectangles keep.
    buttons = []
    edges = ((2147483647, -2147483648, "Justify Right"), (-2147483648, 2147483647, "Justify Center"),
             (2147483647, 2147483647, "Justify Left"), (-2147483648, -5, "Justify Right"))
    for x, width, justification in edges:
        buttons += ["\t\tArray Item=CFrameOverlayButton", "\t\t{", "\t\t\tID=Edge", "\t\t\tTitle=Edge",
                    "\t\t\tPosition=%d,%d" % (x, -x - 1), "\t\t\tSize=%d,%d" % (width, width),
                    "\t\t\tHot Spot Justification=" + justification, "\t\t}"]
    write("layout_file", "nasty_buttons_at_the_edges.txt", crlf(
        "CFrameOverlayOptions", "{", "\tText Overlays=Array", "\t{", *buttons, "\t}", "}"))


def true_type_font(units_per_em=1000):
    """The smallest TrueType face FreeType takes whole: an empty .notdef, a square for "A", a triangle for "B" and a
    composite of both for "C", a Unicode character map and the metrics tables. With few units to the em its glyphs
    and its line are many ems across."""
    def simple(points):
        xs = [p[0] for p in points]
        ys = [p[1] for p in points]
        header = struct.pack(">hhhhhH", 1, min(xs), min(ys), max(xs), max(ys), len(points) - 1)
        flags = bytes([0x01] * len(points))
        dx = b"".join(struct.pack(">h", points[i][0] - (points[i - 1][0] if i else 0)) for i in range(len(points)))
        dy = b"".join(struct.pack(">h", points[i][1] - (points[i - 1][1] if i else 0)) for i in range(len(points)))
        return header + struct.pack(">H", 0) + flags + dx + dy
    square = simple([(100, 0), (100, 700), (500, 700), (500, 0)])
    triangle = simple([(50, 0), (300, 650), (550, 0)])
    # Two components, the second moved right by 300 units (arguments are words, the offsets x and y).
    composite = struct.pack(">hhhhh", -1, 50, 0, 850, 700) + \
        struct.pack(">HHhh", 0x0001 | 0x0002 | 0x0020, 1, 0, 0) + struct.pack(">HHhh", 0x0001 | 0x0002, 2, 300, 0)
    glyphs = [b"", square, triangle, composite]
    glyphs = [g + b"\0" * (len(g) % 2) for g in glyphs]
    offsets = [0]
    for g in glyphs:
        offsets.append(offsets[-1] + len(g))
    glyf = b"".join(glyphs)
    loca = b"".join(struct.pack(">H", o // 2) for o in offsets)
    head = struct.pack(">IIIIHHqqhhhhHHhhh", 0x00010000, 0x00010000, 0, 0x5F0F3CF5, 0x000B, units_per_em, 0, 0,
                       0, 0, 850, 700, 0, 8, 2, 0, 0)
    hhea = struct.pack(">IhhhHhhhhhhhhhhhH", 0x00010000, 800, -200, 0, 900, 0, 0, 850, 1, 0, 0, 0, 0, 0, 0, 0, 4)
    maxp = struct.pack(">IHHHHHHHHHHHHHH", 0x00010000, 4, 4, 1, 7, 2, 1, 0, 0, 0, 0, 0, 0, 2, 1)
    hmtx = b"".join(
        struct.pack(">Hh", advance, bearing) for advance, bearing in [(500, 0), (600, 100), (600, 50), (900, 50)])
    # Format 4: "A" to "C" as glyphs 1 to 3, and the closing segment.
    segments = [(0x41, 0x43, 1 - 0x41), (0xFFFF, 0xFFFF, 1)]
    count = len(segments)
    subtable = struct.pack(">HHHHHHH", 4, 16 + 8 * count, 0, 2 * count, 4, 1, 0)
    subtable += b"".join(struct.pack(">H", end) for _, end, _ in segments) + struct.pack(">H", 0)
    subtable += b"".join(struct.pack(">H", start) for start, _, _ in segments)
    subtable += b"".join(struct.pack(">h", d) for _, _, d in segments) + struct.pack(">%dH" % count, *[0] * count)
    cmap = struct.pack(">HHHHI", 0, 1, 3, 1, 12) + subtable
    post = struct.pack(">IIhhIIIII", 0x00030000, 0, -100, 50, 0, 0, 0, 0, 0)
    tables = sorted({b"cmap": cmap, b"glyf": glyf, b"head": head, b"hhea": hhea, b"hmtx": hmtx, b"loca": loca,
                     b"maxp": maxp, b"post": post}.items())
    directory = struct.pack(">IHHHH", 0x00010000, len(tables), 128, 3, len(tables) * 16 - 128)
    at = 12 + 16 * len(tables)
    body = b""
    for tag, data in tables:
        padded = data + b"\0" * (-len(data) % 4)
        checksum = sum(struct.unpack(">%dI" % (len(padded) // 4), padded)) & 0xFFFFFFFF
        directory += struct.pack(">4sIII", tag, checksum, at + len(body), len(data))
        body += padded
    return directory + body


def true_type_font_seeds():
    face = true_type_font()
    write("true_type_font", "three_glyphs.ttf", face)
    # Glyphs and a line of some fifty ems: refused, never rendered into frames of that size.
    write("true_type_font", "giant_glyphs.ttf", true_type_font(units_per_em=16))


def bitmap_font_seeds():
    """Strips as the bitmap font target takes them: the code range, options and width, then one byte a pixel."""
    # "A" to "C" marked on the bottom row at columns 4 and 7, the top mark on row 1 and the baseline on row 4.
    width, height = 10, 6
    pixels = bytearray(width * height)
    for y in range(height - 1):
        for x in range(1, width):
            pixels[y * width + x] = 0x80 if (x + y) % 3 else 0
    pixels[1 * width] = 0xFF
    pixels[4 * width] = 0xFF
    for x in (4, 7):
        pixels[(height - 1) * width + x] = 0xFF
    write("bitmap_font", "proportional.bin", struct.pack("<BBBH", 0x41, 0x43, 0, width) + bytes(pixels))
    fixed = bytes((x * 37 + y * 11) & 0xFF for y in range(4) for x in range(12))
    write("bitmap_font", "fixed_centred.bin", struct.pack("<BBBH", 0x30, 0x35, 0x07, 12) + fixed)
    write("bitmap_font", "reversed_range.bin", struct.pack("<BBBH", 0x43, 0x41, 0, 2) + b"\xff" * 4)


def sequence_cache_seeds():
    """Caches as a sequence writes them: its text and its frame list's as one block, then the strip."""
    def text(infos, flags=1):
        lines = ["CSequence", "{", "\tImage/Frames Per Second=12", "}", "CSequenceFrameInfoList", "{",
                 "\tWasRLE=0", "\tFlags=%d" % flags, "\tFPS=12", "\tFrame Infos=Array", "\t{",
                 "\t\tItem Count=%d" % len(infos)]
        for info in infos:
            if info is None:
                lines.append("\t\tFrame Info=")
                continue
            lines += ["\t\tFrame Info=CFrameInfo", "\t\t{"] + ["\t\t\t%s=%d" % pair for pair in zip(
                ("Left", "Top", "Right", "Bottom", "UpperLeftXOffset", "UpperLeftYOffset"), info)] + ["\t\t}"]
        return block(crlf(*(lines + ["\t}", "}"])).encode("latin-1"), level=9)
    strip = cache_data(3, 2, [(10, 20, 30, 255), (40, 50, 60, 128), (0, 0, 0, 0),
                              (70, 80, 90, 255), (1, 2, 3, 4), (255, 255, 255, 255)])
    write("sequence_cache", "two_frames.bin", text([(0, 0, 2, 2, -1, -1), (2, 0, 3, 2, 0, 0)]) + strip)
    write("sequence_cache", "missing_frame.bin", text([None, (0, 0, 3, 2, 5, -4)], flags=33) + strip)
    write("sequence_cache", "outside_strip.bin", text([(2, 1, 9, 7, 0, 0)]) + strip)
    write("sequence_cache", "no_strip.bin", text([(0, 0, 1, 1, 0, 0)]))
    # 20,000 records of the whole strip, a few kilobytes that would copy the strip out 20,000 times.
    write("sequence_cache", "nasty_20000_records.bin", text([(0, 0, 3, 2, 0, 0)] * 20000) + strip)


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
