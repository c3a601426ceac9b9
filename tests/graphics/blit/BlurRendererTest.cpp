/*
 * Checks both blur methods mostly on frames one pixel thick, where each result can be predicted
 * along a single line. The default method spreads a pixel with triangular weights and is compared
 * with exact values, while the recursive one is held to looser properties: preserved total,
 * symmetry and unchanged flat areas. Other tests pin down the inputs that must come back
 * untouched, such as tiny radii, lines that are too short and frames without alpha. The last one
 * creates the renderer through the class registry.
 */
#include "graphics/blit/shapes/BlurRenderer.h"

#include "object/classes/ClassInfo.h"
#include "object/classes/ClassInfoList.h"
#include "graphics/frames/frame/Frame.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// A frame of `length` pixels along one line: a row (width length, height 1) or a column (width 1, height length).
struct CLineFrame {
    CFrame frame;
    bool column;

    CLineFrame(int32_t length, bool asColumn) : column(asColumn)
    {
        // A constructor cannot use the ASSERT macros, which return from the function, so a failed
        // Create is only recorded here.
        EXPECT_TRUE(frame.Create(asColumn ? 1 : length, asColumn ? length : 1, 32));
    }
    void Set(int32_t i, uint32_t value) { std::memcpy(Address(i), &value, 4); }
    uint32_t Get(int32_t i) const
    {
        uint32_t value = 0;
        std::memcpy(&value, Address(i), 4);
        return value;
    }
    uint8_t* Address(int32_t i) const
    {
        // Row offsets count pixels rather than bytes, so a step along a row and a step down a
        // column both scale by 4.
        return frame.GetPixels() + (column ? frame.GetRowOffsets()[i] : i) * 4;
    }
    void Blur(float radius, uint32_t flags = 0)
    {
        CBlurRenderer blur(radius, flags);
        blur.RenderTo(frame);
    }
};

} // namespace

TEST(BlurRenderer, SpreadsALonePixelOverATriangleOfWeightsAlongRowsAndColumns)
{
    // One opaque red pixel at 300 in transparent black: alpha at distance d is 255 (r + 1 - d) / (r + 1)^2 truncated,
    // and the colour stays red wherever alpha arrives.
    struct Case { float radius; int32_t distance; uint32_t alpha; } const cases[] = {
        {1.0f, 0, 127},  {1.0f, 1, 63},    {1.0f, 2, 0},  {0.5f, 1, 63},     {10.0f, 0, 23},
        {10.0f, 10, 2},  {10.0f, 11, 0},   {254.0f, 0, 1}, {254.0f, 254, 0}, {254.0f, 255, 0},
    };
    for (bool column : {false, true}) {
        for (const Case& c : cases) {
            // With the lone pixel at 300 of 601, even a radius of 254 reaches only 46 to 554, so
            // the repeated edges do not affect the result.
            CLineFrame line(601, column);
            line.Set(300, 0xFFFF0000);
            line.Blur(c.radius);
            // The weights must be the same on both sides; at distance 0 both positions are the
            // same pixel.
            for (int32_t at : {300 + c.distance, 300 - c.distance}) {
                const uint32_t pixel = line.Get(at);
                EXPECT_EQ(pixel >> 24, c.alpha) << "radius " << c.radius << " at " << at << " column " << column;
                // Where alpha has been truncated to 0 no colour is expected, so only visible
                // pixels are checked for red.
                if (c.alpha > 0) {
                    EXPECT_EQ(pixel & 0xFFFFFF, 0xFF0000u) << "radius " << c.radius << " at " << at;
                }
            }
        }
    }
}

TEST(BlurRenderer, MeetsTwoColoursHalfWayAtTheLargestRadiusWithoutOverflow)
{
    // Red then blue, opaque: at the first blue pixel the window holds weights 32385 of red and 32640 of blue, out of
    // 65025. A radius of 300 blurs as 254.
    for (float radius : {254.0f, 300.0f}) {
        CLineFrame line(600, false);
        for (int32_t i = 0; i < 600; ++i)
            line.Set(i, i < 300 ? 0xFFFF0000 : 0xFF0000FF);
        line.Blur(radius);
        // Red is 255 * 32385 / 65025 = 127, or 0x7F, and blue is 255 * 32640 / 65025 = 128, or
        // 0x80. The blue pixel at the centre of the window tips the balance.
        EXPECT_EQ(line.Get(300), 0xFF7F0080u) << radius;
        EXPECT_EQ(line.Get(0), 0xFFFF0000u) << radius; // the edge repeats: a region of one colour keeps it
        EXPECT_EQ(line.Get(599), 0xFF0000FFu) << radius;
    }
}

TEST(BlurRenderer, DoesNothingWithoutARadiusOrOnFramesWithoutAlpha)
{
    // A radius of 0.4 rounds to nothing, whereas 0.5 in the table above already blurs like 1.
    for (float radius : {0.0f, -3.0f, 0.4f}) {
        CLineFrame line(5, false);
        line.Set(2, 0xFFFFFFFF);
        line.Blur(radius);
        EXPECT_EQ(line.Get(1), 0u) << radius;
        EXPECT_EQ(line.Get(2), 0xFFFFFFFFu) << radius;
    }
    CFrame frame24;
    ASSERT_TRUE(frame24.Create(5, 1, 24));
    // Byte 6 is the first byte of pixel 2 at three bytes a pixel, and a blur of radius 2 would
    // have changed it.
    frame24.GetPixels()[6] = 200;
    CBlurRenderer blur(2.0f, 0);
    blur.RenderTo(frame24);
    EXPECT_EQ(frame24.GetPixels()[6], 200);
    CFrame empty;
    // A frame that was never created has no pixels, so the call only has to return.
    blur.RenderTo(empty);
}

TEST(BlurRenderer, RecursiveBlurSpreadsSymmetricallyAndKeepsFlatAreas)
{
    CLineFrame line(101, false);
    line.Set(50, 0xFF00FF00);
    line.Blur(6.0f, CBlurRenderer::RecursiveBlur);
    int32_t total = 0;
    for (int32_t i = 0; i < 101; ++i) {
        const uint32_t pixel = line.Get(i);
        total += static_cast<int32_t>(pixel >> 24);
        if (pixel >> 24) {
            EXPECT_EQ(pixel & 0xFFFFFF, 0x00FF00u) << i;
        }
    }
    // Blurring moves alpha about without creating or losing it, so the sum stays near the single
    // 255. The margin of 8 absorbs the rounding of many small values.
    EXPECT_NEAR(total, 255, 8);
    EXPECT_LT(line.Get(50) >> 24, 255u);
    EXPECT_GT(line.Get(50) >> 24, line.Get(53) >> 24);
    for (int32_t d = 1; d < 20; ++d)
        EXPECT_NEAR(static_cast<int32_t>(line.Get(50 - d) >> 24), static_cast<int32_t>(line.Get(50 + d) >> 24), 1)
            << d;
    // Fifty pixels away at radius 6, the tail must have faded to exactly 0 rather than leave a
    // faint haze.
    EXPECT_EQ(line.Get(0) >> 24, 0u);

    // A column this time, so the other direction is covered too. Every pixel must match exactly,
    // ends included, which fails if the filter starts from anything but the edge colour.
    CLineFrame flat(40, true);
    for (int32_t i = 0; i < 40; ++i)
        flat.Set(i, 0xFF336699);
    flat.Blur(12.0f, CBlurRenderer::RecursiveBlur);
    for (int32_t i = 0; i < 40; ++i)
        EXPECT_EQ(flat.Get(i), 0xFF336699u) << i;
}

TEST(BlurRenderer, RecursiveBlurLeavesLinesShorterThanThreePixels)
{
    // Two pixels wide: only the columns blur.
    CFrame frame;
    ASSERT_TRUE(frame.Create(2, 9, 32));
    const uint32_t white = 0xFFFFFFFF;
    // The white pixel sits at column 0, row 4. Only a pass along the rows could carry it into
    // column 1, which is why that column must stay 0.
    std::memcpy(frame.GetPixels() + frame.GetRowOffsets()[4] * 4, &white, 4);
    CBlurRenderer blur(2.0f, CBlurRenderer::RecursiveBlur);
    blur.RenderTo(frame);
    EXPECT_GT(frame.GetPixel(0, 3) >> 24, 0u);
    EXPECT_LT(frame.GetPixel(0, 4) >> 24, 255u);
    for (int32_t y = 0; y < 9; ++y)
        EXPECT_EQ(frame.GetPixel(1, y), 0u) << y;

    CLineFrame small(5, false);
    small.Set(2, white);
    // The triangular blur already spreads at 0.5, so the recursive method has a higher threshold
    // of its own.
    small.Blur(0.6f, CBlurRenderer::RecursiveBlur); // below the least radius
    EXPECT_EQ(small.Get(1), 0u);
    EXPECT_EQ(small.Get(2), white);
}

TEST(BlurRenderer, IsARenderableClassThatCanBeCreatedByName)
{
    CClassInfo* const record = GetClassInfoList().Find("CBlurRenderer");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->GetParent(), CRenderableObject::SGetClassInfo());
    EXPECT_TRUE(CRenderableObject::SGetClassInfo()->IsAbstract());
    CObject* const created = GetClassInfoList().CreateObject("CBlurRenderer", 0, 0, false);
    ASSERT_NE(created, nullptr);
    EXPECT_TRUE(created->IsKindOf(CRenderableObject::SGetClassInfo()));
    // A renderer created by name starts with radius 0, so it blurs nothing until a radius is set.
    EXPECT_EQ(static_cast<CBlurRenderer*>(created)->m_Radius, 0.0f);
    // CreateObject hands ownership to the caller.
    delete created;
}
