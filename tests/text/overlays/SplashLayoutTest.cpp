// The splash draws its optional layout onto its picture; it lives with the layouts' tests for their test kinds.
#include "shell/SplashScreen.h"

#include "OverlayTestKinds.h"

#include "graphics/frames/colours/Color.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/frame/FrameSettings.h"
#include "graphics/frames/screen/ScreenFrame.h"
#include "text/overlays/FrameOverlayOptions.h"
#include "shell/Application.h"
#include "support/BitDepthScope.h"
#include "support/SettingsFileScope.h"
#include "support/TempFolder.h"
#include "support/TestClockScope.h"

#include "platform/system/Clock.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// SetUp runs before every test here and puts the screen and the application into the state the
// splash draws in: full screen, active and not minimised.
class SplashLayoutTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(GetScreenFrame().SetFullScreen(true)) << GetScreenFrame().GetLastErrorText();
        GetApplication().m_Active = true;
        GetApplication().m_Minimised = false;
        // The tests create their frames 32 bits deep too, so the owned-frame test meets the case
        // where the picture already has the default depth.
        SetDefaultBitDepth(32);
    }

    static void Fill(CFrame& frame, uint32_t argb)
    {
        // The values are copied as one unbroken run of four bytes per pixel, so the frame must be
        // 32 bits deep without padding between its rows: 16 x 16 makes 256 values, 1024 bytes.
        std::vector<uint32_t> pixels(static_cast<size_t>(frame.GetWidth()) * frame.GetHeight(), argb);
        std::memcpy(frame.GetPixels(), pixels.data(), pixels.size() * 4);
    }

    static uint8_t Red(const CFrame& frame, int x, int y)
    {
        CColor color;
        EXPECT_TRUE(frame.GetPixelColor(x, y, color));
        return color.m_Red;
    }

private:
    // Declared first because m_Settings builds its path from it; it is also destroyed after
    // m_Settings.
    TempFolder m_Folder;
    const SettingsFileScope m_Settings{m_Folder / "Test.CFG"};
    const TestClockScope m_Clock{5000};
    const BitDepthScope m_Depth;
};

// A white 4 x 4 spot at (2, 3).
const char* const kSplashLayout = R"(CFrameOverlayOptions
{
Text Overlays=Array
{
Array Item=CTestSpotOverlay
{
ID=Spot
Position=2,3
}
}
}
)";

TEST_F(SplashLayoutTest, DrawsTheLayoutOnACopyOfAFrameItDoesNotOwn)
{
    std::unique_ptr<CFrameOverlayOptions> layout(ReadLayout(kSplashLayout));
    ASSERT_TRUE(layout);
    CFrame picture;
    ASSERT_TRUE(picture.Create(16, 16, 32));
    Fill(picture, 0xFF000000u);

    CSplashScreen splash;
    splash.ShowFrame(&picture, layout.get(), nullptr);
    ASSERT_NE(splash.GetImage(), nullptr);
    const CFrame& shown = *splash.GetImage();
    EXPECT_NE(&shown, &picture);
    EXPECT_TRUE(splash.OwnsImage());
    // The spot covers x 2 to 5 and y 3 to 6, so (3, 4) lies inside it and (10, 10) stays black.
    EXPECT_EQ(Red(shown, 3, 4), 255) << "the spot is drawn on what the splash shows";
    EXPECT_EQ(Red(shown, 10, 10), 0);
    EXPECT_EQ(Red(picture, 3, 4), 0) << "the caller's frame is left as it was";
    splash.FreeImage();
}

TEST_F(SplashLayoutTest, DrawsStraightOnAnOwnedFrameAtTheDefaultDepth)
{
    std::unique_ptr<CFrameOverlayOptions> layout(ReadLayout(kSplashLayout));
    ASSERT_TRUE(layout);
    auto owned = std::make_unique<CFrame>();
    ASSERT_TRUE(owned->Create(16, 16, 32));
    Fill(*owned, 0xFF000000u);
    // Taken before the move, which leaves owned empty; the address proves that the splash kept
    // this very frame, and it is good until FreeImage.
    const CFrame* const picture = owned.get();

    CSplashScreen splash;
    splash.Show(std::move(owned), layout.get(), nullptr);
    ASSERT_NE(splash.GetImage(), nullptr);
    EXPECT_EQ(splash.GetImage(), picture);
    EXPECT_TRUE(splash.OwnsImage());
    EXPECT_EQ(Red(*picture, 3, 4), 255);
    splash.FreeImage();
}

} // namespace
