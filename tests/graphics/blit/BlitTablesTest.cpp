/*
 * Checks the shared lookup tables behind the blits and the helpers that go with them: packing of
 * colours, expansion of channels, clamping of opacity levels and filling of bytes. Packing has two
 * forms, an arithmetic one before InitBlitTables has run and a table-driven one after it, and they
 * round differently near the thresholds. The unbuilt form is checked in a child process, because
 * the tables stay built once a test has built them.
 */
#include "graphics/blit/BlitTables.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace {

struct PackCase {
    int32_t red, green, blue;
    uint32_t rgb565, rgb555;
};

// Runs in a fresh process (a death-test child), so the tables are still unbuilt there.
void ExitWithUnbuiltPackingResult()
{
    const PackCase cases[] = {
        {255, 255, 255, 0xFFFF, 0x7FFF}, {4, 0, 0, 0x0800, 0x0400}, {0, 2, 0, 0x0020, 0x0000}, {3, 1, 3, 0, 0},
    };
    for (const PackCase& c : cases) {
        // The parent sees only the exit status, so a mismatch is reported as status 1 instead of
        // by an expectation.
        if (PackRGB565(c.red, c.green, c.blue) != c.rgb565 || PackRGB555(c.red, c.green, c.blue) != c.rgb555)
            std::exit(1);
    }
    std::exit(0);
}

} // namespace

TEST(PackRGB, RoundsEachChannelBeforeTheTablesAreBuilt)
{
    EXPECT_EXIT(ExitWithUnbuiltPackingResult(), testing::ExitedWithCode(0), "");
}

TEST(PackRGB, UsesTheChannelTablesOnceBuilt)
{
    InitBlitTables();
    const PackCase cases[] = {
        {255, 255, 255, 0xFFFF, 0x7FFF}, {4, 0, 0, 0, 0},       {5, 0, 0, 0x0800, 0x0400},
        {0, 2, 0, 0, 0},                 {0, 3, 0, 0x0020, 0},  {128, 128, 128, 0x8410, 0x4210},
    };
    // The built tables round value * 31 / 255, or * 63 / 255 for six-bit green. Red 4 gives 0.49
    // and becomes 0, where the unbuilt form gives 1; red 5 gives 0.61 and becomes 1. Grey 128
    // packs as 16, 32, 16, which is 0x8410.
    for (const PackCase& c : cases) {
        EXPECT_EQ(PackRGB565(c.red, c.green, c.blue), c.rgb565) << c.red << "," << c.green << "," << c.blue;
        EXPECT_EQ(PackRGB555(c.red, c.green, c.blue), c.rgb555) << c.red << "," << c.green << "," << c.blue;
    }
}

TEST(BlitTables, ExpandFiveAndSixBitChannels)
{
    const int32_t five[] = {0, 8, 16, 25, 33, 41, 49, 58, 66, 74, 82, 91, 99, 107, 115, 123, 132,
                            140, 148, 156, 165, 173, 181, 189, 197, 206, 214, 222, 230, 239, 247, 255, 255};
    // Both expansion tables have one entry past the largest channel value, and it repeats 255.
    for (int32_t i = 0; i < 33; ++i)
        EXPECT_EQ(g_Expand5[i], five[i]) << i;
    for (int32_t i = 0; i < 64; ++i)
        EXPECT_EQ(g_Expand6[i], (i * 255 + 31) / 63) << i;
    EXPECT_EQ(g_Expand6[1], 4);
    EXPECT_EQ(g_Expand6[32], 130);
    EXPECT_EQ(g_Expand6[63], 255);
    EXPECT_EQ(g_Expand6[64], 255);
}

TEST(BlitTables, BuildsOpacityProductAndSelectorTables)
{
    InitBlitTables();
    const CBlitTables& t = GetBlitTables();
    for (int32_t v = 0; v < 256; ++v) {
        EXPECT_EQ(t.m_Opacity[255][v], v);
        EXPECT_EQ(t.m_Opacity[0][v], 0);
    }
    // The products are divided by 255 and rounded down: 128 * 255 gives exactly 128, and 128 * 127
    // gives 63.75, so 63.
    EXPECT_EQ(t.m_Opacity[128][255], 128);
    EXPECT_EQ(t.m_Opacity[128][127], 63);
    EXPECT_EQ(t.m_Product[200][100], 20000);
    const struct {
        int32_t level, selector;
    } selectors[] = {{255, 0}, {214, 0}, {213, 1}, {171, 1}, {170, 2}, {128, 2}, {127, 3}, {86, 3}, {85, 4},
                     {43, 4},  {42, 5},  {0, 5}};
    // The levels on both sides of each step fit 5 - level * 6 / 256 in whole numbers: 214 gives 0
    // and 213 gives 1.
    for (const auto& s : selectors)
        EXPECT_EQ(t.m_PlaneSelector[s.level], s.selector) << s.level;
    for (int32_t i = 0; i < 512; ++i)
        EXPECT_EQ(g_Saturation[i], i < 255 ? i : 255);

    // A second build gives the same tables.
    static CBlitTables before;
    std::memcpy(&before, &t, sizeof(before));
    InitBlitTables();
    EXPECT_EQ(std::memcmp(&before, &t, sizeof(before)), 0);
}

TEST(BlitTables, OpacityRowOfALevelStaysInTheTable)
{
    InitBlitTables();
    struct Case { int32_t level, row; } const cases[] = {{128, 128}, {400, 255}, {-3, 0}, {255, 255}};
    // Levels outside 0 to 255 are clamped to the nearest row. Column 255 of a row holds the row's
    // own number, which identifies it.
    for (const Case& c : cases) {
        EXPECT_EQ(GetOpacityRow(c.level), GetBlitTables().m_Opacity[c.row]) << c.level;
        EXPECT_EQ(GetOpacityRow(c.level)[255], c.row) << c.level;
    }
}

TEST(FillBytes, WritesLowBytesUpToAlignmentThenWholeWords)
{
    alignas(4) uint8_t buffer[16];
    std::memset(buffer, 0xEE, sizeof(buffer));
    // Three low bytes reach the aligned offset 4, two little-endian words follow, and the last 14
    // - 3 - 8 = 3 bytes are low bytes again. Bytes 0 and 15 guard the ends.
    FillBytes(buffer + 1, 0x11223344, 14);
    const uint8_t expected[16] = {0xEE, 0x44, 0x44, 0x44, 0x44, 0x33, 0x22, 0x11,
                                  0x44, 0x33, 0x22, 0x11, 0x44, 0x44, 0x44, 0xEE};
    EXPECT_EQ(std::memcmp(buffer, expected, sizeof(buffer)), 0);

    std::memset(buffer, 0xEE, sizeof(buffer));
    FillBytes(buffer + 4, 0x11223344, 7);
    const uint8_t tail[16] = {0xEE, 0xEE, 0xEE, 0xEE, 0x44, 0x33, 0x22, 0x11,
                              0x44, 0x44, 0x44, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE};
    EXPECT_EQ(std::memcmp(buffer, tail, sizeof(buffer)), 0);
}
