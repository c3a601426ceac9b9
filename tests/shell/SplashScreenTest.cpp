/*
 * Checks the splash screen by showing small pictures of one colour, reading pixels back from the
 * screen's device, and timing the splash on a test clock. The screen frame is global, so its
 * full-screen mode and fade level are shared by the tests, and a test that leaves it faded out has
 * to bring it back.
 */
#include "shell/SplashScreen.h"

#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/images/JPEGFileIO.h"
#include "graphics/frames/screen/ScreenFrame.h"
#include "shell/Application.h"
#include "support/SettingsFileScope.h"
#include "support/SourceTree.h"
#include "support/TempFolder.h"
#include "support/TestClockScope.h"

#include "platform/gpu/GpuDevice.h"
#include "platform/system/Clock.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// The screen on the software device, at the game's size, with time on the test clock.
class SplashScreenTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(GetScreenFrame().SetFullScreen(true)) << GetScreenFrame().GetLastErrorText();
        // An inactive game's message pump rests 100 ms a call; the splash runs while the game is in front.
        GetApplication().m_Active = true;
        GetApplication().m_Minimised = false;
    }
    // An opaque frame of one colour.
    static std::unique_ptr<CFrame> MakeImage(int32_t width, int32_t height, uint32_t argb)
    {
        auto frame = std::make_unique<CFrame>();
        EXPECT_TRUE(frame->Create(width, height, 32));
        std::vector<uint32_t> pixels(static_cast<size_t>(width) * height, argb);
        // Copies the pixels as one block of 4 bytes each, which relies on the frame's rows
        // following one another without padding.
        std::memcpy(frame->GetPixels(), pixels.data(), pixels.size() * 4);
        return frame;
    }

    // Reads the whole back buffer for one point, row by row from the top. The point is not
    // checked, so it must lie on the screen.
    static uint32_t Pixel(int x, int y)
    {
        std::vector<uint32_t> pixels;
        int width = 0, height = 0;
        EXPECT_TRUE(GetScreenFrame().GetDevice()->ReadBackBuffer(pixels, width, height));
        return pixels[static_cast<size_t>(y) * width + x];
    }

private:
    TempFolder m_Folder;
    const SettingsFileScope m_Settings{m_Folder / "Test.CFG"};
    const TestClockScope m_Clock{5000};
};

TEST_F(SplashScreenTest, FadesThePictureInCentredOnTheScreen)
{
    CSplashScreen splash;
    splash.Show(MakeImage(4, 2, 0xFFC03010u));
    ASSERT_NE(splash.GetImage(), nullptr);
    EXPECT_EQ(GetScreenFrame().GetFadeLevel(), 1.0f);
    EXPECT_TRUE(GetScreenFrame().WasPresentedOnce());

    // Clears away what Show drew, so that the pixels below come from DrawCentered alone.
    GetScreenFrame().GetDevice()->Clear(0xFF000000u);
    splash.DrawCentered();
    // The screen's centre is at 512,384, so a picture of 4 by 2 covers x from 510 to 513 and y
    // from 383 to 384. The first two points are its opposite corners; the other four lie one pixel
    // outside its left, right, bottom and top edges.
    struct Case {
        int x, y;
        uint32_t expected;
    } const cases[] = {{510, 383, 0xFFC03010u}, {513, 384, 0xFFC03010u}, {509, 383, 0xFF000000u},
                       {514, 384, 0xFF000000u}, {511, 385, 0xFF000000u}, {511, 382, 0xFF000000u}};
    for (const Case& c : cases)
        EXPECT_EQ(Pixel(c.x, c.y), c.expected) << c.x << "," << c.y;
}

TEST_F(SplashScreenTest, KeepsAPictureForTheMinimumTimeThenFadesItOut)
{
    CSplashScreen splash;
    // Taken before Show, so any test time that Show uses counts towards the total.
    const uint64_t shown = platform::GetMilliseconds();
    splash.Show(MakeImage(8, 8, 0xFF808080u));
    platform::SetTestClock(shown + 1000);
    splash.Close();
    // Two more seconds of the minimum three, then a quarter-second fade to black.
    const uint64_t closed = platform::GetMilliseconds() - shown;
    // The 3000 ms minimum and the 250 ms fade make 3250; the 50 ms above that leave room for the
    // steps in which the clock moves.
    EXPECT_GE(closed, 3250u);
    EXPECT_LT(closed, 3300u);
    EXPECT_EQ(GetScreenFrame().GetFadeLevel(), 0.0f);
    EXPECT_EQ(splash.GetImage(), nullptr);
    // The fade level is still 0 on the shared screen, so it is raised again at once for the tests
    // that follow.
    GetScreenFrame().FadeIn(0.0f, 0);
    GetScreenFrame().UpdateFade(0.0f);
}

TEST_F(SplashScreenTest, IgnoresAPictureWithoutPixels)
{
    CSplashScreen splash;
    splash.Show(nullptr);
    // This frame exists but was never given a size, so it is refused just like the null one.
    splash.Show(std::make_unique<CFrame>());
    EXPECT_EQ(splash.GetImage(), nullptr);
}

TEST(StartupPicture, IsAJpegTheScreenCanShowWhole)
{
    CFrame picture;
    ASSERT_TRUE(ReadJpegFile(picture, SourcePath("data/Channel.jpg").c_str(), 0));
    EXPECT_EQ(picture.GetWidth(), 512);
    EXPECT_EQ(picture.GetHeight(), 384);
}

} // namespace
