/*
 * Replays the layout_file corpus through FuzzLayoutFile as an ordinary unit test.
 */
#include "fuzz/FuzzTargets.h"

#include "support/FuzzCorpus.h"

#include <gtest/gtest.h>

TEST(FuzzCorpus, LayoutFileTakesEverySeedAndItsDamage)
{
    ReplayFuzzCorpus("layout_file", FuzzLayoutFile);
}
