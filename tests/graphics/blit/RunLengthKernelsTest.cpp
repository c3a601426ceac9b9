#include "graphics/blit/RunLengthKernels.h"

#include "graphics/blit/BlitTables.h"
#include "graphics/blit/BlitTrans.h"
#include "graphics/blit/BlitTypeList.h"
#include "graphics/blit/ProcessorInfo.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/frame/PixelBlend.h"
#include "graphics/frames/frame/Rect.h"
#include "RunFrameBuilder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

std::vector<uint8_t> PixelBytes(const CFrame& frame)
{
    std::vector<uint8_t> bytes;
    const int32_t size = frame.GetBytesPerPixel();
    for (int32_t y = 0; y < frame.GetHeight(); ++y) {
        const uint8_t* row = frame.GetPixels() + static_cast<size_t>(frame.GetRowOffsets()[y]) * size;
        bytes.insert(bytes.end(), row, row + static_cast<size_t>(frame.GetWidth()) * size);
    }
    return bytes;
}

// A destination with a recognisable pattern, so untouched pixels show.
void MakeDestination(CFrame& frame, int32_t width, int32_t height, int32_t depth)
{
    ASSERT_TRUE(frame.Create(width, height, depth));
    const size_t bytes = static_cast<size_t>(frame.GetPitch()) * height * frame.GetBytesPerPixel();
    for (size_t i = 0; i < bytes; ++i)
        frame.GetPixels()[i] = static_cast<uint8_t>(i * 37 + 11);
}

// A 20 x 3 picture of runs of every kind: a long fill, literals, gaps.
CRunFrameBuilder MakeKeyedPicture(int32_t depth)
{
    CRunFrameBuilder picture(20, 3, depth);
    const uint32_t mask = depth == 8 ? 0xFF : depth == 16 ? 0xFFFF : 0xFFFFFF;
    for (int32_t y = 0; y < 3; ++y) {
        for (int32_t x = 0; x < 20; ++x) {
            const bool gap = (x + y) % 7 == 3 || (x > 12 && x < 15);
            const uint32_t value = x < 6 ? 0x5A3C7E : (static_cast<uint32_t>(x * 2654435761u) >> 3) | 1;
            picture.Set(x, y, value & mask, gap ? -1 : 0);
        }
    }
    return picture;
}

class RunLengthBlits : public testing::Test {
protected:
    void SetUp() override
    {
        InitBlitTables();
        GetBlitTrans().SetOpacity(1.0f);
    }
    void TearDown() override
    {
        GetBlitTrans().SetOpacity(1.0f);
        SetProcessorInfoOverride(nullptr);
    }
};

} // namespace

TEST_F(RunLengthBlits, DrawTheSamePictureAsPlainBlitsOfItsPixels)
{
    // Each drawn pixel must equal the plain kernel's blit of that one pixel; gaps leave the destination alone; the
    // clip cuts runs at both edges.
    struct Case { int32_t sourceDepth; int32_t destinationDepth; } const pairs[] = {
        {8, 8}, {8, 16}, {16, 16}, {16, 32}, {24, 24}, {24, 32},
    };
    const CRect clips[] = {{0, 0, 20, 3}, {4, 1, 20, 3}, {0, 0, 9, 2}, {7, 0, 8, 3}, {2, 1, 17, 3}};
    for (const Case& c : pairs) {
        const CRunFrameBuilder picture = MakeKeyedPicture(c.sourceDepth);
        CFrame runs, plain;
        picture.Build(runs, c.sourceDepth != 8);
        picture.BuildPlain(plain, 0);
        for (const CRect& clip : clips) {
            CFrame fromRuns, reference;
            MakeDestination(fromRuns, 24, 5, c.destinationDepth);
            MakeDestination(reference, 24, 5, c.destinationDepth);
            const CRect to{clip.m_Left + 3, clip.m_Top + 1, clip.m_Right + 3, clip.m_Bottom + 1};
            ASSERT_TRUE(fromRuns.BlitRaw(runs, clip, to, GetBlitTrans()));
            for (int32_t y = clip.m_Top; y < clip.m_Bottom; ++y) {
                for (int32_t x = clip.m_Left; x < clip.m_Right; ++x) {
                    if ((x + y) % 7 != 3 && !(x > 12 && x < 15))
                        reference.BlitRaw(plain, CRect{x, y, x + 1, y + 1}, CRect{x + 3, y + 1, x + 4, y + 2},
                                          GetBlitTrans());
                }
            }
            EXPECT_EQ(PixelBytes(fromRuns), PixelBytes(reference))
                << c.sourceDepth << "->" << c.destinationDepth << " clip " << clip.m_Left << "," << clip.m_Top << ","
                << clip.m_Right << "," << clip.m_Bottom;
        }
    }
}

TEST_F(RunLengthBlits, TranslucentSixteenBitPlanesBlendByAlphaAndOpacityInBothForms)
{
    // Plane 0 opaque, plane 4 translucent: one fill run of 7 (a group of four and a tail of three) and a literal.
    CRunFrameBuilder picture(10, 1, 16);
    for (int32_t x = 0; x < 7; ++x)
        picture.Set(x, 0, 0xFFFF, 4, 128);
    picture.Set(7, 0, 0xF800, 0);
    picture.Set(8, 0, 0x07E0, 4, 200);
    picture.Set(9, 0, 0x001F, 4, 60);
    CFrame runs;
    picture.Build(runs, true);

    const CProcessorInfo plainProcessor{};
    SetProcessorInfoOverride(&plainProcessor);
    CBlitTrans plainTrans;
    SetProcessorInfoOverride(nullptr);
    const uint16_t s[10] = {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xF800, 0x07E0, 0x001F};
    const uint8_t a[10] = {128, 128, 128, 128, 128, 128, 128, 255, 200, 60};
    for (const float opacity : {1.0f, 0.5f}) {
        GetBlitTrans().SetOpacity(opacity);
        plainTrans.SetOpacity(opacity);
        const int32_t level = GetBlitTrans().GetLevel();
        CFrame quad, plain;
        ASSERT_TRUE(quad.Create(10, 1, 16));
        ASSERT_TRUE(plain.Create(10, 1, 16));
        ASSERT_TRUE(quad.BlitAt(runs, 0, 0, GetBlitTrans()));
        ASSERT_TRUE(plain.BlitAt(runs, 0, 0, plainTrans));
        for (int32_t x = 0; x < 10; ++x) {
            const int32_t weight = opacity == 1.0f ? a[x] : (x == 7 ? level : a[x] * level / 255);
            // Opaque pixels at full opacity are copied, not blended.
            const bool copied = opacity == 1.0f && x == 7;
            EXPECT_EQ(plain.GetPixel(x, 0) & 0xFFFF,
                      copied ? s[x] : BlendRGB565(0, s[x], static_cast<uint8_t>(weight)))
                << opacity << " " << x;
            // The four-pixel form blends the first four of the fill by the rounded mean; at a level its fills
            // weigh by the opacity row like the plain form.
            const uint16_t expected = copied ? s[x]
                                      : x < 4 ? TintRGB565Pixel(0, s[x], static_cast<uint8_t>(weight))
                                              : BlendRGB565(0, s[x], static_cast<uint8_t>(weight));
            EXPECT_EQ(quad.GetPixel(x, 0) & 0xFFFF, expected) << opacity << " " << x;
        }
    }
}

TEST_F(RunLengthBlits, SixteenBitRunsIntoThirtyTwoBitsLookTheSameAtEveryOpacity)
{
    CRunFrameBuilder picture(6, 2, 16);
    picture.Set(0, 0, 0xF800, 0);
    picture.Set(1, 0, 0x07E0, 4, 90);
    picture.Set(4, 1, 0x001F, 4, 10);
    CFrame runs;
    picture.Build(runs, true);
    std::vector<uint8_t> first;
    for (const float opacity : {1.0f, 0.5f, 0.1f}) {
        GetBlitTrans().SetOpacity(opacity);
        CFrame destination;
        MakeDestination(destination, 6, 2, 32);
        ASSERT_TRUE(destination.BlitAt(runs, 0, 0, GetBlitTrans()));
        if (first.empty())
            first = PixelBytes(destination);
        EXPECT_EQ(PixelBytes(destination), first) << opacity;
    }
}

TEST_F(RunLengthBlits, TwentyFourBitRunsLandFourBytesAPixelAndGrowTheAlpha)
{
    CRunFrameBuilder picture(5, 1, 24);
    picture.Set(0, 0, 0x112233, 0);
    picture.Set(1, 0, 0x445566, 0);
    picture.Set(3, 0, 0xFFFFFF, 4, 128);
    CFrame runs, destination;
    picture.Build(runs, true);
    ASSERT_TRUE(destination.Create(5, 1, 32));
    ASSERT_TRUE(destination.BlitAt(runs, 0, 0, GetBlitTrans()));
    EXPECT_EQ(destination.GetPixel(0, 0), 0xFF112233u);
    EXPECT_EQ(destination.GetPixel(1, 0), 0xFF445566u);
    EXPECT_EQ(destination.GetPixel(2, 0), 0u);
    EXPECT_EQ(destination.GetPixel(3, 0) >> 24, 128u);
    EXPECT_EQ(destination.GetPixel(4, 0), 0u);
}

TEST_F(RunLengthBlits, EightBitPlanesAreDrawnByThePlaneSelector)
{
    // One pixel in each of the five planes; into 16 bits every drawn plane looks the same.
    CRunFrameBuilder picture(5, 1, 8);
    for (int32_t plane = 0; plane < 5; ++plane)
        picture.Set(plane, 0, 1, plane);
    CFrame runs;
    picture.Build(runs, false);
    const struct { float opacity; int32_t selector; } cases[] = {{1.0f, 0}, {0.6f, 2}, {0.1f, 5}};
    for (const auto& c : cases) {
        GetBlitTrans().SetOpacity(c.opacity);
        ASSERT_EQ(GetBlitTrans().GetPlaneSelector(), c.selector);
        CFrame destination;
        EXPECT_TRUE(destination.Create(5, 1, 16));
        const uint16_t marker = 0x1234;
        for (int32_t x = 0; x < 5; ++x)
            std::memcpy(destination.GetPixels() + 2 * x, &marker, 2);
        destination.BlitAt(runs, 0, 0, GetBlitTrans());
        const uint16_t drawn = static_cast<uint16_t>(GetBlitTables().m_Palette16[1]);
        // Planes in drawing order 0, 4, 3, 2, 1: the first 5 - selector of them are drawn.
        const int32_t order[5] = {0, 4, 3, 2, 1};
        for (int32_t i = 0; i < 5; ++i) {
            uint16_t pixel = 0;
            std::memcpy(&pixel, destination.GetPixels() + 2 * order[i], 2);
            EXPECT_EQ(pixel, i < 5 - c.selector ? drawn : marker) << c.opacity << " plane " << order[i];
        }
    }
}

TEST_F(RunLengthBlits, RunCodesOfEveryLengthAreReadInPlace)
{
    // Skip 0, literal 0 (no values), fill 0 (its value consumed), then a literal straddling the clip's left edge and
    // a fill cut by its right edge.
    CFrame runs;
    runs.SetSize(8, 1);
    runs.SetFlags(FrameDepth16 | FrameRunTranslucent);
    CRunFrameBuilder::SetPlane(runs, 0,
                               {0, 0, 0, 0, 0x80, 0x40, 0x00, 0xAA, 0xAA, 0x43, 1, 0, 2, 0, 3, 0, 0x05, 9, 0}, {4});
    CFrame destination;
    ASSERT_TRUE(destination.Create(8, 1, 16));
    ASSERT_TRUE(destination.BlitRaw(runs, CRect{1, 0, 6, 1}, CRect{1, 0, 6, 1}, GetBlitTrans()));
    const uint32_t expected[8] = {0, 2, 3, 9, 9, 9, 0, 0};
    for (int32_t x = 0; x < 8; ++x)
        EXPECT_EQ(destination.GetPixel(x, 0) & 0xFFFF, expected[x]) << x;
}

TEST_F(RunLengthBlits, DamagedStreamsStopAtTheirBlockAndTheRow)
{
    const std::vector<std::vector<uint8_t>> streams = {
        {0, 0, 0, 0, 0x7F, 1, 0},              // a literal of 63 with one value present
        {0, 0, 0, 0, 0x3F},                    // a fill without its value
        {0, 0, 0, 0, 0x3F, 5, 0, 0x3F, 6, 0},  // fills describing far more pixels than the row has
    };
    for (size_t i = 0; i < streams.size(); ++i) {
        CFrame runs;
        runs.SetSize(4, 1);
        runs.SetFlags(FrameDepth16 | FrameRunTranslucent);
        CRunFrameBuilder::SetPlane(runs, 0, streams[i], {4});
        CFrame destination;
        MakeDestination(destination, 6, 1, 16);
        std::vector<uint8_t> before = PixelBytes(destination);
        destination.BlitRaw(runs, CRect{0, 0, 4, 1}, CRect{1, 0, 5, 1}, GetBlitTrans());
        const std::vector<uint8_t> after = PixelBytes(destination);
        // Column 5 lies right of the rectangle and keeps its bytes whatever the stream claims.
        EXPECT_EQ(after[10], before[10]) << i;
        EXPECT_EQ(after[11], before[11]) << i;
        if (i == 2) {
            EXPECT_EQ(destination.GetPixel(4, 0) & 0xFFFF, 5u);
        }
    }
    // Row offsets that point outside the block draw nothing.
    CFrame runs;
    runs.SetSize(4, 1);
    runs.SetFlags(FrameDepth16 | FrameRunTranslucent);
    CRunFrameBuilder::SetPlane(runs, 0, {0, 0, 0, 0, 0x44, 1, 0, 1, 0, 1, 0, 1, 0}, {1000});
    CFrame destination;
    ASSERT_TRUE(destination.Create(4, 1, 16));
    destination.BlitAt(runs, 0, 0, GetBlitTrans());
    EXPECT_EQ(destination.GetPixel(0, 0), 0u);
}
