#include "graphics/frames/filters/FilterBlackBias.h"

#include "graphics/blit/GamePalette.h"
#include "graphics/frames/colours/Palette.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/frame/PlainPixels.h"
#include "graphics/frames/frame/Rect.h"

#include <algorithm>

namespace {

// Darker than this counts as black where black becomes transparent.
constexpr int32_t kDarkLimit = 40;
// Pixels at or below this alpha are left as they are when brightness becomes alpha.
constexpr int32_t kFaintAlpha = 5;

uint8_t Brightest(const uint8_t* pixel)
{
    return std::max({pixel[0], pixel[1], pixel[2]});
}

// A 24-bit frame becomes an opaque 32-bit one, drawn with "Normal"; its hot spot stays.
void WidenTo32(CFrame& frame)
{
    CFrame wide;
    if (CopyIntoPlainFrame(frame, 32, wide))
        frame.TakeStorage(wide);
}

void ClearDarkPixels(CFrame& frame)
{
    switch (frame.GetBitDepth()) {
    case 8: {
        CPalette& palette = GetGamePalette();
        ForEachPlainPixel(frame, [&palette](uint8_t* pixel) {
            if (pixel[0] == 0)
                return;
            uint8_t red = 0;
            uint8_t green = 0;
            uint8_t blue = 0;
            palette.GetColor(pixel[0], red, green, blue);
            if (std::max({red, green, blue}) < kDarkLimit)
                pixel[0] = 0;
        });
        break;
    }
    case 24:
        ForEachPlainPixel(frame, [](uint8_t* pixel) {
            if (Brightest(pixel) < kDarkLimit)
                pixel[0] = pixel[1] = pixel[2] = 0;
        });
        break;
    case 32:
        ForEachPlainPixel(frame, [](uint8_t* pixel) {
            if (Brightest(pixel) < kDarkLimit)
                pixel[0] = pixel[1] = pixel[2] = pixel[3] = 0;
        });
        break;
    default:
        break;
    }
}

} // namespace

bool CFilterBlackBias::Apply(CFrame& frame, const CRect&)
{
    if (frame.GetWidth() == 0)
        return false;
    if (GetOutputBitDepth() == 8) {
        ClearDarkPixels(frame);
        return true;
    }
    if (IsPlainFrameOfDepth(frame, 24))
        WidenTo32(frame);
    if (frame.GetBitDepth() == 32) {
        ForEachPlainPixel(frame, [](uint8_t* pixel) {
            if (pixel[3] > kFaintAlpha)
                pixel[3] = Brightest(pixel);
        });
    }
    return true;
}
