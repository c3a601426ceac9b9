/*
 * Decodes up to 256 packets of a Theora video and converts each picture into one shared buffer,
 * then checks that nothing was written into the guard bytes behind it.
 */
#include "FuzzTargets.h"

#include "sound/video/TheoraDecoder.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

int FuzzTheoraVideo(const uint8_t* data, size_t size)
{
    if (size > kTheoraVideoLargestInput)
        return 0;
    CTheoraDecoder decoder;
    std::string message;
    if (decoder.Open(data, size, message) != CTheoraDecoder::EOpenResult::Video)
        return 0;
    // Destinations wider and higher than the picture, whatever its header says, with a guard after them.
    const int32_t width = std::clamp(decoder.GetPictureWidth() + 16, 1, 256);
    // A height of 100 gives 116, while 320 gives 336 and is cut to 256, so a large picture meets a
    // destination smaller than itself.
    const int32_t height = std::clamp(decoder.GetPictureHeight() + 16, 1, 256);
    const size_t bytes = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
    std::vector<uint8_t> pixels(bytes + 64, 0x5A);
    for (int packet = 0; packet < 256; ++packet) {
        double seconds = 0.0;
        const CTheoraDecoder::EPacketResult result = decoder.NextPacket(seconds);
        if (result == CTheoraDecoder::EPacketResult::End)
            break;
        if (result == CTheoraDecoder::EPacketResult::Picture)
            decoder.ConvertPicture(pixels.data(), width * 4, width, height);
    }
    // The guard is the last 64 bytes, still 0x5A unless a conversion ran past the end.
    if (std::any_of(pixels.begin() + static_cast<ptrdiff_t>(bytes), pixels.end(), [](uint8_t b) { return b != 0x5A; }))
        std::abort();
    return 0;
}
