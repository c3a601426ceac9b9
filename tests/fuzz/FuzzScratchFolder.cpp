#include "FuzzScratchFolder.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <system_error>

namespace {

// A folder in memory where the system has one: several readers write their file and sync it at every input, which
// on a disk takes longer than the reading.
std::filesystem::path ScratchParent()
{
    std::error_code missing;
    if (std::filesystem::is_directory("/dev/shm", missing))
        return "/dev/shm";
    return std::filesystem::temp_directory_path();
}

class ScratchFolder {
public:
    ScratchFolder()
    {
        std::string pattern = (ScratchParent() / "tatterly-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            std::perror("tatterly-fuzz scratch folder");
            std::abort();
        }
        m_Path = pattern;
        m_Owner = getpid();
    }
    // A forked child leaves the folder to the process that made it.
    ~ScratchFolder()
    {
        if (getpid() != m_Owner)
            return;
        std::error_code ignored;
        std::filesystem::remove_all(m_Path, ignored);
    }

    std::filesystem::path m_Path;
    pid_t m_Owner = 0;
};

} // namespace

const std::filesystem::path& GetFuzzScratchFolder()
{
    static const ScratchFolder folder;
    return folder.m_Path;
}

std::string WriteFuzzScratchFile(const char* name, const uint8_t* data, size_t size)
{
    const std::string path = (GetFuzzScratchFolder() / name).string();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    out.close();
    if (!out) {
        std::perror(path.c_str());
        std::abort();
    }
    return path;
}

FuzzWorkingFolderScope::FuzzWorkingFolderScope() : m_Previous(std::filesystem::current_path())
{
    std::filesystem::current_path(GetFuzzScratchFolder());
}

FuzzWorkingFolderScope::~FuzzWorkingFolderScope()
{
    std::filesystem::current_path(m_Previous);
}
