// The game's screenshot key on the real window: started on the SDL window and the OpenGL device under the virtual
// display, F11 saves the screen the player sees as "Screen Shot 00.jpg" in the working folder, which the test keeps
// in its output folder.
#include "graphics/frames/colours/Color.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/images/JPEGFileIO.h"
#include "game/progression/menus/MainMenuWindow.h"

#include "GameScenario.h"

#include "platform/Platform.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

void QueueKey(platform::MessageKind kind, int virtualKey, int scanCode)
{
    platform::Message key = MakeMessage(kind);
    key.virtualKey = virtualKey;
    key.scanCode = scanCode;
    platform::QueueHeadlessMessage(key);
}

using RealWindowScreenshot = GameScenarioTest;

} // namespace

TEST_F(RealWindowScreenshot, F11SavesTheMainMenuAsTheWindowShowsItUnderTheVirtualDisplay)
{
    const char* const display = std::getenv("DISPLAY");
    if (!display || !*display)
        GTEST_SKIP() << "no virtual display to open the real window on";
    EXPECT_EXIT(
        {
            platform::ChooseWindowBackEnd(false);
            setenv("SDL_VIDEODRIVER", "x11", 1);
            Play({
                [] {
                    FrontWindowAs<CMainMenuWindow>("the main menu");
                    if (dynamic_cast<const platform::SoftwareDevice*>(GetScreenFrame().GetDevice()))
                        Finish("the game drew through the software device, not the real window's\n");
                    QueueKey(platform::MessageKind::KeyDown, platform::vk::F11, 0x57);
                    QueueKey(platform::MessageKind::KeyUp, platform::vk::F11, 0x57);
                },
                [] {},
                [] {
                    const std::filesystem::path shot = std::filesystem::current_path() / "Screen Shot 00.jpg";
                    CFrame picture;
                    if (!ReadJpegFile(picture, shot.c_str(), 0))
                        Finish("F11 saved no JPEG screenshot in the working folder\n");
                    std::error_code error;
                    std::filesystem::copy_file(shot, TestOutputFolder() / "main-menu-real-window.jpg",
                                               std::filesystem::copy_options::overwrite_existing, error);
                    if (picture.GetWidth() != 1024 || picture.GetHeight() != 768)
                        Finish("the screenshot is not the screen's 1024 x 768\n");
                    // The Play plaque's burgundy face, left of its caption.
                    CColor play;
                    if (!picture.GetPixelColor(420, 286, play) || play.m_Red < play.m_Green + 40 ||
                        play.m_Red < play.m_Blue + 30)
                        Finish("the screenshot does not show the main menu's Play button\n");
                    Finish("");
                },
            });
        },
        testing::ExitedWithCode(0), "all held");
}
