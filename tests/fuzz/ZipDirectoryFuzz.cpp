/*
 * Parses the input as an archive directory straight from its bytes, and goes on only if that read
 * succeeds. The same bytes are then registered as a named memory file and opened by that name as
 * an archive, whose members are read and whose files are enumerated. The archive is in an inner
 * scope, so it is gone before the name is released.
 */
#include "FuzzTargets.h"

#include "core/archives/ZipArchive.h"
#include "core/files/EnumerateFilesCallback.h"
#include "core/files/File.h"
#include "core/files/FileBuf.h"
#include "core/files/FileEnumSpec.h"
#include "core/files/MemFileBuf.h"

#include <cstring>
#include <memory>
#include <string>

namespace {

void ReadWholeMember(CZipArchive& archive, const char* path, uint32_t flags)
{
    std::unique_ptr<CFileBuf> member = archive.OpenMember(path, flags);
    if (!member)
        return;
    char bytes[256];
    // A member longer than 256 bytes takes several calls; a result of zero or less ends the loop.
    while (member->Read(bytes, sizeof bytes) > 0) {
    }
    // A member that cannot go back is read from where it is: the moves are what is exercised.
    (void)member->Seek(0);
    CJString line;
    for (int i = 0; i < 4 && member->ReadLine(line); ++i) {
    }
    (void)member->SeekRelative(-1);
}

} // namespace

int FuzzZipDirectory(const uint8_t* data, size_t size)
{
    if (size > kZipDirectoryLargestInput)
        return 0;
    {
        CFile file;
        file.AttachBuffer(std::make_unique<CMemFileBuf>(data, static_cast<uint32_t>(size)), kOpenRead);
        CZipDirectory directory;
        if (ReadZipDirectory(file, "Fuzz/", directory) != EZipDirectoryRead::kRead)
            return 0;
    }

    // An empty input still gets a one-byte allocation, while the file's size stays 0. The copy is
    // skipped then, because memcpy must not be given a null pointer even for no bytes.
    std::unique_ptr<uint8_t[]> copy(new uint8_t[size ? size : 1]);
    if (size)
        std::memcpy(copy.get(), data, size);
    const CJString name =
        GetMemoryFileBufName(std::make_unique<CMemFileBuf>(std::move(copy), static_cast<uint32_t>(size)), "Fuzz.zip");
    {
        CZipArchive archive;
        if (archive.Init(name.GetText(), "Fuzz/", false, false, 0)) {
            for (int32_t i = 0; i < archive.GetEntryCount(); ++i) {
                const std::string path = archive.GetEntry(i).m_StoredName;
                ReadWholeMember(archive, path.c_str(), 0);
                ReadWholeMember(archive, path.c_str(), kOpenPreEnumerated);
            }
            for (const bool folders : {false, true}) {
                CRoughFileCounter counter;
                CFileEnumSpec request;
                request.Init("Fuzz/", "");
                request.m_ListFolders = folders;
                request.SetFlags(CFileEnumSpec::kAllFolders);
                archive.Enumerate(counter, request);
            }
        }
    }
    ReleaseMemoryFileBuf(name.GetText());
    return 0;
}
