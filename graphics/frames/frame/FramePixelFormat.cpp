/*
 * Keeps one constant table with a record per pixel depth, pairing the depth's masks and cache
 * extensions with small functions that read, store and test a pixel. Callers get a record by bit
 * count or by frame flag and then call through its function pointers. The lookups compute a
 * position instead of searching, so the order of the table is a rule, checked at compile time. The
 * records are never copied or changed, so a returned pointer or reference stays good for the whole
 * run.
 */
#include "graphics/frames/frame/FramePixelFormat.h"

#include "graphics/blit/BlitTables.h"
#include "graphics/blit/GamePalette.h"
#include "graphics/frames/colours/Color.h"
#include "graphics/frames/colours/Palette.h"
#include "graphics/frames/frame/FrameInterface.h"
#include "graphics/frames/frame/Pixel565.h"

#include <array>
#include <bit>
#include <cstddef>

namespace {

uint32_t IndexValueOf(const CColor& color)
{
    return color.GetPaletteIndexCached();
}

uint32_t Rgb565ValueOf(const CColor& color)
{
    return color.m_Packed;
}

uint32_t Bgr24ValueOf(const CColor& color)
{
    // Blue goes in the low byte, so the value read little-endian matches the bytes StoreKeyedBgr24
    // writes: red 1, green 2, blue 3 give 0x010203.
    return static_cast<uint32_t>(color.m_Blue24) | (static_cast<uint32_t>(color.m_Green24) << 8) |
           (static_cast<uint32_t>(color.m_Red24) << 16);
}

uint32_t Bgra32ValueOf(const CColor& color)
{
    return color.GetWord();
}

void ReadIndexColor(const uint8_t* pixel, CColor& color)
{
    color.SetFromPaletteIndex(pixel[0]);
}

void ReadRgb565Color(const uint8_t* pixel, CColor& color)
{
    const uint32_t value = ReadPixel565(pixel);
    // The masks keep each table index within 0 to 31 or 0 to 63; 0xF800 looks up red at 31 and the
    // other two at 0.
    color.SetRGBA(g_Expand5[(value >> 11) & 31], g_Expand6[(value >> 5) & 63], g_Expand5[value & 31], 255);
}

void ReadBgr24Color(const uint8_t* pixel, CColor& color)
{
    color.SetRGBA(pixel[2], pixel[1], pixel[0], 255);
}

void ReadBgra32Color(const uint8_t* pixel, CColor& color)
{
    color.SetRGBA(pixel[2], pixel[1], pixel[0], pixel[3]);
}

bool IsBlack(uint8_t red, uint8_t green, uint8_t blue)
{
    return (red | green | blue) == 0;
}

// Index 0 is the key, so other colours take the nearest of entries 1 to 254.
void StoreKeyedIndex(uint8_t* pixel, uint8_t red, uint8_t green, uint8_t blue)
{
    pixel[0] = IsBlack(red, green, blue) ? 0 : GetGamePaletteInverse().FindNearest(red, green, blue, 1, 255);
}

void StoreKeyedRgb565(uint8_t* pixel, uint8_t red, uint8_t green, uint8_t blue)
{
    WritePixel565(pixel, static_cast<uint16_t>(PackRGB565(red, green, blue)));
}

void StoreKeyedBgr24(uint8_t* pixel, uint8_t red, uint8_t green, uint8_t blue)
{
    pixel[0] = blue;
    pixel[1] = green;
    pixel[2] = red;
}

void StoreKeyedBgra32(uint8_t* pixel, uint8_t red, uint8_t green, uint8_t blue)
{
    StoreKeyedBgr24(pixel, red, green, blue);
    // Black ends up as four zero bytes, and any other colour, even (0, 0, 1), gets alpha 255 and
    // so passes IsBgra32Visible.
    pixel[3] = IsBlack(red, green, blue) ? 0 : 255;
}

bool IsIndexVisible(const uint8_t* pixel)
{
    return pixel[0] != 0;
}

bool IsBgr24Visible(const uint8_t* pixel)
{
    return pixel[0] != 0 || pixel[1] != 0 || pixel[2] != 0;
}

bool IsBgra32Visible(const uint8_t* pixel)
{
    return pixel[3] != 0;
}

// Values are matched to the fields of CFramePixelFormat by position, so a field added there must
// be added at the same place in all four records. The 16-bit record has a null visibility test,
// which callers must check for before calling it.
constexpr std::array<CFramePixelFormat, 4> kPixelFormats = {{
    {8, 1, FrameDepth8, 0, 0, 0, 0, "frm", "seq", &IndexValueOf, &ReadIndexColor, &StoreKeyedIndex, &IsIndexVisible},
    {16, 2, FrameDepth16, 0xF800, 0x07E0, 0x001F, 0, "frm16", "seq16", &Rgb565ValueOf, &ReadRgb565Color,
     &StoreKeyedRgb565, nullptr},
    {24, 3, FrameDepth24, 0xFF0000, 0x00FF00, 0x0000FF, 0, "frm24", "seq24", &Bgr24ValueOf, &ReadBgr24Color,
     &StoreKeyedBgr24, &IsBgr24Visible},
    {32, 4, FrameDepth32, 0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000, "frm32", "seq32", &Bgra32ValueOf,
     &ReadBgra32Color, &StoreKeyedBgra32, &IsBgra32Visible},
}};

// Looked up by position, since frames ask for their depth at every pixel address: entry i holds 8 (i + 1) bits and
// the flag i places above FrameDepth8.
constexpr bool IsInDepthOrder()
{
    for (size_t i = 0; i < kPixelFormats.size(); ++i)
        if (kPixelFormats[i].m_BitsPerPixel != static_cast<int32_t>(8 * (i + 1)) ||
            kPixelFormats[i].m_DepthFlag != (static_cast<uint32_t>(FrameDepth8) << i))
            return false;
    return true;
}
// Without this check a reordered table would still build, and the lookups would hand out the
// record of another depth.
static_assert(IsInDepthOrder());

} // namespace

const CFramePixelFormat* FindPixelFormat(int32_t bitsPerPixel)
{
    // The range is tested as well as the remainder because 0 and -8 are multiples of 8 too, and
    // would index before the table.
    if (bitsPerPixel < 8 || bitsPerPixel > 32 || bitsPerPixel % 8 != 0)
        return nullptr;
    // For example 24 / 8 - 1 = 2, the third record.
    return &kPixelFormats[static_cast<size_t>(bitsPerPixel / 8 - 1)];
}

const CFramePixelFormat* FindPixelFormatOfFlags(uint32_t flags)
{
    const uint32_t depth = flags & FrameDepthBits;
    // Flags with no depth bit, or with two at once, name no single format and give null.
    if (!std::has_single_bit(depth))
        return nullptr;
    // The distance of the set bit above FrameDepth8 is the table position: two places above it
    // gives entry 2, the 24-bit record.
    return &kPixelFormats[static_cast<size_t>(std::countr_zero(depth) - std::countr_zero(uint32_t{FrameDepth8}))];
}

const CFramePixelFormat& GetPixelFormatOrTrueColor(int32_t bitsPerPixel)
{
    const CFramePixelFormat* const format = FindPixelFormat(bitsPerPixel);
    // The last record is the 32-bit one by the order checked above, so a depth such as 0 or 15
    // gets it.
    return format ? *format : kPixelFormats.back();
}
