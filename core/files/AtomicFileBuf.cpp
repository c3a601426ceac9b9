#include "core/files/AtomicFileBuf.h"

#include "platform/system/FileSystem.h"

std::unique_ptr<CAtomicFileBuf> CAtomicFileBuf::Create(const char* resolvedPath)
{
    if (!resolvedPath || !resolvedPath[0])
        return nullptr;
    const platform::FileInfo info = platform::GetFileInfo(resolvedPath);
    if (info.exists) {
        if (info.isFolder || info.readOnly)
            return nullptr;
    } else {
        CJString folder;
        SplitPath(resolvedPath, &folder, nullptr);
        if (folder.IsEmpty() && (resolvedPath[0] == '/' || resolvedPath[0] == '\\'))
            folder = "/";
        if (folder.IsEmpty())
            folder = ".";
        if (!platform::FolderExists(folder.GetText()) || !platform::IsFolderWritable(folder.GetText()))
            return nullptr;
    }
    return std::unique_ptr<CAtomicFileBuf>(new CAtomicFileBuf(resolvedPath));
}

CAtomicFileBuf::CAtomicFileBuf(const char* resolvedPath) : m_Path(resolvedPath)
{
}

CAtomicFileBuf::~CAtomicFileBuf()
{
    CAtomicFileBuf::Close();
}

bool CAtomicFileBuf::IsMemoryBuffer() const
{
    return false;
}

bool CAtomicFileBuf::HoldsDataInMemory() const
{
    return false;
}

uint32_t CAtomicFileBuf::Write(const void* from, uint32_t n)
{
    const uint32_t written = CMemFileBuf::Write(from, n);
    if (written != n)
        m_WriteFailed = true;
    return written;
}

bool CAtomicFileBuf::Truncate(uint32_t size)
{
    SetSize(size);
    if (GetSize() != size)
        m_WriteFailed = true;
    return GetSize() == size;
}

bool CAtomicFileBuf::Close()
{
    if (m_Closed)
        return true;
    m_Closed = true;
    const bool written = !m_WriteFailed && platform::WriteFileAtomically(m_Path.GetText(), GetData(), GetSize());
    CMemFileBuf::Close();
    return written;
}

const uint8_t* CAtomicFileBuf::ReadDirect(uint32_t)
{
    return nullptr;
}

std::unique_ptr<uint8_t[]> CAtomicFileBuf::DetachData(uint32_t* size)
{
    if (size)
        *size = 0;
    return nullptr;
}

bool CAtomicFileBuf::ReadLine(CJString& line)
{
    return CFileBuf::ReadLine(line);
}

bool CAtomicFileBuf::ReadLineWide(CJString& line)
{
    return CFileBuf::ReadLineWide(line);
}
