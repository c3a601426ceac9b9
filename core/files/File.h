#pragma once

#include "core/files/FileOpenFlags.h"
#include "core/files/MemFileBuf.h"
#include "core/memory/SmallBlockPool.h"
#include "core/strings/JString.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

class CFileBuf;

// The one way to data: every object file, image, sound, cache and statistics file is opened here. A path resolves
// against the data folder or the working folder, and the bytes come from a disk file, a member of a mounted zip
// archive, a memory buffer or an expanded zlib block (see CFile::Open). On top of the byte stream the file offers a
// text writer with tab indentation, line reading in 8-bit and UTF-16 text, length-prefixed values and whole-file
// operations. Every operation on a closed file answers quietly: nothing moves, seeks fail, the position is -1.
class CFile : public CPooledClassBase {
public:
    using ProgressCallback = std::function<void(float share)>;

    CFile();
    virtual ~CFile();
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    // A compressed write stores its block first. False when data written could not be kept (the old file, if
    // any, is then as it was) or a write since the open came up short; true when closed already.
    [[nodiscard]] virtual bool Close();
    // Closes a file opened only for reading, which has nothing to lose and so nothing to answer.
    void CloseAfterReading();

    // False when no source yields the path; the previous buffer is closed either way.
    [[nodiscard]] bool Open(const char* path, uint32_t flags);
    // Closes, then owns the buffer, which cannot fail; a null buffer leaves the file closed.
    void AttachBuffer(std::unique_ptr<CFileBuf> buffer, uint32_t flags);
    // Hands the buffer over unclosed; the file is then closed.
    std::unique_ptr<CFileBuf> DetachBuffer();
    CFileBuf* GetBuffer() const { return m_Buffer.get(); }
    bool IsOpen() const { return m_Buffer != nullptr; }

    [[nodiscard]] uint32_t Read(void* to, uint32_t n);
    // Every write answers at once and is also remembered: one that comes up short makes Close answer false, so a
    // writer of many values may look at Close alone.
    uint32_t Write(const void* from, uint32_t n);
    [[nodiscard]] bool Seek(int32_t position);
    // Goes back (or on) to a position this open file was at, as GetPosition gave it, or to its start. Its bytes are
    // still there, so the move cannot fail while the file is open, and there is nothing to answer.
    void ReturnTo(int32_t position);
    [[nodiscard]] bool SeekRelative(int32_t offset);
    int32_t GetPosition() const { return m_PlainMemory ? m_PlainMemory->GetPosition() : GetBufferPosition(); }
    uint32_t GetSize() const;
    [[nodiscard]] bool Truncate(uint32_t size);

    // Little-endian values. A read that comes up short answers false and gives 0.
    bool WriteByte(uint8_t value);
    bool WriteInt(int32_t value);
    [[nodiscard]] bool ReadByte(uint8_t& value);
    [[nodiscard]] bool ReadInt(int32_t& value);
    // An int32 length, then the bytes without terminator.
    bool WriteString(const char* text);
    // Clears errno and reads the length. A length that does not fit in the rest of the file, or whose bytes and
    // terminator do not fit in `capacity`, sets errno to ERANGE and reads nothing more; `to` is then untouched.
    [[nodiscard]] bool ReadString(char* to, uint32_t capacity);

    // Text without a line end: 8-bit bytes, or UTF-16 units in a UTF-16 text file. Text with characters above 255
    // goes into an 8-bit file in its "UNICODE-HEX<" form.
    bool WriteText(const char* text);
    bool WriteText(const CJString& text);
    bool WriteTextRaw(const CJString& text);
    // The text, "\r\n", then one tab per indentation level.
    bool WriteLine(const char* text);
    bool WriteLine(const CJString& text);
    bool WriteLineDirect(const CJString& text);
    void Indent();
    // Moves back over the tab written last.
    void Unindent();
    void SetIndenting(bool on) { m_Indenting = on; }
    bool IsIndenting() const { return m_Indenting; }

    // One text line without its line end; false at the end of the data, which the next read reports again, so a
    // line skipped without looking needs no check. A UTF-16 line of characters within 8 bits comes back as 8-bit
    // text.
    [[nodiscard]] bool ReadLine(CJString& line);
    // The same line, counted the same, as a view up to its first zero byte (where every reader of the text stops):
    // into the bytes of a memory buffer, valid until the file is written or closed; else into `storage`, valid until
    // the next line is read into it. A UTF-16 line with characters beyond 8 bits has no 8-bit view: it is left in
    // `storage` as a wide string, where the reader takes it.
    [[nodiscard]] bool ReadLineView(std::string_view& line, CJString& storage);
    // The same, with the positions where the line starts and where the next one does (as GetPosition gives them),
    // for readers that may go back to either.
    [[nodiscard]] bool ReadLineView(std::string_view& line, CJString& storage, int32_t& start, int32_t& next);
    [[nodiscard]] bool ReadNonEmptyLine(CJString& line);
    [[nodiscard]] bool ReadLineInto(char* to, int32_t size);
    // Lines written or read since the open, for line numbers in messages.
    int32_t GetLineCount() const { return m_Lines; }

    // Copies the whole file from position 0 into the other from its position 0; progress gets the share done
    // (0 to 1). False when a read or a write comes up short.
    [[nodiscard]] bool CopyTo(CFile& other, const ProgressCallback& progress = nullptr);
    [[nodiscard]] bool ContentEquals(CFile& other);
    // Moves n bytes from a later offset to an earlier one.
    [[nodiscard]] bool MoveBlock(uint32_t to, uint32_t from, uint32_t n);

    // Writes n bytes as one compressed block (see core/memory/CompressedBlock.h); false, with nothing written, when the
    // data cannot be compressed.
    [[nodiscard]] static bool WriteCompressedBlock(CFile& file, const void* data, uint32_t n, int level);

    const CJString& GetPath() const { return m_Path; }
    uint32_t GetOpenFlags() const { return m_Flags; }
    bool IsUtf16Text() const { return m_Utf16Text; }
    // Reads of fewer than 2000 bytes since the open.
    int32_t GetSmallReadCount() const { return m_SmallReads; }

private:
    // The position of any buffer but plain memory (which answers without a call), -1 when closed.
    int32_t GetBufferPosition() const;
    void Adopt(std::unique_ptr<CFileBuf> buffer, uint32_t flags);
    // Closes without looking at the answer, when the file is reused or destroyed.
    void Abandon();
    // Abandons the open buffer, then owns this one (nothing for null).
    void Replace(std::unique_ptr<CFileBuf> buffer, uint32_t flags);
    void ResetStatistics();
    void DetectUtf16Signature();
    [[nodiscard]] bool WriteIndentation();
    [[nodiscard]] bool WriteCompressedTarget();

    std::unique_ptr<CFileBuf> m_Buffer;
    // The buffer again when it is a plain memory buffer, whose position and lines are then asked for without a
    // virtual call: a reader of object text asks for both on every line.
    CMemFileBuf* m_PlainMemory = nullptr;
    int32_t m_IndentLevel = 0;
    bool m_Indenting = true;
    uint32_t m_Flags = 0;
    int32_t m_SmallReads = 0;
    bool m_Utf16Text = false;
    CJString m_Path;
    // For a compressed write: where the block goes at close.
    CJString m_CompressedTarget;
    int32_t m_Lines = 0;
    // A write since the open came up short.
    bool m_WriteFailed = false;
};

// Opens for reading with the flags' working-folder bits, and closes again.
[[nodiscard]] bool CanOpenFile(const char* path, uint32_t flags);
// The whole file in a new memory buffer; null when it cannot be opened.
[[nodiscard]] std::unique_ptr<CMemFileBuf> LoadFileToMemory(const char* path, uint32_t flags);
// The rest of an open file, from its position, in a new memory buffer.
[[nodiscard]] std::unique_ptr<CMemFileBuf> LoadWholeFile(CFile& file);

// While quiet loading is in force (the calls nest), opened files are not reported to the file-load observer.
void BeginQuietLoading(const char* label = nullptr);
void EndQuietLoading();
bool IsQuietLoading();
// Stops the reports for good.
void SetQuietLoadingForever();
// The observer sees the path of every file opened for reading, unless the open says otherwise; none is installed
// by the game. Null removes it.
using FileLoadObserver = void (*)(const char* path);
void SetFileLoadObserver(FileLoadObserver observer);

// Files open now and the most open at once.
int32_t GetOpenFileCount();
int32_t GetMostOpenFiles();
