/*
 * Tests an effect that fills a source's shape with a texture, and the two policies that lay the
 * texture out. The first tests take the steps one at a time: MapTexture draws the texture into a
 * target frame, and MultiplyBySource scales a texture frame by the source. The fixture tests run
 * the whole effect with a texture from the global sequence list, whose file has to be written
 * before the list is opened.
 */
#include "graphics/frames/effects/FrameEffectTexturize.h"

#include "../ResourceFolderTest.h"

#include "core/math/Random.h"
#include "graphics/frames/effects/FrameEffectStretchTexture.h"
#include "graphics/frames/effects/FrameEffectTileTexture.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/sequences/SequenceList.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

void StoreTexturePixel(CFrame& frame, int32_t x, int32_t y, uint32_t value)
{
    std::memcpy(frame.GetPixels() + 4 * (y * frame.GetPitch() + x), &value, 4);
}

uint32_t LoadTexturePixel(const CFrame& frame, int32_t x, int32_t y)
{
    uint32_t value = 0;
    std::memcpy(&value, frame.GetPixels() + 4 * (y * frame.GetPitch() + x), 4);
    return value;
}

std::vector<uint32_t> TexturizedPixels(const CFrame& frame)
{
    std::vector<uint32_t> pixels;
    for (int32_t y = 0; y < frame.GetHeight(); ++y)
        for (int32_t x = 0; x < frame.GetWidth(); ++x)
            pixels.push_back(LoadTexturePixel(frame, x, y));
    return pixels;
}

// A 32-bit frame of the size, every pixel the colour (0xAARRGGBB), its pixel (0, 0) at hot-spot (left, top).
void MakeTexturizeFrame(CFrame& frame, int32_t width, int32_t height, int32_t left, int32_t top, uint32_t color = 0)
{
    ASSERT_TRUE(frame.Create(width, height, 32));
    frame.SetCornerOffset(left, top);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x)
            StoreTexturePixel(frame, x, y, color);
}

// The result is written into the second argument. The source starts at hot-spot x 1, so the
// texture's pixel 0 keeps its value and pixel 1 is multiplied. Channels act as fractions of 255:
// 0x80 times 0xFF stays 0x80, and 0x80 times 0x80 gives 128 * 128 / 255, about 64 or 0x40. Colour
// channels are multiplied even where the source's alpha is 0.
TEST(FrameEffectTexturize, MultipliesEachChannelOverTheOverlapOnly)
{
    struct Case {
        uint32_t texture;
        uint32_t source;
        uint32_t result;
    } const cases[] = {
        {0xFFFFFFFFu, 0x80402010u, 0x80402010u},
        {0x80808080u, 0xFF00FF80u, 0x80008040u},
        {0xFF123456u, 0x00FFFFFFu, 0x00123456u},
        {0x00000000u, 0xFFFFFFFFu, 0x00000000u},
    };
    CFrameEffectTexturize effect;
    for (const Case& c : cases) {
        CFrame texture;
        MakeTexturizeFrame(texture, 2, 1, 0, 0, c.texture);
        CFrame source;
        MakeTexturizeFrame(source, 2, 1, 1, 0, c.source);
        effect.MultiplyBySource(source, texture);
        EXPECT_EQ(TexturizedPixels(texture), (std::vector<uint32_t>{c.texture, c.result})) << std::hex << c.source;
    }
    // A source of another depth is read through its colours: 24 bits are opaque.
    CFrame texture;
    MakeTexturizeFrame(texture, 1, 1, 0, 0, 0x80808080u);
    CFrame source;
    EXPECT_TRUE(source.Create(1, 1, 24));
    // Stored blue first, these bytes read as 0xFF00FF80 once opaque, the source of the second row
    // above, so the same result is due.
    const uint8_t bgr[3] = {0x80, 0xFF, 0x00};
    std::memcpy(source.GetPixels(), bgr, 3);
    effect.MultiplyBySource(source, texture);
    EXPECT_EQ(LoadTexturePixel(texture, 0, 0), 0x80008040u);
}

TEST(FrameEffectTexturize, StretchCoversTheTargetOrTheWholeReferenceCentred)
{
    struct Case {
        const char* name;
        bool toOriginal;
        int32_t textureLeft;
        const char* coverage; // of the 4 x 1 target at hot-spot (0, 0): "#" opaque, "+" partly, "." not at all
    } const cases[] = {
        {"over the target", false, 0, "####"},
        {"a texture with its hot spot inside", false, -1, "####"},
        // The reference is 2 wide at (0, 0): the outer texels' centres land on its edges, and the texture fades out
        // over the half texel beyond them.
        {"over the reference", true, 0, "##+."},
    };
    for (const Case& c : cases) {
        CFrame texture;
        MakeTexturizeFrame(texture, 2, 2, c.textureLeft, c.textureLeft, 0xFF336699u);
        CFrame reference;
        // The reference is fully transparent, yet the texture is drawn all the same: its size and
        // position are what count.
        MakeTexturizeFrame(reference, 2, 1, 0, 0);
        CFrame target;
        MakeTexturizeFrame(target, 4, 1, 0, 0);
        CFrameEffectStretchTexture stretch;
        stretch.m_StretchToOriginalSize = c.toOriginal;
        stretch.MapTexture(reference, texture, target);
        std::string coverage;
        for (const uint32_t pixel : TexturizedPixels(target)) {
            const uint32_t alpha = pixel >> 24;
            coverage += alpha == 255 ? '#' : alpha == 0 ? '.' : '+';
            if (alpha == 255) {
                EXPECT_EQ(pixel, 0xFF336699u) << c.name;
            }
        }
        EXPECT_EQ(coverage, c.coverage) << c.name;
    }
}

TEST(FrameEffectTexturize, TileRepeatsTheTextureFromItsOriginOrARandomOne)
{
    const uint32_t a = 0xFF102030u;
    const uint32_t b = 0xFF405060u;
    CFrame texture;
    MakeTexturizeFrame(texture, 2, 1, 0, 0);
    StoreTexturePixel(texture, 0, 0, a);
    StoreTexturePixel(texture, 1, 0, b);
    CFrame reference;
    MakeTexturizeFrame(reference, 1, 1, 0, 0);

    CFrameEffectTileTexture tile;
    tile.m_RandomizeTileOffset = false;
    CFrame target;
    // The target starts at hot-spot x -1, left of the texture. Tiling wraps there: x -1 takes
    // texel 1, which is b, and x 0 takes a.
    MakeTexturizeFrame(target, 5, 1, -1, 0);
    tile.MapTexture(reference, texture, target);
    EXPECT_EQ(TexturizedPixels(target), (std::vector<uint32_t>{b, a, b, a, b}));

    tile.m_RandomizeTileOffset = true;
    // A texture 2 wide and 1 high has just two distinct shifts, so either phase is accepted. The
    // seed makes runs repeatable; the test does not ask for both phases to turn up.
    GetRandom().Seed(7);
    for (int32_t draw = 0; draw < 8; ++draw) {
        CFrame shifted;
        MakeTexturizeFrame(shifted, 4, 1, 0, 0);
        tile.MapTexture(reference, texture, shifted);
        const std::vector<uint32_t> pixels = TexturizedPixels(shifted);
        EXPECT_TRUE(pixels == (std::vector<uint32_t>{a, b, a, b}) || pixels == (std::vector<uint32_t>{b, a, b, a}))
            << std::hex << pixels[0] << " " << pixels[1];
    }
}

// The sequence list of the game on a data root of the test's own, holding one grey texture.
class FrameEffectTexturizeListTest : public ResourceFolderTest {
protected:
    // The list is global, so entries left behind would reach later tests. A destructor runs even
    // after a failed ASSERT, and before the base class is torn down.
    ~FrameEffectTexturizeListTest() override { GetSequenceList().ClearEntries(); }
};

TEST_F(FrameEffectTexturizeListTest, LaysTheListedTextureIntoTheSourcesShape)
{
    m_Folder.Write("Resources/-Grey.TGA", MakeSolidTga(3, 3, 0xFF808080u));
    GetSequenceList().Open(nullptr, "Resources", 0);
    CFrame source;
    MakeTexturizeFrame(source, 4, 3, -2, -1);
    StoreTexturePixel(source, 1, 1, 0xFFFF0000u);
    StoreTexturePixel(source, 2, 1, 0x80FFFFFFu);
    StoreTexturePixel(source, 2, 2, 0xFF00FF80u);

    CFrameEffectTexturize effect;
    ASSERT_NE(dynamic_cast<CFrameEffectStretchTexture*>(effect.m_pPolicy), nullptr);
    // The visible source pixels span (1, 1) to (2, 2), so the frame is 2 x 2 at hot-spot (-1, 0).
    // The grey takes colour channels from 0xFF to 0x80 and from 0x80 to 0x40, and its full alpha
    // leaves the source's alpha alone.
    const std::unique_ptr<CFrame> frame(effect.ApplyToNewFrame(source));
    ASSERT_EQ(frame->GetWidth(), 2);
    ASSERT_EQ(frame->GetHeight(), 2);
    EXPECT_EQ(frame->GetLeft(), -1);
    EXPECT_EQ(frame->GetTop(), 0);
    EXPECT_EQ(TexturizedPixels(*frame), (std::vector<uint32_t>{0xFF800000u, 0x80808080u, 0, 0xFF008040u}));
}

// The two missing parts are tried apart: the first Apply has a policy but no texture, the second a
// texture but no policy. The source is opaque white, so a stray draw would show in the zero pixel.
TEST_F(FrameEffectTexturizeListTest, DrawsNothingWithoutATextureOrAPolicy)
{
    CFrame source;
    MakeTexturizeFrame(source, 1, 1, 0, 0, 0xFFFFFFFFu);
    CFrameEffectTexturize effect;
    CFrame destination;
    MakeTexturizeFrame(destination, 1, 1, 0, 0);
    effect.Apply(source, destination);
    EXPECT_EQ(LoadTexturePixel(destination, 0, 0), 0u);

    m_Folder.Write("Resources/-Grey.TGA", MakeSolidTga(1, 1, 0xFF808080u));
    GetSequenceList().Open(nullptr, "Resources", 0);
    delete effect.m_pPolicy;
    // Without this, Apply would be left with a pointer to the freed policy.
    effect.m_pPolicy = nullptr;
    effect.Apply(source, destination);
    EXPECT_EQ(LoadTexturePixel(destination, 0, 0), 0u);
}

} // namespace
