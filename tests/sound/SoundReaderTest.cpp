/*
 * Hands small files, most of them assembled chunk by chunk, to CreateSoundReader and checks the
 * format, size, samples and position that the reader reports, for PCM and compressed waves,
 * headerless data and Ogg Vorbis. Broken or missing files must give a null reader. Sizes,
 * positions and read lengths are bytes of decoded output, while most comparisons are made on
 * 16-bit samples, so the numbers differ by a factor of two.
 */
#include "sound/SoundReader.h"

#include "sound/WaveSoundReader.h"
#include "support/SourceTree.h"
#include "support/TempFolder.h"
#include "WaveBytes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace wavebytes;

std::vector<int16_t> ReadSamples(CSoundReader& reader, uint32_t bytes)
{
    // One sample of slack, so that an odd byte count still fits: 3 bytes get 2 samples, or 4
    // bytes. Afterwards the vector shrinks to what the reader says it delivered.
    std::vector<int16_t> samples(bytes / 2 + 1);
    const uint32_t got = reader.Read(samples.data(), bytes);
    samples.resize(got / 2);
    return samples;
}

// One IMA ADPCM block of 8 bytes gives 9 mono samples: 0, 7, 17, 5, 6, 7, 8, 9, 10.
const std::string kImaBlock("\0\0\0\0\x44\x0C\0\0", 8);
// The 4 header bytes give the first sample, 0. The other 4 bytes are eight 4-bit codes, low half
// first: 4 and 4 step up by 7 and 10, C is 4 with the sign bit and steps down by 12, and the five
// zero codes add 1 each.
const std::vector<int16_t> kImaSamples = {0, 7, 17, 5, 6, 7, 8, 9, 10};

std::string ImaFile(const std::string& fact, const std::string& data)
{
    // 4 bits per sample, blocks of 8 bytes and, as codec data, 9 samples per block: these must
    // match kImaBlock. `fact` is a finished chunk, whereas `data` is wrapped here.
    return Riff(Format(0x11, 1, 8000, 4, 8, U16(9)) + fact + Chunk("data", data));
}

TEST(SoundReader, ReadsPcmWaveAsStored)
{
    TempFolder folder;
    const std::vector<int16_t> samples = {1, -2, 300, -400, 32767, -32768};
    auto reader = CreateSoundReader(folder.Write("a.wav", Pcm16(2, 11025, samples)).c_str(), 0);
    ASSERT_TRUE(reader);
    EXPECT_EQ(reader->GetFormat().channels, 2);
    EXPECT_EQ(reader->GetFormat().samplesPerSecond, 11025);
    EXPECT_EQ(reader->GetFormat().bitsPerSample, 16);
    // Six samples of 2 bytes; the header is not counted.
    EXPECT_EQ(reader->GetSize(), 12u);
    EXPECT_EQ(ReadSamples(*reader, 100), samples) << "never reads past the data";

    // Rewinding goes back to the first sample, not to the file's header.
    ASSERT_TRUE(reader->Seek(0));
    EXPECT_EQ(reader->Tell(), 0u);
    EXPECT_EQ(ReadSamples(*reader, 4), (std::vector<int16_t>{1, -2}));

    const std::string eightBit = Riff(PcmFormat(1, 8000, 8) + Chunk("data", "\x80\x90\x70"));
    reader = CreateSoundReader(folder.Write("b.wav", eightBit).c_str(), 0);
    ASSERT_TRUE(reader);
    EXPECT_EQ(reader->GetFormat().bitsPerSample, 8);
    EXPECT_EQ(reader->GetSize(), 3u);
}

TEST(SoundReader, WalksChunksInAnyOrder)
{
    TempFolder folder;
    // Data first, an unknown chunk between, the format last.
    const std::string file =
        Riff(Chunk("data", Samples16({5, 6, 7})) + Chunk("LIST", "abcd") + PcmFormat(1, 22050, 16));
    // The size must come from the first chunk, although the format that explains it follows two
    // chunks later.
    auto reader = CreateSoundReader(folder.Write("late.wav", file).c_str(), 0);
    ASSERT_TRUE(reader);
    EXPECT_EQ(reader->GetSize(), 6u);
    EXPECT_EQ(ReadSamples(*reader, 6), (std::vector<int16_t>{5, 6, 7}));
}

TEST(SoundReader, DecodesCompressedWaveToTheStatedLength)
{
    TempFolder folder;
    // Two blocks hold 18 samples; the "fact" chunk says 12 are real.
    const std::string file = ImaFile(Chunk("fact", U32(12)), kImaBlock + kImaBlock);
    auto reader = CreateSoundReader(folder.Write("ima.wav", file).c_str(), 0);
    ASSERT_TRUE(reader);
    EXPECT_TRUE(static_cast<CWaveSoundReader&>(*reader).IsCompressed());
    EXPECT_EQ(reader->GetFormat().bitsPerSample, 16);
    // 12 samples of 2 bytes, by the "fact" chunk; both whole blocks would give 36.
    EXPECT_EQ(reader->GetSize(), 24u);
    std::vector<int16_t> expected = kImaSamples;
    expected.insert(expected.end(), kImaSamples.begin(), kImaSamples.begin() + 3);
    // In small reads, across the block boundary.
    std::vector<int16_t> heard;
    // Each read asks for 3 samples. Three reads use up the first block, the fourth takes the 3
    // real samples of the second, and the fifth gets nothing and adds nothing.
    for (int i = 0; i < 5; ++i) {
        const std::vector<int16_t> part = ReadSamples(*reader, 6);
        heard.insert(heard.end(), part.begin(), part.end());
    }
    EXPECT_EQ(heard, expected);
    EXPECT_EQ(reader->Tell(), 24u);

    // The offset is in decoded bytes, so 4 skips the samples 0 and 7.
    ASSERT_TRUE(reader->Seek(4));
    EXPECT_EQ(ReadSamples(*reader, 4), (std::vector<int16_t>{17, 5})) << "a seek decodes again from the start";
}

TEST(SoundReader, BoundsCompressedLengthsByTheData)
{
    TempFolder folder;
    // Without a "fact" chunk the length counts as 0. A count beyond the data is cut to what the
    // block holds, 9 samples or 18 bytes. Each mu-law byte becomes one 16-bit sample, so 3 bytes
    // give 6.
    struct Case {
        const char* what;
        std::string file;
        uint32_t size;
    } const cases[] = {
        {"no fact chunk", ImaFile("", kImaBlock), 0},
        {"a fact count beyond the blocks", ImaFile(Chunk("fact", U32(0x7FFFFFFF)), kImaBlock), 18},
        {"mu-law",
         Riff(Format(7, 1, 8000, 8, 1) + Chunk("fact", U32(3)) + Chunk("data", std::string("\xFF\x80\x00", 3))),
         6},
    };
    for (const Case& c : cases) {
        auto reader = CreateSoundReader(folder.Write("c.wav", c.file).c_str(), 0);
        ASSERT_TRUE(reader) << c.what;
        EXPECT_EQ(reader->GetSize(), c.size) << c.what;
        // Larger than any expected size, so that the reader's own limit ends the read and not the
        // buffer.
        std::vector<uint8_t> all(64);
        EXPECT_EQ(reader->Read(all.data(), 64), c.size) << c.what;
    }
}

TEST(SoundReader, RefusesBrokenWaveFiles)
{
    TempFolder folder;
    // A valid chunk, so that a case using it is refused for its format alone.
    const std::string data = Chunk("data", Samples16({1, 2}));
    const std::string header = "RIFF" + U32(100) + "WAVE";
    struct Case {
        const char* what;
        std::string file;
    } const cases[] = {
        {"no data chunk", Riff(PcmFormat(1, 22050, 16))},
        {"no format chunk", Riff(data)},
        {"format chunk too short", Riff(Chunk("fmt ", "\1\0\1\0") + data)},
        {"format chunk cut off", header + "fmt " + U32(16) + "\1\0"},
        {"three channels", Riff(PcmFormat(3, 22050, 16) + data)},
        {"12-bit samples", Riff(PcmFormat(1, 22050, 12) + data)},
        {"no sample rate", Riff(PcmFormat(1, 0, 16) + data)},
        {"a codec we do not have", Riff(Format(0x55, 1, 22050, 0, 1) + data)},
        {"ADPCM without its codec data", Riff(Format(2, 1, 22050, 4, 256) + data)},
        {"nothing after the header", header},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(CreateSoundReader(folder.Write("bad.wav", c.file).c_str(), 0)) << c.what;
}

TEST(SoundReader, ClampsADataSizeThatRunsPastTheFile)
{
    TempFolder folder;
    // The chunk is put together by hand to state a false size. That size is so near the 32-bit
    // limit that adding an offset of 16 or more would wrap round; the 6 bytes really there must
    // win.
    const std::string file = Riff(PcmFormat(1, 22050, 16) + "data" + U32(0xFFFFFFF0) + Samples16({9, 8, 7}));
    auto reader = CreateSoundReader(folder.Write("long.wav", file).c_str(), 0);
    ASSERT_TRUE(reader);
    EXPECT_EQ(reader->GetSize(), 6u);
    EXPECT_EQ(ReadSamples(*reader, 100), (std::vector<int16_t>{9, 8, 7}));
}

TEST(SoundReader, ReadsHeaderlessFilesAsRawSamples)
{
    TempFolder folder;
    auto reader = CreateSoundReader(folder.Write("raw.wav", Samples16({10, 20, 30})).c_str(), 0);
    ASSERT_TRUE(reader);
    EXPECT_EQ(reader->GetFormat().channels, 1);
    EXPECT_EQ(reader->GetFormat().samplesPerSecond, 22050);
    EXPECT_EQ(reader->GetFormat().bitsPerSample, 16);
    EXPECT_EQ(reader->GetSize(), 6u);
    EXPECT_EQ(ReadSamples(*reader, 6), (std::vector<int16_t>{10, 20, 30}));

    // A file that cannot be opened is not taken for raw samples.
    EXPECT_FALSE(CreateSoundReader((folder / "missing.wav").c_str(), 0));
}

TEST(SoundReader, DecodesOggVorbis)
{
    const std::string path = SourcePath("tests/fixtures/sound/tone.ogg");
    auto reader = CreateSoundReader(path.c_str(), 0);
    ASSERT_TRUE(reader);
    EXPECT_EQ(reader->GetFormat().channels, 1);
    EXPECT_EQ(reader->GetFormat().samplesPerSecond, 22050);
    EXPECT_EQ(reader->GetFormat().bitsPerSample, 16);
    EXPECT_EQ(reader->GetSize(), 2205u * 2);
    // Room for 10 samples more than the file has, so the read can ask for 20 bytes too many and
    // must still stop at 4410.
    std::vector<int16_t> tone(2205 + 10);
    ASSERT_EQ(reader->Read(tone.data(), 4410 + 20), 4410u);
    // A 441 Hz tone at half scale: a peak near a quarter period (12.5 samples in), a trough near three quarters.
    int16_t highest = 0;
    // 22050 / 441 = 50 samples make one full period.
    for (int i = 0; i < 50; ++i)
        highest = std::max(highest, tone[i]);
    EXPECT_NEAR(highest, 16384, 2500);
    EXPECT_LT(tone[37], -12000);

    ASSERT_TRUE(reader->Seek(0));
    std::vector<int16_t> again(50);
    ASSERT_EQ(reader->Read(again.data(), 100), 100u);
    EXPECT_EQ(std::vector<int16_t>(tone.begin(), tone.begin() + 50), again) << "a rewind gives the same samples";

    TempFolder folder;
    // The text begins with the Ogg signature, so looking at the first four bytes is not enough to
    // refuse it.
    EXPECT_FALSE(CreateSoundReader(folder.Write("noise.ogg", "OggS but not really a stream").c_str(), 0));
}

TEST(SoundReader, ReadsIntoTwoRegionsAsOneRun)
{
    TempFolder folder;
    std::vector<int16_t> samples;
    for (int16_t i = 0; i < 40; ++i)
        samples.push_back(i);
    const std::string path = folder.Write("run.wav", Pcm16(1, 22050, samples));
    auto whole = CreateSoundReader(path.c_str(), 0);
    auto split = CreateSoundReader(path.c_str(), 0);
    ASSERT_TRUE(whole && split);
    // 22 and 38 bytes make up the same 60 as the single region. The samples count upwards, so one
    // dropped or repeated at the seam would show.
    std::vector<uint8_t> one(60), first(22), second(38);
    ASSERT_EQ(whole->ReadInto(one.data(), 60, nullptr, 0), 60u);
    ASSERT_EQ(split->ReadInto(first.data(), 22, second.data(), 38), 60u);
    EXPECT_TRUE(std::equal(first.begin(), first.end(), one.begin()));
    EXPECT_TRUE(std::equal(second.begin(), second.end(), one.begin() + 22));
}

} // namespace
