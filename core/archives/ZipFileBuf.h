#pragma once

#include "core/files/FileBuf.h"

#include <cstdint>
#include <memory>
#include <vector>

class CFile;
class CZipArchive;
struct CZipEntry;

// One open member of a zip archive. A member opened for reading reads the archive file where its data lies, through
// the archive's shared file or a handle of its own. A member opened for rewriting collects its new bytes, and its
// close writes them into the archive.
class CZipFileBuf final : public CFileBuf {
public:
    // Reading through the archive's shared file (ownFile null) or through a file of its own.
    CZipFileBuf(CZipArchive& archive, CZipEntry& entry, std::unique_ptr<CFile> ownFile, uint32_t dataOffset);
    // Rewriting: the member starts empty.
    CZipFileBuf(CZipArchive& archive, CZipEntry& entry);
    ~CZipFileBuf() override;

    [[nodiscard]] uint32_t Write(const void* from, uint32_t n) override;
    [[nodiscard]] uint32_t Read(void* to, uint32_t n) override;
    // Refused unless the result lies inside the member (its end excluded).
    [[nodiscard]] bool SeekRelative(int32_t offset) override;
    // Any position from 0 to the member's size.
    [[nodiscard]] bool Seek(int32_t position) override;
    int32_t Tell() const override;
    uint32_t GetSize() const override;
    // Only a member being rewritten can be cut.
    [[nodiscard]] bool Truncate(uint32_t size) override;
    // A rewritten member answers whether the archive took it.
    [[nodiscard]] bool Close() override;

    // The archive is going away: the buffer reads nothing more unless it has its own file, and a rewrite is lost.
    void Orphan();
    bool IsRewriting() const { return m_Rewriting; }
    bool HasOwnFile() const { return m_OwnFile != nullptr; }
    CZipEntry* GetEntry() const { return m_Entry; }

private:
    uint32_t GetDataOffset() const;

    CZipArchive* m_Archive;
    CZipEntry* m_Entry;
    std::unique_ptr<CFile> m_OwnFile;
    // Where the data lies in the own file; a shared file follows the entry, which a rewrite of another member moves.
    uint32_t m_OwnDataOffset = 0;
    uint32_t m_Size = 0;
    uint32_t m_Position = 0;
    bool m_Rewriting = false;
    bool m_Closed = false;
    std::vector<uint8_t> m_NewData;
};
