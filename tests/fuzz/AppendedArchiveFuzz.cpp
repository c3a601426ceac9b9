#include "FuzzTargets.h"

#include "FuzzScratchFolder.h"

#include "core/archives/ZipArchive.h"
#include "core/files/File.h"
#include "core/files/FileOpenFlags.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr char kAddedName[] = "Added/Member.txt";
constexpr char kAddedBytes[] = "added bytes";

std::vector<uint8_t> ReadDiskFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Where the directory of the archive at the path starts, when it reads as an archive.
bool FindDirectory(const std::string& path, uint32_t& directoryOffset)
{
    CFile file;
    CZipDirectory directory;
    if (!file.Open(path.c_str(), kOpenRead) || ReadZipDirectory(file, "", directory) != EZipDirectoryRead::kRead)
        return false;
    directoryOffset = directory.m_DirectoryOffset;
    return true;
}

} // namespace

int FuzzAppendedArchive(const uint8_t* data, size_t size)
{
    if (size > kAppendedArchiveLargestInput)
        return 0;
    const std::string path = WriteFuzzScratchFile("Appended.zip", data, size);
    uint32_t oldDirectory = 0;
    const bool readBefore = FindDirectory(path, oldDirectory);

    CFile member;
    if (!member.Open((path + ";" + kAddedName).c_str(), kOpenCreate | kOpenWrite))
        return 0;
    member.Write(kAddedBytes, sizeof kAddedBytes - 1);
    if (!member.Close())
        return 0;

    // The old members stay where they were, the new one takes the old directory's place.
    const std::vector<uint8_t> after = ReadDiskFile(path);
    if (readBefore && (after.size() < oldDirectory || std::memcmp(after.data(), data, oldDirectory) != 0))
        std::abort();
    // Whatever was written is an archive file that the game may mount next.
    return FuzzZipDirectory(after.data(), after.size());
}
