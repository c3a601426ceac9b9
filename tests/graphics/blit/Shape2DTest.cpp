/*
 * Exercises the shape path, which keeps a list of commands and a separate list of points from
 * which each command takes what its kind needs. Code 0 is a move and 1 a line, with one point
 * each; 2 is a cubic with three and 3 a quadratic with two; the unknown codes used here take none.
 * The tests build paths with the drawing calls or SetPath, then check queries, edits and the
 * vertices handed to AGG. An edit has to keep both lists in step, so the editing tests look at
 * commands and points.
 */
#include "graphics/blit/shapes/Shape2D.h"

#include "graphics/frames/frame/Rect.h"

#include <gtest/gtest.h>

#include <vector>

using Corvane::CShape2D;

namespace {

std::vector<CShape2DPoint> PointsOf(const CShape2D& shape)
{
    return {shape.GetPoints(), shape.GetPoints() + shape.GetPointCount()};
}

std::vector<int32_t> CommandsOf(const CShape2D& shape)
{
    return {shape.GetCommands(), shape.GetCommands() + shape.GetCommandCount()};
}

struct Vertex {
    unsigned command;
    double x;
    double y;
};

// Rewinds first, since reading vertices advances a position inside the path. The stop vertex ends
// the loop and is not included.
std::vector<Vertex> VerticesOf(agg::path_storage& path)
{
    std::vector<Vertex> vertices;
    path.rewind(0);
    Vertex v{};
    while (!agg::is_stop(v.command = path.vertex(&v.x, &v.y)))
        vertices.push_back(v);
    return vertices;
}

// Closing adds a fourth line back to (0, 0), so the square has five points.
CShape2D MakeSquare()
{
    CShape2D shape(1, 10);
    shape.MoveTo(0, 0);
    shape.LineTo(10, 0);
    shape.LineTo(10, 10);
    shape.LineTo(0, 10);
    shape.ClosePath();
    return shape;
}

} // namespace

TEST(Shape2D, BuildsCommandsWithTheirPointsAndCopiesAndComparesThem)
{
    // Seven points end up in a shape constructed with 2, so the second argument does not limit its
    // size. Closing an empty shape adds nothing, as there is no first point to return to.
    CShape2D shape(1, 2);
    shape.ClosePath();
    EXPECT_EQ(shape.GetCommandCount(), 0u);
    shape.MoveTo(1, 2);
    shape.QuadraticTo(3, 4, 5, 6);
    shape.CubicTo(7, 8, 9, 10, 11, 12);
    shape.ClosePath();
    EXPECT_EQ(CommandsOf(shape), (std::vector<int32_t>{0, 3, 2, 1}));
    ASSERT_EQ(shape.GetPointCount(), 7u);
    EXPECT_EQ(shape.GetPoint(6), (CShape2DPoint{1, 2}));

    CShape2D copy(0, 1);
    copy = shape;
    EXPECT_TRUE(copy == shape);
    copy.SetPoint(3, {7, 8.5f});
    EXPECT_FALSE(copy == shape);
    copy.SetPoint(99, {0, 0});
    copy = shape;
    copy.SetFillRule(0);
    EXPECT_FALSE(copy == shape);

    shape.Clear();
    EXPECT_EQ(shape.GetPointCount(), 0u);
    EXPECT_EQ(shape.GetCommandCount(), 0u);
}

TEST(Shape2D, RefusesPointsThatDoNotMatchTheirCommands)
{
    CShape2D shape = MakeSquare();
    const CShape2D before = shape;
    // A move, a cubic and an unknown code need 1 + 3 + 0 = 4 points. Three points are refused for
    // the full list and also for its first two commands, and a refusal leaves the shape as it was.
    // The unknown code itself is accepted and kept.
    const int32_t commands[] = {0, 2, 7};
    const CShape2DPoint points[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}};
    EXPECT_FALSE(shape.SetPath(commands, 3, points, 3));
    EXPECT_FALSE(shape.SetPath(commands, 2, points, 3));
    EXPECT_TRUE(shape == before);
    EXPECT_TRUE(shape.SetPath(commands, 3, points, 4));
    EXPECT_EQ(CommandsOf(shape), (std::vector<int32_t>{0, 2, 7}));
    EXPECT_EQ(shape.GetPointCount(), 4u);
}

TEST(Shape2D, BoundsCoverEveryPointAndLeaveTheRectangleAloneWhenEmpty)
{
    CShape2D empty(1, 10);
    CRect bounds{1, 2, 3, 4};
    empty.GetBounds(bounds);
    EXPECT_EQ(bounds.m_Left, 1);
    EXPECT_EQ(bounds.m_Bottom, 4);
    CFRect floatBounds{1, 2, 3, 4};
    empty.GetFloatBounds(floatBounds);
    EXPECT_EQ(floatBounds.m_Right, 3.0f);

    CShape2D shape(1, 10);
    shape.MoveTo(-1.5f, 2.25f);
    shape.QuadraticTo(4.5f, -3.75f, 2, 2);
    shape.GetBounds(bounds);
    // Integer bounds round outwards, so -1.5 becomes -2 and 2.25 becomes 3. The control point
    // (4.5, -3.75) is included although the curve does not reach it, which makes the bounds an
    // outer limit and not a tight fit.
    EXPECT_EQ(bounds.m_Left, -2);
    EXPECT_EQ(bounds.m_Top, -4);
    EXPECT_EQ(bounds.m_Right, 5);
    EXPECT_EQ(bounds.m_Bottom, 3);
    shape.GetFloatBounds(floatBounds);
    EXPECT_EQ(floatBounds.m_Left, -1.5f);
    EXPECT_EQ(floatBounds.m_Top, -3.75f);
    EXPECT_EQ(floatBounds.m_Right, 4.5f);
    EXPECT_EQ(floatBounds.m_Bottom, 2.25f);
}

TEST(Shape2D, IsClosedOnlyForAPathThatStartsWithAMoveAndComesBack)
{
    EXPECT_TRUE(MakeSquare().IsClosed());

    CShape2D single(1, 10);
    single.MoveTo(3, 3);
    EXPECT_FALSE(single.IsClosed());

    // The last point comes back to within 0.1 of the first on both axes, but without a leading
    // move the path is not closed.
    CShape2D startsWithLine(1, 10);
    startsWithLine.LineTo(5, 5);
    startsWithLine.LineTo(5, 0);
    startsWithLine.LineTo(5.1f, 5.1f);
    EXPECT_FALSE(startsWithLine.IsClosed());

    CShape2D nearly(1, 10);
    nearly.MoveTo(0, 0);
    nearly.LineTo(10, 0);
    // An offset of 0.1 on both axes still counts as closed and one of 0.15 does not, so the
    // tolerance lies between the two.
    nearly.LineTo(0.1f, 0.1f);
    EXPECT_TRUE(nearly.IsClosed());
    nearly.SetPoint(2, {0.15f, 0.15f});
    EXPECT_FALSE(nearly.IsClosed());
}

TEST(Shape2D, FindsSegmentsAndTheirPointsSkippingUnknownCommands)
{
    CShape2D shape(1, 10);
    // The commands take 3, 0, 1 and 2 of the six points. Point 3 therefore belongs to segment 2,
    // points 4 and 5 to segment 3, and no point maps to segment 1. The indexes 6 and -1 lie
    // outside the list and give -1.
    const int32_t commands[] = {2, 9, 0, 3};
    const CShape2DPoint points[] = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}};
    ASSERT_TRUE(shape.SetPath(commands, 4, points, 6));

    struct Case {
        int32_t point, segment, within;
    } const cases[] = {{0, 0, 0}, {2, 0, 2}, {3, 2, 0}, {4, 3, 0}, {5, 3, 1}, {6, -1, -1}, {-1, -1, -1}};
    for (const Case& c : cases) {
        int32_t within = -1;
        EXPECT_EQ(shape.FindSegmentOfPoint(c.point, &within), c.segment) << "point " << c.point;
        if (c.segment >= 0) {
            EXPECT_EQ(within, c.within) << "point " << c.point;
        }
    }

    CShape2DSegment segment;
    ASSERT_TRUE(shape.GetSegment(0, segment));
    // The first segment has no predecessor, so it starts at (0, 0); segment 3 below starts at the
    // move's point (4, 4).
    EXPECT_EQ(segment.m_Start, (CShape2DPoint{0, 0}));
    EXPECT_EQ(segment.m_End, (CShape2DPoint{3, 3}));
    EXPECT_FALSE(shape.GetSegment(1, segment));
    ASSERT_TRUE(shape.GetSegment(3, segment));
    EXPECT_EQ(segment.m_Type, 3);
    EXPECT_EQ(segment.m_FirstPoint, 4);
    EXPECT_EQ(segment.m_Start, (CShape2DPoint{4, 4}));
    EXPECT_EQ(segment.m_Control1, (CShape2DPoint{5, 5}));
    EXPECT_EQ(segment.m_End, (CShape2DPoint{6, 6}));
    EXPECT_FALSE(shape.GetSegment(4, segment));
}

TEST(Shape2D, EvaluatesPointsAndTangentsOfEachKind)
{
    CShape2DSegment segment;
    segment.m_Start = {0, 0};
    segment.m_Control1 = {0, 10};
    segment.m_Control2 = {10, 10};
    segment.m_End = {10, 0};
    // The cubic at 0.5 weighs its points 1, 3, 3, 1 over 8: x = (30 + 10) / 8 = 5 and y = (30 +
    // 30) / 8 = 7.5. The quadratic uses the first control point alone, giving (2.5, 5). Tangents
    // are unnormalised derivatives, such as 3 * (0, 10) = (0, 30) at the cubic's start. A move
    // yields its end with a zero tangent, and the unknown type yields zeros.
    struct Case {
        int32_t type;
        float t;
        CShape2DPoint point, tangent;
    } const cases[] = {
        {0, 0.5f, {10, 0}, {0, 0}},       {1, 0.25f, {2.5f, 0}, {10, 0}},
        {2, 0.5f, {5, 7.5f}, {15, 0}},    {2, 0.0f, {0, 0}, {0, 30}},
        {3, 0.5f, {2.5f, 5}, {10, 0}},    {3, 1.0f, {10, 0}, {20, -20}},
        {7, 0.5f, {0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        segment.m_Type = c.type;
        const CShape2DPoint point = segment.GetPointAt(c.t);
        const CShape2DPoint tangent = segment.GetTangentAt(c.t);
        EXPECT_FLOAT_EQ(point.m_X, c.point.m_X) << "type " << c.type << " t " << c.t;
        EXPECT_FLOAT_EQ(point.m_Y, c.point.m_Y) << "type " << c.type << " t " << c.t;
        EXPECT_FLOAT_EQ(tangent.m_X, c.tangent.m_X) << "type " << c.type << " t " << c.t;
        EXPECT_FLOAT_EQ(tangent.m_Y, c.tangent.m_Y) << "type " << c.type << " t " << c.t;
    }
}

TEST(Shape2D, MeasuresDistancesToLinesAndCurves)
{
    CShape2D shape(1, 10);
    shape.MoveTo(0, 0);
    shape.LineTo(10, 0);
    shape.QuadraticTo(20, 10, 10, 20);

    float t = -1.0f;
    EXPECT_FALSE(shape.GetDistanceToSegment(0, {0, 0}, &t));
    EXPECT_EQ(t, -1.0f);

    // The value passed in is the distance to beat, and a success overwrites it. (4, 3) lies 3
    // above the line, at 4/10 of its length.
    float best = 100.0f;
    ASSERT_TRUE(shape.GetDistanceToSegment(1, {4, 3}, &t, &best));
    EXPECT_FLOAT_EQ(best, 3.0f);
    EXPECT_FLOAT_EQ(t, 0.4f);
    // The nearest place would lie before the start, so t is clamped to 0 and the distance is
    // measured to (0, 0), giving 5. The assignment inside the argument resets the limit before the
    // call and yields best itself, whose address is passed.
    ASSERT_TRUE(shape.GetDistanceToSegment(1, {-3, 4}, &t, &(best = 100.0f)));
    EXPECT_FLOAT_EQ(best, 5.0f);
    EXPECT_EQ(t, 0.0f);
    // Only a strictly nearer chord wins, and a loser writes nothing.
    t = -1.0f;
    EXPECT_FALSE(shape.GetDistanceToSegment(1, {4, 5}, &t, &(best = 5.0f)));
    EXPECT_EQ(t, -1.0f);
    EXPECT_EQ(best, 5.0f);

    // The curve passes (15, 10) at t = 0.5.
    ASSERT_TRUE(shape.GetDistanceToSegment(2, {17, 10}, &t, &(best = 100.0f)));
    EXPECT_NEAR(best, 2.0f, 0.01f);
    EXPECT_NEAR(t, 0.5f, 0.01f);
    EXPECT_GE(t, 0.0f);
    EXPECT_LE(t, 1.0f);
}

TEST(Shape2D, FindsTheNearestSegmentWithTiesToTheFirst)
{
    CShape2D shape(1, 10);
    shape.MoveTo(0, 0);
    shape.LineTo(10, 0);
    shape.MoveTo(0, 10);
    shape.LineTo(10, 10);
    float t = -1.0f;
    // (5, 5) is 5 away from both lines, and the tie goes to the lower index.
    EXPECT_EQ(shape.FindNearestSegment({5, 5}, &t), 1);
    EXPECT_FLOAT_EQ(t, 0.5f);
    EXPECT_EQ(shape.FindNearestSegment({2, 8}, &t), 3);
    EXPECT_FLOAT_EQ(t, 0.2f);
    // With a limit of 1, lines that are 5 away do not qualify, and the result is -1.
    const float near = 1.0f;
    EXPECT_EQ(shape.FindNearestSegment({5, 5}, &t, &near), -1);
    EXPECT_EQ(CShape2D(1, 10).FindNearestSegment({5, 5}, &t), -1);
}

TEST(Shape2D, RemovesPointsByTheKindOfTheirSegment)
{
    struct Case {
        const char* name;
        std::vector<int32_t> commands;
        std::vector<CShape2DPoint> points;
        int32_t remove;
        bool changed;
        std::vector<int32_t> commandsAfter;
        std::vector<CShape2DPoint> pointsAfter;
    };
    // A segment that loses a point drops to the next simpler kind: cubic to quadratic, quadratic
    // to line, line to nothing. A move instead takes over the next point, so the loss passes on
    // through following moves and past unknown codes until a drawing segment absorbs it. In the
    // run of moves, six points become five and the cubic ends as a quadratic. A last move has
    // nothing to take and disappears.
    const Case cases[] = {
        {"line", {0, 1, 1}, {{0, 0}, {1, 0}, {2, 0}}, 1, true, {0, 1}, {{0, 0}, {2, 0}}},
        {"move takes the next point", {0, 1, 1}, {{0, 0}, {1, 0}, {2, 0}}, 0, true, {0, 1}, {{1, 0}, {2, 0}}},
        {"run of moves", {0, 0, 0, 2}, {{1, 0}, {2, 0}, {3, 0}, {4, 4}, {5, 5}, {6, 6}}, 0, true, {0, 0, 0, 3},
         {{2, 0}, {3, 0}, {4, 4}, {5, 5}, {6, 6}}},
        {"moves around an unknown command", {0, 9, 0, 1}, {{1, 1}, {2, 2}, {3, 3}}, 0, true, {0, 9, 0},
         {{2, 2}, {3, 3}}},
        {"last move", {0, 1, 0}, {{0, 0}, {1, 0}, {5, 5}}, 2, true, {0, 1}, {{0, 0}, {1, 0}}},
        {"cubic control", {0, 2}, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}, 2, true, {0, 3}, {{0, 0}, {1, 1}, {3, 3}}},
        {"cubic end before a line", {0, 2, 1}, {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}}, 3, true, {0, 3},
         {{0, 0}, {1, 1}, {2, 2}}},
        {"cubic end", {0, 2}, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}, 3, true, {0, 3}, {{0, 0}, {1, 1}, {2, 2}}},
        {"quadratic control", {0, 3}, {{0, 0}, {1, 1}, {2, 2}}, 1, true, {0, 1}, {{0, 0}, {2, 2}}},
        {"quadratic end before a line", {0, 3, 1}, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}, 2, true, {0, 1},
         {{0, 0}, {1, 1}}},
        {"no owner", {0, 9, 1}, {{0, 0}, {1, 1}}, 2, false, {0, 9, 1}, {{0, 0}, {1, 1}}},
    };
    for (const Case& c : cases) {
        CShape2D shape(1, 10);
        ASSERT_TRUE(shape.SetPath(c.commands.data(), static_cast<uint32_t>(c.commands.size()), c.points.data(),
                                  static_cast<uint32_t>(c.points.size())))
            << c.name;
        EXPECT_EQ(shape.RemovePoint(c.remove), c.changed) << c.name;
        EXPECT_EQ(CommandsOf(shape), c.commandsAfter) << c.name;
        EXPECT_EQ(PointsOf(shape), c.pointsAfter) << c.name;
    }
}

TEST(Shape2D, ChangesSegmentTypesAndComesBackExactly)
{
    CShape2D shape(1, 10);
    shape.MoveTo(1, 2);
    shape.LineTo(7, 11);
    const CShape2D original = shape;

    ASSERT_TRUE(shape.SetSegmentType(1, CShape2D::Cubic));
    EXPECT_EQ(CommandsOf(shape), (std::vector<int32_t>{0, 2}));
    // The control points are placed at thirds of the line, the first at (1 + 6 / 3, 2 + 9 / 3) =
    // (3, 5). For a quadratic the control is the midpoint, (4, 6.5).
    EXPECT_EQ(PointsOf(shape), (std::vector<CShape2DPoint>{{1, 2}, {3, 5}, {5, 8}, {7, 11}}));
    ASSERT_TRUE(shape.SetSegmentType(1, CShape2D::Line));
    EXPECT_TRUE(shape == original);

    ASSERT_TRUE(shape.SetSegmentType(1, CShape2D::Quadratic));
    EXPECT_EQ(PointsOf(shape), (std::vector<CShape2DPoint>{{1, 2}, {4, 6.5f}, {7, 11}}));
    // Degree elevation keeps the curve: its midpoint stays where it was.
    CShape2DSegment before;
    shape.GetSegment(1, before);
    ASSERT_TRUE(shape.SetSegmentType(1, CShape2D::Cubic));
    CShape2DSegment after;
    shape.GetSegment(1, after);
    EXPECT_NEAR(after.GetPointAt(0.5f).m_X, before.GetPointAt(0.5f).m_X, 1e-5f);
    EXPECT_NEAR(after.GetPointAt(0.5f).m_Y, before.GetPointAt(0.5f).m_Y, 1e-5f);
    ASSERT_TRUE(shape.SetSegmentType(1, CShape2D::Quadratic));
    EXPECT_EQ(shape.GetPointCount(), 3u);
    EXPECT_NEAR(shape.GetPoint(1).m_X, 4.0f, 1e-5f);
    EXPECT_NEAR(shape.GetPoint(1).m_Y, 6.5f, 1e-5f);
    ASSERT_TRUE(shape.SetSegmentType(1, CShape2D::Line));
    EXPECT_TRUE(shape == original);

    // Asking for the type the segment already has succeeds without a change. A move can be neither
    // converted nor produced, and index 2 lies past the end.
    EXPECT_TRUE(shape.SetSegmentType(1, CShape2D::Line));
    EXPECT_FALSE(shape.SetSegmentType(0, CShape2D::Line));
    EXPECT_FALSE(shape.SetSegmentType(1, CShape2D::Move));
    EXPECT_FALSE(shape.SetSegmentType(2, CShape2D::Cubic));
    EXPECT_TRUE(shape == original);
}

TEST(Shape2D, SplitsSegmentsIntoHalvesOfTheSameCurve)
{
    CShape2D shape(1, 10);
    shape.MoveTo(0, 0);
    shape.LineTo(10, 0);
    shape.CubicTo(10, 10, 20, 10, 20, 0);
    shape.QuadraticTo(30, 10, 40, 0);
    const CShape2D original = shape;

    ASSERT_TRUE(shape.SplitSegment(1, 0.3f));
    EXPECT_EQ(PointsOf(shape)[1], (CShape2DPoint{3, 0}));
    // Indexes shift by one with each earlier split: the cubic, segment 2 at first, is now 3, and
    // the quadratic moves from 3 to 5 after two splits.
    ASSERT_TRUE(shape.SplitSegment(3, 0.25f));
    ASSERT_TRUE(shape.SplitSegment(5, 0.75f));
    EXPECT_EQ(CommandsOf(shape), (std::vector<int32_t>{0, 1, 1, 2, 2, 3, 3}));
    EXPECT_EQ(shape.GetPointCount(), 13u);
    EXPECT_FALSE(shape.SplitSegment(0, 0.5f));
    EXPECT_FALSE(shape.SplitSegment(7, 0.5f));

    // Each half traces its part of the original curve.
    struct Case {
        int32_t originalSegment;
        float split;
        int32_t firstHalf;
    } const cases[] = {{2, 0.25f, 3}, {3, 0.75f, 5}};
    // A parameter within a half maps back to the whole curve. With a split at 0.25, t = 0.4 is 0.1
    // in the first half and 0.25 + 0.4 * 0.75 = 0.55 in the second.
    for (const Case& c : cases) {
        CShape2DSegment whole, first, second;
        original.GetSegment(c.originalSegment, whole);
        shape.GetSegment(c.firstHalf, first);
        shape.GetSegment(c.firstHalf + 1, second);
        for (const float t : {0.0f, 0.4f, 1.0f}) {
            const CShape2DPoint a = first.GetPointAt(t);
            const CShape2DPoint b = whole.GetPointAt(t * c.split);
            EXPECT_NEAR(a.m_X, b.m_X, 1e-4f);
            EXPECT_NEAR(a.m_Y, b.m_Y, 1e-4f);
            const CShape2DPoint d = second.GetPointAt(t);
            const CShape2DPoint e = whole.GetPointAt(c.split + t * (1.0f - c.split));
            EXPECT_NEAR(d.m_X, e.m_X, 1e-4f);
            EXPECT_NEAR(d.m_Y, e.m_Y, 1e-4f);
        }
    }
}

TEST(Shape2D, AddsItsVerticesToAnAggPath)
{
    agg::path_storage path;
    CShape2D(1, 10).AddToPath(path);
    EXPECT_EQ(path.total_vertices(), 0u);

    CShape2D square = MakeSquare();
    square.AddToPath(path);
    const std::vector<Vertex> vertices = VerticesOf(path);
    ASSERT_EQ(vertices.size(), 5u);
    EXPECT_EQ(vertices[0].command, unsigned(agg::path_cmd_move_to));
    for (size_t i = 1; i < 5; ++i)
        EXPECT_EQ(vertices[i].command, unsigned(agg::path_cmd_line_to));
    EXPECT_EQ(vertices[2].x, 10.0);
    EXPECT_EQ(vertices[4].x, 0.0);
    EXPECT_EQ(vertices[4].y, 0.0);
}

TEST(Shape2D, FlattensCurvesFromTheCurrentPointAndSkipsUnknownCommands)
{
    CShape2D shape(1, 10);
    // Code 5 takes no points, so the quadratic uses the first two and the cubic the other three.
    const int32_t commands[] = {3, 5, 2};
    const CShape2DPoint points[] = {{50, 100}, {100, 0}, {120, 50}, {150, 50}, {200, 0}};
    ASSERT_TRUE(shape.SetPath(commands, 3, points, 5));
    agg::path_storage path;
    shape.AddToPath(path);
    const std::vector<Vertex> vertices = VerticesOf(path);
    ASSERT_GT(vertices.size(), 8u);
    // A path that starts with a curve starts it at (0, 0).
    EXPECT_EQ(vertices.front().command, unsigned(agg::path_cmd_move_to));
    EXPECT_EQ(vertices.front().x, 0.0);
    EXPECT_EQ(vertices.front().y, 0.0);
    EXPECT_DOUBLE_EQ(vertices.back().x, 200.0);
    EXPECT_DOUBLE_EQ(vertices.back().y, 0.0);
    bool passedQuadraticEnd = false;
    for (size_t i = 1; i < vertices.size(); ++i) {
        EXPECT_EQ(vertices[i].command, unsigned(agg::path_cmd_line_to));
        passedQuadraticEnd |= vertices[i].x == 100.0 && vertices[i].y == 0.0;
        // The quadratic's peak is at y = 50; nothing strays beyond the control hulls.
        EXPECT_LE(vertices[i].y, 50.0);
    }
    EXPECT_TRUE(passedQuadraticEnd);
}

TEST(Shape2D, RemovesThePointOfALongRunOfMovesWithoutRecursion)
{
    CShape2D shape(1, 10);
    // The loss travels through all 200000 moves before the line absorbs it, so one nested call per
    // move would need a very deep stack. The line disappears, leaving 200000 commands, and the
    // last move holds (-1, -1).
    constexpr int32_t moves = 200000;
    for (int32_t i = 0; i < moves; ++i)
        shape.MoveTo(static_cast<float>(i), 0);
    shape.LineTo(-1, -1);
    ASSERT_TRUE(shape.RemovePoint(0));
    EXPECT_EQ(shape.GetCommandCount(), uint32_t(moves));
    EXPECT_EQ(shape.GetPoint(0), (CShape2DPoint{1, 0}));
    EXPECT_EQ(shape.GetPoint(moves - 1), (CShape2DPoint{-1, -1}));
}
