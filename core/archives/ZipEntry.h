#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Zip records, all numbers little-endian (PKWARE's application note). Only stored members (method 0) are read.
constexpr uint32_t kZipLocalHeaderSignature = 0x04034B50;
constexpr uint32_t kZipCentralRecordSignature = 0x02014B50;
constexpr uint32_t kZipEndRecordSignature = 0x06054B50;
// An end record signature of the system's own archives, read and written beside the standard one.
constexpr uint32_t kZipVariantEndRecordSignature = 0x06055643;
constexpr uint32_t kZipLocalHeaderSize = 30;
constexpr uint32_t kZipCentralRecordSize = 46;
// The central record's fields after its signature, as kept for each member.
constexpr uint32_t kZipCentralFieldsSize = 42;
constexpr uint32_t kZipEndRecordSize = 22;

bool IsZipEndRecordSignature(uint32_t signature);

// One member of an archive, as its central directory record describes it.
struct CZipEntry {
    // The archive's prefix followed by the member's name, "/" between folders.
    std::string m_StoredName;
    uint16_t m_VersionMadeBy = 0;
    uint16_t m_VersionNeeded = 0;
    uint16_t m_Flags = 0;
    uint16_t m_Method = 0;
    uint16_t m_Time = 0;
    uint16_t m_Date = 0;
    uint32_t m_Crc = 0;
    uint32_t m_CompressedSize = 0;
    uint32_t m_UncompressedSize = 0;
    uint16_t m_NameLength = 0;
    uint16_t m_ExtraLength = 0;
    uint16_t m_CommentLength = 0;
    uint16_t m_DiskStart = 0;
    uint16_t m_InternalAttributes = 0;
    uint32_t m_ExternalAttributes = 0;
    uint32_t m_LocalHeaderOffset = 0;
    // Where the member's data starts, from its local header; 0 until a member buffer has looked.
    uint32_t m_DataOffset = 0;
    // A member buffer is open on it.
    bool m_Open = false;
    // A file enumeration has reported it.
    bool m_Enumerated = false;

    // The member's name without the archive's prefix.
    const char* GetMemberName() const { return m_StoredName.c_str() + (m_StoredName.size() - m_NameLength); }

    void DecodeCentralFields(const uint8_t* fields);
    // Appends the whole central record (signature, fields, name). Extra fields and comments are not kept, so none
    // is written.
    void AppendCentralRecord(std::vector<uint8_t>& to) const;
    // Appends a local header for the member (signature, fields, name, no extra field).
    void AppendLocalHeader(std::vector<uint8_t>& to) const;
};

// Appends the end-of-central-directory record.
void AppendZipEndRecord(std::vector<uint8_t>& to, uint32_t signature, uint16_t entries, uint32_t directorySize,
                        uint32_t directoryOffset);

// The standard zip CRC-32 (ISO 3309), continued from `crc` (0 to start).
uint32_t UpdateCrc32(uint32_t crc, const void* data, uint32_t n);
