/*
 * Replays the stored fuzz seeds of both font formats, and damaged forms of them, as ordinary
 * tests.
 */
#include "fuzz/FuzzTargets.h"

#include "support/FuzzCorpus.h"

#include <gtest/gtest.h>

TEST(FuzzCorpus, TrueTypeFontTakesEverySeedAndItsDamage)
{
    ReplayFuzzCorpus("true_type_font", FuzzTrueTypeFont);
}

TEST(FuzzCorpus, BitmapFontTakesEverySeedAndItsDamage)
{
    ReplayFuzzCorpus("bitmap_font", FuzzBitmapFont);
}
