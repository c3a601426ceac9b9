#include "core/files/FileBuf.h"

#include "core/files/AtomicFileBuf.h"
#include "core/files/DataPath.h"
#include "core/files/FileOpenFlags.h"
#include "core/strings/JString.h"
#include "core/timing/PerformanceMonitor.h"

#include "platform/system/FileSystem.h"

#include <algorithm>
#include <climits>

namespace {

CPerformanceMonitor g_FOpenMonitor("fopen", 0, 0.0f);

// Line reading starts with this much room and doubles it until the line fits.
constexpr int32_t kFirstLineRoom = 80;

int32_t ClampPosition(int64_t position)
{
    return position > INT32_MAX ? INT32_MAX : static_cast<int32_t>(position);
}

// How many characters the line end starting at `end` takes: CR LF and LF CR are one line end, and so are CR CR LF
// and CR LF LF.
int LineEndLength(char first, char second, char third)
{
    if (first == '\r' && (second == '\r' || second == '\n') && third == '\n')
        return 3;
    if ((first == '\r' && second == '\n') || (first == '\n' && second == '\r'))
        return 2;
    return 1;
}

std::unique_ptr<platform::File> OpenDiskFile(const char* path, platform::File::Mode mode)
{
    auto file = std::make_unique<platform::File>();
    if (!file->Open(path, mode))
        return nullptr;
    return file;
}

} // namespace

CFileBuf::CFileBuf() = default;

CFileBuf::CFileBuf(std::unique_ptr<platform::File> file) : m_File(std::move(file))
{
}

CFileBuf::~CFileBuf()
{
    if (m_File)
        m_File->Close();
}

bool CFileBuf::IsMemoryBuffer() const
{
    return false;
}

uint32_t CFileBuf::Write(const void* from, uint32_t n)
{
    if (!m_File || !m_File->IsOpen() || !from)
        return 0;
    return static_cast<uint32_t>(std::max<int64_t>(0, m_File->Write(from, n)));
}

uint32_t CFileBuf::Read(void* to, uint32_t n)
{
    if (!m_File || !m_File->IsOpen() || !to)
        return 0;
    return static_cast<uint32_t>(std::max<int64_t>(0, m_File->Read(to, n)));
}

bool CFileBuf::SeekRelative(int32_t offset)
{
    const int32_t position = Tell();
    if (position < 0)
        return false;
    const int64_t target = static_cast<int64_t>(position) + offset;
    return target >= 0 && target <= INT32_MAX && Seek(static_cast<int32_t>(target));
}

bool CFileBuf::Seek(int32_t position)
{
    return m_File && position >= 0 && m_File->Seek(position);
}

int32_t CFileBuf::Tell() const
{
    if (!m_File || !m_File->IsOpen())
        return -1;
    return ClampPosition(m_File->Tell());
}

uint32_t CFileBuf::GetSize() const
{
    if (!m_File || !m_File->IsOpen())
        return 0;
    return static_cast<uint32_t>(std::min<int64_t>(m_File->Size(), UINT32_MAX));
}

bool CFileBuf::Truncate(uint32_t size)
{
    return m_File && m_File->Truncate(size);
}

bool CFileBuf::Close()
{
    if (m_File)
        m_File->Close();
    return true;
}

bool CFileBuf::HoldsDataInMemory() const
{
    return false;
}

const uint8_t* CFileBuf::ReadDirect(uint32_t)
{
    return nullptr;
}

std::unique_ptr<uint8_t[]> CFileBuf::DetachData(uint32_t* size)
{
    if (size)
        *size = 0;
    return nullptr;
}

bool CFileBuf::ReadLineInto(char* to, int32_t room)
{
    if (!to || room < 1)
        return false;
    to[0] = 0;
    const int32_t start = Tell();
    if (start < 0 || room < 2)
        return false;
    const uint32_t wanted = static_cast<uint32_t>(room - 1);
    const uint32_t got = Read(to, wanted);
    to[got] = 0;

    uint32_t end = 0;
    while (end < got && to[end] != '\r' && to[end] != '\n')
        ++end;
    if (end == got) {
        if (got > 0 && got < wanted && Tell() >= static_cast<int32_t>(GetSize()))
            return true;
        to[0] = 0;
        // Back to where the read began, a position this buffer has just read from.
        (void)Seek(start);
        return false;
    }

    // The two characters after the first line-end character decide its length. When the read stopped before them,
    // they are read on their own, so where the room happens to end never splits a line end in two.
    char following[2] = {0, 0};
    for (uint32_t i = 0; i < 2 && end + 1 + i < got; ++i)
        following[i] = to[end + 1 + i];
    if (end + 3 > got && got == wanted) {
        const uint32_t have = got - end - 1;
        char more[2] = {0, 0};
        (void)Seek(start + static_cast<int32_t>(got)); // just past the bytes read: the Read below says what came
        const uint32_t extra = Read(more, 2 - have);
        for (uint32_t i = 0; i < extra; ++i)
            following[have + i] = more[i];
    }
    const int length = LineEndLength(to[end], following[0], following[1]);
    to[end] = 0;
    // Past the line end, within what was read above.
    (void)Seek(start + static_cast<int32_t>(end) + length);
    return true;
}

bool CFileBuf::ReadLine(CJString& line)
{
    line.Empty();
    const int32_t start = Tell();
    const uint32_t size = GetSize();
    if (start < 0 || static_cast<uint32_t>(start) >= size)
        return false;
    const uint32_t left = size - static_cast<uint32_t>(start);
    for (int32_t room = kFirstLineRoom;; room *= 2) {
        char* buffer = line.GetBufferDiscard(room);
        if (ReadLineInto(buffer, room)) {
            line.SetLength(-1);
            return true;
        }
        line.SetLength(0);
        // The attempt saw every byte that is left, so more room cannot help.
        if (static_cast<uint32_t>(room - 1) > left || room > INT32_MAX / 2)
            return false;
    }
}

bool CFileBuf::ReadLineView(std::string_view& line, CJString& storage)
{
    const bool read = ReadLine(storage);
    line = storage.GetText();
    return read;
}

bool CFileBuf::ReadLineWide(CJString& line)
{
    line.Empty();
    return false;
}

std::unique_ptr<CFileBuf> CFileBuf::FOpen(const char* path, uint32_t flags)
{
    CPerformanceMonitorScope scope(g_FOpenMonitor);
    if (!path || !path[0])
        return nullptr;
    const CJString resolved = ResolveDataPath(path, flags);
    const bool writing = (flags & kOpenWrite) != 0;

    if (writing && (flags & kOpenClearReadOnly)) {
        const platform::FileInfo info = platform::GetFileInfo(resolved.GetText());
        if (info.exists && info.readOnly)
            // A file that stays read-only refuses the open below, which answers null.
            (void)platform::SetReadOnly(resolved.GetText(), false);
    }

    if (writing && (flags & (kOpenCreate | kOpenAppend))) {
        const auto open = [&]() -> std::unique_ptr<CFileBuf> {
            if (flags & kOpenAppend) {
                auto file = OpenDiskFile(resolved.GetText(), platform::File::Mode::Append);
                return file ? std::unique_ptr<CFileBuf>(new CFileBuf(std::move(file))) : nullptr;
            }
            return CAtomicFileBuf::Create(resolved.GetText());
        };
        std::unique_ptr<CFileBuf> buffer = open();
        if (!buffer && (flags & kOpenMakeFolders) && !platform::GetFileInfo(resolved.GetText()).exists) {
            CJString folder;
            resolved.SplitPath(&folder, nullptr);
            if (folder.IsNotEmpty() && platform::CreateFolder(folder.GetText()))
                buffer = open();
        }
        return buffer;
    }

    const platform::File::Mode mode = writing ? platform::File::Mode::ReadWrite : platform::File::Mode::Read;
    auto file = OpenDiskFile(resolved.GetText(), mode);
    if (!file && resolved.Compare(path) != 0)
        file = OpenDiskFile(path, mode);
    return file ? std::unique_ptr<CFileBuf>(new CFileBuf(std::move(file))) : nullptr;
}
