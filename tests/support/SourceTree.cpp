#include "support/SourceTree.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace {

// CTest passes the root as TATTERLY_SOURCE_DIR. A program started by hand from a build folder inside the tree finds
// the root as the nearest folder above its own that holds the sample data and the test fixtures.
std::filesystem::path FindSourceRoot()
{
    if (const char* fromCTest = std::getenv("TATTERLY_SOURCE_DIR"); fromCTest != nullptr && *fromCTest != '\0')
        return fromCTest;
    std::error_code error;
    std::filesystem::path folder = std::filesystem::canonical("/proc/self/exe", error).parent_path();
    for (; !error && folder.has_relative_path(); folder = folder.parent_path()) {
        if (std::filesystem::is_directory(folder / "data", error) &&
            std::filesystem::is_directory(folder / "tests/fixtures", error))
            return folder;
    }
    std::fputs("The source tree is not above this program; set TATTERLY_SOURCE_DIR to its root.\n", stderr);
    std::exit(2);
}

} // namespace

std::string SourcePath(const std::string& relative)
{
    static const std::filesystem::path root = FindSourceRoot();
    return (root / relative).string();
}
