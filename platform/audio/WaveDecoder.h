#pragma once

#include "platform/audio/AudioDevice.h"

#include <cstdint>
#include <memory>
#include <vector>

// Decoders of the compressed WAVE formats the game's sounds may use, turning them into 16-bit PCM: IMA ADPCM (format
// tag 0x11), Microsoft ADPCM (2), A-law (6) and mu-law (7). Data is decoded block by block as the format lays it out.
namespace platform {

// A WAVE "fmt " chunk as stored, with the codec's extra bytes after the 16 fixed ones.
struct WaveFormatRecord {
    uint16_t formatTag = 0;
    uint16_t channels = 0;
    uint32_t samplesPerSecond = 0;
    uint32_t averageBytesPerSecond = 0;
    uint16_t blockAlign = 0;
    uint16_t bitsPerSample = 0;
    std::vector<uint8_t> extra;
};

constexpr uint16_t kWaveFormatPcm = 1;
constexpr uint16_t kWaveFormatMsAdpcm = 2;
constexpr uint16_t kWaveFormatALaw = 6;
constexpr uint16_t kWaveFormatMuLaw = 7;
constexpr uint16_t kWaveFormatImaAdpcm = 0x11;

class WaveDecoder {
public:
    // Null when the format is not one of the above, or its fields do not describe data that can be decoded.
    [[nodiscard]] static std::unique_ptr<WaveDecoder> Create(const WaveFormatRecord& source);
    virtual ~WaveDecoder() = default;

    // 16-bit PCM with the source's channels and rate.
    const PcmFormat& GetPcmFormat() const { return m_Pcm; }
    // Source bytes of one whole block, and the PCM bytes it gives.
    uint32_t GetBlockBytes() const { return m_BlockBytes; }
    uint32_t GetBlockPcmBytes() const { return m_BlockPcmBytes; }
    // The PCM bytes that `sourceBytes` bytes of data give, a shorter last block included.
    uint64_t GetPcmBytesOf(uint64_t sourceBytes) const;

    // Decodes one block, or the shorter piece that ends the data, into `target` (room for GetBlockPcmBytes);
    // answers the PCM bytes written, 0 when the piece is too short to hold any sample.
    virtual uint32_t DecodeBlock(const uint8_t* source, uint32_t sourceBytes, int16_t* target) const = 0;

protected:
    WaveDecoder(const PcmFormat& pcm, uint32_t blockBytes, uint32_t blockSamples);
    // Samples per channel that a piece of a block holds.
    virtual uint32_t SamplesIn(uint32_t sourceBytes) const = 0;

    const PcmFormat m_Pcm;
    const uint32_t m_BlockBytes;
    const uint32_t m_BlockPcmBytes;
};

} // namespace platform
