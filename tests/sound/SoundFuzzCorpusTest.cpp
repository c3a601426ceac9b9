#include "fuzz/FuzzTargets.h"

#include "support/FuzzCorpus.h"

#include <gtest/gtest.h>

TEST(FuzzCorpus, TheoraVideoTakesEverySeedAndItsDamage)
{
    ReplayFuzzCorpus(TATTERLY_SOURCE_DIR "/tests/fuzz/corpus/theora_video", FuzzTheoraVideo);
}

TEST(FuzzCorpus, SoundStreamReaderTakesEverySeedAndItsDamage)
{
    ReplayFuzzCorpus(TATTERLY_SOURCE_DIR "/tests/fuzz/corpus/sound_stream_reader", FuzzSoundStreamReader);
}
