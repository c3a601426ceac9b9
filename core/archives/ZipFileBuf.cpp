/*
 * Gives one archive member the interface of a file. A reading buffer maps its position onto the
 * member's bytes in the archive, through a handle of its own or the one the archive shares; a
 * rewriting buffer collects the new content in memory, and only closing it hands that content to
 * the archive. The archive may go away first, after which shared reads return nothing and a
 * pending rewrite fails.
 */
#include "core/archives/ZipFileBuf.h"

#include "core/archives/ZipArchive.h"
#include "core/archives/ZipEntry.h"
#include "core/files/File.h"
#include "core/services/DataProblemReports.h"

#include <algorithm>
#include <climits>
#include <cstring>

CZipFileBuf::CZipFileBuf(CZipArchive& archive, CZipEntry& entry, std::unique_ptr<CFile> ownFile, uint32_t dataOffset)
    : m_Archive(&archive), m_Entry(&entry), m_OwnFile(std::move(ownFile)), m_OwnDataOffset(dataOffset),
      m_Size(entry.m_UncompressedSize)
{
}

CZipFileBuf::CZipFileBuf(CZipArchive& archive, CZipEntry& entry)
    : m_Archive(&archive), m_Entry(&entry), m_Rewriting(true)
{
}

CZipFileBuf::~CZipFileBuf()
{
    // A member dropped without its close is still kept; with no caller left to answer, a failure goes to the report.
    if (!CZipFileBuf::Close())
        ReportSaveFailureOf("the archive member", m_Entry ? m_Entry->m_StoredName.c_str() : "");
}

uint32_t CZipFileBuf::GetDataOffset() const
{
    return m_OwnFile ? m_OwnDataOffset : m_Entry->m_DataOffset;
}

uint32_t CZipFileBuf::Write(const void* from, uint32_t n)
{
    if (!m_Rewriting || m_Closed || !from || n == 0)
        return 0;
    // Summed in 64 bits so it cannot wrap; the limit keeps every position within what Tell can
    // return.
    const uint64_t end = uint64_t(m_Position) + n;
    if (end > INT32_MAX)
        return 0;
    if (end > m_NewData.size())
        m_NewData.resize(static_cast<size_t>(end));
    std::memcpy(m_NewData.data() + m_Position, from, n);
    m_Position = static_cast<uint32_t>(end);
    // Overwriting inside the data keeps the size: 3 bytes written at position 4 of 10 leave it at
    // 10.
    m_Size = std::max(m_Size, m_Position);
    return n;
}

uint32_t CZipFileBuf::Read(void* to, uint32_t n)
{
    if (m_Closed || !to || m_Position >= m_Size)
        return 0;
    const uint32_t count = std::min(n, m_Size - m_Position);
    if (m_Rewriting) {
        std::memcpy(to, m_NewData.data() + m_Position, count);
        m_Position += count;
        return count;
    }
    CFile* file = m_OwnFile ? m_OwnFile.get() : (m_Archive ? m_Archive->m_File.get() : nullptr);
    // Sought before each read, because other buffers on the shared file move its position.
    if (!file || !file->Seek(static_cast<int32_t>(GetDataOffset() + m_Position)))
        return 0;
    const uint32_t got = file->Read(to, count);
    m_Position += got;
    return got;
}

bool CZipFileBuf::SeekRelative(int32_t offset)
{
    // The end itself is refused here, though Seek accepts it: from position 4 of 10, an offset of
    // 5 works and 6 fails.
    const int64_t target = int64_t(m_Position) + offset;
    if (m_Closed || target < 0 || target >= m_Size)
        return false;
    m_Position = static_cast<uint32_t>(target);
    return true;
}

bool CZipFileBuf::Seek(int32_t position)
{
    if (m_Closed || position < 0 || static_cast<uint32_t>(position) > m_Size)
        return false;
    m_Position = static_cast<uint32_t>(position);
    return true;
}

int32_t CZipFileBuf::Tell() const
{
    return m_Closed ? -1 : static_cast<int32_t>(m_Position);
}

uint32_t CZipFileBuf::GetSize() const
{
    return m_Closed ? 0 : m_Size;
}

bool CZipFileBuf::Truncate(uint32_t size)
{
    if (!m_Rewriting || m_Closed || size > INT32_MAX)
        return false;
    m_NewData.resize(size);
    m_Size = size;
    m_Position = std::min(m_Position, m_Size);
    return true;
}

bool CZipFileBuf::Close()
{
    if (m_Closed)
        return true;
    // Set before the work, so a later call, the destructor's included, neither commits nor reports
    // again.
    m_Closed = true;
    bool kept = true;
    if (m_Rewriting) {
        m_NewData.resize(m_Size);
        // Must come before CloseMember, while the buffer still counts as open; an orphaned rewrite
        // has no archive and yields false.
        kept = m_Archive && m_Archive->CommitRewrite(*m_Entry, m_NewData);
        m_NewData.clear();
        m_NewData.shrink_to_fit();
    }
    // The handle of its own only reads the member's bytes; what a rewrite changed goes back through the archive.
    if (m_OwnFile)
        m_OwnFile->CloseAfterReading();
    if (m_Archive)
        m_Archive->CloseMember(*this);
    m_Archive = nullptr;
    return kept;
}

void CZipFileBuf::Orphan()
{
    // Both pointers go together, since the archive owns the entry.
    m_Archive = nullptr;
    m_Entry = nullptr;
}
