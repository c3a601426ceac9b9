/*
 * Builds and checks zip archives in memory, using zlib only for the CRC-32. MakeZip grows the
 * local entries and the central directory side by side in one pass, then appends the directory and
 * the end record. ReadZip goes the other way, from the end record to the directory and from each
 * record to its local header and data. The Put and Get helpers keep every number little-endian.
 */
#include "support/ZipWriter.h"

#include <zlib.h>

namespace {

void Put16(std::string& to, uint32_t value)
{
    to += static_cast<char>(value & 0xFF);
    to += static_cast<char>((value >> 8) & 0xFF);
}

void Put32(std::string& to, uint32_t value)
{
    Put16(to, value & 0xFFFF);
    Put16(to, value >> 16);
}

uint32_t Get16(const std::string& from, size_t at)
{
    // Without the casts to uint8_t, a byte above 0x7F would be sign-extended where char is signed
    // and spoil the higher bits. Nothing here checks the range, so callers must do so first.
    return static_cast<uint8_t>(from[at]) | static_cast<uint8_t>(from[at + 1]) << 8;
}

uint32_t Get32(const std::string& from, size_t at)
{
    return Get16(from, at) | Get16(from, at + 2) << 16;
}

uint32_t Crc(const std::string& data)
{
    return static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(data.data()), static_cast<uInt>(data.size())));
}

} // namespace

std::string MakeZip(const std::vector<ZipMember>& members, const ZipLayout& layout)
{
    std::string archive = layout.leading;
    std::string directory;
    for (const ZipMember& member : members) {
        // Taken before the header is written and counting the leading bytes: after 100 leading
        // bytes the first member's offset is 100.
        const uint32_t offset = static_cast<uint32_t>(archive.size());
        const uint32_t crc = Crc(member.data);
        Put32(archive, 0x04034B50);
        for (const uint32_t value : {10u, 0u, uint32_t(member.method), uint32_t(member.time), uint32_t(member.date)})
            Put16(archive, value);
        Put32(archive, crc);
        // The compressed and the plain size are equal, because the data is never compressed,
        // whatever the method says.
        Put32(archive, static_cast<uint32_t>(member.data.size()));
        Put32(archive, static_cast<uint32_t>(member.data.size()));
        Put16(archive, static_cast<uint32_t>(member.name.size()));
        Put16(archive, static_cast<uint32_t>(member.localExtra.size()));
        archive += member.name + member.localExtra + member.data;

        Put32(directory, 0x02014B50);
        const uint32_t fields[] = {20u, 10u, 0u, uint32_t(member.method), uint32_t(member.time), uint32_t(member.date)};
        for (const uint32_t value : fields)
            Put16(directory, value);
        Put32(directory, crc);
        Put32(directory, static_cast<uint32_t>(member.data.size()));
        Put32(directory, static_cast<uint32_t>(member.data.size()));
        Put16(directory, static_cast<uint32_t>(member.name.size()));
        // The lengths of the extra field and the comment, the disk number and the internal
        // attributes; the extra length is zero even when the local header has an extra field.
        for (int i = 0; i < 4; ++i)
            Put16(directory, 0);
        Put32(directory, 0);
        Put32(directory, offset);
        directory += member.name;
    }
    const uint32_t directoryOffset = static_cast<uint32_t>(archive.size());
    archive += directory;
    Put32(archive, layout.endSignature);
    Put16(archive, 0);
    Put16(archive, 0);
    // The format wants the count twice: the entries on this disk and the entries in total.
    Put16(archive, static_cast<uint32_t>(members.size()));
    Put16(archive, static_cast<uint32_t>(members.size()));
    Put32(archive, static_cast<uint32_t>(directory.size()));
    Put32(archive, directoryOffset);
    Put16(archive, static_cast<uint32_t>(layout.comment.size()));
    return archive + layout.comment;
}

std::optional<std::vector<ZipMember>> ReadZip(const std::string& bytes, std::vector<uint32_t>* offsets,
                                              uint32_t* endSignature)
{
    if (bytes.size() < 22)
        return std::nullopt;
    // The end record is looked for only in the last 22 bytes, so a comment after it normally makes
    // the signature check fail.
    const size_t end = bytes.size() - 22;
    const uint32_t signature = Get32(bytes, end);
    if (signature != 0x06054B50 && signature != 0x06055643)
        return std::nullopt;
    if (endSignature)
        *endSignature = signature;
    const uint32_t count = Get16(bytes, end + 10);
    const uint32_t directorySize = Get32(bytes, end + 12);
    const uint32_t directoryOffset = Get32(bytes, end + 16);
    // The directory must end exactly where the end record starts: with the end record at 100 and a
    // directory of 60 bytes, its offset must be 40. The 64-bit sum cannot wrap.
    if (Get16(bytes, end + 8) != count || uint64_t(directoryOffset) + directorySize != end)
        return std::nullopt;
    std::vector<ZipMember> members;
    size_t at = directoryOffset;
    for (uint32_t i = 0; i < count; ++i) {
        if (at + 46 > end || Get32(bytes, at) != 0x02014B50)
            return std::nullopt;
        ZipMember member;
        member.method = static_cast<uint16_t>(Get16(bytes, at + 10));
        member.time = static_cast<uint16_t>(Get16(bytes, at + 12));
        member.date = static_cast<uint16_t>(Get16(bytes, at + 14));
        const uint32_t crc = Get32(bytes, at + 16);
        const uint32_t size = Get32(bytes, at + 20);
        const uint32_t nameLength = Get16(bytes, at + 28);
        // A record is 46 fixed bytes followed by the name, the extra field and the comment.
        const uint32_t recordSize = 46 + nameLength + Get16(bytes, at + 30) + Get16(bytes, at + 32);
        const uint32_t offset = Get32(bytes, at + 42);
        if (at + recordSize > end || size != Get32(bytes, at + 24))
            return std::nullopt;
        member.name = bytes.substr(at + 46, nameLength);

        // The range test must come first, as the tests after it read the 30-byte local header at
        // this offset.
        if (uint64_t(offset) + 30 > directoryOffset || Get32(bytes, offset) != 0x04034B50 ||
            Get32(bytes, offset + 14) != crc || Get32(bytes, offset + 18) != size ||
            Get16(bytes, offset + 26) != nameLength || bytes.compare(offset + 30, nameLength, member.name) != 0)
            return std::nullopt;
        // The extra length comes from the local header, since it may differ from the directory's.
        const uint64_t dataOffset = uint64_t(offset) + 30 + nameLength + Get16(bytes, offset + 28);
        if (dataOffset + size > directoryOffset)
            return std::nullopt;
        member.data = bytes.substr(dataOffset, size);
        if (Crc(member.data) != crc)
            return std::nullopt;
        // Offsets are appended as members pass, so after a later failure the vector still holds
        // the earlier ones.
        if (offsets)
            offsets->push_back(offset);
        members.push_back(member);
        at += recordSize;
    }
    // The records must fill the directory to its last byte.
    if (at != end)
        return std::nullopt;
    return members;
}
