/*
 * Draws a small tiled texture through a shape into 32-bit frames and compares the result with
 * pixels worked out by separate arithmetic. The helpers form a reference model: one formula gives
 * a texel's colour, another folds a coordinate into the texture, a third applies the tint, and the
 * comparison allows a small rounding difference. Further tests cover refused input, textures of
 * other depths and creation through the class list. The renderer is configured through its public
 * members before Render and holds the addresses of texture and shape, so both have to outlive the
 * call.
 */
#include "graphics/blit/shapes/Shape2DTexturedShapeRenderer.h"

#include "graphics/blit/shapes/Shape2D.h"
#include "graphics/frames/frame/Frame.h"
#include "object/classes/ClassInfo.h"
#include "object/classes/ClassInfoList.h"
#include "ShapeTestPixels.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

using Corvane::CShape2D;

namespace {

constexpr uint32_t kTexturedBackground = 0xFF404040u;
constexpr int32_t kTextureWidth = 3;
constexpr int32_t kTextureHeight = 2;

// The six texels all differ: red steps by 0x30 along u and green by 0x60 along v, far more than
// the tolerance used below, so sampling a neighbouring texel cannot pass. Texel(2, 1) is
// 0xFF8070C0.
uint32_t Texel(int32_t u, int32_t v)
{
    return 0xFF000000u | static_cast<uint32_t>(0x20 + 0x30 * u) << 16 | static_cast<uint32_t>(0x10 + 0x60 * v) << 8 |
           static_cast<uint32_t>(0x80 + 0x10 * u + 0x20 * v);
}

void MakeTexture(CFrame& texture)
{
    // A failed assertion returns from this helper alone; the calling test carries on.
    ASSERT_TRUE(texture.Create(kTextureWidth, kTextureHeight, 32));
    for (int32_t v = 0; v < kTextureHeight; ++v)
        for (int32_t u = 0; u < kTextureWidth; ++u) {
            const uint32_t value = Texel(u, v);
            // The pitch counts pixels, not bytes, hence the factor of 4 around the whole index.
            std::memcpy(texture.GetPixels() + 4 * (v * texture.GetPitch() + u), &value, 4);
        }
}

// Folds a coordinate, negative or not, into 0 to size - 1. A C++ remainder takes the sign of the
// dividend, so the period is added and the remainder taken again: -4 with size 3 gives -1, then 2.
// When mirrored, the period doubles and its second half runs backwards, so size 3 yields 0, 1, 2,
// 2, 1, 0.
int32_t Wrap(int32_t value, int32_t size, bool mirror)
{
    const int32_t period = mirror ? 2 * size : size;
    const int32_t w = ((value % period) + period) % period;
    return w < size ? w : 2 * size - w - 1;
}

uint32_t Scale(uint32_t value, uint32_t tint)
{
    uint32_t result = value & 0xFF000000u;
    // Adding 127 before dividing by 255 rounds to the nearest value: 0x80 by 0x80 is 16511 / 255 =
    // 64. The result keeps the alpha of the value; the tint's alpha is ignored.
    for (const int32_t shift : {0, 8, 16})
        result |= (((value >> shift) & 0xFF) * ((tint >> shift) & 0xFF) + 127) / 255 << shift;
    return result;
}

void ExpectChannelsNear(uint32_t drawn, uint32_t expected, int32_t tolerance, int32_t px, int32_t py)
{
    // Alpha is not compared, only the three colour channels.
    for (const int32_t shift : {0, 8, 16}) {
        const int32_t d = static_cast<int32_t>((drawn >> shift) & 0xFF);
        const int32_t e = static_cast<int32_t>((expected >> shift) & 0xFF);
        EXPECT_LE(std::abs(d - e), tolerance)
            << "pixel (" << px << ", " << py << ") drawn " << std::hex << drawn << " expected " << expected;
    }
}

} // namespace

TEST(Shape2DTexturedShapeRenderer, TilesTheTextureFromTheTargetsHotSpotPlusTheOffset)
{
    struct Case {
        int32_t offsetX, offsetY, left, top;
        float x, y;
        uint32_t flags, color;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 0.0f, 0.0f, 0, 0xFFFFFFFFu},
        {0, 0, 0, 0, 2.0f, 1.0f, 0, 0xFFFFFFFFu}, // the shape moves, the texture stays
        {1, -1, 0, 0, 0.0f, 0.0f, 0, 0xFFFFFFFFu},
        {-4, 3, -2, -5, 0.0f, 0.0f, 0, 0xFFFFFFFFu},
        {0, 0, 0, 0, 0.0f, 0.0f, CShape2DTexturedShapeRenderer::MirrorTexture, 0xFFFFFFFFu},
        {-1, -7, 3, 1, 0.0f, 0.0f, CShape2DTexturedShapeRenderer::MirrorTexture, 0xFFFFFFFFu},
        {0, 0, 0, 0, 0.0f, 0.0f, 0, 0xFF808040u},
    };
    CFrame texture;
    MakeTexture(texture);
    // In hot-spot units, whole pixels, so every covered pixel is covered fully.
    for (const Case& c : cases) {
        // The corner is added to the rectangle so that it covers the same target pixels in each
        // case: with corner (-2, -5) it starts at (-1, -4), which is still pixel (1, 1). Even with
        // the largest shift it ends before column 10 and row 7, so background stays visible on all
        // four sides of the 12 by 9 frame.
        const CShape2D shape = MakeRectangle(static_cast<float>(c.left + 1), static_cast<float>(c.top + 1),
                                             static_cast<float>(c.left + 8), static_cast<float>(c.top + 6));
        CFrame target;
        EXPECT_TRUE(target.Create(12, 9, 32));
        target.SetCornerOffset(c.left, c.top);
        FillFrame(target, kTexturedBackground);
        CShape2DTexturedShapeRenderer renderer;
        renderer.m_Texture = &texture;
        renderer.m_Shape = &shape;
        renderer.m_TextureOffsetX = c.offsetX;
        renderer.m_TextureOffsetY = c.offsetY;
        renderer.m_X = c.x;
        renderer.m_Y = c.y;
        renderer.m_Flags = c.flags;
        renderer.m_Color.Set(static_cast<int32_t>(c.color >> 16 & 0xFF), static_cast<int32_t>(c.color >> 8 & 0xFF),
                               static_cast<int32_t>(c.color & 0xFF), static_cast<int32_t>(c.color >> 24));
        SCOPED_TRACE(testing::Message() << "offset " << c.offsetX << "," << c.offsetY << " corner " << c.left << ","
                                        << c.top << " flags " << c.flags);
        ASSERT_TRUE(renderer.Render(target));
        const bool mirror = (c.flags & CShape2DTexturedShapeRenderer::MirrorTexture) != 0;
        const int32_t shiftX = static_cast<int32_t>(c.x);
        const int32_t shiftY = static_cast<int32_t>(c.y);
        for (int32_t py = 0; py < target.GetHeight(); ++py) {
            for (int32_t px = 0; px < target.GetWidth(); ++px) {
                const bool inside = px >= 1 + shiftX && px < 8 + shiftX && py >= 1 + shiftY && py < 6 + shiftY;
                uint32_t expected = kTexturedBackground;
                if (inside) {
                    // The shape's shift is left out on purpose, since the tiling does not follow
                    // the shape. With corner (-2, -5) and offset (-4, 3), pixel (1, 1) gives -5
                    // and -1, which wrap to texel (1, 1).
                    expected = Texel(Wrap(px + c.left + c.offsetX, kTextureWidth, mirror),
                                     Wrap(py + c.top + c.offsetY, kTextureHeight, mirror));
                    expected = Scale(expected, c.color);
                }
                ExpectChannelsNear(PixelAt(target, px, py), expected, 2, px, py);
            }
        }
        // The bounds come back in hot-spot units and include the shift: for the case moved by (2,
        // 1), left is 3 and bottom is 7.
        EXPECT_EQ(renderer.m_DrawnBounds.m_Left, c.left + 1 + shiftX);
        EXPECT_EQ(renderer.m_DrawnBounds.m_Bottom, c.top + 6 + shiftY);
    }
}

TEST(Shape2DTexturedShapeRenderer, RefusesMissingPartsAndFramesItCannotReadOrDrawInto)
{
    CFrame texture;
    MakeTexture(texture);
    const CShape2D square = MakeRectangle(0, 0, 4, 4);
    const CShape2D empty(1, 10);
    CFrame target;
    ASSERT_TRUE(target.Create(4, 4, 32));
    FillFrame(target, kTexturedBackground);

    CShape2DTexturedShapeRenderer renderer;
    // Recognisable bounds, so that the check at the end can tell that no refused call has
    // overwritten them.
    renderer.m_DrawnBounds = {1, 2, 3, 4};
    renderer.m_Shape = &square;
    EXPECT_FALSE(renderer.Render(target));
    renderer.m_Texture = &texture;
    renderer.m_Shape = nullptr;
    EXPECT_FALSE(renderer.Render(target));
    renderer.m_Shape = &empty;
    EXPECT_FALSE(renderer.Render(target));

    renderer.m_Shape = &square;
    for (const int32_t depth : {8, 16, 24}) {
        CFrame other;
        ASSERT_TRUE(other.Create(4, 4, depth));
        EXPECT_FALSE(renderer.Render(other)) << "target depth " << depth;
        // Covers the first row, four pixels of one to three bytes; it relies on a newly created
        // frame being zeroed.
        for (int32_t i = 0; i < 4 * other.GetBytesPerPixel(); ++i)
            EXPECT_EQ(other.GetPixels()[i], 0) << "target depth " << depth;
    }
    CFrame blank;
    renderer.m_Texture = &blank;
    EXPECT_FALSE(renderer.Render(target)) << "a texture without pixels";
    // The blank frame is destroyed before the renderer, so the pointer goes back to a frame that
    // outlives it.
    renderer.m_Texture = &texture;
    EXPECT_EQ(renderer.m_DrawnBounds.m_Right, 3);
    EXPECT_EQ(PixelAt(target, 0, 0), kTexturedBackground);
}

TEST(Shape2DTexturedShapeRenderer, DrawsTexturesOfOtherDepthsThroughACopyAndLeavesThemAsTheyWere)
{
    CFrame texture;
    MakeTexture(texture);
    CFrame deep;
    ASSERT_TRUE(deep.Create(kTextureWidth, kTextureHeight, 24));
    for (int32_t v = 0; v < kTextureHeight; ++v)
        for (int32_t u = 0; u < kTextureWidth; ++u)
            for (int32_t c = 0; c < 3; ++c)
                deep.GetPixels()[3 * (v * deep.GetPitch() + u) + c] = static_cast<uint8_t>(Texel(u, v) >> (8 * c));
    // A corner other than zero, to be found unchanged after drawing.
    deep.SetCornerOffset(1, 1);

    const CShape2D square = MakeRectangle(0, 0, 6, 4);
    CShape2DTexturedShapeRenderer renderer;
    renderer.m_Shape = &square;
    CFrame expected;
    ASSERT_TRUE(expected.Create(6, 4, 32));
    FillFrame(expected, kTexturedBackground);
    renderer.m_Texture = &texture;
    ASSERT_TRUE(renderer.Render(expected));

    CFrame drawn;
    ASSERT_TRUE(drawn.Create(6, 4, 32));
    FillFrame(drawn, kTexturedBackground);
    renderer.m_Texture = &deep;
    ASSERT_TRUE(renderer.Render(drawn));
    // Compared exactly, alpha included, because both pictures come from the same renderer settings
    // and differ only in the depth of the texture.
    for (int32_t y = 0; y < 4; ++y)
        for (int32_t x = 0; x < 6; ++x)
            EXPECT_EQ(PixelAt(drawn, x, y), PixelAt(expected, x, y)) << x << ", " << y;
    EXPECT_EQ(deep.GetBitDepth(), 24);
    EXPECT_EQ(deep.GetLeft(), 1);
    EXPECT_EQ(deep.GetTop(), 1);

    CFrame shallow;
    ASSERT_TRUE(shallow.Create(kTextureWidth, kTextureHeight, 16));
    shallow.FillBytes(0xFF);
    renderer.m_Texture = &shallow;
    ASSERT_TRUE(renderer.Render(drawn));
    // The frame still holds the previous picture, whose texels are far from white, so white here
    // must come from the new texture, where every 16-bit pixel is 0xFFFF.
    EXPECT_EQ(PixelAt(drawn, 2, 2) & 0x00FFFFFFu, 0x00FFFFFFu);
    EXPECT_EQ(shallow.GetBitDepth(), 16);
}

TEST(Shape2DTexturedShapeRenderer, IsARenderableClassThatCanBeCreatedByName)
{
    CClassInfo* const record = GetClassInfoList().Find("CShape2DTexturedShapeRenderer");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->GetParent(), CRenderableObject::SGetClassInfo());
    CObject* const created = GetClassInfoList().CreateObject("CShape2DTexturedShapeRenderer", 0, 0, false);
    ASSERT_NE(created, nullptr);
    EXPECT_TRUE(created->IsKindOf(CRenderableObject::SGetClassInfo()));
    // The caller owns the created object; deleting it through the base pointer needs a virtual
    // destructor in CObject.
    delete created;
}
