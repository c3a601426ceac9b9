/*
 * Turns G.711 or ADPCM wave data into interleaved 16-bit PCM, one block at a time. Create checks
 * the format record and picks a decoder, and the decoders rely on those checks for their divisions
 * and sample counts. DecodeBlock accepts a short last block; GetPcmBytesOf counts such a remainder
 * through SamplesIn, so the size it predicts agrees with what the blocks decode to. No state
 * passes from one block to the next, so blocks can be decoded in any order.
 */
#include "platform/audio/WaveDecoder.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <new>

namespace platform {
namespace {

int16_t Read16(const uint8_t* at)
{
    return static_cast<int16_t>(static_cast<uint16_t>(at[0] | at[1] << 8));
}

int16_t Clamp16(int32_t value)
{
    return static_cast<int16_t>(std::clamp<int32_t>(value, INT16_MIN, INT16_MAX));
}

PcmFormat PcmOf(const WaveFormatRecord& source)
{
    PcmFormat pcm;
    pcm.channels = source.channels;
    // Capped at 2^30 so that a huge unsigned rate cannot turn negative in the signed field.
    pcm.samplesPerSecond = static_cast<int32_t>(std::min<uint32_t>(source.samplesPerSecond, 1u << 30));
    pcm.bitsPerSample = 16;
    return pcm;
}

// G.711: one byte per sample, so a block is any run of whole frames.
class G711Decoder : public WaveDecoder {
public:
    G711Decoder(const WaveFormatRecord& source, bool aLaw)
        : WaveDecoder(PcmOf(source), 4096u * source.channels, 4096u), m_ALaw(aLaw)
    {
    }

    uint32_t DecodeBlock(const uint8_t* source, uint32_t sourceBytes, int16_t* target) const override
    {
        // Drops a trailing partial frame: 5 bytes of stereo decode as 4.
        const uint32_t samples = std::min(sourceBytes, m_BlockBytes) / m_Pcm.channels * m_Pcm.channels;
        for (uint32_t i = 0; i < samples; ++i)
            target[i] = m_ALaw ? ExpandALaw(source[i]) : ExpandMuLaw(source[i]);
        return samples * 2;
    }

    static int16_t ExpandALaw(uint8_t code)
    {
        // The XOR undoes the bit inversion of stored A-law codes, after which a set bit 7 means
        // positive. Code 0xAA becomes 0xFF: exponent 7 and magnitude 240, then (240 + 264) << 6 =
        // 32256. Code 0xD5 becomes 0x80 and gives 8, the smallest positive value, as A-law has no
        // zero.
        code ^= 0x55;
        const int32_t exponent = (code >> 4) & 7;
        int32_t magnitude = (code & 0x0F) << 4;
        magnitude = exponent == 0 ? magnitude + 8 : (magnitude + 0x108) << (exponent - 1);
        return static_cast<int16_t>((code & 0x80) ? magnitude : -magnitude);
    }

    static int16_t ExpandMuLaw(uint8_t code)
    {
        // Mu-law codes are stored complemented. The bias 0x84 is added before the shift and taken
        // off after it, so 0xFF decodes to exactly 0, while 0x00 gives (252 << 7) - 132 = 32124,
        // negated.
        code = static_cast<uint8_t>(~code);
        const int32_t exponent = (code >> 4) & 7;
        const int32_t magnitude = ((((code & 0x0F) << 3) + 0x84) << exponent) - 0x84;
        return static_cast<int16_t>((code & 0x80) ? -magnitude : magnitude);
    }

protected:
    uint32_t SamplesIn(uint32_t sourceBytes) const override { return sourceBytes / m_Pcm.channels; }

private:
    const bool m_ALaw;
};

constexpr std::array<int32_t, 89> kImaSteps = {
    7,     8,     9,     10,    11,    12,    13,    14,    16,    17,    19,    21,    23,    25,    28,
    31,    34,    37,    41,    45,    50,    55,    60,    66,    73,    80,    88,    97,    107,   118,
    130,   143,   157,   173,   190,   209,   230,   253,   279,   307,   337,   371,   408,   449,   494,
    544,   598,   658,   724,   796,   876,   963,   1060,  1166,  1282,  1411,  1552,  1707,  1878,  2066,
    2272,  2499,  2749,  3024,  3327,  3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845,  8630,
    9493,  10442, 11487, 12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};
// Indexed by the 4-bit code: small differences shrink the step for the next sample, large ones
// grow it, and the sign bit makes no difference.
constexpr std::array<int32_t, 16> kImaIndexSteps = {-1, -1, -1, -1, 2, 4, 6, 8, -1, -1, -1, -1, 2, 4, 6, 8};

// IMA ADPCM: per channel a 4-byte header (first sample, step index), then 4-byte words of eight 4-bit codes per
// channel in turn, low nibble first.
class ImaAdpcmDecoder : public WaveDecoder {
public:
    ImaAdpcmDecoder(const WaveFormatRecord& source, uint32_t blockSamples)
        : WaveDecoder(PcmOf(source), source.blockAlign, blockSamples)
    {
    }

    uint32_t DecodeBlock(const uint8_t* source, uint32_t sourceBytes, int16_t* target) const override
    {
        sourceBytes = std::min(sourceBytes, m_BlockBytes);
        const uint32_t channels = static_cast<uint32_t>(m_Pcm.channels);
        const uint32_t samples = SamplesIn(sourceBytes);
        if (samples == 0)
            return 0;
        for (uint32_t c = 0; c < channels; ++c) {
            const uint8_t* header = source + c * 4;
            int32_t predictor = Read16(header);
            // The index comes from the data, so it is held to the last entry of the 89-step table.
            int32_t index = std::min<int32_t>(header[2], 88);
            target[c] = static_cast<int16_t>(predictor);
            // Sample n (from 1) of this channel sits in word (n - 1) / 8 of the channel's words.
            for (uint32_t n = 1; n < samples; ++n) {
                const uint32_t code = n - 1;
                const uint32_t word = code / 8;
                // In stereo, sample 10 of channel 1 has code 9, which lies in word 1: the byte is
                // 8 + (1 * 2 + 1) * 4 + 0 = 20, and its high nibble is taken because 9 is odd.
                const uint8_t byte = source[channels * 4 + (word * channels + c) * 4 + (code % 8) / 2];
                const int32_t nibble = (code % 2) ? byte >> 4 : byte & 0x0F;
                const int32_t step = kImaSteps[static_cast<size_t>(index)];
                // The shifted parts add up to about step * (magnitude + 1/2) / 4. With step 16 and
                // nibble 5 the difference is 2 + 16 + 4 = 22; the index then rises by 4, which
                // affects only the next sample.
                int32_t difference = step >> 3;
                if (nibble & 4)
                    difference += step;
                if (nibble & 2)
                    difference += step >> 1;
                if (nibble & 1)
                    difference += step >> 2;
                predictor = std::clamp<int32_t>(predictor + ((nibble & 8) ? -difference : difference), INT16_MIN,
                                                INT16_MAX);
                index = std::clamp<int32_t>(index + kImaIndexSteps[static_cast<size_t>(nibble)], 0, 88);
                target[n * channels + c] = static_cast<int16_t>(predictor);
            }
        }
        return samples * channels * 2;
    }

protected:
    uint32_t SamplesIn(uint32_t sourceBytes) const override
    {
        const uint32_t channels = static_cast<uint32_t>(m_Pcm.channels);
        if (sourceBytes < 4 * channels)
            return 0;
        // Eight more samples need a full word from each channel, and leftover bytes are ignored.
        // So 40 mono bytes hold 9 words and give 73 samples, unless the block's own count is
        // lower.
        const uint32_t words = (sourceBytes - 4 * channels) / (4 * channels);
        return std::min(1 + words * 8, m_BlockPcmBytes / (2 * channels));
    }
};

constexpr std::array<int32_t, 16> kMsAdaptation = {230, 230, 230, 230, 307, 409, 512, 614,
                                                   768, 614, 512, 409, 307, 230, 230, 230};
// The largest step whose product with the biggest factor, 768, still fits in 32 bits.
constexpr int32_t kMaxMsDelta = INT32_MAX / 768;

// Microsoft ADPCM: per channel a predictor choice, a step and two first samples (the second is played first), then
// 4-bit codes, high nibble first, channels alternating.
class MsAdpcmDecoder : public WaveDecoder {
public:
    MsAdpcmDecoder(const WaveFormatRecord& source, uint32_t blockSamples, std::vector<std::array<int32_t, 2>> coefs)
        : WaveDecoder(PcmOf(source), source.blockAlign, blockSamples), m_Coefficients(std::move(coefs))
    {
    }

    uint32_t DecodeBlock(const uint8_t* source, uint32_t sourceBytes, int16_t* target) const override
    {
        sourceBytes = std::min(sourceBytes, m_BlockBytes);
        const uint32_t channels = static_cast<uint32_t>(m_Pcm.channels);
        const uint32_t samples = SamplesIn(sourceBytes);
        if (samples == 0)
            return 0;
        struct State { int32_t c1, c2, delta, sample1, sample2; } state[2];
        for (uint32_t c = 0; c < channels; ++c) {
            const size_t choice = std::min<size_t>(source[c], m_Coefficients.size() - 1);
            state[c].c1 = m_Coefficients[choice][0];
            state[c].c2 = m_Coefficients[choice][1];
            // The header is grouped by field, not by channel: in stereo the choices start at byte
            // 0, the steps at 2, the newer samples at 6, the older ones at 10 and the codes at 14.
            state[c].delta = Read16(source + channels + c * 2);
            state[c].sample1 = Read16(source + channels * 3 + c * 2);
            state[c].sample2 = Read16(source + channels * 5 + c * 2);
            target[c] = static_cast<int16_t>(state[c].sample2);
            target[channels + c] = static_cast<int16_t>(state[c].sample1);
        }
        const uint8_t* codes = source + channels * 7;
        // CreateMsAdpcm demands at least 2 samples a block, so a count that is not 0 is at least 2
        // and the subtraction cannot wrap.
        const uint32_t codeCount = (samples - 2) * channels;
        for (uint32_t i = 0; i < codeCount; ++i) {
            State& s = state[i % channels];
            const int32_t nibble = (i % 2) ? codes[i / 2] & 0x0F : codes[i / 2] >> 4;
            const int32_t signedCode = nibble >= 8 ? nibble - 16 : nibble;
            // Coefficients and first samples come from the file: their products may sum past 32 bits.
            const auto predicted =
                static_cast<int32_t>((int64_t{s.sample1} * s.c1 + int64_t{s.sample2} * s.c2) / 256);
            // With coefficients 512 and -256, samples 100 and 80 predict (51200 - 20480) / 256 =
            // 120. Nibble 14 means -2, so at step 16 the sample is 120 - 32 = 88. The step would
            // then fall to 230 * 16 / 256 = 14 and is held at 16.
            const int32_t sample = Clamp16(predicted + signedCode * s.delta);
            s.sample2 = s.sample1;
            s.sample1 = sample;
            // A run of the largest codes triples the step each sample; held where the next product still fits.
            s.delta = std::clamp<int32_t>(kMsAdaptation[static_cast<size_t>(nibble)] * s.delta / 256, 16,
                                          kMaxMsDelta);
            target[2 * channels + i] = static_cast<int16_t>(sample);
        }
        return samples * channels * 2;
    }

protected:
    uint32_t SamplesIn(uint32_t sourceBytes) const override
    {
        const uint32_t channels = static_cast<uint32_t>(m_Pcm.channels);
        if (sourceBytes < 7 * channels)
            return 0;
        // Each byte past the header holds two codes: 20 mono bytes give 2 + 13 * 2 = 28 samples.
        return std::min(2 + (sourceBytes - 7 * channels) * 2 / channels, m_BlockPcmBytes / (2 * channels));
    }

private:
    const std::vector<std::array<int32_t, 2>> m_Coefficients;
};

std::unique_ptr<WaveDecoder> CreateImaAdpcm(const WaveFormatRecord& source)
{
    const uint32_t channels = source.channels;
    // A block must hold a header and at least one code word per channel, in whole rounds of words,
    // so the division below leaves no remainder.
    if (source.bitsPerSample != 4 || source.blockAlign % (4 * channels) != 0 || source.blockAlign < 8 * channels)
        return nullptr;
    const uint32_t words = (source.blockAlign - 4 * channels) / (4 * channels);
    uint32_t samples = 1 + words * 8;
    if (source.extra.size() >= 2) {
        // The cast takes back Read16's sign, so counts above 32767 stay positive. The stated count
        // may be lower than the block's capacity but not higher, or GetPcmBytesOf would count
        // samples that DecodeBlock does not produce.
        const uint32_t stated = static_cast<uint16_t>(Read16(source.extra.data()));
        if (stated == 0 || stated > samples)
            return nullptr;
        samples = stated;
    }
    return std::unique_ptr<WaveDecoder>(new (std::nothrow) ImaAdpcmDecoder(source, samples));
}

std::unique_ptr<WaveDecoder> CreateMsAdpcm(const WaveFormatRecord& source)
{
    const uint32_t channels = source.channels;
    if (source.bitsPerSample != 4 || source.blockAlign < 7 * channels || source.extra.size() < 4)
        return nullptr;
    // The extra bytes hold the samples per block, the number of coefficient pairs, and from byte 4
    // on the pairs themselves, 4 bytes each.
    const uint32_t samples = static_cast<uint16_t>(Read16(source.extra.data()));
    const uint32_t coefficientCount = static_cast<uint16_t>(Read16(source.extra.data() + 2));
    const uint32_t room = 2 + (source.blockAlign - 7 * channels) * 2 / channels;
    if (samples < 2 || samples > room || coefficientCount == 0 || source.extra.size() < 4 + coefficientCount * 4)
        return nullptr;
    std::vector<std::array<int32_t, 2>> coefficients(coefficientCount);
    for (uint32_t i = 0; i < coefficientCount; ++i) {
        coefficients[i][0] = Read16(source.extra.data() + 4 + i * 4);
        coefficients[i][1] = Read16(source.extra.data() + 6 + i * 4);
    }
    return std::unique_ptr<WaveDecoder>(new (std::nothrow) MsAdpcmDecoder(source, samples, std::move(coefficients)));
}

} // namespace

WaveDecoder::WaveDecoder(const PcmFormat& pcm, uint32_t blockBytes, uint32_t blockSamples)
    : m_Pcm(pcm), m_BlockBytes(blockBytes), m_BlockPcmBytes(blockSamples * static_cast<uint32_t>(pcm.channels) * 2)
{
}

uint64_t WaveDecoder::GetPcmBytesOf(uint64_t sourceBytes) const
{
    // For mono G.711, 10000 bytes are 2 blocks of 4096 and a rest of 1808: 2 * 8192 + 1808 * 2 =
    // 20000 bytes of PCM.
    const uint64_t blocks = sourceBytes / m_BlockBytes;
    const uint32_t rest = static_cast<uint32_t>(sourceBytes % m_BlockBytes);
    return blocks * m_BlockPcmBytes + uint64_t{SamplesIn(rest)} * static_cast<uint32_t>(m_Pcm.channels) * 2;
}

// The channel count is tested before the helpers divide by it, and a zero block size would make
// GetPcmBytesOf divide by zero for ADPCM. Null covers an unsupported tag, unfit fields and a
// decoder that could not be allocated, so the caller cannot tell them apart.
std::unique_ptr<WaveDecoder> WaveDecoder::Create(const WaveFormatRecord& source)
{
    // A block's size is a 16-bit count, so one block's samples always fit in memory; only none is refused.
    if (source.channels < 1 || source.channels > 2 || source.samplesPerSecond == 0 || source.blockAlign == 0)
        return nullptr;
    switch (source.formatTag) {
    case kWaveFormatALaw:
    case kWaveFormatMuLaw:
        if (source.bitsPerSample != 8)
            return nullptr;
        return std::unique_ptr<WaveDecoder>(new (std::nothrow)
                                                G711Decoder(source, source.formatTag == kWaveFormatALaw));
    case kWaveFormatImaAdpcm:
        return CreateImaAdpcm(source);
    case kWaveFormatMsAdpcm:
        return CreateMsAdpcm(source);
    default:
        return nullptr;
    }
}

} // namespace platform
