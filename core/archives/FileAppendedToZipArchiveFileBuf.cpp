/*
 * Collects a new member in memory and adds it uncompressed to a zip archive on close. Open checks
 * the name and the archive's end record, the stream calls work on a byte vector and a position,
 * and Close runs WriteArchive once. WriteArchive reads the archive afresh and builds the whole new
 * file in memory before replacing the old one. Once closed, the buffer refuses reads, writes and
 * seeks.
 */
#include "core/archives/FileAppendedToZipArchiveFileBuf.h"

#include "core/archives/ZipEntry.h"
#include "core/files/DataPath.h"
#include "core/files/File.h"
#include "core/files/FileTime.h"
#include "core/memory/LittleEndian.h"
#include "core/services/DataProblemReports.h"

#include "platform/system/FileSystem.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace {

constexpr size_t kLongestMemberName = 255;
constexpr uint16_t kAppendedVersionMadeBy = 42;
// Version 1.0 of the zip format, enough to extract a stored member.
constexpr uint16_t kStoredVersionNeeded = 10;

// What an archive's end record says.
struct SArchiveParts {
    uint32_t m_EndSignature = 0;
    uint32_t m_EntryCount = 0;
    uint32_t m_DirectoryOffset = 0;
    uint32_t m_DirectorySize = 0;
};

// Reads the end record; false when the file's last 22 bytes are not one or the directory does not fit.
bool ReadArchiveParts(CFile& file, SArchiveParts& parts)
{
    const uint32_t size = file.GetSize();
    uint8_t end[kZipEndRecordSize];
    if (size < kZipEndRecordSize || !file.Seek(static_cast<int32_t>(size - kZipEndRecordSize)) ||
        file.Read(end, kZipEndRecordSize) != kZipEndRecordSize || !IsZipEndRecordSignature(ReadLittleEndian32(end)))
        return false;
    parts.m_EndSignature = ReadLittleEndian32(end);
    parts.m_EntryCount = ReadLittleEndian16(end + 10);
    parts.m_DirectorySize = ReadLittleEndian32(end + 12);
    parts.m_DirectoryOffset = ReadLittleEndian32(end + 16);
    // The directory must end before the end record. In a 1000-byte file the limit is 978, so a
    // directory at 900 may take 78 bytes at most; subtracting instead of adding keeps large values
    // from wrapping. The entry count stays below 0xFFFF so that one more still fits its 16-bit
    // field.
    const uint32_t limit = size - kZipEndRecordSize;
    return parts.m_DirectoryOffset <= limit && parts.m_DirectorySize <= limit - parts.m_DirectoryOffset &&
           parts.m_EntryCount < 0xFFFF;
}

bool ReadRange(CFile& file, uint32_t offset, uint32_t n, std::vector<uint8_t>& to)
{
    to.resize(n);
    // An empty range succeeds without a seek or a read, as for an archive with no members yet.
    return n == 0 || (file.Seek(static_cast<int32_t>(offset)) && file.Read(to.data(), n) == n);
}

} // namespace

std::unique_ptr<CFileAppendedToZipArchiveFileBuf> CFileAppendedToZipArchiveFileBuf::Open(const char* archivePath,
                                                                                         const char* memberName)
{
    if (!archivePath || !archivePath[0] || !memberName || !memberName[0] ||
        std::strlen(memberName) > kLongestMemberName)
        return nullptr;
    std::unique_ptr<CFileAppendedToZipArchiveFileBuf> buffer(new CFileAppendedToZipArchiveFileBuf());
    buffer->m_ArchivePath = ResolveDataPath(archivePath, kOpenWorkingFolder).GetText();
    buffer->m_MemberName = memberName;
    // Zip names use "/" between folders.
    std::replace(buffer->m_MemberName.begin(), buffer->m_MemberName.end(), '\\', '/');

    const platform::FileInfo info = platform::GetFileInfo(buffer->m_ArchivePath);
    if (!info.exists || info.isFolder || info.readOnly)
        return nullptr;
    // This only proves that the file opens and ends in a usable end record. The parts are not
    // kept, as WriteArchive reads them again at close.
    CFile archive;
    SArchiveParts parts;
    if (!archive.Open(buffer->m_ArchivePath.c_str(), kOpenWorkingFolder | kOpenRead) ||
        !ReadArchiveParts(archive, parts))
        return nullptr;
    return buffer;
}

CFileAppendedToZipArchiveFileBuf::~CFileAppendedToZipArchiveFileBuf()
{
    // A member dropped without its close is still kept; with no caller left to answer, a failure goes to the report.
    if (!CFileAppendedToZipArchiveFileBuf::Close())
        ReportSaveFailureOf("the archive", m_ArchivePath.c_str());
}

uint32_t CFileAppendedToZipArchiveFileBuf::Write(const void* from, uint32_t n)
{
    if (m_Closed || !from || n == 0)
        return 0;
    // The sum is taken in 64 bits so that it cannot wrap. A write that would pass the limit is
    // refused whole, not shortened.
    const uint64_t end = uint64_t(m_Position) + n;
    if (end > INT32_MAX)
        return 0;
    // With 4 bytes held and the position at 10, writing 3 bytes grows the data to 13, and bytes 4
    // to 9 become zero.
    if (end > m_Data.size())
        m_Data.resize(static_cast<size_t>(end));
    std::memcpy(m_Data.data() + m_Position, from, n);
    m_Position = static_cast<uint32_t>(end);
    return n;
}

uint32_t CFileAppendedToZipArchiveFileBuf::Read(void* to, uint32_t n)
{
    if (m_Closed || !to || m_Position >= m_Data.size())
        return 0;
    // The position is below the size after the check above, so the subtraction cannot wrap.
    const uint32_t count = std::min<uint32_t>(n, static_cast<uint32_t>(m_Data.size()) - m_Position);
    std::memcpy(to, m_Data.data() + m_Position, count);
    m_Position += count;
    return count;
}

bool CFileAppendedToZipArchiveFileBuf::SeekRelative(int32_t offset)
{
    // Position and offset are added in 64 bits, as their sum may leave the 32-bit range; Seek
    // refuses a closed buffer.
    const int64_t target = int64_t(m_Position) + offset;
    return target >= 0 && target <= INT32_MAX && Seek(static_cast<int32_t>(target));
}

bool CFileAppendedToZipArchiveFileBuf::Seek(int32_t position)
{
    if (m_Closed || position < 0)
        return false;
    // Past the end as in a file: a later write fills the gap with zeros.
    m_Position = static_cast<uint32_t>(position);
    return true;
}

int32_t CFileAppendedToZipArchiveFileBuf::Tell() const
{
    return m_Closed ? -1 : static_cast<int32_t>(m_Position);
}

uint32_t CFileAppendedToZipArchiveFileBuf::GetSize() const
{
    return m_Closed ? 0 : static_cast<uint32_t>(m_Data.size());
}

bool CFileAppendedToZipArchiveFileBuf::Truncate(uint32_t size)
{
    if (m_Closed || size > INT32_MAX)
        return false;
    // The position stays where it was, and a larger size adds zeros. If the position is now past
    // the end, Read gives 0 bytes.
    m_Data.resize(size);
    return true;
}

bool CFileAppendedToZipArchiveFileBuf::Close()
{
    if (m_Closed)
        return true;
    // Set before the write, so that the destructor does not try a failed append a second time.
    m_Closed = true;
    const bool written = WriteArchive();
    m_Data.clear();
    return written;
}

bool CFileAppendedToZipArchiveFileBuf::WriteArchive() const
{
    CFile source;
    SArchiveParts parts;
    std::vector<uint8_t> archive, directory;
    if (!source.Open(m_ArchivePath.c_str(), kOpenWorkingFolder | kOpenRead) || !ReadArchiveParts(source, parts) ||
        !ReadRange(source, 0, parts.m_DirectoryOffset, archive) ||
        !ReadRange(source, parts.m_DirectoryOffset, parts.m_DirectorySize, directory))
        return false;
    // Everything needed is in memory by now, and the file is let go before the new one is renamed
    // over it.
    source.CloseAfterReading();

    CZipEntry member;
    member.m_StoredName = m_MemberName;
    member.m_NameLength = static_cast<uint16_t>(m_MemberName.size());
    member.m_VersionMadeBy = kAppendedVersionMadeBy;
    member.m_VersionNeeded = kStoredVersionNeeded;
    member.m_CompressedSize = member.m_UncompressedSize = static_cast<uint32_t>(m_Data.size());
    member.m_Crc = UpdateCrc32(0, m_Data.data(), static_cast<uint32_t>(m_Data.size()));
    GetDosDateTimeNow(member.m_Date, member.m_Time);
    // The bytes before the old directory do not move, so the old records stay valid and are copied
    // unchanged. The new local header starts where that directory began.
    member.m_LocalHeaderOffset = parts.m_DirectoryOffset;

    // Old members, the new member where the directory was, the old directory, the new record, the end record.
    member.AppendLocalHeader(archive);
    archive.insert(archive.end(), m_Data.begin(), m_Data.end());
    // With the old directory at 1000 and 200 bytes long, a 5-letter name and 100 bytes of data,
    // the header takes 30 + 5 bytes, the new directory starts at 1135 and is 200 + 46 + 5 = 251
    // bytes long.
    const uint64_t directoryOffset = archive.size();
    archive.insert(archive.end(), directory.begin(), directory.end());
    member.AppendCentralRecord(archive);
    const uint64_t directorySize = archive.size() - directoryOffset;
    if (archive.size() + kZipEndRecordSize > INT32_MAX)
        return false;
    // The end signature found in the old archive is written back rather than a fixed one.
    AppendZipEndRecord(archive, parts.m_EndSignature, static_cast<uint16_t>(parts.m_EntryCount + 1),
                       static_cast<uint32_t>(directorySize), static_cast<uint32_t>(directoryOffset));
    return platform::WriteFileAtomically(m_ArchivePath, archive.data(), static_cast<int64_t>(archive.size()));
}

std::unique_ptr<CFileBuf> OpenAppendedMember(const char* archivePath, const char* memberName)
{
    return CFileAppendedToZipArchiveFileBuf::Open(archivePath, memberName);
}
