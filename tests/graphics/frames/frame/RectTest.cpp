/*
 * Pins down rectangles whose left and top edges belong to the area while right and bottom do not,
 * so that touching rectangles share nothing. On that rest the area sums, the placing within
 * bounds, the search for a clear place and the clipping of rectangles and lines. The clippers
 * change their arguments in place and also return an answer, so their tests work on copies of each
 * table row and compare both the answer and the coordinates left behind, even after a refusal.
 */
#include "graphics/frames/frame/Rect.h"

#include "graphics/frames/SpyFrame.h"

#include <gtest/gtest.h>

#include <vector>

TEST(Rect, InflateContainsAndIntersect)
{
    CRect r{2, 3, 6, 8};
    EXPECT_TRUE(r.Contains(2, 3));
    EXPECT_FALSE(r.Contains(6, 3));
    EXPECT_FALSE(r.Contains(CRect::CPoint{2, 8}));
    // The first amount moves left and right outward, the second top and bottom. The intersections
    // below use this grown rectangle.
    r.Inflate(1, 2);
    EXPECT_EQ(r, (CRect{1, 1, 7, 10}));
    CRect overlap;
    // The larger of the near edges and the smaller of the far ones: left 5, top 1, right 7, bottom
    // 2.
    EXPECT_TRUE(overlap.Intersect(r, CRect{5, 0, 20, 2}));
    EXPECT_EQ(overlap, (CRect{5, 1, 7, 2}));
    EXPECT_FALSE(overlap.Intersect(r, CRect{7, 0, 9, 9}));
    EXPECT_EQ(CRect::FromSize({4, 5}), (CRect{0, 0, 4, 5}));
    CFRect f;
    EXPECT_TRUE(f.Intersect(CFRect{0.0f, 0.0f, 1.5f, 1.5f}, CFRect{1.0f, 1.0f, 3.0f, 3.0f}));
    EXPECT_FALSE(f.Intersect(CFRect{0.0f, 0.0f, 1.0f, 1.0f}, CFRect{1.0f, 0.0f, 3.0f, 3.0f}));
}

// What rectangles cover of each other, kept to an int64 for rectangles as large as the int32 range; and a rectangle
// moved within bounds, its top left kept inside when it is the larger.
TEST(Rect, OverlapCoverAndPlaceWithin)
{
    EXPECT_EQ(OverlapArea(CRect{0, 0, 10, 10}, CRect{5, 5, 20, 20}), 25);
    EXPECT_EQ(OverlapArea(CRect{0, 0, 10, 10}, CRect{10, 0, 20, 10}), 0) << "touching edges share nothing";
    // The width alone, 4000000000, is beyond an int32, so the edges have to be widened before they
    // are subtracted; times the height of 2 it gives 8000000000.
    EXPECT_EQ(OverlapArea(CRect{-2000000000, -1, 2000000000, 1}, CRect{-2000000000, -1, 2000000000, 1}),
              int64_t{8000000000});
    // The overlaps are summed cover by cover, 50 + 50 + 0. The 5 x 5 corner under both covers
    // counts twice, so the result is not the area of their union, which would be 75.
    EXPECT_EQ(CoveredArea(CRect{0, 0, 10, 10}, {CRect{0, 0, 5, 10}, CRect{0, 0, 10, 5}, CRect{20, 20, 30, 30}}), 100);
    const CRect bounds{0, 0, 100, 50};
    // Right and bottom are pulled in: 100 - 20 gives left 80 and 50 - 10 gives top 40.
    EXPECT_EQ(PlaceWithin(bounds, 90, 45, 20, 10), (CRect{80, 40, 100, 50}));
    EXPECT_EQ(PlaceWithin(bounds, -5, -5, 20, 10), (CRect{0, 0, 20, 10}));
    EXPECT_EQ(PlaceWithin(bounds, 30, 10, 200, 80), (CRect{0, 0, 200, 80})) << "larger than its bounds";
}

// The nearest place clear of every obstacle by the gap, on the grid through the wanted place or at the bounds' edges.
TEST(Rect, FindsTheNearestPlaceClearOfEveryObstacle)
{
    const CRect bounds{0, 0, 200, 100};
    const CRect wanted{45, 40, 85, 60};
    struct Case {
        std::vector<CRect> obstacles;
        // With a gap of 4 the place above the obstacle at y = 30 must end by 26, so its top is at
        // most 6; the grid through 40 in steps of 10 then gives 0.
        int32_t gap;
        bool found;
        // For the free corner, left must be at least 158 and at most 160 to fit a width of 40. The
        // grid offers 155 and 165, so only the bounds' own edge at 160 serves.
        CRect place;
        const char* what;
    } const cases[] = {
        {{}, 0, true, wanted, "nothing in the way"},
        {{CRect{30, 30, 90, 70}}, 0, true, CRect{45, 10, 85, 30}, "above the obstacle, the first of two as near"},
        {{CRect{30, 30, 90, 70}}, 4, true, CRect{45, 0, 85, 20}, "the gap kept from it"},
        {{CRect{30, 10, 90, 100}}, 0, true, CRect{95, 40, 135, 60}, "beside an obstacle with no room above it"},
        {{CRect{0, 0, 200, 50}, CRect{0, 50, 158, 100}}, 0, true, CRect{160, 50, 200, 70},
         "in the corner left free, at the bounds' edge off the grid"},
        {{CRect{0, 0, 200, 90}}, 0, false, CRect{}, "no room anywhere"},
    };
    for (const Case& c : cases) {
        CRect place;
        EXPECT_EQ(FindNearestClearPlace(bounds, wanted, c.obstacles, c.gap, 10, place), c.found) << c.what;
        if (c.found)
            EXPECT_EQ(place, c.place) << c.what;
    }
}

TEST(ClipRect, ClipsEdgeByEdgeAndStopsAtTheFirstThatEmptiesIt)
{
    const CRect bounds{0, 0, 100, 100};
    const struct {
        CRect rect;
        bool result;
        // After a false answer the rectangle is left half clipped and inverted, as with top 0
        // above bottom -10, so its edges mean nothing without the answer.
        CRect clipped;
    } cases[] = {
        {{-5, -5, 105, 105}, true, {0, 0, 100, 100}},
        {{10, 10, 20, 20}, true, {10, 10, 20, 20}},
        // Wholly above: only the top is clipped before the answer.
        {{-50, -30, 150, -10}, false, {-50, 0, 150, -10}},
        // Wholly right: top and bottom and left are fine, the right empties it.
        {{120, 10, 130, 20}, false, {120, 10, 100, 20}},
    };
    for (const auto& c : cases) {
        CRect rect = c.rect;
        EXPECT_EQ(ClipRect(bounds, rect), c.result) << c.rect;
        EXPECT_EQ(rect, c.clipped) << c.rect;
    }
}

// Whatever a destination edge moves by, the same source edge moves by too, which keeps the pixels
// aligned without scaling. A left edge going from -5 to 0 takes the source's left from 0 to 5.
TEST(ClipRectWithOffset, MovesTheSameSourceEdgeAtEveryEdge)
{
    const CRect bounds{0, 0, 100, 100};
    const struct {
        CRect destination, source;
        bool result;
        CRect clippedDestination, clippedSource;
    } cases[] = {
        {{-5, 0, 10, 10}, {0, 0, 15, 10}, true, {0, 0, 10, 10}, {5, 0, 15, 10}},
        {{0, -7, 10, 10}, {0, 0, 10, 17}, true, {0, 0, 10, 10}, {0, 7, 10, 17}},
        {{95, 0, 105, 10}, {0, 0, 10, 10}, true, {95, 0, 100, 10}, {0, 0, 5, 10}},
        {{0, 92, 10, 102}, {0, 0, 10, 10}, true, {0, 92, 10, 100}, {0, 0, 10, 8}},
        {{-3, -4, 103, 104}, {10, 20, 116, 128}, true, {0, 0, 100, 100}, {13, 24, 113, 124}},
        {{-20, 0, -10, 10}, {0, 0, 10, 10}, false, {0, 0, -10, 10}, {20, 0, 10, 10}},
        {{0, 100, 10, 110}, {0, 0, 10, 10}, false, {0, 100, 10, 100}, {0, 0, 10, 0}},
        // Nothing to clip: true even though it is empty.
        {{5, 5, 5, 9}, {0, 0, 0, 4}, true, {5, 5, 5, 9}, {0, 0, 0, 4}},
    };
    for (const auto& c : cases) {
        CRect destination = c.destination;
        CRect source = c.source;
        // The source is passed before the destination, the reverse of the table's columns.
        EXPECT_EQ(ClipRectWithOffset(bounds, source, destination), c.result) << c.destination;
        EXPECT_EQ(destination, c.clippedDestination) << c.destination;
        EXPECT_EQ(source, c.clippedSource) << c.destination;
    }
}

// End points are pixels that get drawn, so the far limit is 9 for a rectangle ending at 10.
TEST(ClipLine, ClipsIntegerLinesAsCohenSutherland)
{
    const CRect rect{0, 0, 10, 10};
    const struct {
        int32_t x1, y1, x2, y2;
        bool result;
        // A line with both ends beyond the same edge is refused and keeps its coordinates as
        // given.
        int32_t cx1, cy1, cx2, cy2;
    } cases[] = {
        {2, 3, 7, 8, true, 2, 3, 7, 8},
        {-5, 5, 20, 5, true, 0, 5, 9, 5},
        {5, -5, 5, 20, true, 5, 0, 5, 9},
        {-5, 1, -2, 8, false, -5, 1, -2, 8},
        {-5, -5, 15, 15, true, 0, 0, 9, 9},
        // The top edge is crossed at x = 12, outside; the right edge gives the point.
        {5, 5, 20, -10, true, 5, 5, 9, 1},
        {-10, 12, 12, -10, true, 0, 2, 2, 0},
        {11, 5, 20, 9, false, 11, 5, 20, 9},
    };
    for (const auto& c : cases) {
        int32_t x1 = c.x1, y1 = c.y1, x2 = c.x2, y2 = c.y2;
        EXPECT_EQ(ClipLine(rect, &x1, &y1, &x2, &y2), c.result) << c.x1 << "," << c.y1 << "-" << c.x2 << "," << c.y2;
        EXPECT_EQ(x1, c.cx1);
        EXPECT_EQ(y1, c.cy1);
        EXPECT_EQ(x2, c.cx2);
        EXPECT_EQ(y2, c.cy2);
    }
}

TEST(ClipLine, ClipsFloatLinesWithoutTruncating)
{
    const CRect rect{0, 0, 10, 10};
    float x1 = -5.0f, y1 = 2.5f, x2 = 20.0f, y2 = 2.5f;
    EXPECT_TRUE(ClipLineFloat(rect, &x1, &y1, &x2, &y2));
    EXPECT_EQ(x1, 0.0f);
    EXPECT_EQ(x2, 9.0f);
    EXPECT_EQ(y1, 2.5f);
    // The slope is one half, so moving x from -2 to 0 raises y from -1 to 0.
    x1 = -2.0f, y1 = -1.0f, x2 = 6.0f, y2 = 3.0f;
    EXPECT_TRUE(ClipLineFloat(rect, &x1, &y1, &x2, &y2));
    EXPECT_FLOAT_EQ(x1, 0.0f);
    EXPECT_FLOAT_EQ(y1, 0.0f);
    x1 = -2.0f, y1 = -1.0f, x2 = -1.0f, y2 = 30.0f;
    EXPECT_FALSE(ClipLineFloat(rect, &x1, &y1, &x2, &y2));
    EXPECT_EQ(x1, -2.0f);
}
