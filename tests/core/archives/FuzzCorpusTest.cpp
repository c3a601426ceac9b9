#include "fuzz/FuzzTargets.h"

#include "support/FuzzCorpus.h"

#include <gtest/gtest.h>

TEST(FuzzCorpus, ZipDirectoryReaderTakesEverySeedAndItsDamage)
{
    ReplayFuzzCorpus(TATTERLY_SOURCE_DIR "/tests/fuzz/corpus/zip_directory", FuzzZipDirectory);
}

TEST(FuzzCorpus, CompressedBlockReaderTakesEverySeedAndItsDamage)
{
    ReplayFuzzCorpus(TATTERLY_SOURCE_DIR "/tests/fuzz/corpus/compressed_block", FuzzCompressedBlock);
}
