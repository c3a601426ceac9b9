/*
 * Tests frame effects on sources of a few pixels, so that expected results can be written out by
 * hand. GetOutputRect tells where an effect will draw, Apply draws into a frame the test made, and
 * ApplyToNewFrame makes a frame of fitting size and position. Source and destination line up by a
 * shared hot spot, which SetCornerOffset ties to a frame's pixel (0, 0), and not by their corners.
 * The last tests cover the text form and creation by class name.
 */
#include "graphics/frames/effects/FrameEffect.h"

#include "core/strings/JString.h"
#include "object/classes/ClassInfo.h"
#include "object/classes/ClassInfoList.h"
#include "object/forms/ObjectFile.h"
#include "graphics/frames/effects/FrameEffectBlit.h"
#include "graphics/frames/effects/FrameEffectBlur.h"
#include "graphics/frames/effects/FrameEffectExpand.h"
#include "graphics/frames/effects/FrameEffectLayer.h"
#include "graphics/frames/effects/FrameEffectStretchTexture.h"
#include "graphics/frames/effects/FrameEffectTextureMapPolicy.h"
#include "graphics/frames/effects/FrameEffectTexturize.h"
#include "graphics/frames/effects/FrameEffectTileTexture.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/frame/Rect.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

void StoreEffectPixel(CFrame& frame, int32_t x, int32_t y, uint32_t value)
{
    // GetPitch counts pixels, not bytes, so the factor 4 applies to the row offset too. Nothing
    // here checks x and y against the frame's size.
    std::memcpy(frame.GetPixels() + 4 * (y * frame.GetPitch() + x), &value, 4);
}

uint32_t LoadPixel(const CFrame& frame, int32_t x, int32_t y)
{
    uint32_t value = 0;
    std::memcpy(&value, frame.GetPixels() + 4 * (y * frame.GetPitch() + x), 4);
    return value;
}

// The frame's pixels row by row, each 0xAARRGGBB.
std::vector<uint32_t> Pixels(const CFrame& frame)
{
    std::vector<uint32_t> pixels;
    for (int32_t y = 0; y < frame.GetHeight(); ++y)
        for (int32_t x = 0; x < frame.GetWidth(); ++x)
            pixels.push_back(LoadPixel(frame, x, y));
    return pixels;
}

// Which pixels are not fully transparent, one text row per pixel row ("#" drawn, "." not).
std::string Mask(const CFrame& frame)
{
    std::string mask;
    for (int32_t y = 0; y < frame.GetHeight(); ++y) {
        for (int32_t x = 0; x < frame.GetWidth(); ++x)
            mask += (LoadPixel(frame, x, y) >> 24) != 0 ? '#' : '.';
        mask += '/';
    }
    return mask;
}

// A transparent 32-bit frame of the size, its pixel (0, 0) at hot-spot (left, top).
void MakeEffectFrame(CFrame& frame, int32_t width, int32_t height, int32_t left, int32_t top)
{
    // ASSERT_TRUE leaves only this helper on failure; the calling test goes on with the frame as
    // it is.
    ASSERT_TRUE(frame.Create(width, height, 32));
    frame.Clear();
    frame.SetCornerOffset(left, top);
}

// One opaque pixel on the hot spot.
void MakeDot(CFrame& frame, uint32_t color = 0xFF204080u)
{
    MakeEffectFrame(frame, 1, 1, 0, 0);
    StoreEffectPixel(frame, 0, 0, color);
}

CColor EffectRgba(int32_t red, int32_t green, int32_t blue, int32_t alpha)
{
    CColor color;
    color.SetRGBA(red, green, blue, alpha);
    return color;
}

std::string RectText(const CRect& rect)
{
    return std::to_string(rect.m_Left) + "," + std::to_string(rect.m_Top) + "," + std::to_string(rect.m_Right) +
           "," + std::to_string(rect.m_Bottom);
}

std::unique_ptr<CFrameEffectBlit> MakeBlit(float x, float y, const CColor& color)
{
    auto blit = std::make_unique<CFrameEffectBlit>();
    blit->m_Offset[0] = x;
    blit->m_Offset[1] = y;
    blit->m_BlitColor = color;
    return blit;
}

std::unique_ptr<CFrameEffectExpand> MakeExpand(float x, float y)
{
    auto expand = std::make_unique<CFrameEffectExpand>();
    expand->m_Radius[0] = x;
    expand->m_Radius[1] = y;
    return expand;
}

// Rectangles grow outwards to whole pixels: left and top round down, right and bottom round up. A
// blit by (1.5, -0.5) moves 0,0,10,10 to 1.5,-0.5,11.5,9.5, which becomes 1,-1,12,10. The blur
// adds its default size of 2 on each side before the move by 0.5, so -1.5 to 12.5 across becomes
// -2 to 13.
TEST(FrameEffect, GivesTheRectangleEachEffectDrawsOver)
{
    const CColor white = EffectRgba(255, 255, 255, 255);
    auto blur = std::make_unique<CFrameEffectBlur>();
    blur->m_Offset[0] = 0.5f;
    auto emptyLayer = std::make_unique<CFrameEffectLayer>();
    auto oneLayer = std::make_unique<CFrameEffectLayer>();
    oneLayer->AddLayeredEffect(MakeBlit(1.5f, -0.5f, white).release());
    // The first effect widens the input to -1,-1,11,11. The two blits move that to 1,-1,13,11 and
    // -2,2,10,14, and the layer's rectangle is their union, -2,-1,13,14. The null entry adds
    // nothing.
    auto fullLayer = std::make_unique<CFrameEffectLayer>();
    fullLayer->m_pApplyBeforeLayering = MakeExpand(1.0f, 1.0f).release();
    fullLayer->AddLayeredEffect(MakeBlit(2.0f, 0.0f, white).release());
    fullLayer->AddLayeredEffect(nullptr);
    fullLayer->AddLayeredEffect(MakeBlit(-1.0f, 3.0f, white).release());
    struct Case {
        const char* name;
        std::unique_ptr<CFrameEffect> effect;
        const char* output;
    };
    Case cases[] = {
        {"blit in place", MakeBlit(0.0f, 0.0f, white), "0,0,10,10"},
        {"blit by fractions", MakeBlit(1.5f, -0.5f, white), "1,-1,12,10"},
        {"blur grows, then moves", std::move(blur), "-2,-2,13,12"},
        {"expand", MakeExpand(2.25f, 2.25f), "-3,-3,13,13"},
        {"expand by an ellipse", MakeExpand(1.0f, 0.5f), "-1,-1,11,11"},
        {"texturize", std::make_unique<CFrameEffectTexturize>(), "0,0,10,10"},
        {"empty layer", std::move(emptyLayer), "0,0,10,10"},
        {"layer of one", std::move(oneLayer), "1,-1,12,10"},
        {"layer after a first effect", std::move(fullLayer), "-2,-1,13,14"},
    };
    for (Case& c : cases) {
        CRect out{99, 99, 99, 99};
        EXPECT_EQ(RectText(c.effect->GetOutputRect(out, CRect{0, 0, 10, 10})), c.output) << c.name;
        EXPECT_EQ(RectText(out), c.output) << c.name;
    }
}

// A source with no visible pixel still yields a real frame. It covers hot-spot -5 to -3 across and
// 4 to 6 down, which puts the source's corner (-4, 5) in its middle.
TEST(FrameEffect, NewFrameOfANothingIsTwoByTwoAroundTheCorner)
{
    CFrame source;
    MakeEffectFrame(source, 3, 2, -4, 5);
    CFrameEffectBlit blit;
    const std::unique_ptr<CFrame> frame(blit.ApplyToNewFrame(source));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GetBitDepth(), 32);
    EXPECT_EQ(frame->GetWidth(), 2);
    EXPECT_EQ(frame->GetHeight(), 2);
    EXPECT_EQ(frame->GetLeft(), -5);
    EXPECT_EQ(frame->GetTop(), 4);
    EXPECT_EQ(Pixels(*frame), std::vector<uint32_t>(4, 0u));
}

// The source's two pixels lie at hot-spot x -1 and 0 and the destination starts at -2, so unmoved
// they land at indices 1 and 2. The blit colour multiplies each channel, alpha included: black at
// alpha 128 clears the colour and turns alpha 0xFF into 0x80 and 0x80 into 0x40.
TEST(FrameEffect, BlitDrawsTheSourceMovedAndTinted)
{
    struct Case {
        const char* name;
        float x;
        CColor color;
        std::vector<uint32_t> pixels;
    } const cases[] = {
        {"in place", 0.0f, EffectRgba(255, 255, 255, 255), {0, 0xFF204080u, 0x80102030u, 0}},
        {"one right", 1.0f, EffectRgba(255, 255, 255, 255), {0, 0, 0xFF204080u, 0x80102030u}},
        {"one left, a half-strength shadow", -1.0f, EffectRgba(0, 0, 0, 128), {0x80000000u, 0x40000000u, 0, 0}},
    };
    for (const Case& c : cases) {
        CFrame source;
        MakeEffectFrame(source, 2, 1, -1, 0);
        StoreEffectPixel(source, 0, 0, 0xFF204080u);
        StoreEffectPixel(source, 1, 0, 0x80102030u);
        CFrame destination;
        MakeEffectFrame(destination, 4, 1, -2, 0);
        MakeBlit(c.x, 0.0f, c.color)->Apply(source, destination);
        EXPECT_EQ(Pixels(destination), c.pixels) << c.name;
    }
}

// The transparent border is left out of the new frame. Source pixels (1, 1) and (2, 2) lie at
// hot-spot (-1, 0) and (0, 1), and the move takes them to (-1, -1) and (0, 0), hence a 2 x 2 frame
// at (-1, -1).
TEST(FrameEffect, BlitNewFrameHoldsTheSourceWhereItsHotSpotIs)
{
    CFrame source;
    MakeEffectFrame(source, 4, 3, -2, -1);
    StoreEffectPixel(source, 1, 1, 0xFF102030u);
    StoreEffectPixel(source, 2, 2, 0xFF405060u);
    const std::unique_ptr<CFrame> frame(MakeBlit(0.0f, -1.0f, EffectRgba(255, 255, 255, 255))->ApplyToNewFrame(source));
    ASSERT_EQ(frame->GetWidth(), 2);
    ASSERT_EQ(frame->GetHeight(), 2);
    // The visible pixels span (1, 1) to (3, 3) of the source, moved up by one.
    EXPECT_EQ(frame->GetLeft(), -1);
    EXPECT_EQ(frame->GetTop(), -1);
    EXPECT_EQ(Pixels(*frame), (std::vector<uint32_t>{0xFF102030u, 0, 0, 0xFF405060u}));
}

// The source lands at the whole-pixel offsets (dx, dy) where (dx / x)^2 + (dy / y)^2 is at most 1.
// At radius 2.25 the offset (2, 1) is in, since 5 / 5.0625 is below 1, and (2, 2) is out with 8 /
// 5.0625. A zero or negative radius on one axis is enough to draw nothing, not even the stamp at
// offset 0.
TEST(FrameEffect, ExpandStampsTheSourceInsideTheEllipse)
{
    struct Case {
        float x;
        float y;
        const char* mask; // over hot-spot -3..3 both ways
    } const cases[] = {
        {2.25f, 2.25f, "......./..###../.#####./.#####./.#####./..###../......./"},
        {1.0f, 0.5f, "......./......./......./..###../......./......./......./"},
        {1.0f, 1.0f, "......./......./...#.../..###../...#.../......./......./"},
        {0.0f, 0.0f, "......./......./......./......./......./......./......./"},
        {2.0f, 0.0f, "......./......./......./......./......./......./......./"},
        {-1.0f, 1.0f, "......./......./......./......./......./......./......./"},
        // Far larger than the destination: every stamp that can land does, and the rest cost nothing.
        {1.0e9f, 1.0e9f, "#######/#######/#######/#######/#######/#######/#######/"},
    };
    for (const Case& c : cases) {
        CFrame source;
        MakeDot(source);
        CFrame destination;
        MakeEffectFrame(destination, 7, 7, -3, -3);
        MakeExpand(c.x, c.y)->Apply(source, destination);
        EXPECT_EQ(Mask(destination), c.mask) << c.x << ", " << c.y;
    }
}

// Black as blit colour multiplies the source's 0x204080 down to 0 and keeps its alpha, so the five
// stamps show as an opaque black plus whose corners stay transparent.
TEST(FrameEffect, ExpandDrawsEveryStampInItsColour)
{
    CFrame source;
    MakeDot(source);
    auto expand = MakeExpand(1.0f, 1.0f);
    expand->m_BlitColor = EffectRgba(0, 0, 0, 255);
    const std::unique_ptr<CFrame> frame(expand->ApplyToNewFrame(source));
    ASSERT_EQ(frame->GetWidth(), 3);
    EXPECT_EQ(frame->GetLeft(), -1);
    EXPECT_EQ(frame->GetTop(), -1);
    const uint32_t k = 0xFF000000u;
    EXPECT_EQ(Pixels(*frame), (std::vector<uint32_t>{0, k, 0, k, k, k, 0, k, 0}));
}

// Both directions together share out 16 parts: a corner gets 1, an edge 2, the centre 4. Of alpha
// 255 that is 15, 31 and 63 after truncation, or 0x0F, 0x1F and 0x3F. The colour stays 0x204080
// throughout, as only alpha fades.
TEST(FrameEffect, BlurSpreadsTheSourceOverTheRoomItKeeps)
{
    struct Case {
        const char* name;
        CColor color;
        float x;
        std::vector<uint32_t> pixels;
    } const cases[] = {
        // A stack blur of radius 1 weighs 1, 2, 1 each way.
        {"plain", EffectRgba(255, 255, 255, 255), 0.0f,
         {0x0F204080u, 0x1F204080u, 0x0F204080u, 0x1F204080u, 0x3F204080u, 0x1F204080u, 0x0F204080u, 0x1F204080u,
          0x0F204080u}},
        {"moved right", EffectRgba(255, 255, 255, 255), 1.0f,
         {0, 0x0F204080u, 0x1F204080u, 0, 0x1F204080u, 0x3F204080u, 0, 0x0F204080u, 0x1F204080u}},
    };
    for (const Case& c : cases) {
        CFrame source;
        MakeDot(source);
        CFrameEffectBlur blur;
        blur.m_BlurSize = 1;
        blur.m_BlitColor = c.color;
        CFrame destination;
        MakeEffectFrame(destination, 3, 3, -1, -1);
        blur.m_Offset[0] = c.x;
        blur.Apply(source, destination);
        EXPECT_EQ(Pixels(destination), c.pixels) << c.name;
    }
    // With the size left at its default, a one-pixel source yields 1 + 2 * 2 = 5 pixels across,
    // starting 2 left of the hot spot.
    CFrame source;
    MakeDot(source);
    CFrameEffectBlur blur;
    const std::unique_ptr<CFrame> frame(blur.ApplyToNewFrame(source));
    EXPECT_EQ(frame->GetWidth(), 5);
    EXPECT_EQ(frame->GetLeft(), -2);
}

// For extents too large to draw, ApplyToNewFrame returns a frame object without pixel storage
// rather than null. The blur size and the blit offset lie above the int32_t maximum of 2147483647,
// so they do not fit a plain 32-bit coordinate.
TEST(FrameEffect, NewFrameOfAnOutsizedEffectIsMadeWithoutDrawing)
{
    auto blur = std::make_unique<CFrameEffectBlur>();
    blur->m_BlurSize = 4000000000u;
    struct Case {
        const char* name;
        std::unique_ptr<CFrameEffect> effect;
        bool pixels;
    } cases[] = {
        {"blur", std::move(blur), false},
        {"expand", MakeExpand(1.0e9f, 40000.0f), false},
        // Moved to the end of the coordinate range, where nothing is visible.
        {"blit", MakeBlit(3.0e9f, 0.0f, EffectRgba(255, 255, 255, 255)), true},
    };
    for (Case& c : cases) {
        CFrame source;
        MakeDot(source);
        const std::unique_ptr<CFrame> frame(c.effect->ApplyToNewFrame(source));
        ASSERT_NE(frame, nullptr) << c.name;
        ASSERT_EQ(frame->HasPixels(), c.pixels) << c.name;
        // Pixels() reads the storage directly, so it may only run on a frame that has some.
        if (c.pixels) {
            EXPECT_EQ(Pixels(*frame), std::vector<uint32_t>(2, 0u)) << c.name;
        }
    }
}

// Both blits start from the same input: if the second took the result of the first, blue would
// land at 0 and not at -1. The source itself is not drawn, so the middle pixel stays empty. A
// white source makes each tint show as its exact colour.
TEST(FrameEffect, LayerDrawsEachEffectFromTheFirstEffectsFrame)
{
    const uint32_t red = 0xFFFF0000u;
    const uint32_t blue = 0xFF0000FFu;
    CFrame source;
    MakeDot(source, 0xFFFFFFFFu);

    CFrameEffectLayer sides;
    sides.AddLayeredEffect(MakeBlit(1.0f, 0.0f, EffectRgba(255, 0, 0, 255)).release());
    sides.AddLayeredEffect(nullptr);
    sides.AddLayeredEffect(MakeBlit(-1.0f, 0.0f, EffectRgba(0, 0, 255, 255)).release());
    const std::unique_ptr<CFrame> both(sides.ApplyToNewFrame(source));
    ASSERT_EQ(both->GetWidth(), 3);
    EXPECT_EQ(both->GetLeft(), -1);
    EXPECT_EQ(Pixels(*both), (std::vector<uint32_t>{blue, 0, red}));

    // The expand turns the dot into a plus over -1 to 1, and the blit moves it to 0 to 2. A left
    // edge of 0 shows that the expand's result serves as input and is not drawn itself.
    CFrameEffectLayer outlined;
    outlined.m_pApplyBeforeLayering = MakeExpand(1.0f, 1.0f).release();
    outlined.AddLayeredEffect(MakeBlit(1.0f, 0.0f, EffectRgba(255, 0, 0, 255)).release());
    const std::unique_ptr<CFrame> moved(outlined.ApplyToNewFrame(source));
    EXPECT_EQ(moved->GetLeft(), 0);
    EXPECT_EQ(moved->GetTop(), -1);
    EXPECT_EQ(Mask(*moved), ".#./###/.#./");
    EXPECT_EQ(LoadPixel(*moved, 1, 1), red);
}

TEST(FrameEffect, ReadsAndWritesEffectsInTheTextForm)
{
    // Repeated "Layered Effects" keys add entries in order. The blur block gives no colour, so its
    // blit colour must keep the default, opaque white.
    const std::string text = "CFrameEffectLayer\r\n{\r\n"
                             "Apply Before Layering=CFrameEffectExpand\r\n{\r\nRadius=1,0.5\r\nBlit Color=0,0,0,200\r\n}\r\n"
                             "Layered Effects List=Array\r\n{\r\n"
                             "Layered Effects=CFrameEffectBlur\r\n{\r\nOffset=1.5,-2\r\nBlur Size=3\r\n}\r\n"
                             "Layered Effects=CFrameEffectBlit\r\n{\r\nBlit Color=255,0,0,128\r\n}\r\n"
                             "}\r\n}\r\n";
    const std::unique_ptr<CObject> object(ReadObjectFromMemory(text.data(), static_cast<uint32_t>(text.size())));
    auto* const layer = dynamic_cast<CFrameEffectLayer*>(object.get());
    ASSERT_NE(layer, nullptr);
    auto* const expand = dynamic_cast<CFrameEffectExpand*>(layer->m_pApplyBeforeLayering);
    ASSERT_NE(expand, nullptr);
    EXPECT_EQ(expand->m_Radius[1], 0.5f);
    // The text lists red, green, blue, alpha, while the word holds alpha in its top byte: alpha
    // 200 is 0xC8.
    EXPECT_EQ(expand->m_BlitColor.GetWord(), 0xC8000000u);
    ASSERT_EQ(layer->GetLayeredEffectCount(), 2);
    auto* const blur = dynamic_cast<CFrameEffectBlur*>(layer->m_pLayeredEffects[0]);
    ASSERT_NE(blur, nullptr);
    EXPECT_EQ(blur->m_BlurSize, 3u);
    EXPECT_EQ(blur->m_Offset[0], 1.5f);
    EXPECT_EQ(blur->m_BlitColor.GetWord(), 0xFFFFFFFFu);
    auto* const blit = dynamic_cast<CFrameEffectBlit*>(layer->m_pLayeredEffects[1]);
    ASSERT_NE(blit, nullptr);
    EXPECT_EQ(blit->m_BlitColor.GetWord(), 0x80FF0000u);

    uint32_t size = 0;
    const std::unique_ptr<uint8_t[]> bytes = layer->WriteToMemory(size);
    const std::string written(reinterpret_cast<const char*>(bytes.get()), size);
    EXPECT_NE(written.find("Blit Color=255,0,0,128\r\n"), std::string::npos) << written;
    EXPECT_NE(written.find("Blit Color=0,0,0,200\r\n"), std::string::npos) << written;
}

// The two rows marked as not concrete must yield null from CreateObject. For the others, the
// object's own class info must be the very pointer the static getter returns, which ties each name
// to its class.
TEST(FrameEffect, RegistersEveryEffectAndPolicyByName)
{
    struct Case {
        const char* name;
        CClassInfo* (*getter)();
        bool concrete;
    } const cases[] = {
        {"CFrameEffect", &CFrameEffect::SGetClassInfo, false},
        {"CFrameEffectBlit", &CFrameEffectBlit::SGetClassInfo, true},
        {"CFrameEffectBlur", &CFrameEffectBlur::SGetClassInfo, true},
        {"CFrameEffectExpand", &CFrameEffectExpand::SGetClassInfo, true},
        {"CFrameEffectTexturize", &CFrameEffectTexturize::SGetClassInfo, true},
        {"CFrameEffectLayer", &CFrameEffectLayer::SGetClassInfo, true},
        {"CFrameEffectTextureMapPolicy", &CFrameEffectTextureMapPolicy::SGetClassInfo, false},
        {"CFrameEffectTileTexture", &CFrameEffectTileTexture::SGetClassInfo, true},
        {"CFrameEffectStretchTexture", &CFrameEffectStretchTexture::SGetClassInfo, true},
    };
    for (const Case& c : cases) {
        const std::unique_ptr<CObject> object(GetClassInfoList().CreateObject(c.name, 0, 0, false));
        EXPECT_EQ(object != nullptr, c.concrete) << c.name;
        if (object) {
            EXPECT_EQ(object->GetClassInfo(), c.getter()) << c.name;
        }
    }
}

} // namespace
