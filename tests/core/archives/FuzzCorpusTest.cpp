#include "fuzz/FuzzTargets.h"

#include "support/FuzzCorpus.h"

#include <gtest/gtest.h>

TEST(FuzzCorpus, ZipDirectoryReaderTakesEverySeedAndItsDamage)
{
    ReplayFuzzCorpus("zip_directory", FuzzZipDirectory);
}

TEST(FuzzCorpus, CompressedBlockReaderTakesEverySeedAndItsDamage)
{
    ReplayFuzzCorpus("compressed_block", FuzzCompressedBlock);
}
