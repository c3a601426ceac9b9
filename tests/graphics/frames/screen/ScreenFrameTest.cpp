#include "graphics/frames/screen/ScreenFrame.h"

#include "core/settings/TinkerOptions.h"
#include "graphics/blit/BlitNormalWrap.h"
#include "graphics/blit/BlitTrans.h"
#include "graphics/blit/BlitTypeList.h"
#include "graphics/blit/shapes/Shape2D.h"
#include "graphics/blit/shapes/Shape2DFillRenderer.h"
#include "graphics/frames/cache/FrameAsMipMapTexture.h"
#include "graphics/frames/cache/FrameCacheProperty.h"
#include "graphics/frames/colours/Color.h"
#include "graphics/frames/frame/BlitXParams.h"
#include "graphics/frames/frame/Rect.h"
#include "support/SettingsFileScope.h"
#include "support/TempFolder.h"

#include "platform/gpu/GpuDevice.h"
#include "platform/gpu/software/SoftwareDevice.h"
#include "platform/gpu/software/SoftwareTexture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr uint32_t kBackground = 0xFF2040A0u;

// What the device's exact 8-bit arithmetic gives: c x f / 255 rounded to nearest.
uint32_t Scale(uint32_t c, uint32_t f)
{
    return (c * f + 127) / 255;
}

// A premultiplied colour blended over an opaque pixel.
uint32_t Over(uint32_t source, uint32_t target)
{
    const uint32_t keep = 255 - (source >> 24);
    uint32_t out = 0xFF000000u;
    for (int shift = 0; shift < 24; shift += 8)
        out |= std::min<uint32_t>(255, ((source >> shift) & 0xFF) + Scale((target >> shift) & 0xFF, keep)) << shift;
    return out;
}

uint32_t ScaleColour(uint32_t argb, uint32_t f)
{
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8)
        out |= Scale((argb >> shift) & 0xFF, f) << shift;
    return out;
}

// A plain 32-bit frame whose pixels are 0xAARRGGBB words, row by row.
void MakeScreenTestFrame(CFrame& frame, int32_t width, int32_t height, const std::vector<uint32_t>& pixels)
{
    ASSERT_NE(frame.Create(width, height, 32), 0);
    std::memcpy(frame.GetPixels(), pixels.data(), pixels.size() * 4);
}

// The screen on the software device: full screen at the game's own size unless a test picks another desktop.
class ScreenFrameTest : public testing::Test {
protected:
    void SetUp() override
    {
        ChooseDesktop(1024, 768, false);
    }
    void TearDown() override
    {
        Screen().SetBrightness(1.0f);
        Screen().FadeIn(0.0f, 0);
        Screen().UpdateFade(0.0f);
        ChooseDesktop(1024, 768, false);
    }

    static CScreenFrame& Screen() { return GetScreenFrame(); }
    static platform::GpuDevice& Device() { return *Screen().GetDevice(); }

    void ChooseDesktop(uint32_t width, uint32_t height, bool useDesktopResolution)
    {
        // The first mode switch reads the desktop once; later ones keep what it read.
        ASSERT_TRUE(Screen().SetFullScreen(true)) << Screen().GetLastErrorText();
        Get3DViewSettings().m_DesktopWidth = width;
        Get3DViewSettings().m_DesktopHeight = height;
        SetDesktopResolutionSetting(useDesktopResolution);
        ASSERT_TRUE(Screen().SetFullScreen(true)) << Screen().GetLastErrorText();
        Device().Clear(kBackground);
    }

    uint32_t Pixel(int x, int y)
    {
        std::vector<uint32_t> pixels;
        int width = 0, height = 0;
        EXPECT_TRUE(Device().ReadBackBuffer(pixels, width, height));
        if (x < 0 || y < 0 || x >= width || y >= height)
            return 0;
        return pixels[static_cast<size_t>(y) * width + x];
    }

private:
    TempFolder m_Folder;
    const SettingsFileScope m_Settings{m_Folder / "Test.CFG"};
};

TEST_F(ScreenFrameTest, ChoosesTheBackBufferForEachMode)
{
    struct Case {
        bool fullScreen;
        uint32_t desktopWidth, desktopHeight;
        bool useDesktop;
        uint32_t displayWidth, displayHeight;
    } const cases[] = {
        {true, 1366, 768, true, 1366, 768},   {true, 1366, 768, false, 1024, 768},
        {false, 1024, 768, false, 906, 680},  {false, 1920, 1080, true, 1024, 768},
        {true, 800, 600, true, 1024, 768},
    };
    for (const Case& c : cases) {
        C3DViewSettings view;
        view.m_DesktopWidth = c.desktopWidth;
        view.m_DesktopHeight = c.desktopHeight;
        SetDesktopResolutionSetting(c.useDesktop);
        view.ChooseDisplaySize(c.fullScreen, 1024, 768);
        EXPECT_EQ(view.m_DisplayWidth, c.displayWidth) << c.desktopWidth << " full " << c.fullScreen;
        EXPECT_EQ(view.m_DisplayHeight, c.displayHeight) << c.desktopWidth << " full " << c.fullScreen;
    }
}

TEST_F(ScreenFrameTest, MapsTheDisplayToTheGamePastTheBars)
{
    ChooseDesktop(1366, 768, true);
    int width = 0, height = 0;
    Device().GetBackBufferSize(width, height);
    ASSERT_EQ(width, 1366);
    // The game area is centred with 171 pixels of bar each side.
    struct Case {
        float displayX, displayY;
        int32_t gameX, gameY;
    } const cases[] = {
        {171, 0, 0, 0}, {1194, 767, 1023, 767}, {683, 384, 512, 384}, {200, 10, 29, 10},
    };
    for (const Case& c : cases) {
        float x = c.displayX, y = c.displayY;
        Get3DViewSettings().MapDisplayToGame(x, y);
        EXPECT_EQ(static_cast<int32_t>(x), c.gameX) << c.displayX;
        EXPECT_EQ(static_cast<int32_t>(y), c.gameY) << c.displayY;
    }
    float left = 170.0f, y = 0.0f;
    Get3DViewSettings().MapDisplayToGame(left, y);
    EXPECT_LT(left, 0.0f);

    // The cursor is placed on the pixel the game point is drawn at.
    float x = 512.5f, py = 100.5f;
    Get3DViewSettings().ProjectPoint(x, py);
    EXPECT_FLOAT_EQ(x, 683.0f);
    EXPECT_FLOAT_EQ(py, 100.0f);
}

TEST_F(ScreenFrameTest, DrawsFramesAsQuadsAtTheirOpacity)
{
    // Opaque, half-transparent and invisible pixels; the hot spot one pixel in from the corner.
    const std::vector<uint32_t> pixels = {0xFFC86432u, 0x80FF0000u, 0x00FFFFFFu, 0xFF0000FFu};
    CFrame frame;
    MakeScreenTestFrame(frame, 2, 2, pixels);
    frame.SetCornerOffset(-1, -1);
    CBlitTrans& trans = GetBlitTrans();
    const float previous = trans.GetOpacity();
    struct Case {
        float opacity;
        uint32_t level;
        int32_t x;
    } const cases[] = {{1.0f, 255, 11}, {0.5f, 128, 21}, {0.25f, 64, 31}, {0.0f, 0, 41}};
    for (const Case& c : cases) {
        trans.SetOpacity(c.opacity);
        EXPECT_EQ(static_cast<uint32_t>(trans.GetLevel()), c.level);
        EXPECT_TRUE(Screen().BlitAt(frame, c.x, 11, trans));
    }
    trans.SetOpacity(previous);
    for (const Case& c : cases) {
        for (int i = 0; i < 4; ++i) {
            const uint32_t texel = PremultiplyColor(pixels[static_cast<size_t>(i)]);
            const uint32_t expected = Over(ScaleColour(texel, c.level), kBackground);
            EXPECT_EQ(Pixel(c.x - 1 + i % 2, 10 + i / 2), expected) << "level " << c.level << " pixel " << i;
        }
        EXPECT_EQ(Pixel(c.x + 1, 10), kBackground) << "beside the frame";
    }
}

TEST_F(ScreenFrameTest, ClipsQuadsToTheSourceRectangleAndTheScreen)
{
    std::vector<uint32_t> pixels(16);
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = 0xFF000000u | static_cast<uint32_t>(i * 16);
    CFrame frame;
    MakeScreenTestFrame(frame, 4, 4, pixels);
    // Columns 1 and 2 of rows 2 and 3, drawn at (100, 200).
    EXPECT_TRUE(Screen().Blit(frame, CRect{1, 2, 3, 4}, CRect{100, 200, 102, 202}, GetBlitTrans()));
    for (int y = 199; y <= 202; ++y)
        for (int x = 99; x <= 102; ++x) {
            const bool inside = x >= 100 && x < 102 && y >= 200 && y < 202;
            const uint32_t expected = inside ? pixels[static_cast<size_t>((y - 198) * 4 + (x - 99))] : kBackground;
            EXPECT_EQ(Pixel(x, y), expected) << x << "," << y;
        }
    // Half off the top left of the screen: the part on it is drawn.
    EXPECT_TRUE(Screen().BlitAt(frame, -2, -2, GetBlitTrans()));
    EXPECT_EQ(Pixel(0, 0), pixels[10]);
    EXPECT_EQ(Pixel(1, 1), pixels[15]);
    // A clip beside the frame draws nothing.
    const CFrameAsMipMapTexture* const texture = GetFrameTexture(frame);
    const CRect beside{500, 500, 510, 510};
    EXPECT_FALSE(texture->Draw(0, 0, 255, &beside));
}

TEST_F(ScreenFrameTest, BlendsAdditiveFillsAndFillsOnlyConvexPathsOfFourPointsOrMore)
{
    CColor colour;
    colour.Set(100, 50, 200, 128);
    const uint32_t premultiplied = PremultiplyColor(colour.GetWord());
    Corvane::CShape2D square(Corvane::CShape2D::NonZero, 5);
    square.MoveTo(10, 10);
    square.LineTo(20, 10);
    square.LineTo(20, 20);
    square.LineTo(10, 20);
    square.ClosePath();
    CShape2DFillRenderer renderer;
    renderer.m_Shape = &square;
    renderer.m_Color = colour;
    renderer.m_Flags = CRenderableObject::Additive;
    Screen().Render(renderer);

    uint32_t added = 0xFF000000u;
    for (int shift = 0; shift < 24; shift += 8)
        added |= std::min<uint32_t>(255, ((kBackground >> shift) & 0xFF) + ((premultiplied >> shift) & 0xFF))
                 << shift;
    struct Case {
        int x, y;
        bool inside;
    } const cases[] = {{10, 10, true}, {19, 19, true}, {15, 12, true}, {9, 10, false}, {20, 15, false},
                       {15, 20, false}, {10, 9, false}};
    for (const Case& c : cases)
        EXPECT_EQ(Pixel(c.x, c.y), c.inside ? added : kBackground) << c.x << "," << c.y;

    // Three points make no strip.
    Corvane::CShape2D triangle(Corvane::CShape2D::NonZero, 3);
    triangle.MoveTo(100, 100);
    triangle.LineTo(140, 100);
    triangle.LineTo(100, 140);
    renderer.m_Shape = &triangle;
    renderer.m_Flags = 0;
    Screen().Render(renderer);
    EXPECT_EQ(Pixel(105, 105), kBackground);
}

TEST_F(ScreenFrameTest, DrawsLinesThatTouchTheScreen)
{
    const uint32_t white = 0xFFFFFFFFu;
    Screen().DrawLineFloat(-10.0f, 5.5f, -1.0f, 5.5f, &white, 1.0f);
    Screen().DrawLineFloat(0.0f, 8.5f, 0.0f, 12.5f, &white, 1.0f);
    for (int x = 0; x < 4; ++x)
        EXPECT_EQ(Pixel(x, 5), kBackground) << x;
    bool drawn = false;
    for (int y = 7; y < 14; ++y)
        drawn |= Pixel(0, y) == white;
    EXPECT_TRUE(drawn);
}

TEST_F(ScreenFrameTest, VeilsTheGameAreaByBrightnessAndFade)
{
    struct Case {
        float brightness, fadeLevelSeconds;
        uint32_t veil; // premultiplied
    } const cases[] = {
        {1.2f, 0.0f, 0x33333333u}, // white of alpha 51
        {1.0f, 0.5f, 0x80000000u}, // black of alpha 128: 127.5 rounds to even
        {1.0f, 0.0f, 0u},
    };
    for (const Case& c : cases) {
        Screen().SetBrightness(c.brightness);
        // Fading out over a second by the given time leaves the level at 1 minus it.
        Screen().FadeIn(0.0f, 0);
        Screen().UpdateFade(0.0f);
        Screen().FadeOut(1.0f, 5.0f, 0);
        Screen().UpdateFade(c.fadeLevelSeconds);
        Device().Clear(kBackground);
        Screen().DrawVeilAndBars();
        EXPECT_EQ(Pixel(0, 0), Over(c.veil, kBackground)) << c.brightness << " " << c.fadeLevelSeconds;
        EXPECT_EQ(Pixel(1023, 767), Over(c.veil, kBackground)) << c.brightness << " " << c.fadeLevelSeconds;
    }
}

TEST_F(ScreenFrameTest, CoversTheDisplayBesideTheGameAreaWithBars)
{
    ChooseDesktop(1366, 768, true);
    Screen().DrawVeilAndBars();
    struct Case {
        int x;
        uint32_t expected;
    } const cases[] = {{0, 0xFF000000u}, {170, 0xFF000000u}, {171, kBackground}, {1194, kBackground},
                       {1195, 0xFF000000u}, {1365, 0xFF000000u}};
    for (const Case& c : cases)
        EXPECT_EQ(Pixel(c.x, 300), c.expected) << c.x;
}

TEST_F(ScreenFrameTest, OutlinesTheSafeZoneWhenTheTweakOptionIsOn)
{
    // 90% of 1024 x 768 leaves 51.2 and 38.4 pixels on each side: the outline runs near rows 38 and 730 and
    // columns 51 and 973 (the outline's own pixel rule decides which of the neighbours).
    const auto touched = [this](int x0, int y0, int dx, int dy) {
        for (int i = -2; i <= 2; ++i)
            if (Pixel(x0 + i * dx, y0 + i * dy) != kBackground)
                return true;
        return false;
    };
    Screen().DrawVeilAndBars();
    EXPECT_FALSE(touched(512, 38, 0, 1));
    SetDrawSafeZoneRect(true);
    Screen().DrawVeilAndBars();
    SetDrawSafeZoneRect(false);
    EXPECT_TRUE(touched(512, 38, 0, 1));
    EXPECT_TRUE(touched(51, 384, 1, 0));
    EXPECT_TRUE(touched(512, 730, 0, 1));
    EXPECT_TRUE(touched(973, 384, 1, 0));
    EXPECT_EQ(Pixel(512, 384), kBackground);
    EXPECT_EQ(Pixel(20, 20), kBackground);
}

TEST_F(ScreenFrameTest, PresentResetsADeviceThatCanBeResetAndBeginsAClearedPass)
{
    auto& device = static_cast<platform::SoftwareDevice&>(Device());
    device.SimulateLoss(platform::DeviceState::NotReset);
    // The lost pass is answered as not shown; the reset device shows the next one.
    EXPECT_FALSE(Screen().Present());
    EXPECT_EQ(Device().TestCooperativeLevel(), platform::DeviceState::Ok);
    EXPECT_EQ(Pixel(500, 500), 0xFF000000u);
    EXPECT_TRUE(Screen().Present());
}

// A back buffer the device cannot make: the error the player is shown names the device the game draws through,
// whether it was being made (a screen of its own, with no device yet) or reset (the game's, with one).
TEST_F(ScreenFrameTest, AScreenModeThatCannotStartNamesTheDeviceThatFailed)
{
    Get3DViewSettings().m_DesktopWidth = 20000;
    Get3DViewSettings().m_DesktopHeight = 20000;
    SetDesktopResolutionSetting(true);
    const std::string why = ": The screen size 20000 x 20000 is not supported";
    CScreenFrame unmade;
    EXPECT_FALSE(unmade.SetFullScreen(true));
    EXPECT_EQ(unmade.GetLastErrorText().rfind("Failed to create the software device" + why, 0), 0u)
        << unmade.GetLastErrorText();
    EXPECT_FALSE(Screen().SetFullScreen(true));
    EXPECT_EQ(Screen().GetLastErrorText().rfind("Failed to reset the software device" + why, 0), 0u)
        << Screen().GetLastErrorText();
    // The desktop the other tests start from.
    Get3DViewSettings().m_DesktopWidth = 1024;
    Get3DViewSettings().m_DesktopHeight = 768;
    SetDesktopResolutionSetting(false);
}

TEST_F(ScreenFrameTest, FadesRunOnTheirOwnTime)
{
    CScreenFrame& screen = Screen();
    screen.FadeOut(0.0f, 5.0f, 0);
    screen.UpdateFade(0.01f);
    EXPECT_EQ(screen.GetFadeLevel(), 0.0f);
    EXPECT_EQ(screen.GetFadeState(), 2);
    // Held black past the hold time, the screen fades back in over a second by itself.
    screen.UpdateFade(4.0f);
    screen.UpdateFade(1.0f);
    EXPECT_EQ(screen.GetFadeLevel(), 0.0f);
    EXPECT_EQ(screen.GetFadeState(), 2);
    screen.UpdateFade(0.25f);
    EXPECT_EQ(screen.GetFadeState(), 0);
    EXPECT_EQ(screen.GetFadeLevel(), 0.25f);
    screen.UpdateFade(0.5f);
    EXPECT_EQ(screen.GetFadeLevel(), 0.75f);
    screen.UpdateFade(0.25f);
    EXPECT_EQ(screen.GetFadeLevel(), 1.0f);
    EXPECT_EQ(screen.GetFadeState(), 2);
}

TEST_F(ScreenFrameTest, TilesTheSourceOncePerTexture)
{
    std::vector<uint32_t> pixels(16);
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = 0xFF000000u | static_cast<uint32_t>(i * 0x0F0301);
    CFrame tile;
    MakeScreenTestFrame(tile, 4, 4, pixels);
    EXPECT_TRUE(Screen().Blit(tile, CRect{1, 2, 5, 6}, CRect{300, 100, 310, 106}, GetBlitNormalWrapPow2()));
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 10; ++x)
            EXPECT_EQ(Pixel(300 + x, 100 + y), pixels[static_cast<size_t>(((2 + y) % 4) * 4 + (1 + x) % 4)])
                << x << "," << y;
    EXPECT_EQ(Pixel(310, 100), kBackground);
    EXPECT_EQ(Pixel(300, 106), kBackground);
}

TEST_F(ScreenFrameTest, TexturesArePowersOfTwoThatRepeatTheFramesEdgeInTheirPadding)
{
    std::vector<uint32_t> pixels(100 * 60, 0xFF102030u);
    pixels[99] = 0xFFFFFFFFu;               // the top right corner
    pixels[59 * 100] = 0x80800000u;         // the bottom left corner
    CFrame frame;
    MakeScreenTestFrame(frame, 100, 60, pixels);
    const CFrameAsMipMapTexture* const texture = GetFrameTexture(frame);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(GetFrameTexture(frame), texture);
    ASSERT_NE(texture->GetTexture(), nullptr);
    EXPECT_EQ(texture->GetTexture()->GetWidth(), 128);
    EXPECT_EQ(texture->GetTexture()->GetHeight(), 64);
    EXPECT_FLOAT_EQ(texture->GetRightU(), 0.78125f);
    EXPECT_FLOAT_EQ(texture->GetBottomV(), 0.9375f);

    // Filtering exactly on the frame's right and bottom edges reads only the frame's own edge pixels.
    const auto& texels = static_cast<const platform::SoftwareTexture&>(*texture->GetTexture());
    const auto sample = [&texels](float u, float v) {
        return texels.Sample(u, v, platform::TextureAddress::Clamp, platform::TextureFilter::Linear);
    };
    EXPECT_EQ(sample(0.78125f, 0.5f / 64.0f), 0xFFFFFFFFu);
    EXPECT_EQ(sample(0.5f / 128.0f, 0.9375f), PremultiplyColor(0x80800000u));
    EXPECT_EQ(sample(0.5f, 0.9375f), 0xFF102030u);
}

TEST_F(ScreenFrameTest, AFrameWhoseCachesWereLetGoIsDrawnFromItsPixelsAgain)
{
    const uint32_t red = 0xFFFF0000u, blue = 0xFF0000FFu;
    CFrame frame;
    MakeScreenTestFrame(frame, 64, 64, std::vector<uint32_t>(64 * 64, red));
    CColor white;
    white.Set(255, 255, 255, 255);
    // Drawn whole and at a quarter of its size: a texture, and a smaller copy with a texture of its own.
    CBlitXParams small(&frame, 300.0f, 300.0f, 0.0f, 0.25f, 0.25f, white, 0, 32.0f, 32.0f, true);
    const auto draw = [&] {
        Device().Clear(kBackground);
        EXPECT_TRUE(Screen().BlitAt(frame, 100, 100, GetBlitTrans()));
        EXPECT_TRUE(Screen().Render(small));
    };
    draw();
    // The caches keep what the frame was when they were made.
    std::memcpy(frame.GetPixels(), std::vector<uint32_t>(64 * 64, blue).data(), 64 * 64 * 4);
    draw();
    EXPECT_EQ(Pixel(130, 130), red);
    EXPECT_EQ(Pixel(300, 300), red);

    ReleaseFrameCaches(frame);
    draw();
    EXPECT_EQ(Pixel(130, 130), blue);
    EXPECT_EQ(Pixel(300, 300), blue);
    EXPECT_EQ(Pixel(291, 300), kBackground);
    // A frame without caches has nothing to let go.
    ReleaseFrameCaches(frame);
    ReleaseFrameCaches(frame);
    draw();
    EXPECT_EQ(Pixel(130, 130), blue);
}

TEST_F(ScreenFrameTest, DrawsTransformedFramesAboutTheirPivot)
{
    const uint32_t red = 0xFFFF0000u, blue = 0xFF0000FFu;
    CFrame pair;
    MakeScreenTestFrame(pair, 2, 1, {red, blue});
    CColor white;
    white.Set(255, 255, 255, 255);
    // Mirrored about its hot spot: the pixels swap sides of it.
    CBlitXParams flipped(&pair, 100.0f, 50.0f, 0.0f, 1.0f, 1.0f, white, CRenderableObject::FlipHorizontal, 0.0f, 0.0f,
                         true);
    SetSkipBlitXDrawPrimitive(true);
    Screen().Render(flipped);
    SetSkipBlitXDrawPrimitive(false);
    EXPECT_EQ(Pixel(98, 50), kBackground) << "prepared but not drawn";
    EXPECT_FALSE(Screen().Render(flipped));
    EXPECT_EQ(Pixel(98, 50), blue);
    EXPECT_EQ(Pixel(99, 50), red);
    EXPECT_EQ(Pixel(100, 50), kBackground);

    // Part of a frame: only its own pixels, where they lie in the whole frame.
    CFrame row;
    MakeScreenTestFrame(row, 4, 1, {red, 0xFF00FF00u, blue, 0xFFFFFFFFu});
    CBlitXParams part(&row, 600.0f, 10.0f, 0.0f, 1.0f, 1.0f, white, 0, 0.0f, 0.0f, true);
    part.m_SubRect = CFRect{1.0f, 0.0f, 3.0f, 1.0f};
    Screen().Render(part);
    EXPECT_EQ(Pixel(600, 10), kBackground);
    EXPECT_EQ(Pixel(601, 10), 0xFF00FF00u);
    EXPECT_EQ(Pixel(602, 10), blue);
    EXPECT_EQ(Pixel(603, 10), kBackground);

    // A quarter of its size is drawn from a smaller copy, still centred on the pivot.
    std::vector<uint32_t> halves(64 * 64);
    for (size_t i = 0; i < halves.size(); ++i)
        halves[i] = (i % 64) < 32 ? red : blue;
    CFrame big;
    MakeScreenTestFrame(big, 64, 64, halves);
    CBlitXParams small(&big, 200.0f, 300.0f, 0.0f, 0.25f, 0.25f, white, 0, 32.0f, 32.0f, true);
    EXPECT_TRUE(Screen().Render(small));
    struct Case {
        int x, y;
        uint32_t expected;
    } const cases[] = {{192, 292, red}, {199, 307, red}, {200, 292, blue}, {207, 307, blue},
                       {191, 300, kBackground}, {208, 300, kBackground}, {200, 291, kBackground},
                       {200, 308, kBackground}};
    for (const Case& c : cases)
        EXPECT_EQ(Pixel(c.x, c.y), c.expected) << c.x << "," << c.y;
}

TEST_F(ScreenFrameTest, TilesSourcesOfAnySizeWithWholeTiles)
{
    const std::vector<uint32_t> pixels = {0xFF100000u, 0xFF200000u, 0xFF300000u,
                                          0xFF001000u, 0xFF002000u, 0xFF003000u};
    CFrame tile;
    MakeScreenTestFrame(tile, 3, 2, pixels);
    EXPECT_TRUE(Screen().Blit(tile, CRect{1, 0, 4, 2}, CRect{50, 60, 57, 65}, GetBlitNormalWrapAny()));
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            EXPECT_EQ(Pixel(50 + x, 60 + y), pixels[static_cast<size_t>((y % 2) * 3 + (1 + x) % 3)]) << x << "," << y;
    EXPECT_EQ(Pixel(57, 60), kBackground);
    EXPECT_EQ(Pixel(49, 60), kBackground);
    EXPECT_EQ(Pixel(50, 65), kBackground);
}

} // namespace
