#!/usr/bin/env python3
"""Writes the seed corpus of the fuzz targets in tests/fuzz/corpus/: small zip archives, compressed blocks and object
texts, well formed and not, each showing one thing the readers must handle."""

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


def block(data, flag=1):
    stream = zlib.compress(data, 6)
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


def crlf(*lines):
    return "".join(line + "\r\n" for line in lines)


if __name__ == "__main__":
    main()
