// The main of every test program. Each run gets folders of its own for the instance lock, the per-user settings and
// temporary files, so test programs that CTest runs side by side never meet, and a game running on the same machine
// never sees them. It works in a folder of its own too: the engine writes its settings files (the editors' windows,
// the process's default settings) and caches into the working folder, which must be neither the source tree nor the
// build's folder.
#include "support/TempFolder.h"
#include "support/WorkingFolderScope.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace {

// A death test's child runs the program again for one test; it keeps the folders its parent made (their names come
// with the environment) and leaves their removal to the parent.
bool IsDeathTestChild(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--gtest_internal_run_death_test", 31) == 0)
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    const bool deathTestChild = IsDeathTestChild(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    testing::GTEST_FLAG(death_test_style) = "threadsafe";
    if (deathTestChild)
        return RUN_ALL_TESTS();

    TempFolder runFolder;
    const std::filesystem::path runtime = runFolder.Path() / "runtime";
    const std::filesystem::path config = runFolder.Path() / "config";
    const std::filesystem::path work = runFolder.Path() / "work";
    std::filesystem::create_directories(runtime);
    std::filesystem::create_directories(config);
    std::filesystem::create_directories(work);
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    setenv("TATTERLY_PLATFORM", "headless", 0);
    const WorkingFolderScope workingFolder(work);
    return RUN_ALL_TESTS();
}
