#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Zip archives for tests, built and checked here without the engine's own archive code.
struct ZipMember {
    ZipMember() = default;
    ZipMember(std::string memberName, std::string memberData, uint16_t memberMethod = 0, std::string extra = {})
        : name(std::move(memberName)), data(std::move(memberData)), method(memberMethod), localExtra(std::move(extra))
    {
    }

    std::string name;
    std::string data;
    // 0 stores the data; any other method is only written into the records (the data stays as given).
    uint16_t method = 0;
    // The extra field of the local header; tools often write one that the directory does not repeat.
    std::string localExtra;
    uint16_t time = 0;
    uint16_t date = 0x21;   // 1980-01-01
};

struct ZipLayout {
    uint32_t endSignature = 0x06054B50;
    std::string comment;
    // Bytes that come before the archive (a program the archive is appended to); offsets count from the file's start.
    std::string leading;
};

std::string MakeZip(const std::vector<ZipMember>& members, const ZipLayout& layout = {});

// Reads an archive strictly as other zip tools do: the end record, every central record, every local header (which
// must agree with its record), the data and its CRC-32. Members in directory order, or nothing when anything is
// wrong. `offsets` (may be null) receives each member's local header offset.
std::optional<std::vector<ZipMember>> ReadZip(const std::string& bytes, std::vector<uint32_t>* offsets = nullptr,
                                              uint32_t* endSignature = nullptr);
