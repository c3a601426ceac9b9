/*
 * Collects a file's bytes in memory and hands them to platform::WriteFileAtomically in one piece
 * at close. Create checks the target first, so most hopeless saves are refused before a byte is
 * gathered. Write and Truncate mark the buffer as failed when they come up short, and Close then
 * leaves the target alone. Refusals and failed closes put their reason in one process-wide record,
 * which holds only the latest failure until TakeLastWriteFailure empties it.
 */
#include "core/files/AtomicFileBuf.h"

#include "core/services/DataProblemReports.h"
#include "platform/system/FileSystem.h"

#include <cstddef>
#include <string>
#include <utility>

namespace {

struct SWriteFailure {
    CJString m_Reason;
    bool m_PastSizeBound = false;
};

SWriteFailure& LastWriteFailure()
{
    static SWriteFailure failure;
    return failure;
}

// Answers null, so that a refusal says why in one line.
std::nullptr_t Refuse(const CJString& why)
{
    NoteWriteFailure(why);
    return nullptr;
}

} // namespace

CJString TakeLastWriteFailure(bool* pastSizeBound)
{
    // Reading and clearing are one step: a second call in a row answers an empty reason and false
    // for the size bound.
    SWriteFailure failure = std::exchange(LastWriteFailure(), SWriteFailure());
    if (pastSizeBound)
        *pastSizeBound = failure.m_PastSizeBound;
    return failure.m_Reason;
}

void NoteWriteFailure(const CJString& why, bool pastSizeBound)
{
    LastWriteFailure() = SWriteFailure{why, pastSizeBound};
}

std::unique_ptr<CAtomicFileBuf> CAtomicFileBuf::Create(const char* resolvedPath)
{
    if (!resolvedPath || !resolvedPath[0])
        return Refuse("the path names no file");
    // A link is written through (platform::WriteFileAtomically), so the file it leads to is the one checked.
    std::string linkFailure;
    const std::string file = platform::FollowLinks(resolvedPath, &linkFailure);
    if (file.empty())
        return Refuse(linkFailure.c_str());
    const platform::FileInfo info = platform::GetFileInfo(file);
    if (info.exists) {
        if (info.isFolder)
            return Refuse("a folder has its name");
        if (info.readOnly)
            return Refuse("the file is read-only");
    } else {
        CJString folder;
        SplitPath(file.c_str(), &folder, nullptr);
        // An empty folder part can mean two places: a leading separator tells the root folder from
        // the working folder of a bare name.
        if (folder.IsEmpty() && (file[0] == '/' || file[0] == '\\'))
            folder = "/";
        if (folder.IsEmpty())
            folder = ".";
        if (!platform::FolderExists(folder.GetText()))
            return Refuse("its folder is missing");
        if (!platform::IsFolderWritable(folder.GetText()))
            return Refuse("its folder cannot be written to");
    }
    // The buffer keeps the path as given, not the followed one, because the atomic write follows
    // links itself.
    return std::unique_ptr<CAtomicFileBuf>(new CAtomicFileBuf(resolvedPath));
}

CAtomicFileBuf::CAtomicFileBuf(const char* resolvedPath) : m_Path(resolvedPath)
{
}

CAtomicFileBuf::~CAtomicFileBuf()
{
    // A file dropped without its close is still kept; with no caller left to answer, a failure goes to the report.
    if (!CAtomicFileBuf::Close())
        ReportSaveFailureOf("the file", m_Path.GetText());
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
    // The mark is never taken back, so later writes that succeed cannot let a file with a gap
    // replace the good one.
    if (written != n)
        m_WriteFailed = true;
    return written;
}

bool CAtomicFileBuf::Truncate(uint32_t size)
{
    SetSize(size);
    // The size afterwards tells whether SetSize managed the change.
    if (GetSize() != size)
        m_WriteFailed = true;
    return GetSize() == size;
}

bool CAtomicFileBuf::Close()
{
    // A repeated close answers true even after a failed one, so the destructor does not report a
    // failure the first close already returned.
    if (m_Closed)
        return true;
    m_Closed = true;
    // This reason stands when the failure mark skips the disk write; otherwise the platform call
    // is given the chance to replace it.
    std::string reason = "there was not enough memory for it";
    const bool written =
        !m_WriteFailed && platform::WriteFileAtomically(m_Path.GetText(), GetData(), GetSize(), &reason);
    if (!written)
        NoteWriteFailure(reason.c_str());
    (void)CMemFileBuf::Close(); // only frees the memory, which cannot fail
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
    // Naming CFileBuf steps over the line reading of CMemFileBuf, the direct base.
    return CFileBuf::ReadLine(line);
}

bool CAtomicFileBuf::ReadLineView(std::string_view& line, CJString& storage)
{
    return CFileBuf::ReadLineView(line, storage);
}

bool CAtomicFileBuf::ReadLineWide(CJString& line)
{
    return CFileBuf::ReadLineWide(line);
}
