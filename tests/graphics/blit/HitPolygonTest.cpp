/*
 * Checks a polygon used for hit testing: whether it contains a point, which edges and turning
 * flags follow from its points, and how its outline is drawn. Containment works from the points
 * and the bounding box alone, while the turning measures need edges, which Update builds or the
 * measures fetch for themselves. Polygons count as closed only when the last point repeats the
 * first, so the helpers build them that way. A final test covers the small transform type that
 * normalizes an offset.
 */
#include "graphics/blit/shapes/HitPolygon.h"

#include "graphics/blit/BlitTables.h"
#include "graphics/frames/colours/Color.h"
#include "graphics/frames/frame/Frame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

namespace {

// The bounds are passed in rather than derived from the points, which lets a test give a box that
// does not fit its polygon. Edges are not computed here.
CHitPolygon MakePolygon(std::initializer_list<CHitPolygon::CPoint> points, int32_t minX, int32_t minY, int32_t maxX,
                        int32_t maxY)
{
    CHitPolygon polygon;
    polygon.m_Points = points;
    polygon.m_MinX = minX;
    polygon.m_MinY = minY;
    polygon.m_MaxX = maxX;
    polygon.m_MaxY = maxY;
    return polygon;
}

CHitPolygon MakeClosedSquare()
{
    return MakePolygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}, 0, 0, 10, 10);
}

// The missing quarter of the L is where both x and y exceed 10, so (15, 15) lies inside the box
// but outside the shape.
CHitPolygon MakeClosedL()
{
    return MakePolygon({{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}, {0, 0}}, 0, 0, 20, 20);
}

} // namespace

TEST(HitPolygon, TellsPointsInsideFromPointsOutside)
{
    const CHitPolygon square = MakeClosedSquare();
    const CHitPolygon reversed = MakePolygon({{0, 0}, {0, 10}, {10, 10}, {10, 0}, {0, 0}}, 0, 0, 10, 10);
    const CHitPolygon open = MakePolygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 0, 0, 10, 10);
    const CHitPolygon l = MakeClosedL();
    const CHitPolygon diamond = MakePolygon({{5, 0}, {10, 5}, {5, 10}, {0, 5}, {5, 0}}, 0, 0, 10, 10);
    // Seen from (5, 5), the closed square makes four quarter steps around the point, and either
    // direction counts, so the reversed one holds it too. The diamond's edge from (5, 0) to (10,
    // 5) follows y = x - 5: at x = 7.4 a point at y = 2.4 is outside and one at 2.6 is inside.
    struct Case { const CHitPolygon* polygon; float x, y; bool inside; } const cases[] = {
        {&square, 5, 5, true},     {&square, 15, 5, false},  {&square, 0.5f, 9.5f, true},
        {&square, 5, -0.1f, false}, {&reversed, 5, 5, true}, {&open, 5, 5, false}, // no closing edge: sum 3
        {&l, 5, 5, true},          {&l, 15, 5, true},        {&l, 5, 15, true},
        {&l, 15, 15, false},       {&l, 11, 11, false},      {&diamond, 5, 5, true},
        {&diamond, 1, 1, false},   {&diamond, 9, 9, false},  {&diamond, 2, 5.5f, true},
        {&diamond, 7.4f, 2.4f, false}, {&diamond, 7.4f, 2.6f, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.polygon->ContainsPoint(c.x, c.y), c.inside) << "(" << c.x << ", " << c.y << ")";

    // The bounding box is tested first, edges included; too few points hold nothing.
    const CHitPolygon wideBox = MakePolygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}, -5, -5, 15, 15);
    // This point passes the loose box and is turned down by the edges alone.
    EXPECT_FALSE(wideBox.ContainsPoint(12, 5));
    const CHitPolygon lone = MakePolygon({{3, 3}}, 0, 0, 10, 10);
    EXPECT_FALSE(lone.ContainsPoint(3, 3));
    // Here the box rejects the point, which is just past the right edge.
    EXPECT_FALSE(square.ContainsPoint(10.0001f, 5));
}

TEST(HitPolygon, DerivesEdgesAndTurningFlags)
{
    CHitPolygon square = MakeClosedSquare();
    square.Update();
    // Five points with the first repeated give four edges, one for each neighbouring pair.
    ASSERT_EQ(square.m_Edges.size(), 4u);
    // The normal is (dy, -dx) divided by the length: the edge running along +x gets (0, -1) and
    // the one along +y gets (1, 0). In this point order it points out of the square.
    EXPECT_FLOAT_EQ(square.m_Edges[0].m_NormalX, 0.0f);
    EXPECT_FLOAT_EQ(square.m_Edges[0].m_NormalY, -1.0f);
    EXPECT_FLOAT_EQ(square.m_Edges[1].m_NormalX, 1.0f);
    EXPECT_FLOAT_EQ(square.m_Edges[1].m_Length, 10.0f);
    // Four turns of pi / 2 add up to 2 pi, which includes the turn from the last edge back into
    // the first.
    EXPECT_NEAR(square.TotalTurning(), 6.2831855f, 1e-5f);
    EXPECT_EQ(square.m_Flags, static_cast<uint32_t>(CHitPolygon::FullCircle));

    CHitPolygon reversed = MakePolygon({{0, 0}, {0, 10}, {10, 10}, {10, 0}, {0, 0}}, 0, 0, 10, 10);
    reversed.Update();
    EXPECT_NEAR(reversed.TotalTurning(), -6.2831855f, 1e-5f);
    // A full turn in the negative direction does not set FullCircle, so the flag depends on the
    // order of the points.
    EXPECT_EQ(reversed.m_Flags, 0u);

    CHitPolygon l = MakeClosedL();
    l.Update();
    // The L has five turns one way and one the other at (10, 10). They still sum to one full
    // circle, 5 * 90 - 90 = 360 degrees, so both flags are set.
    EXPECT_EQ(l.m_Flags, static_cast<uint32_t>(CHitPolygon::FullCircle | CHitPolygon::MixedTurns));

    // A zero-length edge takes the normal (0, 1).
    CHitPolygon repeated = MakePolygon({{1, 1}, {1, 1}, {4, 1}}, 0, 0, 5, 5);
    repeated.Update();
    EXPECT_FLOAT_EQ(repeated.m_Edges[0].m_NormalY, 1.0f);
    EXPECT_FLOAT_EQ(repeated.m_Edges[0].m_Length, 0.0f);

    // Without edges the measures compute them first.
    CHitPolygon fresh = MakeClosedSquare();
    EXPECT_NEAR(fresh.TotalTurning(), 6.2831855f, 1e-5f);
    EXPECT_FALSE(fresh.HasMixedTurns());
    EXPECT_EQ(fresh.m_Edges.size(), 4u);

    CHitPolygon lone = MakePolygon({{3, 3}}, 0, 0, 10, 10);
    // Old flags are put in first to show that Update clears them even when there are no edges to
    // compute.
    lone.m_Flags = CHitPolygon::FullCircle | CHitPolygon::MixedTurns;
    lone.Update();
    EXPECT_TRUE(lone.m_Edges.empty());
    EXPECT_EQ(lone.m_Flags, 0u);
    EXPECT_EQ(lone.TotalTurning(), 0.0f);
    EXPECT_FALSE(lone.HasMixedTurns());
}

TEST(HitPolygon, DrawsItsOutlineOrALonePointInABox)
{
    InitBlitTables();
    CColor white;
    white.Set(255, 255, 255, 255);

    // 24 bits: the frame's float lines are the one-pixel anti-aliased line there, whose full weight gives 254.
    CFrame frame;
    ASSERT_TRUE(frame.Create(32, 32, 24));
    CHitPolygon square = MakeClosedSquare();
    square.DrawOutline(frame, 4, 4, white);
    // Corners and edge midpoints of the square moved by (4, 4); the middle stays empty.
    for (const auto& [x, y] : {std::pair{4, 4}, {14, 4}, {14, 14}, {4, 14}, {9, 4}, {14, 9}, {9, 14}, {4, 9}})
        EXPECT_EQ(frame.GetPixel(x, y), 0xFEFEFEu) << x << "," << y;
    EXPECT_EQ(frame.GetPixel(9, 9), 0u);

    CFrame point;
    ASSERT_TRUE(point.Create(32, 32, 32));
    // The point moves to (15.4, 14.6) and is rounded, not truncated, to (15, 15). The empty bounds
    // play no part in drawing.
    MakePolygon({{10.4f, 9.6f}}, 0, 0, 0, 0).DrawOutline(point, 5, 5, white);
    // The pixel at (15, 15) inside the box from (10, 10) up to, not including, (20, 20).
    int32_t lit = 0;
    for (int32_t y = 0; y < 32; ++y)
        for (int32_t x = 0; x < 32; ++x)
            lit += point.GetPixel(x, y) != 0;
    EXPECT_EQ(point.GetPixel(15, 15), 0xFFFFFFFFu);
    EXPECT_EQ(point.GetPixel(10, 10), 0xFFFFFFFFu);
    EXPECT_EQ(point.GetPixel(19, 19), 0xFFFFFFFFu);
    EXPECT_EQ(point.GetPixel(20, 20), 0u);
    // The box is 10 pixels wide and high, so its outline has 4 * 9 = 36 pixels, and the point in
    // the middle makes 37.
    EXPECT_EQ(lit, 1 + 4 * 9);

    CFrame untouched;
    ASSERT_TRUE(untouched.Create(8, 8, 32));
    CHitPolygon().DrawOutline(untouched, 0, 0, white);
    for (int32_t y = 0; y < 8; ++y)
        for (int32_t x = 0; x < 8; ++x)
            EXPECT_EQ(untouched.GetPixel(x, y), 0u);
}

TEST(EditTransform, NormalizesItsOffset)
{
    CEditTransform transform;
    // The offset runs from (1, 2) to (4, 6), that is (3, 4), which has length 5 and direction
    // (0.6, 0.8).
    transform.SetOffset(1, 2, 4, 6);
    EXPECT_FLOAT_EQ(transform.m_Length, 5.0f);
    EXPECT_FLOAT_EQ(transform.m_DirectionX, 0.6f);
    EXPECT_FLOAT_EQ(transform.m_DirectionY, 0.8f);

    transform.m_OffsetX = 0.0f;
    transform.m_OffsetY = 0.0f;
    // A zero offset has no direction. Normalize reports this with false and clears the values left
    // from the previous call instead of dividing by zero.
    EXPECT_FALSE(transform.Normalize());
    EXPECT_EQ(transform.m_DirectionX, 0.0f);
    EXPECT_EQ(transform.m_Length, 0.0f);

    transform.Set(3, 4, 1, 0.1f, 0, 0.1f);
    EXPECT_EQ(transform.m_OriginX, 3.0f);
    EXPECT_EQ(transform.m_Parameters[1], 0.1f);
}
