/*
 * Replays the object_delta corpus through FuzzObjectDelta as an ordinary unit test.
 */
#include "fuzz/FuzzTargets.h"

#include "support/FuzzCorpus.h"

#include <gtest/gtest.h>

TEST(FuzzCorpus, ObjectDeltaReaderTakesEverySeedAndItsDamage)
{
    ReplayFuzzCorpus("object_delta", FuzzObjectDelta);
}
