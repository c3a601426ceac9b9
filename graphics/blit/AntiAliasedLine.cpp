/*
 * Draws a smooth line one pixel wide by stepping along its longer axis and sharing the colour
 * between the two nearest pixels across it. The end points are turned into 16.16 fixed point
 * relative to the frame, clipped to it and put in ascending order. A pixel writer then blends each
 * pair in the frame's own colour depth. Unsupported frames, NaN coordinates and lines wholly
 * outside draw nothing.
 */
#include "graphics/blit/AntiAliasedLine.h"

#include "graphics/blit/GamePalette.h"
#include "graphics/frames/colours/Color.h"
#include "graphics/frames/colours/Palette.h"
#include "graphics/frames/frame/FrameInterface.h"
#include "graphics/frames/frame/PixelBlend.h"
#include "graphics/frames/frame/Rect.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <utility>

// Computes a * b / c through a 64-bit product, rounding halves away from zero: 7 * 1 / 2 gives 4
// and -7 * 1 / 2 gives -4. A zero divisor or a result beyond 32 bits gives -1, which is also a
// possible true result, so callers cannot tell failure from the value alone.
int32_t MulDiv(int32_t a, int32_t b, int32_t c)
{
    if (c == 0)
        return -1;
    const int64_t product = static_cast<int64_t>(a) * b;
    // Half the divisor is added to the magnitude, and the sign is put back afterwards, so both
    // signs round alike.
    const int64_t magnitude = (std::llabs(product) + std::llabs(static_cast<int64_t>(c)) / 2) /
                              std::llabs(static_cast<int64_t>(c));
    const int64_t result = (product < 0) != (c < 0) ? -magnitude : magnitude;
    if (result > std::numeric_limits<int32_t>::max() || result < std::numeric_limits<int32_t>::min())
        return -1;
    return static_cast<int32_t>(result);
}

namespace {

// A hot-spot coordinate in 16.16 pixel coordinates, truncated toward zero. Points far outside any frame are held
// at the edge of the 32-bit range (the clipper then finds them outside); NaN cannot be placed at all.
bool ToFixed(float value, int32_t origin, int32_t& fixed)
{
    // With an origin of 10, the value 12.5 becomes 2.5 pixels, or 163840.
    const double scaled = (static_cast<double>(value) - origin) * 65536.0;
    if (std::isnan(scaled))
        return false;
    constexpr double highest = std::numeric_limits<int32_t>::max();
    constexpr double lowest = std::numeric_limits<int32_t>::min();
    // The limits are applied before the cast because converting a double outside the range of
    // int32_t is undefined behaviour.
    fixed = static_cast<int32_t>(scaled >= highest ? highest : scaled <= lowest ? lowest : std::trunc(scaled));
    return true;
}

// Blends the line colour into one pixel of a frame's format with a weight of 0..255.
class CLinePixelWriter {
public:
    // Keeps the frame's pointers and a reference to the colour, so both must outlive the writer.
    // The palette index is looked up only for 8-bit frames.
    CLinePixelWriter(CFrameInterface& frame, const CColor& color)
        : m_Depth(frame.GetFlags() & FrameDepthBits), m_Bytes(frame.GetBytesPerPixel()), m_Pixels(frame.GetPixels()),
          m_Rows(frame.GetRowOffsets()), m_Width(frame.GetWidth()), m_Height(frame.GetHeight()), m_Color(color),
          m_Index(m_Depth == FrameDepth8 ? color.GetPaletteIndexCached() : 0)
    {
    }

    void Blend(int32_t x, int32_t y, int32_t weight) const
    {
        // The second pixel of a pair can fall just outside the frame: on the last row, whole + 1
        // equals the height.
        if (x < 0 || y < 0 || x >= m_Width || y >= m_Height)
            return;
        // Row offsets count pixels, not bytes, so x is added before multiplying by the pixel size.
        uint8_t* pixel = m_Pixels + (static_cast<intptr_t>(m_Rows[y]) + x) * m_Bytes;
        switch (m_Depth) {
        case FrameDepth8:
            *pixel = BlendIndex(*pixel, weight);
            break;
        case FrameDepth16: {
            uint16_t value = 0;
            // Copying through memcpy avoids assuming that the byte pointer is aligned for a 16-bit
            // access.
            std::memcpy(&value, pixel, sizeof(value));
            value = BlendRGB565(value, m_Color.m_Packed, static_cast<uint8_t>(weight));
            std::memcpy(pixel, &value, sizeof(value));
            break;
        }
        case FrameDepth24:
            pixel[0] = BlendChannel(pixel[0], m_Color.m_Blue24, weight);
            pixel[1] = BlendChannel(pixel[1], m_Color.m_Green24, weight);
            pixel[2] = BlendChannel(pixel[2], m_Color.m_Red24, weight);
            break;
        case FrameDepth32: {
            // The colour's alpha scales the weight: at weight 255, alpha 255 gives a share of 255
            // and alpha 128 gives 128.
            const int32_t share = (weight * m_Color.m_Alpha + 255) >> 8;
            pixel[0] = BlendChannelRounded(pixel[0], m_Color.m_Blue, share);
            pixel[1] = BlendChannelRounded(pixel[1], m_Color.m_Green, share);
            pixel[2] = BlendChannelRounded(pixel[2], m_Color.m_Red, share);
            // The frame's alpha is not blended; every pixel written here becomes opaque.
            pixel[3] = 255;
            break;
        }
        default:
            break;
        }
    }

private:
    static uint8_t BlendChannel(int32_t d, int32_t c, int32_t weight)
    {
        // Going from 0 to 200 at weight 128 gives 100. The division truncates toward zero.
        return static_cast<uint8_t>(d + (c - d) * weight / 256);
    }
    static uint8_t BlendChannelRounded(int32_t d, int32_t c, int32_t weight)
    {
        // The added 255 lets a rising channel reach its target: from 0 to 255 at weight 255 gives
        // 255, where the plain form gives 254.
        return static_cast<uint8_t>(d + ((c - d) * weight + 255) / 256);
    }
    uint8_t BlendIndex(uint8_t index, int32_t weight) const
    {
        uint8_t dRed = 0, dGreen = 0, dBlue = 0, cRed = 0, cGreen = 0, cBlue = 0;
        const CPalette& palette = GetGamePalette();
        palette.GetColor(index, dRed, dGreen, dBlue);
        palette.GetColor(m_Index, cRed, cGreen, cBlue);
        // Indices cannot be mixed directly, so the blend is done on the palette's colours and the
        // nearest entry stands for the result.
        return GetGamePaletteInverse().FindNearest(BlendChannel(dRed, cRed, weight),
                                                   BlendChannel(dGreen, cGreen, weight),
                                                   BlendChannel(dBlue, cBlue, weight), 1, 255);
    }

    // Must stay declared before m_Index, whose initialiser reads it; members are initialised in
    // order of declaration.
    const uint32_t m_Depth;
    const int32_t m_Bytes;
    uint8_t* const m_Pixels;
    const int32_t* const m_Rows;
    const int32_t m_Width;
    const int32_t m_Height;
    const CColor& m_Color;
    const uint8_t m_Index;
};

} // namespace

void DrawAntiAliasedLine(CFrameInterface& frame, float x1, float y1, float x2, float y2, const CColor& color)
{
    const uint32_t depth = frame.GetFlags() & FrameDepthBits;
    if (depth != FrameDepth8 && depth != FrameDepth16 && depth != FrameDepth24 && depth != FrameDepth32)
        return;
    // Plane 0 of a run-length frame is a code stream, not pixels.
    if (frame.GetFlags() & (FrameRunBanded | FrameRunTranslucent))
        return;
    // Pixel coordinates must fit the 16-bit integer part of the fixed-point walk.
    constexpr int32_t largest = 32767;
    if (!frame.GetPixels() || frame.GetWidth() <= 0 || frame.GetHeight() <= 0 || frame.GetWidth() > largest ||
        frame.GetHeight() > largest)
        return;
    int32_t ax = 0, ay = 0, bx = 0, by = 0;
    if (!ToFixed(x1, frame.GetLeft(), ax) || !ToFixed(y1, frame.GetTop(), ay) || !ToFixed(x2, frame.GetLeft(), bx) ||
        !ToFixed(y2, frame.GetTop(), by))
        return;
    // The largest allowed size, 32767, gives 2147418112, which still fits in 32 bits; 32768 would
    // overflow.
    const CRect bounds{0, 0, frame.GetWidth() * 65536, frame.GetHeight() * 65536};
    // The clipper moves the end points in place, so everything below works on the visible part
    // only.
    if (!ClipLine(bounds, &ax, &ay, &bx, &by))
        return;
    // Dropping the fractions puts both ends on whole pixels, so horizontal, vertical and exactly
    // diagonal lines have no share in the neighbouring pixel.
    if (depth == FrameDepth8) {
        constexpr int32_t whole = ~0xFFFF;
        ax &= whole;
        ay &= whole;
        bx &= whole;
        by &= whole;
    }

    // Stepping along the longer axis keeps the slope within one pixel per step, so the line has no
    // gaps.
    const bool xMajor = std::abs(bx - ax) >= std::abs(by - ay);
    int32_t startMajor = xMajor ? ax : ay, startMinor = xMajor ? ay : ax;
    int32_t endMajor = xMajor ? bx : by, endMinor = xMajor ? by : bx;
    // The loop only counts upward. Both coordinates are swapped together, so the line stays the
    // same.
    if (endMajor < startMajor) {
        std::swap(startMajor, endMajor);
        std::swap(startMinor, endMinor);
    }
    // A one-point line has no major extent, and the step is never taken (MulDiv answers -1).
    const int32_t step = MulDiv(endMinor - startMinor, 65536, endMajor - startMajor);

    const CLinePixelWriter writer(frame, color);
    // Held in 64 bits because the step added after the last pixel can pass the 32-bit range:
    // 2147418112 + 65536 is 2147483648.
    int64_t minor = startMinor;
    // Both ends are drawn. From (0, 0) to (4, 1) the step is 16384, so the fractions at x = 0 to 3
    // are 0, 64, 128 and 192, and at x = 4 the line reaches row 1 with fraction 0.
    for (int32_t major = startMajor >> 16; major <= endMajor >> 16; ++major, minor += step) {
        const auto whole = static_cast<int32_t>(minor >> 16);
        // The upper eight bits of the 16-bit fraction become the neighbour's weight, and the two
        // weights of a pair add up to 255.
        const auto fraction = static_cast<int32_t>((minor >> 8) & 0xFF);
        if (xMajor) {
            writer.Blend(major, whole, 255 - fraction);
            writer.Blend(major, whole + 1, fraction);
        } else {
            // For a steep line the major coordinate is y, so the pair lies side by side in one
            // row.
            writer.Blend(whole, major, 255 - fraction);
            writer.Blend(whole + 1, major, fraction);
        }
    }
}
