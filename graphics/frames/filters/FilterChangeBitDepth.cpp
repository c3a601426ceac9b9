#include "graphics/frames/filters/FilterChangeBitDepth.h"

#include "graphics/blit/BlitTables.h"
#include "graphics/blit/GamePalette.h"
#include "graphics/frames/colours/Ditherer.h"
#include "graphics/frames/colours/Palette.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/frame/Pixel565.h"
#include "graphics/frames/frame/PlainPixels.h"

#include <cmath>
#include <cstring>
#include <initializer_list>

namespace {

constexpr float kDitherStrength = 0.5f;
// A plain 32-bit frame becomes 24-bit only when no pixel is more transparent than this.
constexpr uint8_t kOpaqueEnough = 250;

struct SRgb {
    int32_t m_Red = 0;
    int32_t m_Green = 0;
    int32_t m_Blue = 0;
};

// A stored pixel of 2 (5-6-5), 3 or 4 (blue, green, red first) bytes as 8-bit channels.
SRgb ReadRgb(const uint8_t* pixel, int32_t bytes)
{
    if (bytes == 2) {
        const int32_t value = ReadPixel565(pixel);
        return SRgb{g_Expand5[(value >> 11) & 31], g_Expand6[(value >> 5) & 63], g_Expand5[value & 31]};
    }
    return SRgb{pixel[2], pixel[1], pixel[0]};
}

void WriteRgb565(uint8_t* out, const SRgb& color)
{
    WritePixel565(out, static_cast<uint16_t>(PackRGB565(color.m_Red, color.m_Green, color.m_Blue)));
}

uint8_t NearestGameIndex(const SRgb& color)
{
    return GetGamePaletteInverse().FindNearest(color.m_Red, color.m_Green, color.m_Blue, 1, 255);
}

// Rewrites the pixel block as `outBytes` per pixel, row after row from the block's start (each pixel is read before
// anything is written over it, and the output never overtakes the input), then makes the rows width apart. False
// where the new row table cannot be made, the frame then keeping no storage.
template <class Convert>
[[nodiscard]] bool ConvertPlainPixels(CFrame& frame, int32_t outBytes, int32_t depth, Convert&& convert)
{
    const int32_t left = frame.GetLeft();
    const int32_t top = frame.GetTop();
    uint8_t* out = frame.GetPixels();
    ForEachPlainPixel(frame, [&](const uint8_t* pixel) {
        convert(pixel, out);
        out += outBytes;
    });
    if (!frame.SetupRows(frame.GetWidth(), true))
        return false;
    frame.SetCornerOffset(left, top);
    frame.SetDepthFlags(depth);
    return true;
}

[[nodiscard]] bool ConvertPlainTo8(CFrame& frame, bool dither)
{
    const int32_t bytes = frame.GetBytesPerPixel();
    if (!dither)
        return ConvertPlainPixels(
            frame, 1, 8, [bytes](const uint8_t* in, uint8_t* out) { *out = NearestGameIndex(ReadRgb(in, bytes)); });
    CDitherer ditherer(frame.GetWidth(), kDitherStrength, &GetGamePalette(), &GetGamePaletteInverse());
    return ConvertPlainPixels(frame, 1, 8, [bytes, &ditherer](const uint8_t* in, uint8_t* out) {
        const SRgb color = ReadRgb(in, bytes);
        *out =
            ditherer.DitherPixel(static_cast<float>(color.m_Red) / 255.0f, static_cast<float>(color.m_Green) / 255.0f,
                                 static_cast<float>(color.m_Blue) / 255.0f);
    });
}

// The level at or below the channel on a scale of `levels` steps, back on 0..1.
float Quantize(float channel, float levels)
{
    return std::trunc(channel * levels) / levels;
}

[[nodiscard]] bool ConvertPlainTo16(CFrame& frame, bool dither)
{
    const int32_t bytes = frame.GetBytesPerPixel();
    if (!dither)
        return ConvertPlainPixels(frame, 2, 16,
                                  [bytes](const uint8_t* in, uint8_t* out) { WriteRgb565(out, ReadRgb(in, bytes)); });
    CDitherer ditherer(frame.GetWidth(), kDitherStrength, nullptr, nullptr);
    return ConvertPlainPixels(frame, 2, 16, [bytes, &ditherer](const uint8_t* in, uint8_t* out) {
        const SRgb color = ReadRgb(in, bytes);
        ditherer.BeginPixel(static_cast<float>(color.m_Red) / 255.0f, static_cast<float>(color.m_Green) / 255.0f,
                            static_cast<float>(color.m_Blue) / 255.0f);
        float red = 0.0f;
        float green = 0.0f;
        float blue = 0.0f;
        do {
            // Green has six bits in 5-6-5, so it keeps 63 steps.
            red = Quantize(ditherer.GetAdjustedRed(), 31.0f);
            green = Quantize(ditherer.GetAdjustedGreen(), 63.0f);
            blue = Quantize(ditherer.GetAdjustedBlue(), 31.0f);
        } while (ditherer.EndPixel(red, green, blue));
        const auto toByte = [](float channel) { return static_cast<int32_t>(std::lrintf(channel * 255.0f)); };
        WriteRgb565(out, SRgb{toByte(red), toByte(green), toByte(blue)});
    });
}

bool IsOpaqueEnoughFor24(const CFrame& frame)
{
    bool opaque = true;
    ForEachPlainPixel(frame, [&opaque](const uint8_t* pixel) { opaque = opaque && pixel[3] >= kOpaqueEnough; });
    return opaque;
}

// Run-length planes: an int32 block size, then per row control bytes (bit 7: skip (c & 0x7F) pixels; else
// (c & 0x3F) pixels, bit 6 set for that many values, clear for one value standing for all), the row-table entry
// giving each row's byte offset. A conversion narrows each value in place; an alpha plane keeps only the values'
// alpha bytes, without codes, as the translucent blits read it.
struct SPlaneConversion {
    int32_t m_Plane = 0;
    int32_t m_OutBytes = 0;
    // Values reduced to their alpha byte, codes dropped.
    bool m_AlphaOnly = false;
};

// Walks one row from byte `in`: the position after it, or -1 when the codes leave the block. With `write` each value
// is converted and the output written from `out`.
template <class Convert>
int64_t WalkRunRow(uint8_t* block, int64_t size, int64_t in, int64_t& out, int32_t width, int32_t inBytes,
                   const SPlaneConversion& conversion, bool write, Convert& convert)
{
    int32_t covered = 0;
    while (covered < width) {
        if (in >= size)
            return -1;
        const uint8_t code = block[in++];
        if (!conversion.m_AlphaOnly) {
            if (write)
                block[out] = code;
            ++out;
        }
        if (code & 0x80) {
            covered += code & 0x7F;
            continue;
        }
        const int32_t pixels = code & 0x3F;
        const int32_t values = (code & 0x40) ? pixels : 1;
        if (in + int64_t{values} * inBytes > size)
            return -1;
        for (int32_t i = 0; i < values; ++i) {
            if (write) {
                uint8_t value[4];
                std::memcpy(value, block + in, static_cast<size_t>(inBytes));
                if (conversion.m_AlphaOnly)
                    block[out] = value[3];
                else
                    convert(value, block + out);
            }
            in += inBytes;
            out += conversion.m_AlphaOnly ? 1 : conversion.m_OutBytes;
        }
        covered += pixels;
    }
    return in;
}

uint8_t* GetPlane(const CFrame& frame, int32_t plane)
{
    switch (plane) {
    case 0:
        return frame.GetPixels();
    case 1:
        return frame.GetPlane1();
    case 2:
        return frame.GetPlane2();
    case 3:
        return frame.GetPlane3();
    default:
        return frame.GetPlane4();
    }
}

// Converts the listed planes (absent ones are skipped). Every plane is checked first: when any plane's codes or rows
// do not fit its block, nothing changes and the answer is false.
template <class Convert>
bool ConvertRunPlanes(CFrame& frame, std::initializer_list<SPlaneConversion> conversions, Convert&& convert)
{
    const int32_t inBytes = frame.GetBytesPerPixel();
    for (const bool write : {false, true}) {
        for (const SPlaneConversion& conversion : conversions) {
            uint8_t* const block = GetPlane(frame, conversion.m_Plane);
            int32_t* const rows = frame.GetPlaneRowsForWriting(conversion.m_Plane);
            if (!block || !rows)
                continue;
            int32_t size = 0;
            std::memcpy(&size, block, 4);
            int64_t out = 4;
            int64_t previousEnd = 4;
            for (int32_t y = 0; y < frame.GetHeight(); ++y) {
                const int64_t start = rows[y];
                // Rows in order and apart keep the output behind the input.
                if (start < previousEnd || start > size)
                    return false;
                if (write)
                    rows[y] = static_cast<int32_t>(out);
                previousEnd =
                    WalkRunRow(block, size, start, out, frame.GetWidth(), inBytes, conversion, write, convert);
                if (previousEnd < 0)
                    return false;
            }
            if (write) {
                const auto used = static_cast<int32_t>(out);
                std::memcpy(block, &used, 4);
            }
        }
    }
    return true;
}

} // namespace

CFilterChangeBitDepth::CFilterChangeBitDepth(bool dither, int32_t depth)
    : CFrameFilter(kFilterChangeBitDepth), m_Depth(depth), m_Dither(dither)
{
}

std::unique_ptr<CFrameFilter> CFilterChangeBitDepth::CreateNew() const
{
    return std::make_unique<CFilterChangeBitDepth>(m_Dither, m_Depth);
}

bool CFilterChangeBitDepth::Apply(CFrame& frame, const CRect&)
{
    if (!frame.HasPixels()) {
        frame.SetDepthFlags(m_Depth);
        return true;
    }
    const int32_t depth = frame.GetBitDepth();
    // Storage mapped from a file is read-only here.
    if (depth == m_Depth || (frame.GetFlags() & FrameBorrowed))
        return true;
    const uint32_t flags = frame.GetFlags();
    const bool banded = (flags & FrameRunBanded) != 0;
    const bool translucent = (flags & FrameRunTranslucent) != 0;
    const bool plain = !banded && !translucent;
    const int32_t bytes = frame.GetBytesPerPixel();
    switch (m_Depth) {
    case 8:
        if (plain && (depth == 16 || depth == 24 || depth == 32)) {
            return ConvertPlainTo8(frame, m_Dither);
        }
        if (banded && (depth == 24 || depth == 32)) {
            const auto toIndex = [bytes](const uint8_t* in, uint8_t* out) {
                *out = NearestGameIndex(ReadRgb(in, bytes));
            };
            const bool converted = depth == 24
                                       ? ConvertRunPlanes(frame, {{0, 1}}, toIndex)
                                       : ConvertRunPlanes(frame, {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}}, toIndex);
            if (!converted)
                return false;
            frame.SetDepthFlags(8);
        }
        return true;
    case 16:
        if (plain && (depth == 24 || depth == 32)) {
            return ConvertPlainTo16(frame, m_Dither);
        }
        if (translucent && (depth == 24 || depth == 32)) {
            const auto to565 = [bytes](const uint8_t* in, uint8_t* out) { WriteRgb565(out, ReadRgb(in, bytes)); };
            // A 24-bit frame of this kind was narrowed from 32 bits, so its plane 3 holds alpha bytes already.
            const bool converted = depth == 24 ? ConvertRunPlanes(frame, {{0, 2}, {4, 2}}, to565)
                                               : ConvertRunPlanes(frame, {{0, 2}, {4, 2}, {3, 1, true}}, to565);
            if (!converted)
                return false;
            frame.SetDepthFlags(16);
        }
        return true;
    case 24:
        if (plain && depth == 32) {
            if (!IsOpaqueEnoughFor24(frame))
                return true;
            return ConvertPlainPixels(frame, 3, 24, [](const uint8_t* in, uint8_t* out) {
                const uint8_t blue = in[0];
                const uint8_t green = in[1];
                const uint8_t red = in[2];
                out[0] = blue;
                out[1] = green;
                out[2] = red;
            });
        }
        if (translucent && depth == 32) {
            const auto to24 = [](const uint8_t* in, uint8_t* out) {
                const uint8_t pixel[3] = {in[0], in[1], in[2]};
                std::memcpy(out, pixel, 3);
            };
            if (!ConvertRunPlanes(frame, {{0, 3}, {4, 3}, {3, 1, true}}, to24))
                return false;
            frame.SetDepthFlags(24);
        }
        return true;
    default:
        return true;
    }
}
