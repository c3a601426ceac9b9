/*
 * Checks the blit types that repeat a source over a larger area: by masking both coordinates, by
 * masking one of them, or by laying whole tiles of any size. With these types the source
 * rectangle's left and top give the phase of the pattern, and its size does not limit what is
 * drawn. Sources number their pixels by position, so a destination pixel tells which source pixel
 * it came from, and At gives the number to expect. The types are shared objects, and the any-size
 * one gives the same pixels as the transparent mask type, whose opacity the fixture therefore
 * resets as well.
 */
#include "graphics/blit/BlitNormalWrap.h"

#include "graphics/blit/BlitTables.h"
#include "graphics/blit/BlitTrans.h"
#include "graphics/blit/BlitTypeList.h"
#include "graphics/frames/colours/Color.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/frame/Rect.h"
#include "RunFrameBuilder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// Pixel (x, y) of the source holds 1 + y * 16 + x in every byte that fits.
void MakeWrapSource(CFrame& frame, int32_t width, int32_t height, int32_t depth)
{
    ASSERT_TRUE(frame.Create(width, height, depth));
    const int32_t bytes = frame.GetBytesPerPixel();
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            // The number fits into the lowest byte for the sizes used here, and the other bytes
            // are 0 apart from an alpha of 0xFF at 32 bits, which makes those pixels opaque for
            // types that read alpha.
            const uint32_t value = static_cast<uint32_t>(1 + y * 16 + x) | (depth == 32 ? 0xFF000000u : 0u);
            // Row offsets count pixels, so x is added before the sum is multiplied by the bytes
            // per pixel.
            std::memcpy(frame.GetPixels() + (static_cast<size_t>(frame.GetRowOffsets()[y]) + x) * bytes, &value,
                        static_cast<size_t>(bytes));
        }
    }
}

// Must stay in step with the formula in MakeWrapSource. Pixel (3, 1) gives 1 + 16 + 3 = 20. Widths
// up to 16 keep the numbers distinct.
uint32_t At(int32_t x, int32_t y)
{
    return static_cast<uint32_t>(1 + y * 16 + x);
}

class WrappingBlits : public testing::Test {
protected:
    void SetUp() override
    {
        InitBlitTables();
        GetBlitTrans().SetOpacity(1.0f);
    }
    void TearDown() override
    {
        GetBlitTrans().SetOpacity(1.0f);
        GetBlitNormalWrapPow2().SetOpacity(1.0f);
        GetBlitNormalWrapAny().SetOpacity(1.0f);
    }
};

} // namespace

TEST_F(WrappingBlits, PowerOfTwoTypesMaskBothCoordinates)
{
    CFrame source, destination;
    MakeWrapSource(source, 4, 4, 8);
    ASSERT_TRUE(destination.Create(6, 3, 8));
    // The area starts at source column -1 and row 5. Masking with 3 turns these into column 3 and
    // row 1, and it works for negative coordinates because -1 has all its bits set. The source
    // rectangle is 4 wide and the destination 6, yet the whole destination is filled.
    ASSERT_TRUE(destination.BlitRaw(source, CRect{-1, 5, 3, 9}, CRect{0, 0, 6, 3}, GetBlitNormalWrapPow2()));
    for (int32_t j = 0; j < 3; ++j)
        for (int32_t i = 0; i < 6; ++i)
            EXPECT_EQ(destination.GetPixel(i, j), At((i - 1) & 3, (j + 5) & 3)) << i << "," << j;
    EXPECT_EQ(destination.GetPixel(0, 0), At(3, 1));

    // A width that is not a power of two repeats only its first power-of-two columns.
    CFrame odd, oddDestination;
    MakeWrapSource(odd, 6, 2, 16);
    ASSERT_TRUE(oddDestination.Create(8, 1, 16));
    // For a width of 6 the mask is 3, so columns 4 and 5 do not appear and the pattern is 0, 1, 2,
    // 3, 0, 1, 2, 3.
    ASSERT_TRUE(oddDestination.BlitRaw(odd, CRect{0, 0, 1, 1}, CRect{0, 0, 8, 1}, GetBlitNormalWrapPow2()));
    for (int32_t i = 0; i < 8; ++i)
        EXPECT_EQ(oddDestination.GetPixel(i, 0), At(i & 3, 0)) << i;
}

TEST_F(WrappingBlits, PowerOfTwoThirtyTwoBitTilesBlendAtALevelAndTurnOpaque)
{
    CFrame source, destination;
    ASSERT_TRUE(source.Create(1, 1, 32));
    const uint32_t white = 0xFFFFFFFF;
    std::memcpy(source.GetPixels(), &white, 4);
    ASSERT_TRUE(destination.Create(2, 1, 32));
    GetBlitNormalWrapPow2().SetOpacity(0.5f);
    // White over black at 0.5 gives 0x80 in the colour channels. The alpha is not blended but set
    // to 0xFF, although the destination started with 0.
    ASSERT_TRUE(destination.BlitRaw(source, CRect{0, 0, 1, 1}, CRect{0, 0, 2, 1}, GetBlitNormalWrapPow2()));
    EXPECT_EQ(destination.GetPixel(0, 0), 0xFF808080u);
    EXPECT_EQ(destination.GetPixel(1, 0), 0xFF808080u);

    // 24-bit tiles land opaque in 32 bits at any opacity.
    CFrame rgb, wide;
    MakeWrapSource(rgb, 2, 2, 24);
    ASSERT_TRUE(wide.Create(3, 1, 32));
    // The opacity of 0.5 is still set here. Starting at column 1 of a tile 2 wide, the next pixel
    // wraps to column 0 of the same row.
    ASSERT_TRUE(wide.BlitRaw(rgb, CRect{1, 1, 2, 2}, CRect{0, 0, 3, 1}, GetBlitNormalWrapPow2()));
    EXPECT_EQ(wide.GetPixel(0, 0), 0xFF000000u | At(1, 1));
    EXPECT_EQ(wide.GetPixel(1, 0), 0xFF000000u | At(0, 1));
}

TEST_F(WrappingBlits, OneDirectionTypesLeaveWhatLiesOutsideTheSourceUndrawn)
{
    CFrame source;
    MakeWrapSource(source, 4, 2, 8);
    CFrame across, down;
    ASSERT_TRUE(across.Create(6, 4, 8));
    ASSERT_TRUE(down.Create(6, 4, 8));
    ASSERT_TRUE(across.BlitRaw(source, CRect{1, 0, 2, 1}, CRect{0, 0, 6, 4}, GetBlitNormalWrapXPow2()));
    ASSERT_TRUE(down.BlitRaw(source, CRect{1, 1, 2, 2}, CRect{0, 0, 6, 4}, GetBlitNormalWrapYPow2()));
    // The first type wraps columns and stops after the two source rows. The second wraps rows and,
    // having started at column 1, runs out of source columns after three pixels.
    for (int32_t j = 0; j < 4; ++j) {
        for (int32_t i = 0; i < 6; ++i) {
            EXPECT_EQ(across.GetPixel(i, j), j < 2 ? At((i + 1) & 3, j) : 0u) << i << "," << j;
            EXPECT_EQ(down.GetPixel(i, j), i + 1 < 4 ? At(i + 1, (j + 1) & 1) : 0u) << i << "," << j;
        }
    }
}

TEST_F(WrappingBlits, RecolouringARunLengthFrameKeepsItsShapeAndTransparency)
{
    CRunFrameBuilder picture(5, 2, 16);
    picture.Set(0, 0, 0x1111, 0);
    picture.Set(1, 0, 0x1111, 0);
    picture.Set(2, 0, 0x1111, 0);
    picture.Set(4, 0, 0x2222, 4, 100);
    picture.Set(1, 1, 0x3333, 4, 50);
    picture.Set(2, 1, 0x4444, 0);
    CFrame runs, source;
    picture.Build(runs, true);
    MakeWrapSource(source, 2, 2, 16);
    // With a run-length destination the rectangle's size does not limit the drawing: it is 1 by 1
    // here, and pixels as far as (4, 0) and (2, 1) are recoloured. Pixel (x, y) takes source
    // column (x + 1) & 1 and row y & 1, so (4, 0) takes column 1 and (1, 1) column 0. Alphas and
    // gaps stay as they were built.
    ASSERT_TRUE(runs.BlitRaw(source, CRect{1, 0, 2, 1}, CRect{0, 0, 1, 1}, GetBlitNormalWrapPow2()));
    const struct { int32_t x, y; bool covered; uint32_t value; uint8_t alpha; } cases[] = {
        {0, 0, true, At(1, 0), 255}, {1, 0, true, At(1, 0), 255}, {2, 0, true, At(1, 0), 255},
        {3, 0, false, 0, 0},         {4, 0, true, At(1, 0), 100}, {0, 1, false, 0, 0},
        {1, 1, true, At(0, 1), 50},  {2, 1, true, At(1, 1), 255}, {4, 1, false, 0, 0},
    };
    // The fill of three takes the colour at its first column; every other pixel the colour at its own.
    for (const auto& c : cases) {
        CColor color;
        ASSERT_TRUE(runs.GetPixelColor(c.x, c.y, color));
        EXPECT_EQ(color.m_Alpha, c.alpha) << c.x << "," << c.y;
        if (!c.covered)
            continue;
        CFrame expected;
        // The expected value goes through a 16-bit frame so that both sides are expanded to 8-bit
        // channels by the same GetPixelColor.
        EXPECT_TRUE(expected.Create(1, 1, 16));
        std::memcpy(expected.GetPixels(), &c.value, 2);
        CColor expectedColor;
        expected.GetPixelColor(0, 0, expectedColor);
        EXPECT_EQ(color.m_Red, expectedColor.m_Red) << c.x << "," << c.y;
        EXPECT_EQ(color.m_Green, expectedColor.m_Green) << c.x << "," << c.y;
        EXPECT_EQ(color.m_Blue, expectedColor.m_Blue) << c.x << "," << c.y;
    }
}

TEST_F(WrappingBlits, AnySizeTilesStartLeftOfTheAreaWhateverThePosition)
{
    CFrame source;
    MakeWrapSource(source, 3, 3, 8);
    // 1 puts tiles at -1, 2 and 5; -1 and 7 give the same grid phase as 2 and 1.
    const struct { int32_t x0; int32_t phase; } cases[] = {{1, 1}, {4, 1}, {-1, 2}, {0, 0}, {7, 1}};
    // The phase is x0 modulo 3, taken as non-negative: 4 and 7 give 1, and -1 gives 2. The area
    // covers columns 1 to 7, so columns 0 and 8 show that tiles reaching over its edges are cut
    // off there.
    for (const auto& c : cases) {
        CFrame destination;
        EXPECT_TRUE(destination.Create(9, 2, 8));
        ASSERT_TRUE(destination.BlitRaw(source, CRect{c.x0, 0, c.x0 + 1, 1}, CRect{1, 0, 8, 2},
                                        GetBlitNormalWrapAny()));
        EXPECT_EQ(destination.GetPixel(0, 0), 0u);
        EXPECT_EQ(destination.GetPixel(8, 0), 0u);
        for (int32_t i = 0; i < 7; ++i)
            EXPECT_EQ(destination.GetPixel(i + 1, 1), At((i + c.phase) % 3, 1)) << c.x0 << " " << i;
    }
}

TEST_F(WrappingBlits, AFrameBlitTilesTheWholeDestinationRectangle)
{
    // Through the frame's clipping blit, not only the raw one: the area to tile is larger than the source.
    CFrame source;
    MakeWrapSource(source, 4, 4, 32);
    for (CBlitType* type : {static_cast<CBlitType*>(&GetBlitNormalWrapPow2()),
                            static_cast<CBlitType*>(&GetBlitNormalWrapAny())}) {
        CFrame destination;
        ASSERT_TRUE(destination.Create(10, 6, 32));
        // The rectangle begins three columns left of the frame. Clipping has to move the phase
        // along with the edge, so frame column 0 shows source column 3. Row 0 lies above the
        // rectangle and stays 0.
        ASSERT_TRUE(destination.Blit(source, CRect{0, 0, 4, 4}, CRect{-3, 1, 12, 6}, *type));
        for (int32_t y = 1; y < 6; ++y) {
            for (int32_t x = 0; x < 10; ++x)
                EXPECT_EQ(destination.GetPixel(x, y) & 0xFFFFFF, At((x + 3) % 4, (y - 1) % 4)) << x << "," << y;
        }
        EXPECT_EQ(destination.GetPixel(5, 0), 0u);
    }
}

TEST_F(WrappingBlits, AnySizeTilesDrawAtTheirOwnOpacityAndLeaveTransparentMasksAlone)
{
    CFrame source;
    ASSERT_TRUE(source.Create(2, 1, 32));
    const uint32_t pixels[2] = {0xFFFFFFFF, 0x80FF0000};
    std::memcpy(source.GetPixels(), pixels, 8);
    CFrame tiled, direct;
    ASSERT_TRUE(tiled.Create(4, 1, 32));
    ASSERT_TRUE(direct.Create(4, 1, 32));
    // The two opacities differ on purpose: the tiles have to come out at 0.5, and the mask type
    // must still report 0.8 afterwards.
    GetBlitTrans().SetOpacity(0.8f);
    GetBlitNormalWrapAny().SetOpacity(0.5f);
    ASSERT_TRUE(tiled.BlitRaw(source, CRect{0, 0, 1, 1}, CRect{0, 0, 4, 1}, GetBlitNormalWrapAny()));
    EXPECT_EQ(GetBlitTrans().GetOpacity(), 0.8f);
    // The reference picture is two plain copies of the tile side by side, drawn by the mask type
    // at the opacity the tiling type had.
    GetBlitTrans().SetOpacity(0.5f);
    direct.BlitRaw(source, CRect{0, 0, 2, 1}, CRect{0, 0, 2, 1}, GetBlitTrans());
    direct.BlitRaw(source, CRect{0, 0, 2, 1}, CRect{2, 0, 4, 1}, GetBlitTrans());
    for (int32_t x = 0; x < 4; ++x)
        EXPECT_EQ(tiled.GetPixel(x, 0), direct.GetPixel(x, 0)) << x;

    // A source without pixels draws nothing and returns.
    CFrame empty;
    // The frame has a depth but no size. Tiles of width 0 would not advance across the area, so
    // this case has to end before any tiling begins.
    empty.SetSize(0, 0);
    empty.SetFlags(FrameDepth32);
    CFrame destination;
    ASSERT_TRUE(destination.Create(4, 1, 32));
    destination.BlitRaw(empty, CRect{0, 0, 1, 1}, CRect{0, 0, 4, 1}, GetBlitNormalWrapAny());
    EXPECT_EQ(destination.GetPixel(0, 0), 0u);
}
