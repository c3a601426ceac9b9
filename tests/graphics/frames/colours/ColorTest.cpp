/*
 * Checks the colour type, the palette it looks its index up in, and the probe that asks a
 * renderable object what it draws at a point. A colour holds its channels, a packed 16-bit form
 * and a palette index that is valid only while a flag says so; setting the channels clears that
 * flag and a lookup fills the index again. The blit tables, and for index lookups a game palette,
 * are set up before the colours that use them.
 */
#include "graphics/frames/colours/Color.h"

#include "graphics/blit/BlitTables.h"
#include "graphics/blit/GamePalette.h"
#include "graphics/frames/colours/Palette.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/frame/RenderableObject.h"

#include "graphics/frames/GreyGamePaletteScope.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// A game palette of greys: entry i is (i, i, i), except entry 17, a pure red.
class GamePaletteScope : public GreyGamePaletteScope {
public:
    GamePaletteScope() { SetEntry(17, 255, 0, 0); }
};

// Draws a red pixel at (3, 4) only.
class CDotRenderer : public CRenderableObject {
public:
    void RenderTo(CFrameInterface& destination) override
    {
        CColor red;
        red.Set(255, 0, 0, 200);
        destination.SetPixel(3, 4, red);
    }
};

} // namespace

TEST(Color, HoldsEveryFormatOfTheColour)
{
    InitBlitTables();
    CColor color;
    color.Set(255, 128, 0, 64);
    EXPECT_EQ(color.GetWord(), 0x40FF8000u);
    EXPECT_EQ(color.m_Red24, 255);
    EXPECT_EQ(color.m_Green24, 128);
    EXPECT_EQ(color.m_Blue24, 0);
    // In 5-6-5 form red 255 gives 31 << 11 = 0xF800 and green 128 gives 32 << 5 = 0x0400, together
    // 0xFC00.
    EXPECT_EQ(color.GetPacked(), 0xFC00);
    EXPECT_EQ(color.m_Flags, static_cast<uint32_t>(CColor::UseInverseTable));
}

TEST(Color, CachesItsPaletteIndexUntilTheColourChanges)
{
    InitBlitTables();
    GamePaletteScope palette;
    CColor color;
    // The index is known from the start here, so it is marked valid without any search.
    color.SetFromPaletteIndex(17);
    EXPECT_EQ(color.m_Red, 255);
    EXPECT_EQ(color.m_Alpha, 255);
    EXPECT_EQ(color.m_Flags & CColor::IndexValid, static_cast<uint32_t>(CColor::IndexValid));
    EXPECT_EQ(color.GetPaletteIndexCached(), 17);

    // Searching the palette: the nearest grey.
    color.SetRGBACurrentPalette(100, 100, 100, 255);
    EXPECT_EQ(color.m_Flags & CColor::IndexValid, 0u);
    EXPECT_EQ(color.GetPaletteIndex(), 100);
    EXPECT_EQ(color.GetPaletteIndexCached(), 100);

    // Through the inverse table by the 15-bit key, filled on first use.
    color.SetRGBA(255, 0, 0, 255);
    EXPECT_EQ(color.m_Flags & CColor::IndexValid, 0u);
    EXPECT_EQ(color.GetPaletteIndex(), 17);
    EXPECT_EQ(GetGamePaletteInverse().GetData()[PackRGB555(255, 0, 0)], 17);
}

TEST(Palette, FindsTheFirstNearestEntryInsideItsRange)
{
    CPalette palette;
    palette.SetType(EPaletteType::Colours);
    // 768 bytes are 256 entries of three, stored blue, green, red. All black but for the entries
    // set below, so the nearest match is known.
    std::memset(palette.GetData(), 0, 768);
    for (const int32_t i : {3, 7}) {
        palette.GetData()[3 * i] = 10;
        palette.GetData()[3 * i + 1] = 20;
        palette.GetData()[3 * i + 2] = 30;
    }
    std::memset(palette.GetData() + 3 * 255, 255, 3);
    // Entries 3 and 7 hold the same colour. The lower one wins a tie, and starting at 4 leaves
    // only 7.
    EXPECT_EQ(palette.FindNearest(30, 20, 10, 0, 256), 3);
    EXPECT_EQ(palette.FindNearest(30, 20, 10, 4, 256), 7);
    // Entries 0 and 255 lie outside [1, 255).
    EXPECT_NE(palette.FindNearest(255, 255, 255, 1, 255), 255);
    EXPECT_NE(palette.FindNearest(0, 0, 0, 1, 255), 0);
    // A range past the table is cut to it.
    EXPECT_EQ(palette.FindNearest(255, 255, 255, 250, 400), 255);

    CPalette copy;
    copy.CopyFrom(palette);
    EXPECT_EQ(copy.GetType(), EPaletteType::Colours);
    EXPECT_EQ(std::memcmp(copy.GetData(), palette.GetData(), 768), 0);
    uint8_t red = 0, green = 0, blue = 0;
    copy.GetColor(7, red, green, blue);
    EXPECT_EQ(red, 30);
    EXPECT_EQ(blue, 10);

    CPalette remap;
    // Setting this type fills the table so that each index maps to itself.
    remap.SetType(EPaletteType::Remap);
    EXPECT_EQ(remap.GetData()[200], 200);
}

TEST(RenderableObject, ProbesWhetherItDrawsAtAPoint)
{
    CDotRenderer dot;
    EXPECT_EQ(dot.m_Color.GetWord(), 0xFFFFFFFFu);
    EXPECT_EQ(dot.m_Visible, 1);
    CColor drawn;
    drawn.Set(1, 2, 3, 4);
    // A miss leaves the caller's colour untouched. A hit overwrites it, flags included: Set leaves
    // UseInverseTable on, and after the hit it is off.
    EXPECT_FALSE(dot.GetColorAt(0, 0, &drawn));
    EXPECT_EQ(drawn.GetWord(), 0x04010203u);
    EXPECT_TRUE(dot.GetColorAt(3, 4, &drawn));
    EXPECT_EQ(drawn.GetWord(), 0xC8FF0000u);
    EXPECT_EQ(drawn.m_Flags & CColor::UseInverseTable, 0u);
    EXPECT_TRUE(dot.GetColorAt(3, 4, nullptr));
}
