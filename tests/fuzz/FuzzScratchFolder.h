#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

// For the readers that take their file from the disk by name: a folder of the process's own in memory (/dev/shm),
// or else under the temporary folder, made at first use and removed when the process ends.
const std::filesystem::path& GetFuzzScratchFolder();

// Writes the bytes as the file of that name in the scratch folder, replacing it; answers its full path.
std::string WriteFuzzScratchFile(const char* name, const uint8_t* data, size_t size);

// The scratch folder is the working folder while it lives, for readers that look there by a fixed name; the one
// before is put back.
class FuzzWorkingFolderScope {
public:
    FuzzWorkingFolderScope();
    ~FuzzWorkingFolderScope();
    FuzzWorkingFolderScope(const FuzzWorkingFolderScope&) = delete;
    FuzzWorkingFolderScope& operator=(const FuzzWorkingFolderScope&) = delete;

private:
    std::filesystem::path m_Previous;
};
