#include "fuzz/FuzzTargets.h"

#include "support/FuzzCorpus.h"

#include <gtest/gtest.h>

TEST(FuzzCorpus, FrameCacheReaderTakesEverySeedAndItsDamage)
{
    ReplayFuzzCorpus(TATTERLY_SOURCE_DIR "/tests/fuzz/corpus/frame_cache", FuzzFrameCache);
}
