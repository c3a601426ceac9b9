/*
 * Covers the property that stores a shape as text: writing, reading, and the default, compare,
 * copy and raw-storage operations. The text is a bracketed fill rule followed by segments, each
 * made of a colon, a letter and its coordinates. Reading is lenient: parts that do not scan are
 * skipped and the rest is kept.
 */
#include "graphics/blit/shapes/Shape2DProperty.h"

#include "core/strings/JString.h"
#include "graphics/blit/shapes/Shape2D.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Corvane::CShape2D;

std::string ToText(const CShape2D& shape)
{
    CJString text;
    CShape2DProperty::ShapeToText(shape, text);
    return text.GetText();
}

CShape2D FromText(const char* text)
{
    // The target starts with an even-odd rule and a point, so the parser has to replace both the
    // rule and the path for an empty text to give an empty non-zero shape.
    CShape2D shape(CShape2D::EvenOdd, 10);
    shape.MoveTo(9, 9);
    CShape2DProperty::ShapeFromText(shape, text);
    return shape;
}

TEST(Shape2DProperty, WritesEachSegmentWithItsLetter)
{
    CShape2D square(CShape2D::NonZero, 10);
    square.MoveTo(0, 0);
    square.LineTo(1, 0);
    square.LineTo(1, 1);
    square.LineTo(0, 1);
    square.ClosePath();
    EXPECT_EQ(ToText(square), "[ ] :M 0, 0 :L 1, 0 :L 1, 1 :L 0, 1 :L 0, 0");

    // Q is the cubic segment with three points here and C the quadratic one with two, the reverse
    // of the letters in SVG paths.
    CShape2D curves(CShape2D::EvenOdd, 10);
    curves.MoveTo(0.5f, -2);
    curves.CubicTo(1, 2, 3, 4, 5, 6);
    curves.QuadraticTo(7, 8, 9.25f, 10);
    EXPECT_EQ(ToText(curves), "[EVEN_ODD] :M 0.5, -2 :Q 1, 2, 3, 4, 5, 6 :C 7, 8, 9.25, 10");
    EXPECT_TRUE(FromText(ToText(curves).c_str()) == curves);
}

TEST(Shape2DProperty, ReadsWhatScansAndSkipsTheRest)
{
    struct Case {
        const char* text;
        int32_t fillRule;
        std::vector<int32_t> commands;
        uint32_t points;
    };
    const Case cases[] = {
        {"", CShape2D::NonZero, {}, 0},
        {"[EVEN_ODD]", CShape2D::EvenOdd, {}, 0},
        {"[ ] :M 1, 2 :L 3, 4", CShape2D::NonZero, {CShape2D::Move, CShape2D::Line}, 2},
        // Too few numbers, an unknown letter and a stray colon are passed over.
        {"[ ] :M 1, 2 :L 3 :Z 5, 6 : :L 7, 8", CShape2D::NonZero, {CShape2D::Move, CShape2D::Line}, 2},
        {"[ ] :M 0, 0 :C 1, 1, 2, 0 :Q 1, 1, 2, 2, 3, 3", CShape2D::NonZero,
         {CShape2D::Move, CShape2D::Quadratic, CShape2D::Cubic}, 6},
        // "X" closes back to the first point; with no points it adds nothing.
        {"[ ] :X :M 0, 0 :L 4, 0 :X", CShape2D::NonZero, {CShape2D::Move, CShape2D::Line, CShape2D::Line}, 3},
        // The fill-rule word must lie inside the brackets.
        {"[ ] :M 1, 1 EVEN_ODD", CShape2D::NonZero, {CShape2D::Move}, 1},
        {"[EVEN_ODD", CShape2D::EvenOdd, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const CShape2D shape = FromText(c.text);
        EXPECT_EQ(shape.GetFillRule(), c.fillRule);
        EXPECT_EQ(std::vector<int32_t>(shape.GetCommands(), shape.GetCommands() + shape.GetCommandCount()),
                  c.commands);
        EXPECT_EQ(shape.GetPointCount(), c.points);
    }
    const CShape2D closed = FromText("[ ] :M 1, 2 :L 4, 0 :X");
    EXPECT_EQ(closed.GetPoint(2), (CShape2DPoint{1, 2}));
}

// The shape is the first member, so the holder's address passed to the property is also the
// address of the shape.
struct CShapeHolder {
    CShape2D m_Shape{CShape2D::NonZero, 10};
};

TEST(Shape2DProperty, ResetsToItsDefaultAndComparesWholeShapes)
{
    CShape2D triangle(CShape2D::EvenOdd, 10);
    triangle.MoveTo(0, 0);
    triangle.LineTo(2, 0);
    triangle.LineTo(1, 1);
    const CShape2DProperty withDefault("Shape", 0, sizeof(CShape2D), 1, &triangle);
    // A null default stands for an empty shape, both in IsDefault and in Reset.
    const CShape2DProperty empty("Shape", 0, sizeof(CShape2D), 1, nullptr);

    CShapeHolder a;
    CShapeHolder b;
    EXPECT_TRUE(empty.IsDefault(&a));
    EXPECT_FALSE(withDefault.IsDefault(&a));
    withDefault.Reset(&a);
    EXPECT_TRUE(a.m_Shape == triangle);
    EXPECT_TRUE(withDefault.IsDefault(&a));
    EXPECT_FALSE(empty.Compare(&a, &b, empty));
    // The destination comes first: b receives the triangle held by a.
    empty.Copy(&b, &a, withDefault);
    EXPECT_TRUE(empty.Compare(&a, &b, empty));
    empty.Reset(&b);
    EXPECT_EQ(b.m_Shape.GetCommandCount(), 0u);

    // Raw storage (array elements, dynamic values) gets a live empty shape.
    alignas(CShape2D) unsigned char storage[sizeof(CShape2D)];
    // Construct has to precede FromText, which writes into an existing shape, and Destroy has to
    // follow because the byte array would not end the shape's life by itself.
    empty.Construct(storage);
    withDefault.FromText(storage, CJString("[ ] :M 3, 4"), nullptr);
    EXPECT_EQ(reinterpret_cast<CShape2D*>(storage)->GetPointCount(), 1u);
    empty.Destroy(storage);
}

} // namespace
