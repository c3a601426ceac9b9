/*
 * Checks that start-up status lines reach the game's screen with the right pixels in the right
 * place. The fixture starts a real game object in a temporary folder, clears its back buffer to a
 * known colour and turns loading messages on. Tests then draw through the status surface, read the
 * back buffer and compare it with text rendered straight from the font, or with the smallest box
 * around the changed pixels. ReadScreen also records the screen's size, so it has to run before
 * anything that uses m_Width or m_Height.
 */
#include "graphics/frames/screen/ScreenStatusSurface.h"

#include "core/settings/TinkerOptions.h"
#include "core/system/StartupStatusText.h"
#include "core/system/StatusFont.h"
#include "graphics/frames/screen/ScreenFrame.h"
#include "shell/GameBase.h"
#include "support/SettingsFileScope.h"
#include "support/TempFolder.h"
#include "support/TestClockScope.h"
#include "support/WorkingFolderScope.h"

#include "platform/gpu/GpuDevice.h"
#include "platform/system/Clock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// Not a grey, so every pixel the status lines write (grey levels) differs from it.
constexpr uint32_t kStatusBackground = 0xFF2040A0u;

struct Box { int x, y, width, height; };

// The screen as the game's start-up leaves it, its back buffer cleared to the background.
class ScreenStatusSurfaceTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The pointer is not kept; TearDown ends the game through DeleteGameBase.
        new CGameBase(1.0f / 60.0f, 1.0f / 60.0f, 1.0f / 12.0f);
        // Stops the test here without a device, since Device() dereferences the pointer unchecked.
        ASSERT_NE(GetScreenFrame().GetDevice(), nullptr);
        Device().Clear(kStatusBackground);
        SetEnableLoadingMessages(true);
    }
    void TearDown() override
    {
        // The option outlives the game object, so it is switched off again for the tests that
        // follow.
        SetEnableLoadingMessages(false);
        DeleteGameBase();
    }

    static platform::GpuDevice& Device() { return *GetScreenFrame().GetDevice(); }

    // Besides returning the pixels, this sets m_Width and m_Height, which are 0 until the first
    // call.
    std::vector<uint32_t> ReadScreen()
    {
        std::vector<uint32_t> pixels;
        EXPECT_TRUE(Device().ReadBackBuffer(pixels, m_Width, m_Height));
        return pixels;
    }

    // The smallest box holding every pixel that is not the background; width 0 when there is none.
    Box ChangedBox(const std::vector<uint32_t>& pixels) const
    {
        // The first changed pixel replaces all four starting values, so a right edge still at -1
        // means that nothing changed.
        int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1;
        for (int y = 0; y < m_Height; ++y) {
            for (int x = 0; x < m_Width; ++x) {
                if (pixels[static_cast<size_t>(y * m_Width + x)] == kStatusBackground)
                    continue;
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
        // Both edges are part of the box, hence the 1 added: changed columns 10 to 12 are 3 wide.
        return right < 0 ? Box{0, 0, 0, 0} : Box{left, top, right - left + 1, bottom - top + 1};
    }

    // Puts the text as the font renders it into a copy of the screen, at (x, y).
    void Paste(std::vector<uint32_t>& screen, int x, int y, const char* text) const
    {
        // Black pixels are copied along with the letters, as the surface is expected to paint them
        // too. Nothing is clipped, so the text must lie wholly on the screen; a row past the right
        // edge would run on into the next one.
        std::vector<uint32_t> pixels;
        int width = 0, height = 0;
        CStatusFont::RenderText(text, pixels, width, height);
        for (int row = 0; row < height; ++row) {
            std::copy_n(pixels.begin() + row * width, width, screen.begin() + (y + row) * m_Width + x);
        }
    }

    // The order matters: the working folder scope needs this folder's path when it is built, and
    // it ends before the folder is destroyed.
    TempFolder m_Folder;
    const WorkingFolderScope m_Working{m_Folder.Path()};
    const TestClockScope m_Clock{1000};
    // The game names its own settings file.
    const SettingsFileScope m_Settings;
    int m_Width = 0, m_Height = 0;
};

TEST_F(ScreenStatusSurfaceTest, DrawsLinesAsWhiteTextOnBlackWhereTheLayoutPutsThem)
{
    CStartupStatusText status;
    status.SetArea(GetScreenFrame().GetWidth(), GetScreenFrame().GetHeight());
    status.SetSurface(&GetScreenStatusSurface());
    // The second argument says whether the line ends after this text, and the third is the gap in
    // pixels before it. So "done." follows on the same row at 1 + loadingWidth + 5, and the
    // mounting text starts at the left of the next row.
    const int loadingWidth = status.Show("Loading frames", false, 0);
    EXPECT_EQ(loadingWidth, CStatusFont::GetTextWidth("Loading frames"));
    EXPECT_GT(status.Show("done.", true, 5), 0);
    EXPECT_GT(status.Show("Mounting \"Data\"", true, 0), 0);

    std::vector<uint32_t> screen = ReadScreen();
    std::vector<uint32_t> expected(screen.size(), kStatusBackground);
    Paste(expected, 1, 1, "Loading frames");
    Paste(expected, 1 + loadingWidth + 5, 1, "done.");
    Paste(expected, 1, 1 + CStatusFont::kLineHeight, "Mounting \"Data\"");
    // The whole screen is compared, so a stray pixel anywhere fails the test, not just a wrong one
    // in the text.
    EXPECT_EQ(screen, expected);

    // The text is light on black: a solid stem is white, the gaps between letters black, nothing has a colour.
    int white = 0, black = 0, coloured = 0;
    for (int y = 1; y < 1 + CStatusFont::kLineHeight; ++y) {
        for (int x = 1; x < 1 + loadingWidth; ++x) {
            const uint32_t pixel = screen[static_cast<size_t>(y * m_Width + x)];
            white += pixel == 0xFFFFFFFFu ? 1 : 0;
            black += pixel == 0xFF000000u ? 1 : 0;
            // Multiplying the lowest byte by 0x010101 repeats it in all three channels, 0x80
            // giving 0x808080, so a pixel that differs from the result is not an opaque grey.
            coloured += pixel != (0xFF000000u | (pixel & 0xFFu) * 0x010101u) ? 1 : 0;
        }
    }
    EXPECT_GT(white, 0);
    EXPECT_GT(black, white);
    EXPECT_EQ(coloured, 0);
}

TEST_F(ScreenStatusSurfaceTest, DrawsNothingWithTheOptionOff)
{
    SetEnableLoadingMessages(false);
    CStartupStatusText status;
    status.SetArea(GetScreenFrame().GetWidth(), GetScreenFrame().GetHeight());
    status.SetSurface(&GetScreenStatusSurface());
    EXPECT_EQ(status.Show("Loading frames", true, 0), 0);
    EXPECT_EQ(ChangedBox(ReadScreen()).width, 0);
}

TEST_F(ScreenStatusSurfaceTest, DrawsTextInExactlyTheBoxItMeasures)
{
    CScreenStatusSurface& surface = GetScreenStatusSurface();
    // The texts include bytes outside ASCII and control characters. A hex escape takes in every
    // hex digit after it, so a changed text must not put one directly behind an escape. The two
    // blanks can be measured because they are painted black over the background.
    struct Case { int x, y; const char* text; } const cases[] = {
        {10, 20, "i"}, {0, 0, "W"}, {300, 400, "Mounting \"Data\\Frames.zip\""}, {7, 50, "\xc5ngstr\xf6m \x80 \x99"},
        {2, 30, "\x01\x7f\x81"}, {9, 9, "  "},
    };
    for (const Case& c : cases) {
        // Wipes the previous case's text, which would otherwise widen the box.
        Device().Clear(kStatusBackground);
        int width = 0, height = 0;
        surface.MeasureText(c.text, width, height);
        surface.DrawText(c.x, c.y, c.text);
        const Box box = ChangedBox(ReadScreen());
        EXPECT_EQ(box.x, c.x) << c.text;
        EXPECT_EQ(box.y, c.y) << c.text;
        EXPECT_EQ(box.width, width) << c.text;
        EXPECT_EQ(box.height, height) << c.text;
    }
    // Starting from -1 shows that both values are really written for an empty text, which has no
    // width but keeps the height of a line.
    int width = -1, height = -1;
    surface.MeasureText("", width, height);
    EXPECT_EQ(width, 0);
    EXPECT_EQ(height, CStatusFont::kLineHeight);
}

TEST_F(ScreenStatusSurfaceTest, KeepsToTheBackBufferAtItsEdges)
{
    CScreenStatusSurface& surface = GetScreenStatusSurface();
    int textWidth = 0, textHeight = 0;
    surface.MeasureText("Edge", textWidth, textHeight);
    ReadScreen();   // the back buffer's size
    // At (-3, -5) the first 3 columns and 5 rows are cut off, and near the far corner only 4
    // columns and 2 rows remain. The last two cases lie wholly outside, where ChangedBox gives all
    // zeros; the extreme values also catch a sum of position and size that overflows.
    struct Case { int x, y; Box changed; } const cases[] = {
        {-3, -5, {0, 0, textWidth - 3, textHeight - 5}},
        {m_Width - 4, m_Height - 2, {m_Width - 4, m_Height - 2, 4, 2}},
        {m_Width, 0, {0, 0, 0, 0}},
        {INT_MIN, INT_MAX, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        Device().Clear(kStatusBackground);
        surface.DrawText(c.x, c.y, "Edge");
        const Box box = ChangedBox(ReadScreen());
        EXPECT_EQ(box.x, c.changed.x) << c.x << "," << c.y;
        EXPECT_EQ(box.y, c.changed.y) << c.x << "," << c.y;
        EXPECT_EQ(box.width, c.changed.width) << c.x << "," << c.y;
        EXPECT_EQ(box.height, c.changed.height) << c.x << "," << c.y;
    }

    // A fill larger than the screen blackens the screen; empty fills change nothing.
    Device().Clear(kStatusBackground);
    // A zero width, a negative height and a start far off the screen must each leave the
    // background alone. In the third fill, position plus size does not fit in an int.
    surface.FillBlack(5, 5, 0, 10);
    surface.FillBlack(5, 5, 10, -1);
    surface.FillBlack(INT_MAX, INT_MAX, INT_MAX, INT_MAX);
    EXPECT_EQ(ChangedBox(ReadScreen()).width, 0);
    // Here the sum does fit: -10 plus INT_MAX is still far beyond the right and bottom edges, so
    // the whole screen is covered.
    surface.FillBlack(-10, -10, INT_MAX, INT_MAX);
    const std::vector<uint32_t> screen = ReadScreen();
    EXPECT_TRUE(std::all_of(screen.begin(), screen.end(), [](uint32_t pixel) { return pixel == 0xFF000000u; }));
}

TEST_F(ScreenStatusSurfaceTest, IsWhatTheGameStartsWith)
{
    // The game's own status lines go to the screen: where on it depends on the lines shown before.
    EXPECT_GT(GetStartupStatusText().Show("Game ready", true, 0), 0);
    // No area or surface is set in this test, so the line shows only if the game's start-up has
    // connected them. One pure white pixel is enough, as the background holds none.
    const std::vector<uint32_t> screen = ReadScreen();
    EXPECT_NE(std::find(screen.begin(), screen.end(), 0xFFFFFFFFu), screen.end());
}

} // namespace
