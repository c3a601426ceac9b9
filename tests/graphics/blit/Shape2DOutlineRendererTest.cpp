/*
 * Draws outlines into small frames and checks which pixels they cover, how a stroke fades at its
 * sides, and what bounds are reported. Lines through pixel centres give exact results and are
 * compared for equality, while a diagonal is compared with a computed profile within a tolerance.
 * Further tests cover refused input and the line profile that renderer instances share, whose
 * number of builds is read from a static counter.
 */
#include "graphics/blit/shapes/Shape2DOutlineRenderer.h"

#include "graphics/blit/shapes/Shape2D.h"
#include "graphics/frames/frame/Frame.h"
#include "ShapeTestPixels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

using Corvane::CShape2D;

namespace {

constexpr uint32_t kOutlineBackground = 0xFF303030u;

CShape2D MakeLine(float x1, float y1, float x2, float y2)
{
    CShape2D shape(1, 10);
    shape.MoveTo(x1, y1);
    shape.LineTo(x2, y2);
    return shape;
}

} // namespace

TEST(Shape2DOutlineRenderer, StrokesLinesAlongPixelCentresExactly)
{
    // A stroke of width 3 centred on y = 5.5 covers rows 4 to 6. Along the line, the pixel at the
    // start is drawn and the one at the end is not: from 1.5 to 14.5 the columns are 1 to 13. The
    // scaled case turns a length of 4 into 8, yet its stroke stays 3 pixels wide, so the width is
    // not scaled.
    struct Case {
        const char* name;
        CShape2D shape;
        float width, scale, x, y;
        int32_t left, top;
        CRect stroked; // pixels the stroke covers fully; every other pixel stays as it was
    } const cases[] = {
        {"horizontal", MakeLine(1.5f, 5.5f, 14.5f, 5.5f), 3.0f, 1.0f, 0.0f, 0.0f, 0, 0, {1, 4, 14, 7}},
        {"thin", MakeLine(1.5f, 2.5f, 9.5f, 2.5f), 1.0f, 1.0f, 0.0f, 0.0f, 0, 0, {1, 2, 9, 3}},
        {"scaled and placed", MakeLine(0, 0, 0, 4), 3.0f, 2.0f, 7.5f, 1.5f, 0, 0, {6, 1, 9, 9}},
        {"hot spot inside the target", MakeLine(-0.5f, 4.5f, 11.5f, 4.5f), 3.0f, 1.0f, 0.0f, 0.0f, -2, -1,
         {1, 4, 13, 7}},
    };
    for (const Case& c : cases) {
        CFrame frame;
        EXPECT_TRUE(frame.Create(16, 11, 32));
        // With the corner at (-2, -1), the last case's line moves by (+2, +1) and starts at (1.5,
        // 5.5) in frame pixels.
        frame.SetCornerOffset(c.left, c.top);
        FillFrame(frame, kOutlineBackground);
        CShape2DOutlineRenderer outline;
        outline.m_Shape = &c.shape;
        outline.m_Width = c.width;
        outline.m_Scale = c.scale;
        outline.m_X = c.x;
        outline.m_Y = c.y;
        outline.m_Color.Set(0xE0, 0xA0, 0x10, 0xFF);
        ASSERT_TRUE(frame.Render(outline)) << c.name;
        for (int32_t py = 0; py < 11; ++py)
            for (int32_t px = 0; px < 16; ++px)
                EXPECT_EQ(PixelAt(frame, px, py), c.stroked.Contains(px, py) ? 0xFFE0A010u : kOutlineBackground)
                    << c.name << " at " << px << "," << py;
    }
}

TEST(Shape2DOutlineRenderer, FadesADiagonalStrokeByDistanceFromItsCentre)
{
    // The reference: a width-3 profile is solid within 1 pixel of the centre line and fades out over the next one.
    const float x1 = 1.0f, y1 = 2.0f, x2 = 15.0f, y2 = 9.0f;
    const CShape2D line = MakeLine(x1, y1, x2, y2);
    CFrame frame;
    ASSERT_TRUE(frame.Create(16, 11, 32));
    FillFrame(frame, 0xFF000000u);
    CShape2DOutlineRenderer outline;
    outline.m_Shape = &line;
    outline.m_Width = 3.0f;
    outline.m_Color.Set(255, 255, 255, 255);
    ASSERT_TRUE(frame.Render(outline));
    const float length = std::hypot(x2 - x1, y2 - y1);
    int32_t checked = 0;
    for (int32_t py = 0; py < 11; ++py) {
        for (int32_t px = 0; px < 16; ++px) {
            // The pixel centre, taken relative to the line's start, is split into a position along
            // the line and a distance across it. Pixels within 2.5 of either end are skipped
            // because the profile formula does not describe the ends.
            const float cx = px + 0.5f - x1, cy = py + 0.5f - y1;
            const float along = (cx * (x2 - x1) + cy * (y2 - y1)) / length;
            if (along < 2.5f || along > length - 2.5f)
                continue;
            const float distance = std::fabs(cx * (y2 - y1) - cy * (x2 - x1)) / length;
            // At a distance of 1.5 this gives 255 * 0.5, rounded to 128; up to 1 it is 255, and
            // from 2 on it is 0.
            const int32_t expected = static_cast<int32_t>(std::lround(255 * std::clamp(2.0f - distance, 0.0f, 1.0f)));
            const int32_t drawn = static_cast<int32_t>(PixelAt(frame, px, py) & 0xFF);
            EXPECT_LE(std::abs(drawn - expected), 12) << px << "," << py << " distance " << distance;
            ++checked;
        }
    }
    // Without this, a loop that skipped every pixel would pass with nothing checked.
    EXPECT_GT(checked, 50);
}

TEST(Shape2DOutlineRenderer, LeavesTheInsideOfAClosedShapeAlone)
{
    const CShape2D square = MakeRectangle(3.5f, 2.5f, 12.5f, 8.5f);
    CFrame frame;
    ASSERT_TRUE(frame.Create(16, 11, 32));
    CShape2DOutlineRenderer outline;
    outline.m_Shape = &square;
    // The width is left at its default, which draws one-pixel edges: the side at x = 3.5 fills
    // column 3 alone. The frame starts at zero, and with destination alpha respected the drawn
    // pixels become fully opaque white.
    outline.m_Color.Set(255, 255, 255, 255);
    outline.m_Flags = CRenderableObject::RespectDestinationAlpha;
    ASSERT_TRUE(frame.Render(outline));
    for (int32_t py = 0; py < 11; ++py) {
        for (int32_t px = 0; px < 16; ++px) {
            const bool inside = px > 3 && px < 12 && py > 2 && py < 8;
            const bool onEdge = !inside && px >= 3 && px <= 12 && py >= 2 && py <= 8;
            if (onEdge)
                EXPECT_EQ(PixelAt(frame, px, py), 0xFFFFFFFFu) << px << "," << py;
            else
                EXPECT_EQ(PixelAt(frame, px, py), 0u) << px << "," << py;
        }
    }
}

TEST(Shape2DOutlineRenderer, GrowsItsBoundsByTheWidthAndClipsThem)
{
    const CShape2D line = MakeLine(0, 0, 10, 0);
    CFrame frame;
    ASSERT_TRUE(frame.Create(4, 4, 32));
    CShape2DOutlineRenderer outline;
    outline.m_Shape = &line;
    outline.m_Width = 2.5f;
    ASSERT_TRUE(outline.Render(frame));
    // The bounds grow by the full width, not half of it, and are rounded outwards: 0 - 2.5 becomes
    // -3 and 10 + 2.5 becomes 13. They also reach past the 4-pixel frame.
    EXPECT_EQ(outline.m_DrawnBounds.m_Left, -3);
    EXPECT_EQ(outline.m_DrawnBounds.m_Top, -3);
    EXPECT_EQ(outline.m_DrawnBounds.m_Right, 13);
    EXPECT_EQ(outline.m_DrawnBounds.m_Bottom, 3);

    // Invisible: measured and clipped, nothing drawn.
    outline.m_Visible = 0;
    outline.m_Clipped = 1;
    outline.m_Clip = {1, -1, 20, 2};
    outline.m_Scale = 0.5f;
    FillFrame(frame, kOutlineBackground);
    ASSERT_TRUE(outline.Render(frame));
    EXPECT_EQ(outline.m_DrawnBounds.m_Left, 1);
    EXPECT_EQ(outline.m_DrawnBounds.m_Top, -1);
    // Half scale shortens the line to 5, but the growth remains 2.5, so 7.5 rounds up to 8. The
    // other three sides come from the clip.
    EXPECT_EQ(outline.m_DrawnBounds.m_Right, 8);
    EXPECT_EQ(outline.m_DrawnBounds.m_Bottom, 2);
    for (int32_t py = 0; py < 4; ++py)
        for (int32_t px = 0; px < 4; ++px)
            EXPECT_EQ(PixelAt(frame, px, py), kOutlineBackground);

    // The clip rectangle bounds what is drawn.
    const CShape2D across = MakeLine(0, 1.5f, 4, 1.5f);
    outline.m_Shape = &across;
    outline.m_Visible = 1;
    outline.m_Scale = 1.0f;
    outline.m_Width = 1.0f;
    outline.m_Color.Set(0, 0, 0, 255);
    outline.m_Clip = {1, 0, 3, 4};
    ASSERT_TRUE(outline.Render(frame));
    for (int32_t px = 0; px < 4; ++px)
        EXPECT_EQ(PixelAt(frame, px, 1), px == 1 || px == 2 ? 0xFF000000u : kOutlineBackground) << px;
}

TEST(Shape2DOutlineRenderer, RefusesWidthsOfZeroOrLessMissingShapesAndOtherTargets)
{
    const CShape2D line = MakeLine(0, 1.5f, 4, 1.5f);
    const CShape2D empty(1, 10);
    CFrame frame;
    ASSERT_TRUE(frame.Create(4, 4, 32));
    CShape2DOutlineRenderer outline;
    outline.m_Shape = &line;
    outline.m_DrawnBounds = {1, 2, 3, 4};
    // NaN is in the list because a plain "width <= 0" comparison is false for it and would let it
    // through.
    for (const float width : {0.0f, -1.0f, std::nanf("")}) {
        outline.m_Width = width;
        EXPECT_FALSE(outline.Render(frame)) << width;
    }
    outline.m_Width = 1.0f;
    outline.m_Shape = nullptr;
    EXPECT_FALSE(outline.Render(frame));
    outline.m_Shape = &empty;
    EXPECT_FALSE(outline.Render(frame));
    outline.m_Shape = &line;
    CFrame other;
    ASSERT_TRUE(other.Create(4, 4, 24));
    EXPECT_FALSE(outline.Render(other));
    EXPECT_EQ(outline.m_DrawnBounds.m_Left, 1);
    EXPECT_EQ(outline.m_DrawnBounds.m_Bottom, 4);

    outline.m_Width = 0.5f;
    outline.m_Color.Set(255, 255, 255, 255);
    ASSERT_TRUE(outline.Render(frame));
    EXPECT_NE(PixelAt(frame, 2, 1), 0u);
}

TEST(Shape2DOutlineRenderer, RebuildsTheSharedProfileOnlyWhenTheWidthChanges)
{
    const CShape2D line = MakeLine(0, 1.5f, 4, 1.5f);
    CFrame frame;
    ASSERT_TRUE(frame.Create(4, 4, 32));
    CShape2DOutlineRenderer thin, thick;
    thin.m_Shape = thick.m_Shape = &line;
    thin.m_Width = 1.25f;
    thick.m_Width = 3.5f;
    // The counter is static and other tests raise it, so the difference is compared. Both renders
    // count as builds provided that no profile for width 1.25 is ready beforehand.
    const int32_t before = CShape2DOutlineRenderer::GetLineProfileBuilds();
    ASSERT_TRUE(thin.Render(frame));
    ASSERT_TRUE(thick.Render(frame));
    EXPECT_EQ(CShape2DOutlineRenderer::GetLineProfileBuilds(), before + 2);
    ASSERT_TRUE(thick.Render(frame));
    EXPECT_EQ(CShape2DOutlineRenderer::GetLineProfileBuilds(), before + 2);
}
