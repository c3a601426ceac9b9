// The games these tests start in forked children leave through exit(), which runs the destructors of the statics
// they inherited: a folder a program keeps to its end (the prepared caches' own folder) must survive them, and be
// owned all the same, so that LeakSanitizer finds nothing lost in a child's exit.
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

TEST(TempFolder, AChildThatLeavesThroughExitLeavesTheFolderToItsMaker)
{
    // The child forked where it stands, as the games are, rather than started afresh.
    const std::string style = GTEST_FLAG_GET(death_test_style);
    GTEST_FLAG_SET(death_test_style, "fast");
    static std::unique_ptr<TempFolder> kept;
    kept = std::make_unique<TempFolder>();
    const std::string file = kept->Write("Cache/kept.txt", "kept");
    EXPECT_EXIT(std::exit(0), testing::ExitedWithCode(0), "");
    GTEST_FLAG_SET(death_test_style, style);
    EXPECT_EQ(ReadWholeFile(file), "kept");
    const std::filesystem::path folder = kept->Path();
    kept.reset();
    EXPECT_FALSE(std::filesystem::exists(folder)) << "its maker removes it";
}
