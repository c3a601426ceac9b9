// Writes the Ogg Vorbis fixture of the sound reader tests into tests/fixtures/sound/tone.ogg: a tenth of a second
// (2205 frames) of a 441 Hz tone at half scale, mono, 22050 Hz.
//
//   g++ -std=c++20 -O1 -Itools tools/make_ogg_fixture.cpp -lvorbisenc -lvorbis -logg -lm -o /tmp/make_ogg_fixture
//   /tmp/make_ogg_fixture
//
// Run from the source root; the folder must exist.
#include "OggVorbisWriter.h"

#include <cmath>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr int kFrames = 2205;

} // namespace

int main()
{
    std::vector<float> samples(kFrames);
    for (int i = 0; i < kFrames; ++i)
        samples[static_cast<size_t>(i)] = 0.5f * std::sin(2.0f * 3.14159265f * 441.0f * static_cast<float>(i) / kRate);
    return oggvorbis::WriteFile("tests/fixtures/sound/tone.ogg", oggvorbis::EncodePages(samples, 1, kRate, 0.1f, 1))
               ? 0
               : 1;
}
