/*
 * Holds one process-wide set of lookup tables for narrowing channels, scaling by opacity and
 * turning palette indices into 16-bit pixels. InitBlitTables fills them and ends with the palette
 * table, which goes through PackRGB565 and so needs the channel tables first. The colour packers
 * also work before that, by rounding each channel; one table entry tells them which way to go.
 * After a change of the game palette, BuildPaletteTable16 alone brings the tables up to date.
 */
#include "graphics/blit/BlitTables.h"

#include "graphics/blit/GamePalette.h"
#include "graphics/frames/colours/Palette.h"

#include <algorithm>
#include <cstring>

namespace {

CBlitTables g_BlitTables{};

// The nearest integer to i * maximum / 255, computed as the integer part of i / 255 * maximum + 0.5 (no exact halves
// occur for 0..255).
int32_t NarrowChannel(int32_t i, int32_t maximum)
{
    return static_cast<int32_t>(static_cast<double>(i) / 255.0 * maximum + 0.5);
}

int32_t ClampChannel(int32_t c)
{
    return std::clamp(c, 0, 255);
}

// The tables start zeroed and entry 128 becomes 16 when filled (128 / 255 * 31 + 0.5 = 16.06), so
// a nonzero value there means the channel tables can be used.
bool AreChannelTablesBuilt()
{
    return g_BlitTables.m_Blue5[128] != 0;
}

} // namespace

const CBlitTables& GetBlitTables()
{
    return g_BlitTables;
}

void InitBlitTables()
{
    CBlitTables& t = g_BlitTables;
    for (int32_t i = 0; i < 256; ++i) {
        const int32_t c5 = NarrowChannel(i, 31);
        const int32_t c6 = NarrowChannel(i, 63);
        t.m_Blue5[i] = c5;
        t.m_Green5[i] = c5 << 5;
        t.m_Red555[i] = c5 << 10;
        t.m_Red565[i] = c5 << 11;
        t.m_Green565[i] = c6 << 5;
    }
    for (int32_t a = 0; a < 256; ++a) {
        for (int32_t b = 0; b < 256; ++b) {
            t.m_Product[a][b] = a * b;
            t.m_Opacity[a][b] = a * b / 255;
        }
    }
    // Entry 128 is 5 - (768 >> 8) = 2 once filled, so a second run skips the loop.
    if (t.m_PlaneSelector[128] == 0) {
        for (int32_t i = 0; i < 256; ++i)
            t.m_PlaneSelector[i] = 5 - ((6 * i) >> 8);
    }
    BuildPaletteTable16();
}

void BuildPaletteTable16()
{
    const CPalette& palette = GetGamePalette();
    for (int32_t i = 0; i < 256; ++i) {
        uint8_t red = 0, green = 0, blue = 0;
        palette.GetColor(i, red, green, blue);
        g_BlitTables.m_Palette16[i] = static_cast<int32_t>(PackRGB565(red, green, blue));
    }
}

uint32_t PackRGB555(int32_t red, int32_t green, int32_t blue)
{
    red = ClampChannel(red);
    green = ClampChannel(green);
    blue = ClampChannel(blue);
    if (AreChannelTablesBuilt()) {
        const CBlitTables& t = g_BlitTables;
        return static_cast<uint32_t>(t.m_Red555[red] + t.m_Green5[green] + t.m_Blue5[blue]);
    }
    // The minimum matters at the top of the range: 252 gives (252 + 4) >> 3 = 32, which would
    // spill into the next field. An input of 4 gives 1 here but 0 from the tables.
    return static_cast<uint32_t>((std::min((red + 4) >> 3, 31) << 10) | (std::min((green + 4) >> 3, 31) << 5) |
                                 std::min((blue + 4) >> 3, 31));
}

uint32_t PackRGB565(int32_t red, int32_t green, int32_t blue)
{
    red = ClampChannel(red);
    green = ClampChannel(green);
    blue = ClampChannel(blue);
    if (AreChannelTablesBuilt()) {
        const CBlitTables& t = g_BlitTables;
        return static_cast<uint32_t>(t.m_Red565[red] + t.m_Green565[green] + t.m_Blue5[blue]);
    }
    return static_cast<uint32_t>((std::min((red + 4) >> 3, 31) << 11) | (std::min((green + 2) >> 2, 63) << 5) |
                                 std::min((blue + 4) >> 3, 31));
}

// The pattern is in step with the 4-byte boundary, not with the start of the range. At one byte
// past a boundary with a count of 10, it writes three head bytes, one word and three tail bytes.
void FillBytes(void* destination, uint32_t pattern, uint32_t count)
{
    auto* bytes = static_cast<uint8_t*>(destination);
    const auto low = static_cast<uint8_t>(pattern);
    while (count > 0 && (reinterpret_cast<uintptr_t>(bytes) & 3) != 0) {
        *bytes++ = low;
        --count;
    }
    for (; count >= 4; count -= 4, bytes += 4)
        std::memcpy(bytes, &pattern, 4);
    while (count-- > 0)
        *bytes++ = low;
}

void CopyBytes(void* destination, const void* source, uint32_t count)
{
    if (count > 0)
        std::memcpy(destination, source, count);
}

const int32_t* GetOpacityRow(int32_t level)
{
    return g_BlitTables.m_Opacity[std::clamp(level, 0, 255)];
}
