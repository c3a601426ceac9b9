/*
 * Runs the stored "stats_file" fuzz inputs through FuzzStatsFile as a normal test.
 */
#include "fuzz/FuzzTargets.h"

#include "support/FuzzCorpus.h"

#include <gtest/gtest.h>

TEST(FuzzCorpus, StatsFileTakesEverySeedAndItsDamage)
{
    ReplayFuzzCorpus("stats_file", FuzzStatsFile);
}
