#include "graphics/frames/colours/ColorHistogram.h"

#include "graphics/blit/BlitTables.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/frame/Pixel565.h"
#include "graphics/frames/frame/PlainPixels.h"

void BuildColorHistogram(int32_t* histogram, const CFrame& frame)
{
    switch (frame.GetBitDepth()) {
    case 16:
        ForEachPlainPixel(frame, [histogram](const uint8_t* pixel) {
            const int32_t value = ReadPixel565(pixel);
            ++histogram[GetColorHistogramCell(g_Expand5[(value >> 11) & 31], g_Expand6[(value >> 5) & 63],
                                              g_Expand5[value & 31])];
        });
        break;
    case 24:
    case 32:
        ForEachPlainPixel(frame, [histogram](const uint8_t* pixel) {
            ++histogram[GetColorHistogramCell(pixel[2], pixel[1], pixel[0])];
        });
        break;
    default:
        break;
    }
}
