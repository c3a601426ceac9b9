/*
 * Checks the fill renderer against exact pixel values and against reference pictures computed here
 * by point sampling, and covers registration and copying for both the fill and the outline
 * renderer. For a reference, Outline flattens the shape into polygons, Winding tests single sample
 * points, ReferenceFill turns sample counts into blended colours, and ExpectNear compares them
 * with the frame. The drawing tests set a renderer's fields, render into a frame, and read back
 * pixels or the drawn bounds.
 */
#include "graphics/blit/shapes/Shape2DFillRenderer.h"

#include "graphics/blit/shapes/Shape2D.h"
#include "graphics/blit/shapes/Shape2DOutlineRenderer.h"
#include "graphics/frames/frame/Frame.h"
#include "object/classes/ClassInfo.h"
#include "object/classes/ClassInfoList.h"
#include "ShapeTestPixels.h"

#include <agg_path_storage.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

using Corvane::CShape2D;

namespace {

constexpr uint32_t kBackground = 0xFF404040u;

// The shape as the polygons of its flattened path, mapped to pixel coordinates.
std::vector<std::vector<CShape2DPoint>> Outline(const CShape2D& shape, float scale, float x, float y)
{
    // Curves are flattened at the shape's own size, and the scale and offset are applied to the
    // finished vertices. With scale 0.5 and offset 3.25, an x of 1.3 lands at 3.9.
    agg::path_storage path;
    shape.AddToPath(path);
    std::vector<std::vector<CShape2DPoint>> polygons;
    double vx = 0.0, vy = 0.0;
    unsigned command = 0;
    path.rewind(0);
    while (!agg::is_stop(command = path.vertex(&vx, &vy))) {
        // A move starts a new polygon; the empty check keeps back() valid should the first vertex
        // not be a move.
        if (agg::is_move_to(command) || polygons.empty())
            polygons.emplace_back();
        polygons.back().push_back({static_cast<float>(vx) * scale + x, static_cast<float>(vy) * scale + y});
    }
    return polygons;
}

// Sums the signed crossings of a ray running from the sample point towards larger x. An edge from
// (2, 0) to (6, 4) meets y = 1 at x = 3, so it counts +1 for a px below 3 and nothing otherwise.
int32_t Winding(const std::vector<std::vector<CShape2DPoint>>& polygons, double px, double py)
{
    int32_t winding = 0;
    for (const std::vector<CShape2DPoint>& polygon : polygons) {
        for (size_t i = 0; i < polygon.size(); ++i) {
            const CShape2DPoint& a = polygon[i];
            // The modulo joins the last point to the first, so an open path is filled as though
            // closed.
            const CShape2DPoint& b = polygon[(i + 1) % polygon.size()];
            // The half-open test puts a vertex lying on the sample row on one side only, so an
            // outline passing through it is not counted twice. It also skips horizontal edges,
            // which would make the division below divide by zero.
            if ((a.m_Y <= py) != (b.m_Y <= py)) {
                const double cross = a.m_X + (py - a.m_Y) * (b.m_X - a.m_X) / (b.m_Y - a.m_Y);
                if (cross > px)
                    winding += b.m_Y > a.m_Y ? 1 : -1;
            }
        }
    }
    return winding;
}

// The reference picture: each pixel's coverage by the non-zero rule from 16 x 16 samples, blended onto the
// background by the opaque normal rule.
std::vector<uint32_t> ReferenceFill(const std::vector<std::vector<CShape2DPoint>>& polygons, int32_t width,
                                    int32_t height, uint32_t color)
{
    // Samples sit at the centres of a 16 x 16 grid in each pixel. With 128 of 256 inside, the
    // coverage is 0.5, and a red of 200 over the background's 64 gives 64 + 136 * 0.5 = 132. The
    // alpha byte is taken from the background and not blended.
    std::vector<uint32_t> picture;
    for (int32_t py = 0; py < height; ++py) {
        for (int32_t px = 0; px < width; ++px) {
            int32_t inside = 0;
            for (int32_t sy = 0; sy < 16; ++sy)
                for (int32_t sx = 0; sx < 16; ++sx)
                    inside += Winding(polygons, px + (sx + 0.5) / 16, py + (sy + 0.5) / 16) != 0;
            const double coverage = inside / 256.0;
            uint32_t value = kBackground & 0xFF000000u;
            for (const int32_t shift : {0, 8, 16}) {
                const double d = (kBackground >> shift) & 0xFF;
                const double c = (color >> shift) & 0xFF;
                value |= static_cast<uint32_t>(std::lround(d + (c - d) * coverage)) << shift;
            }
            picture.push_back(value);
        }
    }
    return picture;
}

void ExpectNear(const CFrame& frame, const std::vector<uint32_t>& reference, int32_t tolerance, const char* name)
{
    int32_t mismatches = 0;
    for (int32_t py = 0; py < frame.GetHeight(); ++py) {
        for (int32_t px = 0; px < frame.GetWidth(); ++px) {
            const uint32_t drawn = PixelAt(frame, px, py);
            const uint32_t expected = reference[static_cast<size_t>(py * frame.GetWidth() + px)];
            for (const int32_t shift : {0, 8, 16}) {
                const int32_t a = static_cast<int32_t>((drawn >> shift) & 0xFF);
                const int32_t b = static_cast<int32_t>((expected >> shift) & 0xFF);
                // The counter rises only for channels beyond the tolerance, so at most five
                // mismatches are reported per picture.
                if (std::abs(a - b) > tolerance && mismatches++ < 5)
                    ADD_FAILURE() << name << ": pixel " << px << "," << py << " channel " << shift / 8 << " drew "
                                  << a << ", reference " << b;
            }
        }
    }
}

} // namespace

TEST(Shape2DFillRenderer, FillsWholePixelsExactly)
{
    CFrame frame;
    ASSERT_TRUE(frame.Create(8, 8, 32));
    const CShape2D square = MakeRectangle(2, 2, 6, 5);
    CShape2DFillRenderer fill;
    fill.m_Shape = &square;
    // Set takes red, green, blue, alpha, while the pixel word holds alpha in its top byte, so
    // opaque red reads back as 0xFFFF0000.
    fill.m_Color.Set(255, 0, 0, 255);
    EXPECT_TRUE(frame.Render(fill));
    for (int32_t y = 0; y < 8; ++y)
        for (int32_t x = 0; x < 8; ++x)
            EXPECT_EQ(PixelAt(frame, x, y), x >= 2 && x < 6 && y >= 2 && y < 5 ? 0xFFFF0000u : 0u) << x << "," << y;
    EXPECT_EQ(fill.m_DrawnBounds.m_Left, 2);
    EXPECT_EQ(fill.m_DrawnBounds.m_Top, 2);
    EXPECT_EQ(fill.m_DrawnBounds.m_Right, 6);
    EXPECT_EQ(fill.m_DrawnBounds.m_Bottom, 5);
}

TEST(Shape2DFillRenderer, MatchesReferencePicturesOfAntiAliasedShapes)
{
    CShape2D triangle(1, 10);
    triangle.MoveTo(1.3f, 1.7f);
    triangle.LineTo(14.6f, 4.2f);
    triangle.LineTo(5.1f, 11.8f);
    CShape2D curved(1, 10);
    curved.MoveTo(1, 2);
    curved.QuadraticTo(8, -3, 15, 6);
    curved.CubicTo(12, 14, 4, 2, 1, 11);
    // Two squares wound the same way overlap; the even-odd flag does not hollow the overlap. (Where edges of both
    // cross one pixel, AGG adds their coverage rather than uniting it, so one square keeps to whole pixels.)
    CShape2D overlapping = MakeRectangle(1, 1, 9, 9);
    const CShape2D second = MakeRectangle(5.25f, 4.75f, 14.25f, 11.25f);
    // The first point goes in as a move so that the second square begins its own contour instead
    // of being joined to the first by an edge.
    for (uint32_t i = 0; i < second.GetPointCount(); ++i)
        i == 0 ? overlapping.MoveTo(second.GetPoint(i)) : overlapping.LineTo(second.GetPoint(i));
    overlapping.SetFillRule(CShape2D::EvenOdd);

    struct Case {
        const char* name;
        const CShape2D* shape;
        float scale, x, y;
        int32_t left, top; // where pixel (0, 0) of the target lies
    } const cases[] = {
        {"triangle", &triangle, 1.0f, 0.0f, 0.0f, 0, 0},
        {"curves", &curved, 1.0f, 0.0f, 0.0f, 0, 0},
        {"overlap", &overlapping, 1.0f, 0.0f, 0.0f, 0, 0},
        {"scaled and moved", &triangle, 0.5f, 3.25f, 2.5f, 0, 0},
        {"hot spot inside the target", &curved, 1.0f, 2.0f, -1.0f, -3, 2},
    };
    const uint32_t color = 0xFFC86432u;
    for (const Case& c : cases) {
        CFrame frame;
        EXPECT_TRUE(frame.Create(16, 13, 32));
        // The target's top left pixel now stands for the position (left, top), so the reference
        // has to subtract it: in the hot spot case the shift is 2 - (-3) = 5 across and -1 - 2 =
        // -3 down.
        frame.SetCornerOffset(c.left, c.top);
        FillFrame(frame, kBackground);
        CShape2DFillRenderer fill;
        fill.m_Shape = c.shape;
        fill.m_Color.Set(0xC8, 0x64, 0x32, 0xFF);
        fill.m_Scale = c.scale;
        fill.m_X = c.x;
        fill.m_Y = c.y;
        ASSERT_TRUE(frame.Render(fill)) << c.name;
        const auto reference = ReferenceFill(Outline(*c.shape, c.scale, c.x - c.left, c.y - c.top), 16, 13, color);
        ExpectNear(frame, reference, 6, c.name);
    }
}

TEST(Shape2DFillRenderer, ChoosesTheBlendByItsFlags)
{
    const CShape2D square = MakeRectangle(0, 0, 2, 2);
    // The colour's alpha of 0x80 is about one half. Without flags a red of 64 moves halfway to 255
    // and gives 159 (0x9F), with the destination's alpha kept. Additive adds the half-strength
    // colour, so red 240 + 127 saturates at 255. When destination alpha is respected, an empty
    // pixel takes the colour and its alpha unchanged, while an opaque black one stays opaque and
    // gets half the colour.
    struct Case {
        uint32_t flags;
        uint32_t destination;
        uint32_t expected;
    } const cases[] = {
        {0, 0x00404040u, 0x009F5F40u},
        {CRenderableObject::Additive, 0x10F04040u, 0x10FF7F5Fu},
        {CRenderableObject::RespectDestinationAlpha, 0x00000000u, 0x80FF8040u},
        {CRenderableObject::RespectDestinationAlpha, 0xFF000000u, 0xFF7F3F1Fu},
        {CRenderableObject::Additive | CRenderableObject::RespectDestinationAlpha, 0x00000000u, 0x80FF8040u},
    };
    for (const Case& c : cases) {
        CFrame frame;
        EXPECT_TRUE(frame.Create(2, 2, 32));
        FillFrame(frame, c.destination);
        CShape2DFillRenderer fill;
        fill.m_Shape = &square;
        fill.m_Color.Set(0xFF, 0x80, 0x40, 0x80);
        fill.m_Flags = c.flags;
        ASSERT_TRUE(frame.Render(fill));
        EXPECT_EQ(PixelAt(frame, 1, 1), c.expected) << "flags " << c.flags;
    }
}

TEST(Shape2DFillRenderer, ClipsToItsRectangleAndMeasuresEvenWhenInvisible)
{
    const CShape2D square = MakeRectangle(1, 1, 7, 7);
    CFrame frame;
    ASSERT_TRUE(frame.Create(8, 8, 32));
    CShape2DFillRenderer fill;
    fill.m_Shape = &square;
    fill.m_Color.Set(255, 255, 255, 255);
    fill.m_Clipped = 1;
    // The square covers 1 to 7 both ways, so its overlap with this clip is columns 3 and 4 and
    // rows 1 to 3.
    fill.m_Clip = {3, 0, 5, 4};
    ASSERT_TRUE(frame.Render(fill));
    for (int32_t y = 0; y < 8; ++y)
        for (int32_t x = 0; x < 8; ++x)
            EXPECT_EQ(PixelAt(frame, x, y) != 0, x >= 3 && x < 5 && y >= 1 && y < 4) << x << "," << y;
    EXPECT_EQ(fill.m_DrawnBounds.m_Left, 3);
    EXPECT_EQ(fill.m_DrawnBounds.m_Top, 1);
    EXPECT_EQ(fill.m_DrawnBounds.m_Right, 5);
    EXPECT_EQ(fill.m_DrawnBounds.m_Bottom, 4);

    CFrame untouched;
    ASSERT_TRUE(untouched.Create(8, 8, 32));
    fill.m_Clip = {20, 20, 30, 30};
    EXPECT_TRUE(untouched.Render(fill));
    fill.m_Clipped = 0;
    fill.m_Visible = 0;
    fill.m_X = 10.0f;
    // Resetting the bounds ensures that the values checked below come from this call. The
    // invisible square is measured at 1 + 10 = 11 to 7 + 10 = 17, so the bounds are not cut to the
    // 8-pixel frame.
    fill.m_DrawnBounds = {};
    EXPECT_TRUE(fill.Render(untouched));
    EXPECT_EQ(fill.m_DrawnBounds.m_Left, 11);
    EXPECT_EQ(fill.m_DrawnBounds.m_Right, 17);
    for (int32_t y = 0; y < 8; ++y)
        for (int32_t x = 0; x < 8; ++x)
            EXPECT_EQ(PixelAt(untouched, x, y), 0u);
}

TEST(Shape2DFillRenderer, RefusesMissingShapesAndTargetsItCannotDrawInto)
{
    CFrame frame;
    ASSERT_TRUE(frame.Create(4, 4, 32));
    CShape2DFillRenderer fill;
    // These marker bounds have to survive every refusal below, because a failed Render leaves the
    // previous measurement in place. The renderer has no shape yet at this point.
    fill.m_DrawnBounds = {1, 2, 3, 4};
    EXPECT_FALSE(fill.Render(frame));
    const CShape2D empty(1, 10);
    fill.m_Shape = &empty;
    EXPECT_FALSE(fill.Render(frame));
    EXPECT_EQ(fill.m_DrawnBounds.m_Right, 3);

    const CShape2D square = MakeRectangle(0, 0, 4, 4);
    fill.m_Shape = &square;
    for (const int32_t depth : {8, 16, 24}) {
        CFrame other;
        ASSERT_TRUE(other.Create(4, 4, depth));
        EXPECT_FALSE(fill.Render(other)) << "depth " << depth;
        for (int32_t i = 0; i < 4 * other.GetBytesPerPixel(); ++i)
            EXPECT_EQ(other.GetPixels()[i], 0) << "depth " << depth;
    }
    CFrame noPixels;
    EXPECT_FALSE(fill.Render(noPixels));
    EXPECT_EQ(fill.m_DrawnBounds.m_Right, 3);
}

TEST(ShapeRenderers, AreRenderableClassesThatCanBeCreatedByName)
{
    for (const char* name : {"CShape2DFillRenderer", "CShape2DOutlineRenderer"}) {
        CClassInfo* const record = GetClassInfoList().Find(name);
        ASSERT_NE(record, nullptr) << name;
        EXPECT_EQ(record->GetParent(), CRenderableObject::SGetClassInfo()) << name;
        CObject* const created = GetClassInfoList().CreateObject(name, 0, 0, false);
        ASSERT_NE(created, nullptr) << name;
        EXPECT_TRUE(created->IsKindOf(CRenderableObject::SGetClassInfo())) << name;
        delete created;
    }
}

// The fields set here get differing values, so a copy constructor that skips or swaps one shows
// up. The copies hold the same shape pointer and not a copy of the shape, so the shape has to
// outlive their use of it.
TEST(ShapeRenderers, CopiesTakeEveryField)
{
    Corvane::CShape2D shape(1, 10);
    shape.MoveTo(0.0f, 0.0f);
    shape.LineTo(4.0f, 0.0f);
    shape.LineTo(4.0f, 4.0f);
    shape.ClosePath();

    CShape2DFillRenderer fill;
    fill.m_Shape = &shape;
    fill.m_Scale = 2.0f;
    fill.m_X = 3.0f;
    fill.m_Y = -1.5f;
    fill.m_Flags = CRenderableObject::Additive;
    fill.m_Color.Set(10, 20, 30, 40);
    const CShape2DFillRenderer fillCopy(fill);
    EXPECT_EQ(fillCopy.m_Shape, &shape);
    EXPECT_EQ(fillCopy.m_Scale, 2.0f);
    EXPECT_EQ(fillCopy.m_X, 3.0f);
    EXPECT_EQ(fillCopy.m_Y, -1.5f);
    EXPECT_EQ(fillCopy.m_Flags, fill.m_Flags);
    EXPECT_EQ(fillCopy.m_Color.GetWord(), fill.m_Color.GetWord());
    EXPECT_EQ(fillCopy.GetClassInfo(), CShape2DFillRenderer::SGetClassInfo());

    CShape2DOutlineRenderer outline;
    outline.m_Shape = &shape;
    outline.m_Width = 3.5f;
    outline.m_Scale = 0.5f;
    const CShape2DOutlineRenderer outlineCopy(outline);
    EXPECT_EQ(outlineCopy.m_Shape, &shape);
    EXPECT_EQ(outlineCopy.m_Width, 3.5f);
    EXPECT_EQ(outlineCopy.m_Scale, 0.5f);
}
