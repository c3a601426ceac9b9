/*
 * Replays the seed corpora of four sound fuzz targets as ordinary tests, each pairing a corpus
 * name with the fuzz function that takes its inputs.
 */
#include "fuzz/FuzzTargets.h"

#include "support/FuzzCorpus.h"

#include <gtest/gtest.h>

TEST(FuzzCorpus, TheoraVideoTakesEverySeedAndItsDamage)
{
    ReplayFuzzCorpus("theora_video", FuzzTheoraVideo);
}

TEST(FuzzCorpus, SoundStreamReaderTakesEverySeedAndItsDamage)
{
    ReplayFuzzCorpus("sound_stream_reader", FuzzSoundStreamReader);
}

TEST(FuzzCorpus, RawSoundTakesEverySeedAndItsDamage)
{
    ReplayFuzzCorpus("raw_sound", FuzzRawSound);
}

TEST(FuzzCorpus, AdpcmDecodersTakeEverySeedAndItsDamage)
{
    ReplayFuzzCorpus("adpcm_decoders", FuzzAdpcmDecoders);
}
