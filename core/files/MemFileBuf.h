#pragma once

#include "core/files/FileBuf.h"
#include "core/strings/JString.h"

#include <climits>
#include <cstdint>
#include <memory>

// A byte stream over a block of memory. An owned block grows as it is written and is freed with the buffer; a
// block laid over someone else's memory is only read: the first write copies it into an owned block.
class CMemFileBuf : public CFileBuf {
public:
    // Empty, with an owned block of capacity 4.
    CMemFileBuf();
    // Owns the block, which holds `size` valid bytes.
    CMemFileBuf(std::unique_ptr<uint8_t[]> block, uint32_t size);
    // Reads the caller's block without copying it; the caller keeps it alive while the buffer uses it.
    CMemFileBuf(const void* block, uint32_t size);
    ~CMemFileBuf() override;

    void Attach(const void* block, uint32_t size);
    // Position and size become 0; the block is kept.
    void Rewind();
    // Same size, both blocks present and the same bytes.
    bool Equals(const CMemFileBuf& other) const;
    // Rewinds, then writes the other's bytes; false when there was no memory for them all.
    [[nodiscard]] bool CopyFrom(const CMemFileBuf& other);
    // The valid bytes (GetSize of them); null when closed.
    const uint8_t* GetData() const { return m_Data; }
    bool OwnsData() const { return m_Owned != nullptr; }

    bool IsMemoryBuffer() const override;
    [[nodiscard]] uint32_t Write(const void* from, uint32_t n) override;
    [[nodiscard]] uint32_t Read(void* to, uint32_t n) override;
    // Any position at or after 0 is taken; reading past the end reads nothing, writing there fills the gap with
    // zeros.
    [[nodiscard]] bool SeekRelative(int32_t offset) override;
    [[nodiscard]] bool Seek(int32_t position) override;
    int32_t Tell() const override;
    // Tell without the virtual call.
    int32_t GetPosition() const { return static_cast<int32_t>(m_Position < INT32_MAX ? m_Position : INT32_MAX); }
    uint32_t GetSize() const override;
    [[nodiscard]] bool Close() override;
    bool HoldsDataInMemory() const override;
    [[nodiscard]] const uint8_t* ReadDirect(uint32_t n) override;
    // A block laid over the caller's memory is handed out as a copy.
    std::unique_ptr<uint8_t[]> DetachData(uint32_t* size = nullptr) override;
    // A line ends at the first CR or LF; one CR and then one LF after it are skipped, so LF CR ends two lines.
    [[nodiscard]] bool ReadLine(CJString& line) override;
    [[nodiscard]] bool ReadLineView(std::string_view& line, CJString& storage) override;
    // UTF-16 little-endian units; a byte-order mark at the position is skipped.
    [[nodiscard]] bool ReadLineWide(CJString& line) override;

protected:
    // Makes room for n bytes in an owned block; false when the block cannot hold them.
    bool Grow(uint32_t n);
    // Truncation for derived buffers that stand for files; the plain memory buffer keeps its size.
    void SetSize(uint32_t size);

private:
    void ReleaseBlock();
    // Moves past the line at the position and its line end; answers where the line's text ends.
    uint32_t PassLine();

    uint32_t m_Position = 0;
    uint32_t m_Size = 0;
    uint32_t m_Capacity = 0;
    const uint8_t* m_Data = nullptr;
    std::unique_ptr<uint8_t[]> m_Owned;
};

// Memory files by name. A buffer handed to GetMemoryFileBufName is kept in a registry of live buffers under a
// serial number, and CFile::Open opens it by the returned name ("~CFileBuf 0x" + 8 hexadecimal digits + "/" +
// the name); the opening file then owns it and the name opens nothing more. Names are never decoded into pointers.
CJString GetMemoryFileBufName(std::unique_ptr<CMemFileBuf> buffer, const char* name);
// Whether the path has the form of a memory-file name (it may still name no live buffer).
bool IsMemoryFileBufName(const char* path);
// The live buffer the name stands for, or null.
CMemFileBuf* FindMemoryFileBuf(const char* path);
// Takes the buffer out of the registry; null when the name stands for none.
std::unique_ptr<CMemFileBuf> TakeMemoryFileBuf(const char* path);
// Deletes the buffer the name stands for; nothing for other names.
void ReleaseMemoryFileBuf(const char* path);
