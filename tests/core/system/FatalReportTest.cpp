#include "core/system/FatalReport.h"

#include "core/strings/JString.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

TEST(FatalReportDeathTest, ShowsTheBoxAndEndsWithMinusOne)
{
    EXPECT_EXIT(ExitWithFatalError("Fatal Error", "The file Sprites.txt is damaged."), testing::ExitedWithCode(255),
                "Fatal Error.*The file Sprites.txt is damaged.");
    EXPECT_EXIT(ExitWithFatalError("Bad Zip file", CJString("Unable to open zip file Music/ Music.zip")),
                testing::ExitedWithCode(255), "Bad Zip file.*Unable to open zip file Music/ Music.zip");
}

// The shell deletes the game object between the box and the end, so the player reads the report before anything of
// the game goes away.
TEST(FatalReportDeathTest, RunsTheLastWorkAfterTheBoxAndBeforeTheEnd)
{
    EXPECT_EXIT(ExitWithFatalError("Fatal Error!", "No valid screen mode can be initialized",
                                   [] { std::fputs("the game object is deleted\n", stderr); }),
                testing::ExitedWithCode(255),
                "Fatal Error!.*No valid screen mode can be initialized(.|\n)*the game object is deleted");
}

} // namespace
