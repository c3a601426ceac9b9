#pragma once

#include "core/files/FileBuf.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// A new member being appended to an archive (opened as "archive;member" for creation). The member's bytes are
// collected, and the close writes the archive again beside the old one, with the member after the old members and
// its record after the old directory, and renames it over the old one.
class CFileAppendedToZipArchiveFileBuf final : public CFileBuf {
public:
    // Null when the archive cannot be read and written, is no archive, or the name is empty or longer than 255
    // characters. The archive path is relative to the working folder.
    [[nodiscard]]
    static std::unique_ptr<CFileAppendedToZipArchiveFileBuf> Open(const char* archivePath, const char* memberName);
    ~CFileAppendedToZipArchiveFileBuf() override;

    [[nodiscard]] uint32_t Write(const void* from, uint32_t n) override;
    [[nodiscard]] uint32_t Read(void* to, uint32_t n) override;
    [[nodiscard]] bool SeekRelative(int32_t offset) override;
    [[nodiscard]] bool Seek(int32_t position) override;
    int32_t Tell() const override;
    uint32_t GetSize() const override;
    [[nodiscard]] bool Truncate(uint32_t size) override;
    // False when the archive could not be written; it is then as it was.
    [[nodiscard]] bool Close() override;

private:
    CFileAppendedToZipArchiveFileBuf() = default;
    [[nodiscard]] bool WriteArchive() const;

    // Resolved against the working folder.
    std::string m_ArchivePath;
    std::string m_MemberName;
    std::vector<uint8_t> m_Data;
    uint32_t m_Position = 0;
    bool m_Closed = false;
};

[[nodiscard]] std::unique_ptr<CFileBuf> OpenAppendedMember(const char* archivePath, const char* memberName);
