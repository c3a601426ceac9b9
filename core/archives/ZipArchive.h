#pragma once

#include "core/archives/ZipEntry.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CEnumerateFilesCallback;
class CFile;
class CFileBuf;
class CFileEnumSpec;
class CZipFileBuf;

// An archive's directory as the file holds it, entries in directory order.
struct CZipDirectory {
    std::vector<std::unique_ptr<CZipEntry>> m_Entries;
    uint32_t m_EndSignature = kZipEndRecordSignature;
    uint32_t m_DirectoryOffset = 0;
};

enum class EZipDirectoryRead { kRead, kNotAnArchive, kCompressedMember };

// Reads the end record and the central directory of the archive in the file, every size and offset checked
// against the file: the end record must be the file's last 22 bytes, the directory must lie before it, and each
// member's data before the directory. Stored names get the prefix. Stops at the first compressed member.
[[nodiscard]] EZipDirectoryRead ReadZipDirectory(CFile& file, const std::string& prefix, CZipDirectory& directory);

// One mounted zip archive: its directory, and the member buffers open on it. Members must be stored (not
// compressed). Members of a writable archive can be rewritten: the new archive is written beside the old one and
// renamed over it when the member closes, so the archive is never left half written.
class CZipArchive {
public:
    CZipArchive();
    ~CZipArchive();
    CZipArchive(const CZipArchive&) = delete;
    CZipArchive& operator=(const CZipArchive&) = delete;

    // A prefix starting with "/" stands for no prefix. A deferred archive reads its directory on first use;
    // otherwise it is read now and the archive file stays open (false when it is no archive).
    [[nodiscard]] bool Init(const char* path, const char* prefix, bool writable, bool deferred, uint32_t openFlags);
    // False when the file is no archive: its last 22 bytes are not an end record, or its directory does not fit
    // in it. A compressed member is fatal.
    [[nodiscard]] bool ReadDirectory();
    // A deferred archive that cannot be read is fatal.
    void EnsureLoaded();

    // Whether the folder of the path lies inside the archive's prefix.
    bool PrefixMatches(const char* path) const;
    // The member of that full path (prefix included), or null.
    CZipEntry* FindEntry(const char* path);
    // Loads the directory when deferred; whether the archive covers the path and holds it.
    bool HoldsMember(const char* path);
    // A buffer on the member, or null. With kOpenPreEnumerated only members an enumeration reported count; with
    // kOpenCreate the member is opened empty for rewriting, which needs a writable archive with no member open.
    [[nodiscard]] std::unique_ptr<CFileBuf> OpenMember(const char* path, uint32_t flags);
    // Reports the members, or their folders, under the request's folder: a walk of the name index from the folder's
    // place. Each member reported as a file is marked with the callback's answer (see kOpenPreEnumerated).
    void Enumerate(CEnumerateFilesCallback& callback, const CFileEnumSpec& request);

    const char* GetPath() const { return m_Path.c_str(); }
    const char* GetPrefix() const { return m_Prefix.c_str(); }
    bool IsWritable() const { return m_Writable; }
    bool IsLoaded() const { return m_Loaded; }
    // The archive is a disk file that may be written.
    bool CanWriteArchiveFile() const;
    // The archive file's last-write time (0 when unknown).
    uint64_t GetArchiveFileTime() const;
    uint32_t GetEndSignature() const { return m_EndSignature; }
    // Members in the order of their data in the file.
    int32_t GetEntryCount() const { return static_cast<int32_t>(m_Entries.size()); }
    const CZipEntry& GetEntry(int32_t index) const { return *m_Entries[static_cast<size_t>(index)]; }

private:
    friend class CZipFileBuf;

    // The offset of a member's data, from its own local header; false when the header is damaged or the data
    // would run past the directory.
    bool FindDataOffset(CFile& file, const CZipEntry& entry, uint32_t& dataOffset) const;
    [[nodiscard]] bool ReadDirectoryFile();
    [[nodiscard]] bool OpenArchiveFile(CFile& file) const;
    // The archive file shared by the member buffers, opened when closed.
    CFile* AcquireSharedFile();
    bool PrepareRewrite() const;
    // Writes the archive again with the entry's data replaced and the entry last; false leaves everything as it
    // was.
    [[nodiscard]] bool CommitRewrite(CZipEntry& entry, const std::vector<uint8_t>& data);
    void CloseMember(CZipFileBuf& buffer);
    std::string GetDiskPath() const;
    void SortEntries();
    void FreeDirectory();

    bool m_Loaded = false;
    // Reading the directory opens the archive file, which may lead back here through the archive trees.
    bool m_Loading = false;
    bool m_KeepOpen = false;
    bool m_Writable = false;
    std::unique_ptr<CFile> m_File;
    std::string m_Path;
    std::string m_Prefix;
    // Sorted by local header offset; each entry stays at its address while the archive lives.
    std::vector<std::unique_ptr<CZipEntry>> m_Entries;
    // Positions in m_Entries, sorted by stored name without case.
    std::vector<int32_t> m_NameIndex;
    // Where the central directory starts: no member data may reach past it.
    uint32_t m_DirectoryOffset = 0;
    uint32_t m_OpenFlags = 0;
    uint32_t m_EndSignature = kZipEndRecordSignature;
    // Member buffers open on the archive; they are told when it goes away.
    std::vector<CZipFileBuf*> m_OpenBuffers;
    int32_t m_SharedFileUsers = 0;
};
