#pragma once

#include "core/memory/SmallBlockPool.h"

#include <cstdint>
#include <memory>
#include <string_view>

class CJString;

namespace platform {
class File;
}

// The byte stream behind a CFile. This class reads and writes a disk file; the memory and archive buffers derive
// from it. Positions and sizes are 32-bit, as the engine's files are.
class CFileBuf : public CPooledClassBase {
public:
    CFileBuf();
    virtual ~CFileBuf();
    CFileBuf(const CFileBuf&) = delete;
    CFileBuf& operator=(const CFileBuf&) = delete;

    virtual bool IsMemoryBuffer() const;
    // Both answer the number of bytes moved.
    [[nodiscard]] virtual uint32_t Write(const void* from, uint32_t n);
    [[nodiscard]] virtual uint32_t Read(void* to, uint32_t n);
    [[nodiscard]] virtual bool SeekRelative(int32_t offset);
    [[nodiscard]] virtual bool Seek(int32_t position);
    // -1 when nothing is open.
    virtual int32_t Tell() const;
    // Keeps the position.
    virtual uint32_t GetSize() const;
    [[nodiscard]] virtual bool Truncate(uint32_t size);
    // False when data written could not be kept.
    [[nodiscard]] virtual bool Close();
    virtual bool HoldsDataInMemory() const;
    // The next n bytes of a memory buffer, the position moved past them; null for other buffers and when fewer
    // than n bytes are left.
    [[nodiscard]] virtual const uint8_t* ReadDirect(uint32_t n);
    // A memory buffer's data handed to the caller (the buffer is closed); null for other buffers.
    virtual std::unique_ptr<uint8_t[]> DetachData(uint32_t* size = nullptr);
    // One 8-bit text line without its line end; false at the end of the data.
    [[nodiscard]] virtual bool ReadLine(CJString& line);
    // One UTF-16 text line; only memory buffers read UTF-16 lines.
    [[nodiscard]] virtual bool ReadLineWide(CJString& line);
    // One 8-bit text line as ReadLine gives it, up to its first zero byte (where every reader of the text stops).
    // A memory buffer points into its own bytes, valid while the buffer is neither written nor closed; other
    // buffers read the line into `storage` and point there.
    [[nodiscard]] virtual bool ReadLineView(std::string_view& line, CJString& storage);

    // One line into `to`, terminated; false when the line and its terminator do not fit in `room` bytes, or at the
    // end of the data. The position is left at the next line, or where it was on failure.
    [[nodiscard]] bool ReadLineInto(char* to, int32_t room);

    // A disk file as the open flags ask: created (replacing the old file only when it is closed), appended, read
    // or updated. Null when it cannot be opened.
    [[nodiscard]] static std::unique_ptr<CFileBuf> FOpen(const char* path, uint32_t flags);

private:
    explicit CFileBuf(std::unique_ptr<platform::File> file);

    std::unique_ptr<platform::File> m_File;
};
