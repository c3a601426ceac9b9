#include "core/files/File.h"

#include "core/archives/ArchiveRegistry.h"
#include "core/archives/FileAppendedToZipArchiveFileBuf.h"
#include "core/files/AtomicFileBuf.h"
#include "core/files/DataPath.h"
#include "core/files/FileBuf.h"
#include "core/files/MemFileBuf.h"
#include "core/memory/CompressedBlock.h"
#include "core/memory/LittleEndian.h"
#include "core/timing/PerformanceMonitor.h"

#include <algorithm>
#include <cassert>
#include <cerrno>
#include <climits>
#include <cstring>
#include <new>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

CPerformanceMonitor g_OpenMonitor("CFile_Open", 0, 0.0f);
CPerformanceMonitor g_OpenFromPreEnumeratedMonitor("OpenFromPreEnumeratedZipArchiveTree", 0, 0.0f);
CPerformanceMonitor g_OpenFromDiskMonitor("OpenFileTryFOpenFirst", 0, 0.0f);
CPerformanceMonitor g_OpenFromArchivesMonitor("OpenFromZipArchiveTree", 0, 0.0f);
CPerformanceMonitor g_OpenNeverFoundMonitor("OpenNeverFound", 0, 0.0f);
// Named for the profile viewer; they bracket nothing.
CPerformanceMonitor g_FileReadMonitor("File_Read", 0, 0.0f);
CPerformanceMonitor g_ReadLineMonitor("ReadLine", 0, 0.0f);
CPerformanceMonitor g_FileContentsLoadingMonitor("FileContentsLoading", 0, 0.0f);

// A read below this size counts as small in the file's statistics.
constexpr uint32_t kSmallReadLimit = 2000;
constexpr uint32_t kCopyStep = 524288;
constexpr uint32_t kCompareStep = 65536;
constexpr uint32_t kMoveStep = 65536;
// The level of the compressed write that CFile::Close makes.
constexpr int kCompressedWriteLevel = 6;

int32_t g_OpenFiles = 0;
int32_t g_MostOpenFiles = 0;
int32_t g_QuietLoading = 0;
bool g_QuietForever = false;
FileLoadObserver g_FileLoadObserver = nullptr;

void ReportFileLoad(const char* path, uint32_t flags)
{
    if (g_FileLoadObserver && !(flags & kOpenNoNotify) && !IsQuietLoading())
        g_FileLoadObserver(path);
}

bool SearchesArchives(uint32_t flags)
{
    return AreArchivesMounted() && !(flags & kOpenWorkingFolderMask);
}

// An enumeration marks the archive members it listed (a loose file listed before one leaves it unmarked). Those come
// first, so an open finds the file the listing showed; then the disk; then any member.
std::unique_ptr<CFileBuf> OpenFileBufForReading(const char* path, uint32_t flags)
{
    ReportFileLoad(path, flags);
    if (SearchesArchives(flags)) {
        CPerformanceMonitorScope scope(g_OpenFromPreEnumeratedMonitor);
        if (std::unique_ptr<CFileBuf> buffer = GetArchiveRegistry().Open(path, flags | kOpenPreEnumerated))
            return buffer;
    }
    if (!(flags & kOpenArchiveOnly)) {
        CPerformanceMonitorScope scope(g_OpenFromDiskMonitor);
        if (std::unique_ptr<CFileBuf> buffer = CFileBuf::FOpen(path, flags))
            return buffer;
    }
    if (SearchesArchives(flags)) {
        CPerformanceMonitorScope scope(g_OpenFromArchivesMonitor);
        if (std::unique_ptr<CFileBuf> buffer = GetArchiveRegistry().Open(path, flags & ~kOpenPreEnumerated))
            return buffer;
    }
    CPerformanceMonitorScope scope(g_OpenNeverFoundMonitor);
    return nullptr;
}

std::unique_ptr<CFileBuf> OpenFileBufForWriting(const char* path, uint32_t flags)
{
    if (flags & kOpenCreate) {
        if (const char* semicolon = std::strchr(path, ';')) {
            const std::string archive(path, semicolon);
            return OpenAppendedMember(archive.c_str(), semicolon + 1);
        }
        // A member of a writable archive is rewritten in place of a loose file.
        if (SearchesArchives(flags))
            if (std::unique_ptr<CFileBuf> buffer = GetArchiveRegistry().Open(path, flags))
                return buffer;
    }
    if (flags & kOpenArchiveOnly)
        return nullptr;
    return CFileBuf::FOpen(path, flags);
}

// Where the bytes of a path come from, in the order the flags ask for.
std::unique_ptr<CFileBuf> OpenFileBuf(const char* path, uint32_t flags)
{
    if (flags & kOpenWrite)
        return OpenFileBufForWriting(path, flags);
    if (flags & kOpenRead)
        return OpenFileBufForReading(path, flags);
    return nullptr;
}

// The units of a text as a UTF-16 text file stores them: little-endian, two bytes each.
std::vector<uint8_t> WidenToUtf16(const CJString& text)
{
    const int length = text.GetLength();
    std::vector<uint8_t> bytes(static_cast<size_t>(length) * 2);
    for (int i = 0; i < length; ++i)
        WriteLittleEndian16(&bytes[static_cast<size_t>(i) * 2], static_cast<uint16_t>(text.GetAt(i)));
    return bytes;
}

} // namespace

CFile::CFile() = default;

CFile::~CFile()
{
    CFile::Abandon();
}

bool CFile::Close()
{
    if (!m_Buffer)
        return true;
    bool kept = true;
    if ((m_Flags & kOpenCompressed) && (m_Flags & kOpenWrite) && m_CompressedTarget.IsNotEmpty())
        kept = WriteCompressedTarget();
    m_CompressedTarget.Empty();
    --g_OpenFiles;
    kept = m_Buffer->Close() && kept && !m_WriteFailed;
    m_PlainMemory = nullptr;
    m_Buffer.reset();
    return kept;
}

bool CFile::WriteCompressedTarget()
{
    const CMemFileBuf* memory = static_cast<const CMemFileBuf*>(m_Buffer.get());
    // The file is one block, which no reader takes past its bound: no free space or retry would mend this, so it is
    // told apart for the writer to say what to leave out.
    if (memory->GetSize() > kLargestExpandedBlock) {
        CJString why;
        why.Format("it has grown past what one file holds (%u MiB of text)", kLargestExpandedBlock >> 20);
        NoteWriteFailure(why, true);
        return false;
    }
    std::vector<uint8_t> block;
    if (!BuildCompressedBlock(memory->GetData(), memory->GetSize(), kCompressedWriteLevel, block)) {
        NoteWriteFailure("there was not enough memory to compress it");
        return false;
    }
    // The target is a plain create: the old file is replaced only once the whole block is safely on the disk.
    CFile target;
    const uint32_t plainWrite = (m_Flags & ~(kOpenCompressed | kOpenRead | kOpenAppend)) | kOpenCreate;
    if (!target.Open(m_CompressedTarget.GetText(), plainWrite))
        return false;
    // A short write makes the close refuse to replace the old file.
    const bool written = target.Write(block.data(), static_cast<uint32_t>(block.size())) == block.size();
    return target.Close() && written;
}

void CFile::ResetStatistics()
{
    m_WriteFailed = false;
    m_SmallReads = 0;
    m_Lines = 0;
    m_Utf16Text = false;
}

void CFile::Adopt(std::unique_ptr<CFileBuf> buffer, uint32_t flags)
{
    m_Buffer = std::move(buffer);
    // A buffer derived from the memory buffer may read lines its own way, so only the plain one is called directly.
    CFileBuf* const held = m_Buffer.get();
    m_PlainMemory = held && typeid(*held) == typeid(CMemFileBuf) ? static_cast<CMemFileBuf*>(held) : nullptr;
    m_Flags = flags;
    ++g_OpenFiles;
    g_MostOpenFiles = std::max(g_MostOpenFiles, g_OpenFiles);
}

void CFile::CloseAfterReading()
{
    assert(!(m_Flags & kOpenWrite) || !m_Buffer);
    Abandon();
}

void CFile::Abandon()
{
    // A writer that cares whether its data was kept closes the file itself and looks at the answer; what is still
    // open when the file is reused or destroyed is given up.
    [[maybe_unused]] const bool kept = Close();
}

void CFile::Replace(std::unique_ptr<CFileBuf> buffer, uint32_t flags)
{
    Abandon();
    ResetStatistics();
    if (buffer)
        Adopt(std::move(buffer), flags);
}

void CFile::AttachBuffer(std::unique_ptr<CFileBuf> buffer, uint32_t flags)
{
    Replace(std::move(buffer), flags);
}

std::unique_ptr<CFileBuf> CFile::DetachBuffer()
{
    if (m_Buffer)
        --g_OpenFiles;
    m_CompressedTarget.Empty();
    m_PlainMemory = nullptr;
    return std::move(m_Buffer);
}

bool CFile::Open(const char* path, uint32_t flags)
{
    m_Path = path ? path : "";
    ResetStatistics();
    if (!path || !path[0]) {
        Abandon();
        return false;
    }

    if (IsMemoryFileBufName(path)) {
        // The file owns the buffer from now on; the name opens nothing more.
        std::unique_ptr<CMemFileBuf> buffer = TakeMemoryFileBuf(path);
        if (!buffer) {
            Abandon();
            return false;
        }
        // An open starts at the beginning, wherever the buffer's writer left it; a memory buffer always has one.
        (void)buffer->Seek(0);
        Replace(std::move(buffer), flags);
        DetectUtf16Signature();
        return true;
    }

    if ((flags & kOpenCompressed) && (flags & kOpenWrite)) {
        Replace(std::make_unique<CMemFileBuf>(), flags);
        m_CompressedTarget = path;
        return true;
    }

    if ((flags & kOpenCompressed) && (flags & kOpenRead)) {
        if (!Open(path, flags & ~(kOpenCompressed | kOpenInMemory)))
            return false;
        uint32_t size = 0;
        std::unique_ptr<uint8_t[]> block = ReadZlibBlock(*this, size);
        if (block) {
            Replace(std::make_unique<CMemFileBuf>(std::move(block), size), flags);
        } else {
            // Not a block: the plain data serves.
            ReturnTo(0);
            if (flags & kOpenInMemory) {
                std::unique_ptr<CMemFileBuf> whole = LoadWholeFile(*this);
                if (!whole) {
                    Abandon();
                    return false;
                }
                Replace(std::move(whole), flags);
            }
        }
        DetectUtf16Signature();
        return true;
    }

    // A file opened for writing in memory would lose what is written, so in-memory is for reading only.
    if ((flags & kOpenInMemory) && !(flags & kOpenWrite)) {
        std::unique_ptr<CMemFileBuf> whole = LoadFileToMemory(path, flags & ~kOpenInMemory);
        if (!whole) {
            Abandon();
            return false;
        }
        Replace(std::move(whole), flags);
        DetectUtf16Signature();
        return true;
    }

    CPerformanceMonitorScope scope(g_OpenMonitor);
    flags |= GetImplicitOpenFlags(path, flags);
    Abandon();
    std::unique_ptr<CFileBuf> buffer = OpenFileBuf(path, flags);
    if (!buffer)
        return false;
    Adopt(std::move(buffer), flags);
    DetectUtf16Signature();
    return true;
}

void CFile::DetectUtf16Signature()
{
    m_Utf16Text = false;
    if (!m_Buffer)
        return;
    const int32_t position = m_Buffer->Tell();
    uint8_t signature[2] = {0, 0};
    if (m_Buffer->Seek(0) && m_Buffer->Read(signature, 2) == 2)
        m_Utf16Text = signature[0] == 0xFF && signature[1] == 0xFE;
    // Back to where it was, a position the open buffer holds.
    (void)m_Buffer->Seek(std::max(position, 0));
}

uint32_t CFile::Read(void* to, uint32_t n)
{
    if (!m_Buffer)
        return 0;
    if (n < kSmallReadLimit)
        ++m_SmallReads;
    return m_Buffer->Read(to, n);
}

uint32_t CFile::Write(const void* from, uint32_t n)
{
    if (!m_Buffer)
        return 0;
    const uint32_t written = m_Buffer->Write(from, n);
    m_WriteFailed = m_WriteFailed || written < n;
    return written;
}

bool CFile::Seek(int32_t position)
{
    return m_Buffer && m_Buffer->Seek(position);
}

void CFile::ReturnTo(int32_t position)
{
    [[maybe_unused]] const bool moved = Seek(position);
    assert(moved || !m_Buffer);
}

bool CFile::SeekRelative(int32_t offset)
{
    return m_Buffer && m_Buffer->SeekRelative(offset);
}

int32_t CFile::GetBufferPosition() const
{
    return m_Buffer ? m_Buffer->Tell() : -1;
}

uint32_t CFile::GetSize() const
{
    return m_Buffer ? m_Buffer->GetSize() : 0;
}

bool CFile::Truncate(uint32_t size)
{
    return m_Buffer && m_Buffer->Truncate(size);
}

bool CFile::WriteByte(uint8_t value)
{
    return Write(&value, 1) == 1;
}

bool CFile::WriteInt(int32_t value)
{
    uint8_t bytes[4];
    WriteLittleEndian32(bytes, static_cast<uint32_t>(value));
    return Write(bytes, 4) == 4;
}

bool CFile::ReadByte(uint8_t& value)
{
    value = 0;
    return Read(&value, 1) == 1;
}

bool CFile::ReadInt(int32_t& value)
{
    uint8_t bytes[4];
    value = 0;
    if (Read(bytes, 4) != 4)
        return false;
    value = static_cast<int32_t>(ReadLittleEndian32(bytes));
    return true;
}

bool CFile::WriteString(const char* text)
{
    const size_t length = text ? std::strlen(text) : 0;
    if (length > INT32_MAX)
        return false;
    return WriteInt(static_cast<int32_t>(length)) &&
           Write(text, static_cast<uint32_t>(length)) == static_cast<uint32_t>(length);
}

bool CFile::ReadString(char* to, uint32_t capacity)
{
    errno = 0;
    int32_t length = 0;
    if (!ReadInt(length)) {
        errno = ERANGE;
        return false;
    }
    const int32_t position = GetPosition();
    const uint32_t left = position < 0 ? 0 : GetSize() - std::min<uint32_t>(GetSize(), position);
    if (length < 0 || static_cast<uint32_t>(length) > left || !to || static_cast<uint32_t>(length) >= capacity) {
        errno = ERANGE;
        return false;
    }
    const uint32_t got = Read(to, static_cast<uint32_t>(length));
    to[got] = 0;
    return got == static_cast<uint32_t>(length);
}

bool CFile::WriteText(const char* text)
{
    if (!text)
        return true;
    if (m_Utf16Text)
        return WriteTextRaw(CJString(text));
    const uint32_t length = static_cast<uint32_t>(std::strlen(text));
    return Write(text, length) == length;
}

bool CFile::WriteText(const CJString& text)
{
    if (m_Utf16Text || !text.IsWide())
        return WriteTextRaw(text);
    return WriteTextRaw(text.GetEightBitForm());
}

bool CFile::WriteTextRaw(const CJString& text)
{
    if (m_Utf16Text) {
        const std::vector<uint8_t> bytes = WidenToUtf16(text);
        return Write(bytes.data(), static_cast<uint32_t>(bytes.size())) == bytes.size();
    }
    // An 8-bit file holds only 8-bit text: wide text is written in the form that reads back as it was.
    const CJString eightBit = text.IsWide() ? text.GetEightBitForm() : text;
    const uint32_t length = static_cast<uint32_t>(eightBit.GetLength());
    return Write(eightBit.GetText(), length) == length;
}

bool CFile::WriteIndentation()
{
    bool written = WriteText("\r\n");
    if (m_Indenting)
        for (int32_t i = 0; i < m_IndentLevel; ++i)
            written = WriteText("\t") && written;
    ++m_Lines;
    return written;
}

bool CFile::WriteLine(const char* text)
{
    const bool written = WriteText(text);
    return WriteIndentation() && written;
}

bool CFile::WriteLine(const CJString& text)
{
    const bool written = WriteText(text);
    return WriteIndentation() && written;
}

bool CFile::WriteLineDirect(const CJString& text)
{
    const bool written = WriteTextRaw(text);
    return WriteIndentation() && written;
}

void CFile::Indent()
{
    if (!m_Indenting)
        return;
    ++m_IndentLevel;
    WriteText("\t");
}

void CFile::Unindent()
{
    if (!m_Indenting || m_IndentLevel <= 0)
        return;
    --m_IndentLevel;
    // The tab written last is one character: two bytes in a UTF-16 text file.
    ReturnTo(GetPosition() - (m_Utf16Text ? 2 : 1));
}

bool CFile::ReadLine(CJString& line)
{
    if (!m_Buffer) {
        line.Empty();
        return false;
    }
    const bool read = m_Utf16Text ? m_Buffer->ReadLineWide(line) : m_Buffer->ReadLine(line);
    if (!read)
        return false;
    if (line.IsWide() && line.IsEightBit())
        line.MakeNarrow();
    ++m_Lines;
    return true;
}

bool CFile::ReadLineView(std::string_view& line, CJString& storage)
{
    if (!m_Buffer) {
        line = {};
        return false;
    }
    if (m_Utf16Text) {
        // A UTF-16 line whose characters fit 8 bits is handed on as 8-bit text. Any other stays in `storage`, wide, as
        // ReadLine gives it, and the view then holds only the bytes before its first zero: a reader of such lines
        // takes the line from `storage`.
        const bool read = ReadLine(storage);
        line = storage.GetText();
        return read;
    }
    if (!(m_PlainMemory ? m_PlainMemory->CMemFileBuf::ReadLineView(line, storage)
                        : m_Buffer->ReadLineView(line, storage)))
        return false;
    ++m_Lines;
    return true;
}

bool CFile::ReadLineView(std::string_view& line, CJString& storage, int32_t& start, int32_t& next)
{
    // The reader's every line: a plain memory buffer is read without the calls that any other takes.
    if (m_PlainMemory && !m_Utf16Text) {
        start = m_PlainMemory->GetPosition();
        const bool read = m_PlainMemory->CMemFileBuf::ReadLineView(line, storage);
        next = m_PlainMemory->GetPosition();
        m_Lines += read ? 1 : 0;
        return read;
    }
    start = GetPosition();
    const bool read = ReadLineView(line, storage);
    next = GetPosition();
    return read;
}

bool CFile::ReadNonEmptyLine(CJString& line)
{
    while (ReadLine(line))
        if (!line.IsBlank())
            return true;
    return false;
}

bool CFile::ReadLineInto(char* to, int32_t size)
{
    if (!m_Buffer) {
        if (to && size > 0)
            to[0] = 0;
        return false;
    }
    if (!m_Buffer->ReadLineInto(to, size))
        return false;
    ++m_Lines;
    return true;
}

bool CFile::CopyTo(CFile& other, const ProgressCallback& progress)
{
    if (!m_Buffer || !other.m_Buffer || !Seek(0) || !other.Seek(0))
        return false;
    const uint32_t total = GetSize();
    std::unique_ptr<uint8_t[]> step(new (std::nothrow) uint8_t[std::max<uint32_t>(std::min(total, kCopyStep), 1)]);
    if (!step)
        return false;
    if (progress)
        progress(0.0f);
    uint32_t remaining = total;
    while (remaining > 0) {
        if (progress)
            progress(static_cast<float>(total - remaining) / static_cast<float>(total));
        const uint32_t n = std::min(remaining, kCopyStep);
        if (Read(step.get(), n) != n || other.Write(step.get(), n) != n)
            return false;
        remaining -= n;
    }
    if (progress)
        progress(1.0f);
    return true;
}

bool CFile::ContentEquals(CFile& other)
{
    const uint32_t size = GetSize();
    if (!m_Buffer || !other.m_Buffer || size != other.GetSize() || !Seek(0) || !other.Seek(0))
        return false;
    std::vector<uint8_t> mine(std::min(size, kCompareStep)), theirs(mine.size());
    for (uint32_t remaining = size; remaining > 0;) {
        const uint32_t n = std::min(remaining, kCompareStep);
        if (Read(mine.data(), n) != n || other.Read(theirs.data(), n) != n ||
            std::memcmp(mine.data(), theirs.data(), n) != 0)
            return false;
        remaining -= n;
    }
    return true;
}

bool CFile::MoveBlock(uint32_t to, uint32_t from, uint32_t n)
{
    if (!m_Buffer)
        return false;
    if (to == from || n == 0)
        return true;
    if (to > from || uint64_t(from) + n > INT32_MAX)
        return false;
    std::vector<uint8_t> step(std::min(n, kMoveStep));
    for (uint32_t moved = 0; moved < n;) {
        const uint32_t count = std::min(n - moved, kMoveStep);
        if (!Seek(static_cast<int32_t>(from + moved)) || Read(step.data(), count) != count ||
            !Seek(static_cast<int32_t>(to + moved)) || Write(step.data(), count) != count)
            return false;
        moved += count;
    }
    return true;
}

bool CFile::WriteCompressedBlock(CFile& file, const void* data, uint32_t n, int level)
{
    std::vector<uint8_t> block;
    if (!BuildCompressedBlock(data, n, level, block))
        return false;
    return file.Write(block.data(), static_cast<uint32_t>(block.size())) == block.size();
}

bool CanOpenFile(const char* path, uint32_t flags)
{
    CFile file;
    return file.Open(path, (flags & kOpenWorkingFolderMask) | kOpenRead | kOpenNoNotify);
}

std::unique_ptr<CMemFileBuf> LoadFileToMemory(const char* path, uint32_t flags)
{
    CFile file;
    if (!file.Open(path, flags))
        return nullptr;
    return LoadWholeFile(file);
}

std::unique_ptr<CMemFileBuf> LoadWholeFile(CFile& file)
{
    const int32_t position = file.GetPosition();
    if (position < 0)
        return nullptr;
    const uint32_t size = file.GetSize();
    const uint32_t left = size - std::min<uint32_t>(size, position);
    std::unique_ptr<uint8_t[]> block(new (std::nothrow) uint8_t[std::max<uint32_t>(left, 1)]);
    if (!block)
        return nullptr;
    const uint32_t got = file.Read(block.get(), left);
    return std::make_unique<CMemFileBuf>(std::move(block), got);
}

void BeginQuietLoading(const char*)
{
    ++g_QuietLoading;
}

void EndQuietLoading()
{
    if (g_QuietLoading > 0)
        --g_QuietLoading;
}

bool IsQuietLoading()
{
    return g_QuietForever || g_QuietLoading > 0;
}

void SetQuietLoadingForever()
{
    g_QuietForever = true;
}

void SetFileLoadObserver(FileLoadObserver observer)
{
    g_FileLoadObserver = observer;
}

int32_t GetOpenFileCount()
{
    return g_OpenFiles;
}

int32_t GetMostOpenFiles()
{
    return g_MostOpenFiles;
}
