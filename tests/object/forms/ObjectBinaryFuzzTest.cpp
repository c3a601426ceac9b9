#include "fuzz/FuzzTargets.h"

#include "support/FuzzCorpus.h"

#include <gtest/gtest.h>

TEST(FuzzCorpus, ObjectBinaryReaderTakesEverySeedAndItsDamage)
{
    ReplayFuzzCorpus(TATTERLY_SOURCE_DIR "/tests/fuzz/corpus/object_binary", FuzzObjectBinary);
}
