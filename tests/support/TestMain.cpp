// The main of every test program. Each run gets folders of its own for the instance lock, the per-user settings and
// temporary files, so test programs that CTest runs side by side never meet, and a game running on the same machine
// never sees them.
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    testing::GTEST_FLAG(death_test_style) = "threadsafe";

    TempFolder runFolder;
    const std::filesystem::path runtime = runFolder.Path() / "runtime";
    const std::filesystem::path config = runFolder.Path() / "config";
    std::filesystem::create_directories(runtime);
    std::filesystem::create_directories(config);
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    setenv("TATTERLY_PLATFORM", "headless", 0);
    return RUN_ALL_TESTS();
}
