#include "fuzz/FuzzTargets.h"

#include "support/FuzzCorpus.h"

#include <gtest/gtest.h>

TEST(FuzzCorpus, TgaReaderTakesEverySeedAndItsDamage)
{
    ReplayFuzzCorpus(TATTERLY_SOURCE_DIR "/tests/fuzz/corpus/tga_reader", FuzzTgaReader);
}

TEST(FuzzCorpus, PngLoaderTakesEverySeedAndItsDamage)
{
    ReplayFuzzCorpus(TATTERLY_SOURCE_DIR "/tests/fuzz/corpus/png_loader", FuzzPngLoader);
}

TEST(FuzzCorpus, JpegLoaderTakesEverySeedAndItsDamage)
{
    ReplayFuzzCorpus(TATTERLY_SOURCE_DIR "/tests/fuzz/corpus/jpeg_loader", FuzzJpegLoader);
}
