#pragma once

#include "core/files/MemFileBuf.h"
#include "core/strings/JString.h"

#include <memory>

// A disk file being created or replaced. Its bytes stay in memory and go to the disk in one step when the buffer
// closes: written to a temporary file beside the target, checked, and renamed over it. A save that fails at any
// point leaves the old file as it was, and the close says so.
class CAtomicFileBuf final : public CMemFileBuf {
public:
    // Null when the file could not be created: the path names a folder or a read-only file, or its folder is
    // missing or not writable.
    [[nodiscard]] static std::unique_ptr<CAtomicFileBuf> Create(const char* resolvedPath);
    ~CAtomicFileBuf() override;

    // It stands for a disk file, so it reads lines as one and hands out no pointers into its data.
    bool IsMemoryBuffer() const override;
    bool HoldsDataInMemory() const override;
    // A write that comes up short makes the close refuse to replace the file.
    [[nodiscard]] uint32_t Write(const void* from, uint32_t n) override;
    [[nodiscard]] bool Truncate(uint32_t size) override;
    [[nodiscard]] bool Close() override;
    [[nodiscard]] const uint8_t* ReadDirect(uint32_t n) override;
    std::unique_ptr<uint8_t[]> DetachData(uint32_t* size = nullptr) override;
    [[nodiscard]] bool ReadLine(CJString& line) override;
    [[nodiscard]] bool ReadLineView(std::string_view& line, CJString& storage) override;
    [[nodiscard]] bool ReadLineWide(CJString& line) override;

private:
    explicit CAtomicFileBuf(const char* resolvedPath);

    CJString m_Path;
    bool m_Closed = false;
    bool m_WriteFailed = false;
};

// Why the last file that could not be written was refused or not kept, in words for the player (such as "its folder
// cannot be written to" or the system's "No space left on device"); empty when none failed since it was last taken.
// Taking it clears it. `pastSizeBound`, when given, tells whether the file had grown past what its form can hold,
// which no free space or permission mends: its writer may say in its own words what to leave out.
CJString TakeLastWriteFailure(bool* pastSizeBound = nullptr);

// Records why a file could not be written, for TakeLastWriteFailure, where a save fails before its bytes reach a
// file of this kind.
void NoteWriteFailure(const CJString& why, bool pastSizeBound = false);
