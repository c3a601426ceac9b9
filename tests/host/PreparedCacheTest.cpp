// The caches the run's programs share: the test command's entry of this test prepares them into the folder its
// environment names, before any entry that starts the game (tests/CMakeLists.txt). Run without that folder, it has
// nothing to do: each program prepares its own.
#include "IntroVideo.h"
#include "PreparedCache.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

TEST(PreparedCache, IsPreparedOnceForTheProgramsOfTheRun)
{
    const char* const shared = std::getenv(kPreparedCacheVariable);
    if (!shared || !*shared)
        GTEST_SKIP() << "no shared folder named: each program prepares its own caches";
    const std::filesystem::path folder(shared);
    const std::string fault = PrepareCacheIn(folder);
    ASSERT_EQ(fault, "") << ReadWholeFile((folder / "prepare.log").string());
    // The main menu's backdrop, which the start shows first; the intro video is left out.
    EXPECT_TRUE(std::filesystem::exists(folder / "Cache/Resources/MenuScreen_Backdrop.Sequence"));
    EXPECT_FALSE(std::filesystem::exists(IntroVideoIn(folder)));
}
