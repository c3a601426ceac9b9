/*
 * Checks that WaveDecoder expands compressed wave data to 16-bit samples and that Create refuses
 * records it cannot decode. Each test builds a record with Format and passes it to Create; where a
 * decoder comes back, the bytes mostly go through DecodeAll and the samples are compared with
 * literal values. An ADPCM record fixes the block size and the samples per block, so its record
 * and its block bytes have to be changed together.
 */
#include "platform/audio/WaveDecoder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace platform {
namespace {

// The sample rate is fixed because no test here looks at it. `extra` holds the little-endian bytes
// after the standard fields, such as {9, 0} for nine samples per block.
WaveFormatRecord Format(uint16_t tag, uint16_t channels, uint16_t blockAlign, uint16_t bits,
                        std::vector<uint8_t> extra = {})
{
    WaveFormatRecord format;
    format.formatTag = tag;
    format.channels = channels;
    format.samplesPerSecond = 8000;
    format.blockAlign = blockAlign;
    format.bitsPerSample = bits;
    format.extra = std::move(extra);
    return format;
}

// The last piece may be shorter than a block, so its byte count is cut to what is left.
// DecodeBlock answers in bytes, hence the halving, and only that many samples are kept. The block
// size must be above zero or the loop would not advance.
std::vector<int16_t> DecodeAll(const WaveDecoder& decoder, const std::vector<uint8_t>& data)
{
    std::vector<int16_t> out;
    std::vector<int16_t> block(decoder.GetBlockPcmBytes() / 2);
    for (size_t at = 0; at < data.size(); at += decoder.GetBlockBytes()) {
        const uint32_t bytes = static_cast<uint32_t>(std::min<size_t>(decoder.GetBlockBytes(), data.size() - at));
        const uint32_t produced = decoder.DecodeBlock(data.data() + at, bytes, block.data());
        out.insert(out.end(), block.begin(), block.begin() + produced / 2);
    }
    return out;
}

TEST(WaveDecoder, ExpandsALawAndMuLaw)
{
    // Mu-law codes are stored inverted: 0xF0 becomes 0x0F, segment 0 with mantissa 15, so (15 * 8
    // + 132) - 132 = 120. A-law codes are XORed with 0x55: 0xC5 becomes 0x90, positive, segment 1
    // with mantissa 0, which gives 264.
    struct Case {
        uint16_t tag;
        uint8_t code;
        int16_t sample;
    } const cases[] = {
        {kWaveFormatMuLaw, 0xFF, 0},     {kWaveFormatMuLaw, 0x7F, 0},        {kWaveFormatMuLaw, 0x80, 32124},
        {kWaveFormatMuLaw, 0x00, -32124}, {kWaveFormatMuLaw, 0xF0, 120},      {kWaveFormatALaw, 0xD5, 8},
        {kWaveFormatALaw, 0x55, -8},     {kWaveFormatALaw, 0xAA, 32256},     {kWaveFormatALaw, 0x2A, -32256},
        {kWaveFormatALaw, 0xC5, 264},
    };
    for (const Case& c : cases) {
        auto decoder = WaveDecoder::Create(Format(c.tag, 1, 1, 8));
        ASSERT_TRUE(decoder);
        EXPECT_EQ(DecodeAll(*decoder, {c.code}), std::vector<int16_t>{c.sample})
            << "tag " << c.tag << " code " << int{c.code};
    }
    auto stereo = WaveDecoder::Create(Format(kWaveFormatMuLaw, 2, 2, 8));
    ASSERT_TRUE(stereo);
    EXPECT_EQ(stereo->GetPcmFormat().channels, 2);
    EXPECT_EQ(stereo->GetPcmFormat().bitsPerSample, 16);
    EXPECT_EQ(DecodeAll(*stereo, {0xFF, 0x80, 0x00}), (std::vector<int16_t>{0, 32124})) << "whole frames only";
}

TEST(WaveDecoder, DecodesAnImaAdpcmBlock)
{
    auto decoder = WaveDecoder::Create(Format(kWaveFormatImaAdpcm, 1, 8, 4, {9, 0}));
    ASSERT_TRUE(decoder);
    EXPECT_EQ(decoder->GetBlockPcmBytes(), 18u);
    // Predictor 0, step index 0, then codes 4, 4, 12, 0, 0, 0, 0, 0 (low nibble first).
    const std::vector<uint8_t> block = {0, 0, 0, 0, 0x44, 0x0C, 0x00, 0x00};
    // The step changes after each code: code 4 adds 7 at step 7, then 1 + 9 = 10 at step 9; code
    // 12 takes away 1 + 11 = 12 at step 11; each zero code adds step / 8, which is 1 for the steps
    // 13 down to 9.
    EXPECT_EQ(DecodeAll(*decoder, block), (std::vector<int16_t>{0, 7, 17, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(decoder->GetPcmBytesOf(8 + 4), 18u + 2u) << "a cut-off block still gives its first sample";

    // Stereo blocks interleave four bytes of each channel.
    auto stereo = WaveDecoder::Create(Format(kWaveFormatImaAdpcm, 2, 16, 4));
    ASSERT_TRUE(stereo);
    const std::vector<uint8_t> stereoBlock = {0x10, 0, 0, 0, 0xF0, 0xFF, 0, 0, 0x04, 0, 0, 0, 0, 0, 0, 0};
    const std::vector<int16_t> decoded = DecodeAll(*stereo, stereoBlock);
    ASSERT_EQ(decoded.size(), 18u);
    EXPECT_EQ(decoded[0], 16);
    EXPECT_EQ(decoded[1], -16);
    EXPECT_EQ(decoded[2], 23) << "left takes the first word";
    EXPECT_EQ(decoded[3], -16 + 0) << "right takes the second word, code 0 adds step / 8 = 0";
}

TEST(WaveDecoder, DecodesAMicrosoftAdpcmBlock)
{
    // Six samples per block, one predictor pair (256, 0): each sample predicts the next as itself.
    const std::vector<uint8_t> extra = {6, 0, 1, 0, 0x00, 0x01, 0, 0};
    auto decoder = WaveDecoder::Create(Format(kWaveFormatMsAdpcm, 1, 9, 4, extra));
    ASSERT_TRUE(decoder);
    // Predictor 0, step 16, first samples 100 and 50 (50 plays first), codes 1, -1, 7, 0 (high nibble first).
    const std::vector<uint8_t> block = {0, 16, 0, 100, 0, 50, 0, 0x1F, 0x70};
    // After 50 and 100 come 100 + 1 * 16 = 116, 116 - 16 = 100, 100 + 7 * 16 = 212 and 212 + 0.
    // The step must not fall below 16: after code 1 it would otherwise be 16 * 230 / 256 = 14.
    EXPECT_EQ(DecodeAll(*decoder, block), (std::vector<int16_t>{50, 100, 116, 100, 212, 212}));
}

TEST(WaveDecoder, KeepsMicrosoftAdpcmArithmeticInRangeForAnyCodes)
{
    // The step is the second and third byte. Tripled eleven times it passes 5 billion, so 32-bit
    // arithmetic without a bound would overflow within these 16 codes.
    std::vector<uint8_t> loudCodes = {0, 0xFF, 0x7F, 0, 0, 0, 0};
    loudCodes.insert(loudCodes.end(), 8, 0x88);
    std::vector<int16_t> floor = {0, 0};
    floor.insert(floor.end(), 16, INT16_MIN);
    // In the second case 2^31 / 256 is clamped to 32767. The next prediction is 32767 * -32768 +
    // 32768 * 32768 = 32768, and 32768 / 256 = 128.
    struct Case {
        const char* what;
        std::vector<uint8_t> extra;
        std::vector<uint8_t> block;
        std::vector<int16_t> samples;
    } const cases[] = {
        // Step 32767 and code -8 again and again: the step triples each sample.
        {"a growing step", {18, 0, 1, 0, 0x00, 0x01, 0, 0}, loudCodes, floor},
        // Coefficients and first samples all -32768: the prediction is 2^31 before its division.
        {"the largest prediction", {4, 0, 1, 0, 0x00, 0x80, 0x00, 0x80}, {0, 16, 0, 0x00, 0x80, 0x00, 0x80, 0x00},
         {INT16_MIN, INT16_MIN, INT16_MAX, 128}},
    };
    for (const Case& c : cases) {
        auto decoder = WaveDecoder::Create(
            Format(kWaveFormatMsAdpcm, 1, static_cast<uint16_t>(c.block.size()), 4, c.extra));
        ASSERT_TRUE(decoder) << c.what;
        EXPECT_EQ(DecodeAll(*decoder, c.block), c.samples) << c.what;
    }
}

TEST(WaveDecoder, RefusesFormatsItCannotDecode)
{
    const std::vector<uint8_t> oneCoefficient = {6, 0, 1, 0, 0x00, 0x01, 0, 0};
    // A 4-byte IMA block is all header, and an 8-byte one holds 1 + 8 = 9 samples, not 10. An
    // 8-byte Microsoft block has 7 header bytes and one byte of codes, so 2 + 2 = 4 samples, not
    // 6. The row cut short announces two coefficient pairs and carries one.
    struct Case {
        const char* what;
        WaveFormatRecord format;
    } const cases[] = {
        {"unknown tag", Format(0x55, 1, 1, 8)},
        {"three channels", Format(kWaveFormatMuLaw, 3, 3, 8)},
        {"16-bit mu-law", Format(kWaveFormatMuLaw, 1, 2, 16)},
        {"no block", Format(kWaveFormatALaw, 1, 0, 8)},
        {"IMA 3-bit", Format(kWaveFormatImaAdpcm, 1, 8, 3)},
        {"IMA block too small", Format(kWaveFormatImaAdpcm, 1, 4, 4)},
        {"IMA more samples than the block holds", Format(kWaveFormatImaAdpcm, 1, 8, 4, {10, 0})},
        {"MS ADPCM without coefficients", Format(kWaveFormatMsAdpcm, 1, 9, 4, {6, 0, 0, 0})},
        {"MS ADPCM coefficients cut short", Format(kWaveFormatMsAdpcm, 1, 9, 4, {6, 0, 2, 0, 0, 1, 0, 0})},
        {"MS ADPCM more samples than the block holds", Format(kWaveFormatMsAdpcm, 1, 8, 4, oneCoefficient)},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(WaveDecoder::Create(c.format)) << c.what;
}

} // namespace
} // namespace platform
