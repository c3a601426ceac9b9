/*
 * Converts a member's directory record between fields in memory and the little-endian bytes of a
 * zip file, and builds the local header and end record around it. Writing only appends to the
 * caller's vector, so the order of calls sets the layout. Sizes, CRC and header offset go out as
 * the entry holds them and must be set beforehand.
 */
#include "core/archives/ZipEntry.h"

#include "core/memory/LittleEndian.h"

#include <zlib.h>

namespace {

void Append16(std::vector<uint8_t>& to, uint16_t value)
{
    uint8_t bytes[2];
    WriteLittleEndian16(bytes, value);
    to.insert(to.end(), bytes, bytes + 2);
}

void Append32(std::vector<uint8_t>& to, uint32_t value)
{
    uint8_t bytes[4];
    WriteLittleEndian32(bytes, value);
    to.insert(to.end(), bytes, bytes + 4);
}

} // namespace

bool IsZipEndRecordSignature(uint32_t signature)
{
    return signature == kZipEndRecordSignature || signature == kZipVariantEndRecordSignature;
}

// Expects the 42 bytes after the signature, so each offset is 4 less than in the full record: the
// CRC is at 12, not 16. No length is checked, and the stored name is left to the caller.
void CZipEntry::DecodeCentralFields(const uint8_t* fields)
{
    m_VersionMadeBy = ReadLittleEndian16(fields + 0);
    m_VersionNeeded = ReadLittleEndian16(fields + 2);
    m_Flags = ReadLittleEndian16(fields + 4);
    m_Method = ReadLittleEndian16(fields + 6);
    m_Time = ReadLittleEndian16(fields + 8);
    m_Date = ReadLittleEndian16(fields + 10);
    m_Crc = ReadLittleEndian32(fields + 12);
    m_CompressedSize = ReadLittleEndian32(fields + 16);
    m_UncompressedSize = ReadLittleEndian32(fields + 20);
    m_NameLength = ReadLittleEndian16(fields + 24);
    m_ExtraLength = ReadLittleEndian16(fields + 26);
    m_CommentLength = ReadLittleEndian16(fields + 28);
    m_DiskStart = ReadLittleEndian16(fields + 30);
    m_InternalAttributes = ReadLittleEndian16(fields + 32);
    m_ExternalAttributes = ReadLittleEndian32(fields + 34);
    m_LocalHeaderOffset = ReadLittleEndian32(fields + 38);
}

void CZipEntry::AppendCentralRecord(std::vector<uint8_t>& to) const
{
    Append32(to, kZipCentralRecordSignature);
    Append16(to, m_VersionMadeBy);
    Append16(to, m_VersionNeeded);
    Append16(to, m_Flags);
    Append16(to, m_Method);
    Append16(to, m_Time);
    Append16(to, m_Date);
    Append32(to, m_Crc);
    Append32(to, m_CompressedSize);
    Append32(to, m_UncompressedSize);
    Append16(to, m_NameLength);
    // Extra and comment lengths go out as 0, not as the counts read: no such bytes follow the
    // name, and a reader would skip into the next record.
    Append16(to, 0);
    Append16(to, 0);
    Append16(to, m_DiskStart);
    Append16(to, m_InternalAttributes);
    Append32(to, m_ExternalAttributes);
    Append32(to, m_LocalHeaderOffset);
    const char* name = GetMemberName();
    to.insert(to.end(), name, name + m_NameLength);
}

void CZipEntry::AppendLocalHeader(std::vector<uint8_t>& to) const
{
    Append32(to, kZipLocalHeaderSignature);
    Append16(to, m_VersionNeeded);
    Append16(to, m_Flags);
    Append16(to, m_Method);
    Append16(to, m_Time);
    Append16(to, m_Date);
    Append32(to, m_Crc);
    Append32(to, m_CompressedSize);
    Append32(to, m_UncompressedSize);
    Append16(to, m_NameLength);
    Append16(to, 0);
    const char* name = GetMemberName();
    to.insert(to.end(), name, name + m_NameLength);
}

void AppendZipEndRecord(std::vector<uint8_t>& to, uint32_t signature, uint16_t entries, uint32_t directorySize,
                        uint32_t directoryOffset)
{
    Append32(to, signature);
    Append16(to, 0);
    Append16(to, 0);
    Append16(to, entries);
    Append16(to, entries);
    Append32(to, directorySize);
    Append32(to, directoryOffset);
    // With no comment the record is exactly 22 bytes, so it can be found as the file's last 22.
    Append16(to, 0);
}

uint32_t UpdateCrc32(uint32_t crc, const void* data, uint32_t n)
{
    return static_cast<uint32_t>(crc32(crc, static_cast<const Bytef*>(data), n));
}
