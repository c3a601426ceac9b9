/*
 * Replays the object_text corpus through FuzzObjectText as an ordinary unit test.
 */
#include "fuzz/FuzzTargets.h"

#include "support/FuzzCorpus.h"

#include <gtest/gtest.h>

TEST(FuzzCorpus, ObjectTextReaderTakesEverySeedAndItsDamage)
{
    ReplayFuzzCorpus("object_text", FuzzObjectText);
}
