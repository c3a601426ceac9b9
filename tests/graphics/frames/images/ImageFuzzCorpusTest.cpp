/*
 * Hands each image decoder's fuzz target to ReplayFuzzCorpus with the name of its corpus, so name
 * and target must match.
 */
#include "fuzz/FuzzTargets.h"

#include "support/FuzzCorpus.h"

#include <gtest/gtest.h>

TEST(FuzzCorpus, TgaReaderTakesEverySeedAndItsDamage)
{
    ReplayFuzzCorpus("tga_reader", FuzzTgaReader);
}

TEST(FuzzCorpus, PngLoaderTakesEverySeedAndItsDamage)
{
    ReplayFuzzCorpus("png_loader", FuzzPngLoader);
}

TEST(FuzzCorpus, JpegLoaderTakesEverySeedAndItsDamage)
{
    ReplayFuzzCorpus("jpeg_loader", FuzzJpegLoader);
}
