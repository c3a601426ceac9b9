/*
 * Replays the frame_cache seed corpus through the FuzzFrameCache target.
 */
#include "fuzz/FuzzTargets.h"

#include "support/FuzzCorpus.h"

#include <gtest/gtest.h>

TEST(FuzzCorpus, FrameCacheReaderTakesEverySeedAndItsDamage)
{
    ReplayFuzzCorpus("frame_cache", FuzzFrameCache);
}
