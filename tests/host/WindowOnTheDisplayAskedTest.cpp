// The game's window on the display the player asked for: the game started on the real window with SDL left to choose
// its video driver, as a player starts it. Where the window cannot show there, the game says why and that it cannot
// make its window, and ends with the failure code, rather than running on with its window nowhere; where it can, the
// main menu shows on that display's X server.
#include "game/progression/menus/MainMenuWindow.h"

#include "GameInAFork.h"
#include "GameScenario.h"

#include "support/TempFolder.h"
#include "support/UnservedXDisplay.h"

#include "platform/Platform.h"

#include <SDL.h>

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

// Far more than a start takes to reach its window: a start that runs on without one ends then, as a failure.
constexpr unsigned kSecondsToStop = 60;

using StartWithoutItsDisplay = StartGameWithContent;
using StartOnTheDisplayNamed = GameScenarioTest;

} // namespace

TEST_F(StartWithoutItsDisplay, SaysWhyItCannotShowItsWindowAndEndsWithTheFailureCode)
{
    const UnservedXDisplay notRunning;
    ASSERT_FALSE(notRunning.GetName().empty());
    // No Wayland compositor to be found either.
    const TempFolder runtimeFolder;
    std::error_code ignored;
    // On a machine with a graphics card SDL may take the console for a start that names no display.
    const bool consoleMayShow = std::filesystem::exists("/dev/dri", ignored);

    struct Case {
        const char* what;
        std::string display;   // DISPLAY, or empty
        std::string said;
    };
    const Case cases[] = {
        {"DISPLAY names a display that is not running", notRunning.GetName(),
         "The game's window cannot be shown: the X display \"" + notRunning.GetName() +
             "\" that DISPLAY names could not be reached"},
        {"no display is named", "",
         "The game's window cannot be shown: DISPLAY names no X display, .*which shows nothing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.display.empty() && consoleMayShow)
            continue;
        EXPECT_EXIT(
            {
                unsetenv("SDL_VIDEODRIVER");
                unsetenv("WAYLAND_DISPLAY");
                if (c.display.empty())
                    unsetenv("DISPLAY");
                else
                    setenv("DISPLAY", c.display.c_str(), 1);
                setenv("XDG_RUNTIME_DIR", runtimeFolder.Path().c_str(), 1);
                alarm(kSecondsToStop);
                platform::ChooseWindowBackEnd(false);
                platform::SetFreeDiskBytesOverride(uint64_t{1} << 40);
                StartAndExitWithResult(m_Host.Record());
            },
            testing::ExitedWithCode(255), c.said + ".*FATAL ERROR: Can't allocate my window");
    }
}

TEST_F(StartOnTheDisplayNamed, ShowsTheMainMenuOnThatXServer)
{
    const char* const display = std::getenv("DISPLAY");
    if (!display || !*display)
        GTEST_SKIP() << "no virtual display to open the real window on";
    EXPECT_EXIT(
        {
            unsetenv("SDL_VIDEODRIVER");
            platform::ChooseWindowBackEnd(false);
            Play({
                [] {
                    FrontWindowAs<CMainMenuWindow>("the main menu");
                    const char* const driver = SDL_GetCurrentVideoDriver();
                    if (!driver || std::strcmp(driver, "x11") != 0)
                        Finish(std::string("the window is on SDL's ") + (driver ? driver : "no") +
                               " video driver, not on the X server DISPLAY names\n");
                    if (!platform::GetWindow().IsShown())
                        Finish("the window does not show\n");
                    Finish("");
                },
            });
        },
        testing::ExitedWithCode(0), "all held");
}
