/*
 * Decodes the same bytes as TGA at four target depths, reusing one frame, and checks each result
 * against the header.
 */
#include "FuzzTargets.h"

#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/images/TGAFileIO.h"

#include <cstdlib>

int FuzzTgaReader(const uint8_t* data, size_t size)
{
    if (size > kTgaReaderLargestInput)
        return 0;
    CTGAFileIO reader;
    const int32_t depth = reader.GetBitDepthOf(data, size);
    CFrame frame;
    for (const int32_t made : {32, 24, 16, 8}) {
        int32_t row = -1;
        const TgaDecodeStatus status = DecodeTga(frame, data, size, made, row);
        // The width is stored low byte first: bytes 0x40 and 0x01 give 0x40 | 0x100, which is 320.
        if (status == TgaDecodeStatus::Decoded && (depth == 0 || frame.GetWidth() != (data[12] | data[13] << 8)))
            std::abort();
        if (status == TgaDecodeStatus::CorruptRow && (row < 0 || row >= (data[14] | data[15] << 8)))
            std::abort();
    }
    return 0;
}
