#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

// The blitter's lookup tables. Channel values are 0..255; every table is built before any drawing and only read
// afterwards.
struct CBlitTables {
    // An 8-bit channel narrowed to 5 or 6 bits and shifted into its place in a 15- or 16-bit pixel.
    int32_t m_Blue5[256];
    int32_t m_Green5[256];
    int32_t m_Red555[256];
    int32_t m_Red565[256];
    int32_t m_Green565[256];
    // [a][b] = a * b.
    int32_t m_Product[256][256];
    // [a][b] = floor(a * b / 255); row L is the opacity row of level L.
    int32_t m_Opacity[256][256];
    // Opacity level -> which band of an 8-bit run-length frame the blit starts from (0..5).
    int32_t m_PlaneSelector[256];
    // The 16-bit pixel the 8-bit-to-16-bit kernels write for each palette index, in the low half of each entry.
    int32_t m_Palette16[256];
};

const CBlitTables& GetBlitTables();

// Widening of 5- and 6-bit channels to 0..255, each with one extra entry of 255. Entry 11 of the 5-bit table is 91
// rather than the nearest 90: stored pictures were converted with this table.
inline constexpr std::array<int32_t, 33> g_Expand5 = {0,   8,   16,  25,  33,  41,  49,  58,  66,  74,  82,
                                                      91,  99,  107, 115, 123, 132, 140, 148, 156, 165, 173,
                                                      181, 189, 197, 206, 214, 222, 230, 239, 247, 255, 255};

constexpr std::array<int32_t, 65> MakeExpand6()
{
    std::array<int32_t, 65> table{};
    for (int32_t i = 0; i < 64; ++i)
        table[i] = (i * 255 + 31) / 63;
    table[64] = 255;
    return table;
}
inline constexpr std::array<int32_t, 65> g_Expand6 = MakeExpand6();

// min(i, 255) for i = 0..511: clamps sums of two channels.
constexpr std::array<int32_t, 512> MakeSaturation()
{
    std::array<int32_t, 512> table{};
    for (int32_t i = 0; i < 512; ++i)
        table[i] = std::min(i, 255);
    return table;
}
inline constexpr std::array<int32_t, 512> g_Saturation = MakeSaturation();

// Builds the channel, product and opacity tables, the selector table once, and the 16-bit palette table from the
// game palette as it stands. Running it again gives the same tables.
void InitBlitTables();
// The 16-bit palette table anew from the game palette (black entries while it has no colours).
void BuildPaletteTable16();

// The 15- and 16-bit keys of a colour. Before the tables are built each channel is rounded ((c + 4) >> 3, green of
// 5-6-5 (g + 2) >> 2, clamped); afterwards the channel tables give them, which differs for a few inputs.
uint32_t PackRGB555(int32_t red, int32_t green, int32_t blue);
uint32_t PackRGB565(int32_t red, int32_t green, int32_t blue);

// Head bytes up to the next 4-byte boundary and the tail take the pattern's low byte; the words between it all.
void FillBytes(void* destination, uint32_t pattern, uint32_t count);
// The ranges must not overlap.
void CopyBytes(void* destination, const void* source, uint32_t count);

// The opacity row of a level (clamped to 0..255) that a kernel drawing below full opacity hands to the routines it
// draws with: entry a is floor(a * level / 255), entry 255 the level itself.
const int32_t* GetOpacityRow(int32_t level);
