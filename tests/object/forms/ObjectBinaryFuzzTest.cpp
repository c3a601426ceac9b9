/*
 * Replays the object_binary corpus through FuzzObjectBinary as an ordinary unit test.
 */
#include "fuzz/FuzzTargets.h"

#include "support/FuzzCorpus.h"

#include <gtest/gtest.h>

TEST(FuzzCorpus, ObjectBinaryReaderTakesEverySeedAndItsDamage)
{
    ReplayFuzzCorpus("object_binary", FuzzObjectBinary);
}
