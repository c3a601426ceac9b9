/*
 * Checks the polygon that stands in for a circle, and then the pixels it leaves in a frame.
 * BuildShape is called directly to count points and test their positions without drawing, while a
 * helper runs Render on a small filled frame and returns its pixels for comparison. The last test
 * covers creation through the class registry and the default values.
 */
#include "graphics/blit/shapes/CircleRenderer.h"

#include "object/classes/ClassInfo.h"
#include "object/classes/ClassInfoList.h"
#include "graphics/blit/shapes/Shape2D.h"
#include "graphics/frames/colours/Color.h"
#include "graphics/frames/frame/Frame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace {

CColor White()
{
    CColor color;
    color.Set(255, 255, 255, 255);
    return color;
}

// Returns the pixels row by row, so (x, y) is at index y * 24 + x. The flags are set after
// construction and before Render.
std::vector<uint32_t> DrawCircle(uint32_t flags, uint32_t background)
{
    CFrame frame;
    EXPECT_TRUE(frame.Create(24, 24, 32));
    for (int32_t y = 0; y < 24; ++y)
        for (int32_t x = 0; x < 24; ++x)
            std::memcpy(frame.GetPixels() + 4 * (frame.GetRowOffsets()[y] + x), &background, 4);
    CCircleRenderer circle(12.0f, 12.0f, 6.0f, White(), 1.0f);
    circle.m_Flags = flags;
    EXPECT_TRUE(circle.Render(frame));
    std::vector<uint32_t> pixels;
    for (int32_t y = 0; y < 24; ++y)
        for (int32_t x = 0; x < 24; ++x)
            pixels.push_back(frame.GetPixel(x, y));
    return pixels;
}

} // namespace

TEST(CircleRenderer, OutlinesWithEightToFortySegmentsByTheRadius)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The segment count is the radius cut to a whole number and held between 8 and 40: 25.5 gives
    // 25 and 3.9 is raised to 8. Negative and NaN radii also end at 8, so the count never depends
    // on converting an unusable float.
    struct Case { float radius; uint32_t segments; } const cases[] = {
        {3.0f, 8}, {3.9f, 8}, {0.0f, 8}, {-5.0f, 8}, {25.5f, 25}, {100.0f, 40}, {1e30f, 40}, {nan, 8},
    };
    for (const Case& c : cases) {
        CCircleRenderer circle(2.0f, 3.0f, c.radius, White(), 1.0f);
        Corvane::CShape2D shape(1, 10);
        circle.BuildShape(shape);
        // A move, one line per segment and the closing line.
        EXPECT_EQ(shape.GetPointCount(), c.segments + 2) << c.radius;
    }

    CCircleRenderer circle(2.0f, 3.0f, 8.0f, White(), 1.0f);
    Corvane::CShape2D shape(1, 10);
    circle.BuildShape(shape);
    ASSERT_EQ(shape.GetPointCount(), 10u);
    // Point i lies at the centre (2, 3) plus 8 times the cosine and sine of 2 pi * i / 8, so point
    // 0 is (2 + 8, 3) and point 2 is (2, 3 + 8).
    EXPECT_FLOAT_EQ(shape.GetPoint(0).m_X, 10.0f);
    EXPECT_FLOAT_EQ(shape.GetPoint(0).m_Y, 3.0f);
    EXPECT_NEAR(shape.GetPoint(2).m_X, 2.0f, 1e-5f); // a quarter turn at segment 2 of 8
    EXPECT_NEAR(shape.GetPoint(2).m_Y, 11.0f, 1e-5f);
    EXPECT_NEAR(shape.GetPoint(8).m_X, 10.0f, 1e-4f); // the 8th point lies at 2 pi, beside the first
    EXPECT_NEAR(shape.GetPoint(8).m_Y, 3.0f, 1e-4f);
    // The closing line returns to the first point itself, which hides the small rounding gap left
    // at point 8.
    EXPECT_FLOAT_EQ(shape.GetPoint(9).m_X, 10.0f);
    EXPECT_FLOAT_EQ(shape.GetPoint(9).m_Y, 3.0f);

    // A zero radius still gives all ten points, each of them on the centre.
    CCircleRenderer atCentre(2.0f, 3.0f, 0.0f, White(), 1.0f);
    Corvane::CShape2D point(1, 10);
    atCentre.BuildShape(point);
    for (uint32_t i = 0; i < point.GetPointCount(); ++i) {
        EXPECT_FLOAT_EQ(point.GetPoint(i).m_X, 2.0f);
        EXPECT_FLOAT_EQ(point.GetPoint(i).m_Y, 3.0f);
    }
}

TEST(CircleRenderer, DrawsTheOutlineWithNormalBlendingWhateverItsFlags)
{
    const uint32_t grey = 0xFF404040;
    const std::vector<uint32_t> plain = DrawCircle(0, grey);
    EXPECT_EQ(plain[12 * 24 + 12], grey); // the centre stays
    // Column 18 is the centre 12 plus the radius 6.
    EXPECT_NE(plain[12 * 24 + 18], grey); // the rim at (18, 12) is drawn
    EXPECT_NE(plain[6 * 24 + 12], grey);
    // At half coverage, blending white over grey 64 would give about 160, while adding it would
    // give about 191. Equal pixels therefore show that the additive flag has no effect.
    EXPECT_EQ(DrawCircle(CRenderableObject::Additive, grey), plain);
}

TEST(CircleRenderer, IsARenderableClassThatCanBeCreatedByName)
{
    CClassInfo* const record = GetClassInfoList().Find("CCircleRenderer");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->GetParent(), CRenderableObject::SGetClassInfo());
    CObject* const created = GetClassInfoList().CreateObject("CCircleRenderer", 0, 0, false);
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(static_cast<CCircleRenderer*>(created)->m_Radius, 1.0f);
    EXPECT_EQ(static_cast<CCircleRenderer*>(created)->m_Width, 1.0f);
    delete created;
}
