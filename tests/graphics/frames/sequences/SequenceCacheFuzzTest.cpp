/*
 * Replays the sequence_cache fuzz corpus through its fuzz target as an ordinary test.
 */
#include "fuzz/FuzzTargets.h"

#include "support/FuzzCorpus.h"

#include <gtest/gtest.h>

TEST(FuzzCorpus, SequenceCacheReaderTakesEverySeedAndItsDamage)
{
    ReplayFuzzCorpus("sequence_cache", FuzzSequenceCache);
}
