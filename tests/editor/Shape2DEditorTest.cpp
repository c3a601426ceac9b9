/*
 * Drives a shape editor through mouse, key and direct calls, then checks the path it leaves
 * behind. Each test sets an editor on a holder that keeps its own copy of the shape: the editor
 * takes its starting path from there and stores its changes there. Expected indices rely on a
 * closed path ending with a copy of its first point, so four corners make five points.
 */
#include "editor/shapes/Shape2DEditor.h"
#include "editor/shapes/Shape2DHolder.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Keeps what the editor stores, as a property's member would.
class CShapeKeeper final : public CShape2DHolder {
public:
    CShapeKeeper() : m_Shape(Corvane::CShape2D::NonZero, 10) {}
    const Corvane::CShape2D& GetShape() override { return m_Shape; }
    void SetShape(const Corvane::CShape2D& shape, bool) override { m_Shape.CopyFrom(shape); }
    Corvane::CShape2D m_Shape;
};

// An editor over a holder that starts from the given path.
struct ShapeEditorFixture {
    // The editor gets the address of the keeper beside it, so a fixture must not be copied or
    // moved. The path is complete before SetHolder hands it over.
    explicit ShapeEditorFixture(std::initializer_list<CShape2DPoint> polygon, bool closed)
    {
        bool first = true;
        for (const CShape2DPoint& p : polygon) {
            first ? keeper.m_Shape.MoveTo(p) : keeper.m_Shape.LineTo(p);
            first = false;
        }
        if (closed)
            keeper.m_Shape.ClosePath();
        editor.SetHolder(&keeper);
    }
    CShapeKeeper keeper;
    CShape2DEditor editor;
};

// A bad index ends only this helper; the calling test carries on.
void ExpectAt(const Corvane::CShape2D& shape, uint32_t index, float x, float y, float tolerance = 0.01f)
{
    ASSERT_LT(index, shape.GetPointCount());
    EXPECT_NEAR(shape.GetPoint(index).m_X, x, tolerance) << "point " << index;
    EXPECT_NEAR(shape.GetPoint(index).m_Y, y, tolerance) << "point " << index;
}

} // namespace

TEST(Shape2DEditor, DragsAnEndOntoTheOtherToJoinAndOntoAnyOtherPointToRemoveIt)
{
    ShapeEditorFixture open({{0, 0}, {50, 0}, {50, 50}, {0, 50}}, false);
    ASSERT_TRUE(open.editor.MouseDown(0, {0, 50}));
    // The end, point 3, comes within one unit of the start. Releasing it there closes the path,
    // and the count stays 4 because the join adds no closing point.
    open.editor.MouseMove({0, 1});
    EXPECT_EQ(open.editor.GetCursor({0, 1}), CShape2DEditor::CursorNewPolygon);
    open.editor.MouseUp(0, {0, 1});
    EXPECT_TRUE(open.keeper.m_Shape.IsClosed());
    EXPECT_EQ(open.keeper.m_Shape.GetPointCount(), 4u);

    ShapeEditorFixture merged({{0, 0}, {50, 0}, {50, 50}, {0, 50}}, false);
    merged.editor.MouseDown(0, {50, 50});
    // Point 2 lands two units from point 1, which is not an end, so the release removes a point
    // instead of joining.
    merged.editor.MouseMove({50, 2});
    EXPECT_EQ(merged.editor.GetCursor({50, 2}), CShape2DEditor::CursorDelete);
    merged.editor.MouseUp(0, {50, 2});
    EXPECT_EQ(merged.keeper.m_Shape.GetPointCount(), 3u);
    EXPECT_TRUE(merged.editor.GetSelection().empty());
}

TEST(Shape2DEditor, MovesTheClosingPointAndTheCubicControlsThatFollowAPoint)
{
    ShapeEditorFixture square({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true);
    square.editor.SelectAll();
    square.editor.SelectNone();
    square.editor.MovePoint(0, {3, 4});
    ExpectAt(square.editor, 4, 3, 4);

    CShapeKeeper keeper;
    keeper.m_Shape.MoveTo(0, 0);
    keeper.m_Shape.CubicTo(10, 0, 20, 10, 30, 10);
    keeper.m_Shape.CubicTo(40, 10, 50, 0, 60, 0);
    CShape2DEditor curve;
    curve.SetHolder(&keeper);
    // The argument is an offset, not a target: (30, 10) goes to (30, 15), and the controls on both
    // sides, 2 and 4, rise from y 10 to 15 with it.
    curve.MovePoint(3, {0, 5});
    ExpectAt(curve, 2, 20, 15);
    ExpectAt(curve, 4, 40, 15);
    ExpectAt(curve, 3, 30, 15);
}

TEST(Shape2DEditor, StepsThroughTheCornersOfAClosedPath)
{
    ShapeEditorFixture square({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true);
    // From an empty selection the first step picks 1. After 3 comes 0, passing over the closing
    // point 4, which SelectPrevious does pick below.
    const uint32_t expected[] = {1, 2, 3, 0, 1};
    for (const uint32_t index : expected) {
        square.editor.SelectNext();
        ASSERT_EQ(square.editor.GetSelection().size(), 1u);
        EXPECT_EQ(square.editor.GetSelection()[0], index);
    }
    square.editor.SelectNone();
    square.editor.SelectPrevious();
    EXPECT_EQ(square.editor.GetSelection()[0], 4u);
}

TEST(Shape2DEditor, AlignsNearbyCoordinatesAndKeepsFarOnesApart)
{
    ShapeEditorFixture pair({{10, 10}, {20, 40}}, false);
    // The x values 10 and 20 meet at their mean, 15, while the y values, 30 apart, stay.
    pair.editor.SmartAlign();
    ExpectAt(pair.keeper.m_Shape, 0, 15, 10);
    ExpectAt(pair.keeper.m_Shape, 1, 15, 40);
}

TEST(Shape2DEditor, BreaksAClosedSquareOpenWithAGapAtTheChosenCorner)
{
    ShapeEditorFixture square({{0, 0}, {100, 0}, {100, 100}, {0, 100}}, true);
    square.editor.BreakShape(2);
    const Corvane::CShape2D& shape = square.keeper.m_Shape;
    // On an empty path the unsigned count minus one below would wrap.
    ASSERT_GE(shape.GetPointCount(), 2u);
    const CShape2DPoint& first = shape.GetPoint(0);
    const CShape2DPoint& last = shape.GetPoint(shape.GetPointCount() - 1);
    EXPECT_NEAR(std::hypot(first.m_X - last.m_X, first.m_Y - last.m_Y), 8.94f, 0.1f);
    EXPECT_FALSE(shape.IsClosed());
    ExpectAt(shape, 0, 104, -2);
}

TEST(Shape2DEditor, TurnsBackWhereItWasAndScalesAboutTheCentre)
{
    ShapeEditorFixture triangle({{0, 0}, {40, 0}, {20, 30}}, true);
    // The two keys turn by opposite amounts, so the corners return to their places.
    triangle.editor.OnKey('5', {});
    triangle.editor.OnKey('6', {});
    // Up to the rounding of the engine's sine table.
    ExpectAt(triangle.keeper.m_Shape, 1, 40, 0, 0.1f);
    ExpectAt(triangle.keeper.m_Shape, 2, 20, 30, 0.1f);
    // The centre is that of the bounding box, (20, 15), not the mean of the corners: (40, 0) lies
    // (20, -15) from it, which doubles to (60, -15).
    triangle.editor.ScaleAll(2.0f);
    ExpectAt(triangle.keeper.m_Shape, 1, 60, -15, 0.2f);
}

TEST(Shape2DEditor, PicksWithinTheRadiusInWindowPixels)
{
    ShapeEditorFixture pair({{0, 0}, {100, 0}}, false);
    // Two window pixels a shape unit: 7 pixels is 3.5 units.
    pair.editor.SetScale(0.5f);
    EXPECT_EQ(pair.editor.NearestPoint({3.5f, 0}, 8, -1), 0);
    // 4.5 units are 9 pixels, outside the radius of 8. The last argument names a point to leave
    // out, so the next call finds nothing even right on point 0.
    EXPECT_EQ(pair.editor.NearestPoint({4.5f, 0}, 8, -1), -1);
    EXPECT_EQ(pair.editor.NearestPoint({0, 0}, 8, 0), -1);
}
