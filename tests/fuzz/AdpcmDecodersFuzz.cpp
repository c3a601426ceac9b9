#include "FuzzTargets.h"

#include "platform/audio/WaveDecoder.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// The format record's fields, as the WAVE reader hands them over: a format tag chosen among the compressed ones by
// the first byte, then the channel count, the rate's low byte, the block size, the bits per sample and the extra
// bytes' count, each from the input.
constexpr size_t kRecordBytes = 7;

uint16_t ChosenTag(uint8_t choice)
{
    constexpr uint16_t kTags[] = {platform::kWaveFormatImaAdpcm, platform::kWaveFormatMsAdpcm,
                                  platform::kWaveFormatALaw, platform::kWaveFormatMuLaw};
    return kTags[choice % 4];
}

} // namespace

int FuzzAdpcmDecoders(const uint8_t* data, size_t size)
{
    if (size < kRecordBytes || size > kAdpcmDecodersLargestInput)
        return 0;
    platform::WaveFormatRecord format;
    format.formatTag = ChosenTag(data[0]);
    format.channels = data[1];
    format.samplesPerSecond = 8000u + data[2];
    format.blockAlign = static_cast<uint16_t>(data[3] | data[4] << 8);
    format.bitsPerSample = data[5];
    const size_t extraBytes = std::min<size_t>(data[6], size - kRecordBytes);
    format.extra.assign(data + kRecordBytes, data + kRecordBytes + extraBytes);
    const std::unique_ptr<platform::WaveDecoder> decoder = platform::WaveDecoder::Create(format);
    if (!decoder)
        return 0;

    // The blocks of the data as the reader cuts them: whole ones, then the shorter piece that ends the data.
    const uint8_t* source = data + kRecordBytes + extraBytes;
    uint64_t left = size - kRecordBytes - extraBytes;
    const uint64_t expected = decoder->GetPcmBytesOf(left);
    std::vector<int16_t> samples(decoder->GetBlockPcmBytes() / 2);
    uint64_t decoded = 0;
    while (left > 0) {
        const uint32_t piece = static_cast<uint32_t>(std::min<uint64_t>(left, decoder->GetBlockBytes()));
        // A block copied to memory of its own size, so a read past it shows.
        const std::vector<uint8_t> block(source, source + piece);
        const uint32_t bytes = decoder->DecodeBlock(block.data(), piece, samples.data());
        if (bytes > decoder->GetBlockPcmBytes())
            std::abort();
        decoded += bytes;
        source += piece;
        left -= piece;
    }
    if (decoded != expected)
        std::abort();
    return 0;
}
