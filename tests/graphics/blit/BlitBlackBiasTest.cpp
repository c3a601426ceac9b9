/*
 * Drives the blit types listed as "Blend Black Bias" and "Blend Test Light" through CFrame::BlitAt
 * and compares the pixels read back from the destination. Both types come from the shared blit
 * type list, so an opacity or table set by one test would reach the next; the fixture builds the
 * blit tables first and puts both types back afterwards. 32-bit pixels are copied, 16-bit pixels
 * are blended by the opacity level, 8-bit pixels are looked up in the table held by the type's
 * palette, and run-length frames pick walkers by strength.
 */
#include "graphics/blit/BlitBlackBias.h"

#include "graphics/blit/BlitTables.h"
#include "graphics/blit/BlitTrans.h"
#include "graphics/blit/BlitTypeList.h"
#include "graphics/blit/ProcessorInfo.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/colours/Palette.h"
#include "graphics/frames/frame/PixelBlend.h"
#include "graphics/frames/frame/Rect.h"
#include "RunFrameBuilder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// P[a][b] = a + b * 2 (mod 256): every lookup tells which row and column it read.
void FillBiasTable(CBlitType& blitType)
{
    CPalette& table = *blitType.GetPalette();
    // The type is set before GetData is used: the loop writes 256 * 256 bytes, far more than the
    // 768 of a colour palette.
    table.SetType(EPaletteType::Table565);
    for (int32_t a = 0; a < 256; ++a)
        for (int32_t b = 0; b < 256; ++b)
            table.GetData()[a * 256 + b] = static_cast<uint8_t>(a + 2 * b);
}

std::vector<uint32_t> Row(const CFrame& frame)
{
    std::vector<uint32_t> pixels;
    for (int32_t x = 0; x < frame.GetWidth(); ++x)
        pixels.push_back(frame.GetPixel(x, 0));
    return pixels;
}

class BlackBias : public testing::Test {
protected:
    void SetUp() override
    {
        InitBlitTables();
        CBlitTypeList& list = GetBlitTypeList();
        m_BlackBias = list.GetBlitType(list.Find("Blend Black Bias", -1));
        m_TestLight = list.GetBlitType(list.Find("Blend Test Light", -1));
        ASSERT_NE(m_BlackBias, nullptr);
        ASSERT_NE(m_TestLight, m_BlackBias);
    }
    void TearDown() override
    {
        for (CBlitType* type : {m_BlackBias, m_TestLight}) {
            type->SetOpacity(1.0f);
            type->GetPalette()->SetType(EPaletteType::None);
        }
        // Null ends the override. The pointer set by the 16-bit test refers to a local of that
        // test, so it must not stay in force after it.
        SetProcessorInfoOverride(nullptr);
    }

    CBlitType* m_BlackBias = nullptr;
    CBlitType* m_TestLight = nullptr;
};

} // namespace

TEST_F(BlackBias, IsListedAfterTransparentMaskInBothItsInstances)
{
    CBlitTypeList& list = GetBlitTypeList();
    EXPECT_EQ(list.FindBlitType(m_BlackBias), 1);
    EXPECT_EQ(list.FindBlitType(m_TestLight), 2);
}

TEST_F(BlackBias, CopiesThirtyTwoBitPixelsWholeAtAnyOpacity)
{
    for (const float opacity : {1.0f, 0.5f}) {
        m_BlackBias->SetOpacity(opacity);
        CFrame source, destination;
        ASSERT_TRUE(source.Create(2, 1, 32));
        ASSERT_TRUE(destination.Create(2, 1, 32));
        // The first pixel has alpha 0 and is still expected in the destination, so alpha is copied
        // and not used as a key. The 0xFF fill beforehand makes a skipped pixel visible.
        const uint32_t pixels[2] = {0x00123456, 0x80FFFFFF};
        std::memcpy(source.GetPixels(), pixels, 8);
        std::memset(destination.GetPixels(), 0xFF, 8);
        ASSERT_TRUE(destination.BlitAt(source, 0, 0, *m_BlackBias));
        EXPECT_EQ(Row(destination), (std::vector<uint32_t>{0x00123456, 0x80FFFFFF})) << opacity;
    }
}

TEST_F(BlackBias, BlendsSixteenBitFramesByTheLevelInBothForms)
{
    const CProcessorInfo plainProcessor{};
    SetProcessorInfoOverride(&plainProcessor);
    // The instance is constructed while the override is in force and keeps the one-pixel form
    // after the override is lifted, which is why the order of these three statements matters.
    CBlitBlackBias plain(GetBlitTrans());
    SetProcessorInfoOverride(nullptr);
    CFrame source;
    ASSERT_TRUE(source.Create(6, 1, 16));
    for (int32_t x = 0; x < 6; ++x)
        reinterpret_cast<uint16_t*>(source.GetPixels())[x] = 0xFFFF;
    for (const float opacity : {1.0f, 0.5f}) {
        m_BlackBias->SetOpacity(opacity);
        plain.SetOpacity(opacity);
        const auto level = static_cast<uint8_t>(plain.GetLevel());
        CFrame quad, single;
        ASSERT_TRUE(quad.Create(6, 1, 16));
        ASSERT_TRUE(single.Create(6, 1, 16));
        ASSERT_TRUE(quad.BlitAt(source, 0, 0, *m_BlackBias));
        ASSERT_TRUE(single.BlitAt(source, 0, 0, plain));
        // Six pixels make one group of four and a tail of two. In the grouped form the four go by
        // TintRGB565Pixel and the tail by BlendRGB565, while the plain form uses BlendRGB565 for
        // all six. At full opacity both give the source value.
        const uint32_t group = opacity == 1.0f ? 0xFFFF : TintRGB565Pixel(0, 0xFFFF, level);
        const uint32_t tail = opacity == 1.0f ? 0xFFFF : BlendRGB565(0, 0xFFFF, level);
        EXPECT_EQ(Row(quad), (std::vector<uint32_t>{group, group, group, group, tail, tail})) << opacity;
        EXPECT_EQ(Row(single), std::vector<uint32_t>(6, tail)) << opacity;
    }
}

TEST_F(BlackBias, LooksEightBitPixelsUpInItsTableBySourceThenDestination)
{
    FillBiasTable(*m_BlackBias);
    CFrame source, destination;
    ASSERT_TRUE(source.Create(2, 1, 8));
    ASSERT_TRUE(destination.Create(2, 1, 8));
    // Source 3 over destination 10 reads 3 + 2 * 10 = 23, and source 0 over 20 reads 0 + 2 * 20 =
    // 40, so index 0 is looked up like the rest and is not transparent.
    source.GetPixels()[0] = 3;
    source.GetPixels()[1] = 0;
    destination.GetPixels()[0] = 10;
    destination.GetPixels()[1] = 20;
    ASSERT_TRUE(destination.BlitAt(source, 0, 0, *m_BlackBias));
    EXPECT_EQ(Row(destination), (std::vector<uint32_t>{23, 40}));

    // Without a table nothing is drawn; no kernel draws 8-bit sources into deeper frames.
    CFrame other;
    ASSERT_TRUE(other.Create(2, 1, 8));
    EXPECT_TRUE(other.BlitAt(source, 0, 0, *m_TestLight));
    EXPECT_EQ(Row(other), (std::vector<uint32_t>{0, 0}));
    CFrame deeper;
    ASSERT_TRUE(deeper.Create(2, 1, 16));
    EXPECT_FALSE(deeper.BlitAt(source, 0, 0, *m_BlackBias));
}

TEST_F(BlackBias, DrawsBandedPlanesWithTheStrengthWalkersOfTheSelector)
{
    // Pixel x sits in plane x, value 5 everywhere; destination pixels hold 10 + x.
    CRunFrameBuilder picture(5, 1, 8);
    for (int32_t plane = 0; plane < 5; ++plane)
        picture.Set(plane, 0, 5, plane);
    CFrame runs;
    picture.Build(runs, false);
    // The strongest walker looks up the pixel's own value 5 as the row, the weaker ones row 0:
    // over a destination of 10 that gives 25 against 20.
    const auto strongest = [](uint32_t d) { return static_cast<uint32_t>((5 + 2 * d) & 0xFF); };
    const auto weaker = [](uint32_t d) { return static_cast<uint32_t>((2 * d) & 0xFF); };
    // Planes in drawing order 0, 4, 3, 2, 1 go to walkers selector + 0, + 1, ...; beyond the fifth none.
    const struct { float opacity; std::vector<uint32_t> expected; } cases[] = {
        {1.0f, {strongest(10), weaker(11), weaker(12), weaker(13), weaker(14)}},
        {0.6f, {weaker(10), 11, 12, weaker(13), weaker(14)}},
        {0.1f, {10, 11, 12, 13, 14}},
    };
    for (CBlitType* type : {m_BlackBias, m_TestLight}) {
        FillBiasTable(*type);
        // At 0.6 the selector is 2: plane 0 goes to walker 2, plane 4 to 3 and plane 3 to 4, while
        // planes 2 and 1 would need walkers 5 and 6 and leave 12 and 11 standing. At 0.1 the
        // selector is 5, so even plane 0 has no walker.
        for (const auto& c : cases) {
            type->SetOpacity(c.opacity);
            CFrame destination;
            EXPECT_TRUE(destination.Create(5, 1, 8));
            for (int32_t x = 0; x < 5; ++x)
                destination.GetPixels()[x] = static_cast<uint8_t>(10 + x);
            ASSERT_TRUE(destination.BlitAt(runs, 0, 0, *type));
            EXPECT_EQ(Row(destination), c.expected) << c.opacity;
        }
    }
}
