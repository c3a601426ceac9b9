/*
 * Serves the members of an uncompressed zip archive and can rewrite one of them in place. The
 * directory is read once, at mount or on first use, into entries sorted by file offset, with a
 * second index sorted by name for lookups and listings. OpenMember hands out buffers that either
 * share the archive's file, own a file or collect a rewrite; CloseMember takes them off the books,
 * and the count of sharing readers decides how long the file stays open. CommitRewrite builds the
 * new archive in memory, replaces the file and only then updates the entries.
 */
#include "core/archives/ZipArchive.h"

#include "core/archives/ZipFileBuf.h"
#include "core/files/DataPath.h"
#include "core/files/EnumerateFilesCallback.h"
#include "core/files/File.h"
#include "core/files/FileBuf.h"
#include "core/files/FileEnumSpec.h"
#include "core/files/FileTime.h"
#include "core/files/PathRoutines.h"
#include "core/memory/LittleEndian.h"
#include "core/strings/JString.h"
#include "core/strings/StringRoutines.h"
#include "core/system/FatalReport.h"

#include "platform/system/FileSystem.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace {

// Stored members need version 1.0 to be extracted.
constexpr uint16_t kStoredVersionNeeded = 10;
// General-purpose flags that a rewritten member no longer has: encryption and a trailing data descriptor.
constexpr uint16_t kFlagsNotRewritten = 0x0001 | 0x0008;
// Members are copied in pieces of this many bytes during a rewrite.
constexpr uint32_t kCopyStep = 65536;

std::string WithForwardSlashes(const char* path)
{
    std::string text = path ? path : "";
    std::replace(text.begin(), text.end(), '\\', '/');
    return text;
}

// The length up to and including the last "/": 7 for "Levels/a.txt", 0 for a bare name.
size_t FolderLength(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? 0 : slash + 1;
}

bool BeginsWithNoCase(const char* text, const char* prefix, size_t length)
{
    return CompareNarrowNoCaseN(text, prefix, static_cast<int>(length)) == 0;
}

bool EndsWithNoCase(const std::string& text, const std::string& suffix)
{
    return text.size() >= suffix.size() &&
           BeginsWithNoCase(text.c_str() + text.size() - suffix.size(), suffix.c_str(), suffix.size());
}

bool ReadExactly(CFile& file, uint32_t position, void* to, uint32_t n)
{
    return file.Seek(static_cast<int32_t>(position)) && file.Read(to, n) == n;
}

} // namespace

CZipArchive::CZipArchive() = default;

CZipArchive::~CZipArchive()
{
    // Buffers still open were given this archive and one of its entries, so they are told to let
    // go before the entries are freed.
    for (CZipFileBuf* buffer : m_OpenBuffers)
        buffer->Orphan();
    m_OpenBuffers.clear();
    FreeDirectory();
}

bool CZipArchive::Init(const char* path, const char* prefix, bool writable, bool deferred, uint32_t openFlags)
{
    m_Writable = writable;
    m_OpenFlags = openFlags;
    m_Path = path ? path : "";
    // A prefix starting with "/" means the root and is kept as an empty string. Any other must end
    // in "/", since stored names are formed as the prefix followed directly by the member's name.
    m_Prefix = (prefix && prefix[0] != '/') ? WithForwardSlashes(prefix) : std::string();
    if (deferred)
        return true;
    // An archive read at mount keeps its file open for good. A deferred one opens it to read the
    // directory and then again while readers share it.
    m_KeepOpen = true;
    return ReadDirectory();
}

bool CZipArchive::OpenArchiveFile(CFile& file) const
{
    return file.Open(m_Path.c_str(), m_OpenFlags | kOpenRead | kOpenArchiveFile);
}

bool CZipArchive::ReadDirectory()
{
    // A read begun while another is under way answers false, so it cannot replace the file and the
    // entries beneath the outer one.
    if (m_Loading)
        return false;
    m_Loading = true;
    const bool read = ReadDirectoryFile();
    m_Loading = false;
    return read;
}

EZipDirectoryRead ReadZipDirectory(CFile& file, const std::string& prefix, CZipDirectory& directory)
{
    // Filled only at the very end, so after any failure the caller holds an empty directory.
    directory = CZipDirectory();
    // The end record must be the file's last 22 bytes: an archive with a comment is not taken.
    const uint32_t fileSize = file.GetSize();
    uint8_t end[kZipEndRecordSize];
    if (fileSize < kZipEndRecordSize || !ReadExactly(file, fileSize - kZipEndRecordSize, end, kZipEndRecordSize))
        return EZipDirectoryRead::kNotAnArchive;
    const uint32_t signature = ReadLittleEndian32(end);
    if (!IsZipEndRecordSignature(signature))
        return EZipDirectoryRead::kNotAnArchive;
    const uint32_t totalEntries = ReadLittleEndian16(end + 10);
    const uint32_t directorySize = ReadLittleEndian32(end + 12);
    const uint32_t directoryOffset = ReadLittleEndian32(end + 16);
    const uint32_t directoryLimit = fileSize - kZipEndRecordSize;
    // The directory must lie wholly before the end record. Each record takes at least 46 bytes, so
    // 100 entries need 4600; this keeps a false count from reserving memory for records that
    // cannot be there.
    if (directoryOffset == 0xFFFFFFFF || directoryOffset > directoryLimit ||
        directorySize > directoryLimit - directoryOffset ||
        uint64_t(totalEntries) * kZipCentralRecordSize > directorySize)
        return EZipDirectoryRead::kNotAnArchive;

    // The directory is read in one piece, so every record is checked against what is there.
    std::vector<uint8_t> records(directorySize);
    if (directorySize && !ReadExactly(file, directoryOffset, records.data(), directorySize))
        return EZipDirectoryRead::kNotAnArchive;
    std::vector<std::unique_ptr<CZipEntry>> entries;
    entries.reserve(totalEntries);
    size_t at = 0;
    while (entries.size() < totalEntries) {
        // The position never passes the end, because each record's full size is checked before it
        // is added, so this subtraction cannot wrap.
        if (records.size() - at < 4)
            return EZipDirectoryRead::kNotAnArchive;
        const uint32_t recordSignature = ReadLittleEndian32(&records[at]);
        // An end signature among the records closes the list early, with fewer entries than the
        // end record counts.
        if (IsZipEndRecordSignature(recordSignature))
            break;
        if (recordSignature != kZipCentralRecordSignature || records.size() - at < kZipCentralRecordSize)
            return EZipDirectoryRead::kNotAnArchive;
        auto entry = std::make_unique<CZipEntry>();
        entry->DecodeCentralFields(&records[at + 4]);
        // The fixed part is followed by the name, the extra field and the comment. A 5-letter name
        // with a 9-byte extra field and no comment makes 46 + 5 + 9 = 60 bytes to step over.
        const size_t recordSize =
            kZipCentralRecordSize + size_t(entry->m_NameLength) + entry->m_ExtraLength + entry->m_CommentLength;
        if (records.size() - at < recordSize)
            return EZipDirectoryRead::kNotAnArchive;
        // Tested before the sizes, which differ in most compressed members, so that the caller can
        // tell an unsupported archive from a broken one.
        if (entry->m_Method != 0)
            return EZipDirectoryRead::kCompressedMember;
        // A stored member's data is as long as it says and lies before the directory.
        if (entry->m_CompressedSize != entry->m_UncompressedSize ||
            uint64_t(entry->m_LocalHeaderOffset) + kZipLocalHeaderSize + entry->m_NameLength +
                    entry->m_CompressedSize > directoryOffset)
            return EZipDirectoryRead::kNotAnArchive;
        std::string name(reinterpret_cast<const char*>(&records[at + kZipCentralRecordSize]), entry->m_NameLength);
        std::replace(name.begin(), name.end(), '\\', '/');
        // Entries carry the full path under the data root: "a.txt" in an archive with the prefix
        // "Levels/Pack/" becomes "Levels/Pack/a.txt". Lookups and listings therefore compare whole
        // paths and need not strip the prefix.
        entry->m_StoredName = prefix + name;
        entries.push_back(std::move(entry));
        at += recordSize;
    }
    directory.m_Entries = std::move(entries);
    directory.m_EndSignature = signature;
    directory.m_DirectoryOffset = directoryOffset;
    return EZipDirectoryRead::kRead;
}

bool CZipArchive::ReadDirectoryFile()
{
    // The old directory goes first, so a failed read leaves no stale entries behind.
    FreeDirectory();
    m_File = std::make_unique<CFile>();
    CZipDirectory directory;
    const EZipDirectoryRead read =
        OpenArchiveFile(*m_File) ? ReadZipDirectory(*m_File, m_Prefix, directory) : EZipDirectoryRead::kNotAnArchive;
    // Compression is reported by name at once, unlike other failures, which the caller answers
    // for.
    if (read == EZipDirectoryRead::kCompressedMember) {
        CJString text;
        text.Format("%s has been created using an unsupported type of compression.  All zip archives must be "
                    "created with compression set to none or a type of compression supported by the game engine.",
                    m_Path.c_str());
        ExitWithFatalError("Compressed Zip File Found", text);
    }
    if (read != EZipDirectoryRead::kRead) {
        FreeDirectory();
        return false;
    }
    m_Entries = std::move(directory.m_Entries);
    m_EndSignature = directory.m_EndSignature;
    m_DirectoryOffset = directory.m_DirectoryOffset;
    m_Loaded = true;
    SortEntries();
    // The entries are in memory now, so a deferred archive does not hold its file open until a
    // member is read.
    if (!m_KeepOpen && m_SharedFileUsers == 0)
        m_File.reset();
    return true;
}

// Must run after each change of the entries or their offsets, since the name index holds positions
// in the entry list. Sorting moves the owning pointers and not the entries, so buffers keep valid
// entry pointers.
void CZipArchive::SortEntries()
{
    std::stable_sort(m_Entries.begin(), m_Entries.end(), [](const auto& a, const auto& b) {
        return a->m_LocalHeaderOffset < b->m_LocalHeaderOffset;
    });
    // With "b" at offset 0 and "a" at offset 50, the entries stand as b, a and the index becomes
    // 1, 0.
    m_NameIndex.resize(m_Entries.size());
    for (size_t i = 0; i < m_NameIndex.size(); ++i)
        m_NameIndex[i] = static_cast<int32_t>(i);
    // FindEntry and Enumerate search with this same comparison; another order here would make them
    // miss members.
    std::stable_sort(m_NameIndex.begin(), m_NameIndex.end(), [this](int32_t a, int32_t b) {
        return CompareNoCaseForSort(m_Entries[a]->m_StoredName.c_str(), m_Entries[b]->m_StoredName.c_str()) < 0;
    });
}

void CZipArchive::FreeDirectory()
{
    m_Loaded = false;
    m_Entries.clear();
    m_NameIndex.clear();
    m_DirectoryOffset = 0;
    // While readers share the file it stays open, even though the directory is gone.
    if (m_SharedFileUsers == 0)
        m_File.reset();
}

void CZipArchive::EnsureLoaded()
{
    // During a read in progress this returns with the directory still empty, so a nested lookup
    // finds no member instead of starting over.
    if (m_Loaded || m_Loading || ReadDirectory())
        return;
    CJString text;
    text.Format("There is something wrong with %s.  It may be an empty or damaged archive.", m_Path.c_str());
    ExitWithFatalError("FATAL ERROR IN ZIP", text);
}

// Works without the directory, so a deferred archive is not read for paths it does not cover.
bool CZipArchive::PrefixMatches(const char* path) const
{
    const std::string text = WithForwardSlashes(path);
    const size_t folderLength = FolderLength(text);
    // The folder part must be at least as long as the prefix: "Levels/Pack" has the folder part
    // "Levels/", 7 characters against the 12 of "Levels/Pack/", and is not covered. An empty
    // prefix covers every path.
    return folderLength >= m_Prefix.size() &&
           CompareNarrowNoCaseN(text.c_str(), m_Prefix.c_str(), static_cast<int>(m_Prefix.size())) == 0;
}

// Binary search over the name index. It does not load the directory, so callers run EnsureLoaded
// first.
CZipEntry* CZipArchive::FindEntry(const char* path)
{
    // Stored names have forward slashes only, so the path must be brought to the same form before
    // comparing.
    const std::string text = WithForwardSlashes(path);
    int32_t low = 0;
    int32_t high = static_cast<int32_t>(m_NameIndex.size()) - 1;
    while (low <= high) {
        const int32_t middle = low + (high - low) / 2;
        CZipEntry& entry = *m_Entries[m_NameIndex[middle]];
        const int order = CompareNoCaseForSort(text.c_str(), entry.m_StoredName.c_str());
        if (order == 0)
            return &entry;
        if (order < 0)
            high = middle - 1;
        else
            low = middle + 1;
    }
    return nullptr;
}

bool CZipArchive::HoldsMember(const char* path)
{
    EnsureLoaded();
    return PrefixMatches(path) && FindEntry(path);
}

void CZipArchive::Enumerate(CEnumerateFilesCallback& callback, const CFileEnumSpec& request)
{
    EnsureLoaded();
    const std::string folder = WithForwardSlashes(request.m_Folder.GetText());
    // Compared over the shorter of the two, so a request for a folder above the prefix passes as
    // well as one inside it.
    if (!BeginsWithNoCase(folder.c_str(), m_Prefix.c_str(), std::min(folder.size(), m_Prefix.size())))
        return;
    const char* pattern = request.m_Pattern.GetText();
    const size_t patternLength = static_cast<size_t>(request.m_Pattern.GetLength());
    const auto nameBefore = [this](int32_t index, const std::string& key) {
        return CompareNoCaseForSort(m_Entries[index]->m_StoredName.c_str(), key.c_str()) < 0;
    };
    // Names that begin with the folder stand together in the index, so the scan starts at the
    // first of them and ends at the first name that differs.
    const auto first = std::lower_bound(m_NameIndex.begin(), m_NameIndex.end(), folder, nameBefore);

    // One pass for each extension, and a single pass without a suffix when none is given. Results
    // therefore come grouped by extension, in name order within each group.
    const int32_t passes = std::max(request.m_ExtensionCount, 1);
    for (int32_t pass = 0; pass < passes; ++pass) {
        const bool anyExtension = request.m_ExtensionCount == 0 || request.m_Extensions[pass].IsEmpty();
        const std::string suffix = anyExtension ? std::string() : "." + std::string(request.m_Extensions[pass].GetText());
        std::string lastFolder;
        for (auto at = first; at != m_NameIndex.end(); ++at) {
            CZipEntry& entry = *m_Entries[*at];
            const std::string& name = entry.m_StoredName;
            if (!BeginsWithNoCase(name.c_str(), folder.c_str(), folder.size()))
                break;
            // For the folder "Levels/" and the name "Levels/Pack/a.txt" this is "Pack/a.txt".
            const std::string rest = name.substr(folder.size());
            const CFileInformation information =
                CFileInformation::Make(entry.m_UncompressedSize, ZipTimeToFileTime(entry.m_Date, entry.m_Time));

            if (request.m_ListFolders) {
                // Takes each name that a "/" follows, so the file name at the end is not taken for
                // a folder. In the example above, the slash at 4 gives the component "Pack" and
                // the path of 7 + 4 characters, "Levels/Pack".
                for (size_t start = 0, slash; (slash = rest.find('/', start)) != std::string::npos; start = slash + 1) {
                    const std::string component = rest.substr(start, slash - start);
                    if (component.empty())
                        break;
                    if (BeginsWithNoCase(component.c_str(), pattern, patternLength)) {
                        const std::string reported =
                            request.m_NamesOnly ? component : name.substr(0, folder.size() + slash);
                        // Neighbours in the index often share a folder; one equal to the folder
                        // reported last is not reported again.
                        if (reported.size() != lastFolder.size() ||
                            !BeginsWithNoCase(reported.c_str(), lastFolder.c_str(), lastFolder.size())) {
                            // Archives need not hold entries for folders, so the folder gets size
                            // 0 and the time of the member that revealed it.
                            callback.Add(reported.c_str(), CFileInformation::Make(0, information.GetTime()));
                            lastFolder = reported;
                        }
                    }
                    // The check follows the report, so a folder starting with "-" is still listed
                    // itself, but nothing below it is.
                    if (request.m_Flags == CFileEnumSpec::kThisFolderOnly ||
                        (request.m_Flags == CFileEnumSpec::kSkipDashFolders && component[0] == '-'))
                        break;
                }
                continue;
            }

            // Directory entries are no files.
            if (rest.empty() || rest.back() == '/' || !EndsWithNoCase(name, suffix))
                continue;
            const size_t lastSlash = rest.find_last_of('/');
            if (lastSlash != std::string::npos) {
                if (request.m_Flags == CFileEnumSpec::kThisFolderOnly)
                    continue;
                // Only folders count, not the file's own name: "a/-b/c.txt" is skipped because
                // "/-" at 1 lies before the last slash at 4, while "a/-c.txt" has both at 1 and
                // stays.
                if (request.m_Flags == CFileEnumSpec::kSkipDashFolders &&
                    (rest[0] == '-' || rest.find("/-") < lastSlash))
                    continue;
            }
            const char* fileName = GetFileNamePart(name.c_str());
            if (!BeginsWithNoCase(fileName, pattern, patternLength))
                continue;
            // The callback's answer is remembered, because OpenMember with kOpenPreEnumerated
            // refuses members whose last report was not accepted.
            entry.m_Enumerated = callback.Add(request.m_NamesOnly ? fileName : name.c_str(), information);
        }
    }
}

// Needs the directory offset of a loaded directory, as the data must end at or before it. For a
// local header at 100 with a 5-byte name and an 8-byte extra field, the data starts at 100 + 30 +
// 5 + 8 = 143.
bool CZipArchive::FindDataOffset(CFile& file, const CZipEntry& entry, uint32_t& dataOffset) const
{
    uint8_t header[kZipLocalHeaderSize];
    if (!ReadExactly(file, entry.m_LocalHeaderOffset, header, kZipLocalHeaderSize) ||
        ReadLittleEndian32(header) != kZipLocalHeaderSignature)
        return false;
    // The local header's own lengths count: tools write other extra fields there than in the directory.
    const uint64_t offset = uint64_t(entry.m_LocalHeaderOffset) + kZipLocalHeaderSize +
                            ReadLittleEndian16(header + 26) + ReadLittleEndian16(header + 28);
    if (offset + entry.m_CompressedSize > m_DirectoryOffset)
        return false;
    dataOffset = static_cast<uint32_t>(offset);
    return true;
}

// Opens the shared file again when it was dropped, but does not count the reader; the caller
// raises m_SharedFileUsers once the open has succeeded.
CFile* CZipArchive::AcquireSharedFile()
{
    if (!m_File || !m_File->IsOpen()) {
        m_File = std::make_unique<CFile>();
        if (!OpenArchiveFile(*m_File)) {
            m_File.reset();
            return nullptr;
        }
    }
    return m_File.get();
}

std::unique_ptr<CFileBuf> CZipArchive::OpenMember(const char* path, uint32_t flags)
{
    EnsureLoaded();
    if (!path || !path[0] || m_Entries.empty() || !PrefixMatches(path))
        return nullptr;
    CZipEntry* entry = FindEntry(path);
    // A member must be in the directory already, also for writing: this path rewrites members and
    // does not add new ones.
    if (!entry || ((flags & kOpenPreEnumerated) && !entry->m_Enumerated))
        return nullptr;

    std::unique_ptr<CZipFileBuf> buffer;
    if ((flags & kOpenCreate) && (flags & kOpenWrite)) {
        // Both flags are needed for a rewrite. It is refused while any buffer of this archive is
        // open, since the commit moves the other members.
        if (!PrepareRewrite())
            return nullptr;
        buffer = std::make_unique<CZipFileBuf>(*this, *entry);
    } else if (flags & kOpenOwnHandle) {
        // A reader with its own file keeps the data offset in its buffer and is not counted as
        // sharing.
        auto file = std::make_unique<CFile>();
        uint32_t dataOffset = 0;
        if (!OpenArchiveFile(*file) || !FindDataOffset(*file, *entry, dataOffset))
            return nullptr;
        buffer = std::make_unique<CZipFileBuf>(*this, *entry, std::move(file), dataOffset);
    } else {
        CFile* file = AcquireSharedFile();
        if (!file)
            return nullptr;
        // Sharing readers find their data through the entry, so that CommitRewrite can point them
        // to the new place by changing it there.
        if (!FindDataOffset(*file, *entry, entry->m_DataOffset)) {
            // The file may have been opened just for this failed attempt, so it is closed again
            // when no one else uses it.
            if (m_SharedFileUsers == 0 && !m_KeepOpen)
                m_File.reset();
            return nullptr;
        }
        ++m_SharedFileUsers;
        buffer = std::make_unique<CZipFileBuf>(*this, *entry, nullptr, 0);
    }
    entry->m_Open = true;
    // A plain pointer, as the caller owns the buffer. It has to leave the list through CloseMember
    // before it is destroyed.
    m_OpenBuffers.push_back(buffer.get());
    return buffer;
}

void CZipArchive::CloseMember(CZipFileBuf& buffer)
{
    const auto found = std::find(m_OpenBuffers.begin(), m_OpenBuffers.end(), &buffer);
    // A buffer not in the list is ignored, so a repeated close does not lower the count twice.
    if (found == m_OpenBuffers.end())
        return;
    m_OpenBuffers.erase(found);
    // Mirrors OpenMember: rewriting buffers and those with their own file were not counted.
    if (!buffer.IsRewriting() && !buffer.HasOwnFile() && m_SharedFileUsers > 0)
        --m_SharedFileUsers;
    // Worked out after the buffer has left the list, because another buffer may still have the
    // same member open.
    if (CZipEntry* entry = buffer.GetEntry())
        entry->m_Open = std::any_of(m_OpenBuffers.begin(), m_OpenBuffers.end(),
                                    [&](const CZipFileBuf* other) { return other->GetEntry() == entry; });
    if (m_SharedFileUsers == 0 && !m_KeepOpen)
        m_File.reset();
}

std::string CZipArchive::GetDiskPath() const
{
    // The platform calls take a plain disk path, so the flags implied by the path's form are added
    // before it is resolved.
    const uint32_t flags = m_OpenFlags | GetImplicitOpenFlags(m_Path.c_str(), m_OpenFlags);
    return ResolveDataPath(m_Path.c_str(), flags).GetText();
}

bool CZipArchive::CanWriteArchiveFile() const
{
    // Asked of the disk on each call, as the file's state may change while the archive is mounted.
    const platform::FileInfo info = platform::GetFileInfo(GetDiskPath());
    return info.exists && !info.isFolder && !info.readOnly;
}

uint64_t CZipArchive::GetArchiveFileTime() const
{
    return platform::GetFileInfo(GetDiskPath()).lastWrite;
}

bool CZipArchive::PrepareRewrite() const
{
    return m_Writable && m_Loaded && m_OpenBuffers.empty() && CanWriteArchiveFile();
}

// Writes the whole archive again with new data for one member. Until the new file stands on disk,
// nothing in the directory is changed, so each early false leaves the entries matching the old
// file.
bool CZipArchive::CommitRewrite(CZipEntry& entry, const std::vector<uint8_t>& data)
{
    if (!m_Loaded || data.size() > INT32_MAX || m_Entries.size() > 0xFFFF)
        return false;
    CFile source;
    if (!OpenArchiveFile(source))
        return false;

    // Every other member keeps its local header and data and moves down over the gap; the rewritten one goes last.
    struct SPlacement {
        CZipEntry* m_Entry;
        uint32_t m_LocalHeaderOffset;
        uint32_t m_DataOffset;
    };
    std::vector<SPlacement> placements;
    std::vector<uint8_t> archive;
    std::vector<uint8_t> step(kCopyStep);
    for (const auto& other : m_Entries) {
        if (other.get() == &entry)
            continue;
        uint32_t dataOffset = 0;
        if (!FindDataOffset(source, *other, dataOffset))
            return false;
        // Header, name, extra field and data together: with the header at 100, the data at 143 and
        // 20 bytes of it, 63 bytes are copied.
        const uint32_t recordSize = dataOffset - other->m_LocalHeaderOffset + other->m_CompressedSize;
        const uint64_t newOffset = archive.size();
        if (newOffset + recordSize > INT32_MAX)
            return false;
        // The distance from header to data is kept. If that record moves to 40, its data starts at
        // 40 + 43 = 83.
        placements.push_back({other.get(), static_cast<uint32_t>(newOffset),
                              static_cast<uint32_t>(newOffset + (dataOffset - other->m_LocalHeaderOffset))});
        // 150000 bytes go in steps of 65536, 65536 and 18928.
        for (uint32_t copied = 0; copied < recordSize;) {
            const uint32_t n = std::min(recordSize - copied, kCopyStep);
            if (!ReadExactly(source, other->m_LocalHeaderOffset + copied, step.data(), n))
                return false;
            archive.insert(archive.end(), step.begin(), step.begin() + n);
            copied += n;
        }
    }
    source.CloseAfterReading();

    // Changes are made to a copy, and the entry itself takes them over only after the write
    // succeeded.
    CZipEntry rewritten = entry;
    rewritten.m_VersionNeeded = std::max(rewritten.m_VersionNeeded, kStoredVersionNeeded);
    // Of flags 0x0809, for example, 0x0800 remains.
    rewritten.m_Flags &= static_cast<uint16_t>(~kFlagsNotRewritten);
    rewritten.m_Method = 0;
    rewritten.m_ExtraLength = 0;
    rewritten.m_CommentLength = 0;
    rewritten.m_CompressedSize = rewritten.m_UncompressedSize = static_cast<uint32_t>(data.size());
    rewritten.m_Crc = UpdateCrc32(0, data.data(), static_cast<uint32_t>(data.size()));
    GetDosDateTimeNow(rewritten.m_Date, rewritten.m_Time);
    // Must be taken before the header is appended, and the data offset below after it, as both are
    // read from the growing size.
    rewritten.m_LocalHeaderOffset = static_cast<uint32_t>(archive.size());
    rewritten.AppendLocalHeader(archive);
    const uint64_t dataOffset = archive.size();
    archive.insert(archive.end(), data.begin(), data.end());
    placements.push_back({&entry, rewritten.m_LocalHeaderOffset, static_cast<uint32_t>(dataOffset)});

    const uint64_t directoryOffset = archive.size();
    // Records follow the placements, so the rewritten member comes last here as well, and each
    // gets its new offset in a copy.
    for (const SPlacement& placement : placements) {
        CZipEntry record = placement.m_Entry == &entry ? rewritten : *placement.m_Entry;
        record.m_LocalHeaderOffset = placement.m_LocalHeaderOffset;
        record.AppendCentralRecord(archive);
    }
    const uint64_t directorySize = archive.size() - directoryOffset;
    // File positions are passed as signed 32-bit values, which bounds the whole archive, end
    // record included.
    if (archive.size() + kZipEndRecordSize > INT32_MAX)
        return false;
    // The count fits 16 bits because the number of entries was checked at the start and a rewrite
    // adds none.
    AppendZipEndRecord(archive, m_EndSignature, static_cast<uint16_t>(placements.size()),
                       static_cast<uint32_t>(directorySize), static_cast<uint32_t>(directoryOffset));

    if (!platform::WriteFileAtomically(GetDiskPath(), archive.data(), static_cast<int64_t>(archive.size())))
        return false;

    // The disk holds the new archive: the directory follows it.
    entry = rewritten;
    // The rewritten entry is among the placements too, and gets its data offset from there.
    for (const SPlacement& placement : placements) {
        placement.m_Entry->m_LocalHeaderOffset = placement.m_LocalHeaderOffset;
        placement.m_Entry->m_DataOffset = placement.m_DataOffset;
        placement.m_Entry->m_ExtraLength = 0;
        placement.m_Entry->m_CommentLength = 0;
    }
    m_DirectoryOffset = static_cast<uint32_t>(directoryOffset);
    // The rewritten member now has the highest offset, so both orders are rebuilt, after the
    // offsets above are set.
    SortEntries();
    // Readers sharing the archive's file go on in the new file, where their entries now point.
    if (m_File && m_File->IsOpen() && !OpenArchiveFile(*m_File))
        m_File.reset();
    return true;
}
