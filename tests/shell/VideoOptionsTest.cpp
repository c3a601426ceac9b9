/*
 * Checks that the video options window takes its brightness slider from the screen, and that
 * moving the slider changes both the screen and the settings file, which lies in a temporary
 * folder.
 */
#include "shell/VideoOptions.h"

#include "core/settings/IniSection.h"
#include "graphics/frames/screen/ScreenFrame.h"
#include "ui/controls/JSlider.h"
#include "ui/controls/JTabControl.h"

#include "../ui/ToolkitRootTest.h"

#include "support/SettingsFileScope.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

class CTestVideoOptions : public CVideoOptions {
public:
    using CVideoOptions::CVideoOptions;
    using CVideoOptions::m_BrightnessSlider;
    using CVideoOptions::m_Tabs;
};

class VideoOptionsTest : public ToolkitRootTest {
protected:
    // The screen frame is global, so its brightness is remembered here and put back by the
    // destructor, whatever the test sets.
    VideoOptionsTest() : m_Brightness(GetScreenFrame().GetBrightness())
    {
        MakeCanvas(m_Canvas, 640, 480);
        m_Root->SizeToFrame(&m_Canvas);
    }
    ~VideoOptionsTest() override { GetScreenFrame().SetBrightness(m_Brightness); }

    TempFolder m_Temp;
    const SettingsFileScope m_Settings{m_Temp / "Settings.CFG"};
    float m_Brightness;
};

} // namespace

TEST_F(VideoOptionsTest, TheBrightnessSliderSetsTheScreenAndTheSettingsFromOneToOneAndAHalf)
{
    // Set before the window is built, which reads its starting position from the screen: 1.25 is
    // halfway from 1.0 to 1.5, so the slider stands at 50 of 100.
    GetScreenFrame().SetBrightness(1.25f);
    auto* const options = new CTestVideoOptions(m_Root.get());
    m_Root->AddChildOnTop(options, CJWindow::PlaceCentred);
    EXPECT_EQ(options->m_BrightnessSlider->GetValue(), 50);
    EXPECT_EQ(options->m_Tabs->GetPageCount(), 2);
    EXPECT_EQ(options->m_Tabs->GetCurrentPage(), 0) << "the general page first";

    options->m_BrightnessSlider->SetValue(100, false);
    EXPECT_FLOAT_EQ(GetIniSection().GetFloat("Screen Brightness", 0.0f), 1.5f);
    EXPECT_FLOAT_EQ(GetScreenFrame().GetBrightness(), 1.5f);
}
