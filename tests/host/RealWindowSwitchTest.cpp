// Switches between full screen and a window on the real window under the virtual display, a bare X server with no
// window manager: the keyboard's focus is lost just before each switch, as a switch on such a server can lose it, and
// the window must take it back, so that a quick click made with the X server's own input right after the switch
// acts (before, the game heard nothing of being active and ignored clicks until the player gave it the focus by hand).
#include "core/services/DisplayMapping.h"
#include "core/services/SystemEvents.h"
#include "graphics/frames/screen/ScreenFrame.h"
#include "ui/ScreenWindow.h"
#include "shell/Application.h"
#include "shell/GameBase.h"
#include "shell/MessagePump.h"
#include "game/progression/menus/MainMenuWindow.h"
#include "game/progression/menus/OptionsMenuWindow.h"

#include "GameInAFork.h"
#include "GameScenario.h"
#include "XServerInput.h"

#include "platform/Platform.h"
#include "platform/window/Window.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// What the play waits for, and a step that answers whether it holds (a step that only acts answers true).
struct CAwaited {
    std::string m_What;
    std::function<bool()> m_Holds;
};

// Each pass of the game's pump, after the game's own, moves the test clock a frame on and asks the current step;
// the X server answers in its own time, so a step that does not hold within a minute of real time fails the play.
class CSwitchPlay final : public CSystemEventPump {
public:
    explicit CSwitchPlay(std::vector<CAwaited> steps) : m_Steps(std::move(steps)) {}

    void ProcessSystemEvents() override
    {
        GetMessagePump().ProcessSystemEvents();
        platform::AdvanceTestClock(17);
        if (GetApplication().m_StartingUp)
            return;
        const auto now = std::chrono::steady_clock::now();
        if (m_Next == 0 && m_Since == std::chrono::steady_clock::time_point{})
            m_Since = now;
        if (m_Steps[m_Next].m_Holds()) {
            if (++m_Next == m_Steps.size()) {
                std::fputs("each switch left the window the focus and a quick click after it acted\n", stderr);
                std::fflush(stderr);
                std::_Exit(0);
            }
            m_Since = now;
        } else if (now - m_Since > std::chrono::minutes(1)) {
            std::fprintf(stderr, "a minute went by waiting for %s\n", m_Steps[m_Next].m_What.c_str());
            std::fflush(stderr);
            std::_Exit(3);
        }
    }

private:
    std::vector<CAwaited> m_Steps;
    size_t m_Next = 0;
    std::chrono::steady_clock::time_point m_Since;
};

void* SwitchedGameWindow()
{
    return platform::GetWindow().GetNativeHandle();
}

CJWindow* SwitchedGameFront()
{
    return CScreenWindow::Get() ? CScreenWindow::Get()->GetFrontChild() : nullptr;
}

// A quick click with the X server's input on the middle of the front window's control of that caption, at the place
// of the window's client area where the game shows it.
bool QuickClickOnSwitchedGame(const char* caption)
{
    CJWindow* const control = FindByText(SwitchedGameFront(), caption);
    if (!control)
        return false;
    const CRect& rect = control->GetScreenRect();
    float x = static_cast<float>(rect.m_Left + rect.m_Right) * 0.5f;
    float y = static_cast<float>(rect.m_Top + rect.m_Bottom) * 0.5f;
    GetDisplayMappingService().Get().ProjectPoint(x, y);
    return QuickClickWithXInput(SwitchedGameWindow(), static_cast<int>(x), static_cast<int>(y));
}

// Alt+Enter as the game hears it: the switch comes with the release of Enter.
void QueueAltEnter()
{
    for (const platform::MessageKind kind : {platform::MessageKind::SysKeyDown, platform::MessageKind::SysKeyUp}) {
        platform::Message key = MakeMessage(kind);
        key.virtualKey = platform::vk::Return;
        key.scanCode = 0x1C;
        platform::QueueHeadlessMessage(key);
    }
}

std::vector<CAwaited> SwitchAndClick(bool toFullScreen)
{
    const std::string mode = toFullScreen ? "full screen" : "a window";
    return {
        {"the focus to go", [] { return DropXInputFocus(SwitchedGameWindow()); }},
        // Once the game has heard that it lost the focus, nothing of the old focus is left to restore.
        {"the game to hear that it lost the focus", [] { return !GetApplication().m_Active; }},
        {"Alt+Enter", [] {
             QueueAltEnter();
             return true;
         }},
        {"the switch to " + mode + " to leave the window the focus and the game active",
         [toFullScreen] {
             return GetScreenFrame().IsFullScreen() == toFullScreen && HasXInputFocus(SwitchedGameWindow()) &&
                    GetApplication().m_Active;
         }},
        {"a quick click on Options after the switch to " + mode, [] { return QuickClickOnSwitchedGame("Options"); }},
        {"the options menu after the click on Options in " + mode,
         [] { return dynamic_cast<COptionsMenuWindow*>(SwitchedGameFront()) != nullptr; }},
        {"a quick click on Done", [] { return QuickClickOnSwitchedGame("Done"); }},
        {"the main menu again", [] { return SwitchedGameFront() && SwitchedGameFront() == GetMainMenuWindow(); }},
    };
}

using RealWindowSwitch = StartGameWithContent;

} // namespace

TEST_F(RealWindowSwitch, EachSwitchLeavesTheWindowTheFocusAndAQuickClickAfterItActs)
{
    const char* const display = std::getenv("DISPLAY");
    if (!display || !*display)
        GTEST_SKIP() << "no virtual display to open the real window on";
    if (!CanSendXInput())
        GTEST_SKIP() << "no X test extension (libXtst.so.6) to click with";
    EXPECT_EXIT(
        {
            platform::ChooseWindowBackEnd(false);
            setenv("SDL_VIDEODRIVER", "x11", 1);
            Play([] {
                platform::QueueHeadlessProbe([] {
                    std::vector<CAwaited> steps = {
                        {"the main menu, shown in full screen, with the keyboard's focus",
                         [] {
                             const CGameBase* const game = GetGameBase();
                             return game && game->GetDrawCount() > 0 && SwitchedGameFront() == GetMainMenuWindow() &&
                                    GetScreenFrame().IsFullScreen() && GetApplication().m_Active &&
                                    HasXInputFocus(SwitchedGameWindow());
                         }},
                    };
                    for (const bool toFullScreen : {false, true, false})
                        for (CAwaited& step : SwitchAndClick(toFullScreen))
                            steps.push_back(std::move(step));
                    static CSwitchPlay s_Play(std::move(steps));
                    GetSystemEventPumpService().Bind(s_Play);
                });
            });
        },
        testing::ExitedWithCode(0), "each switch left the window the focus and a quick click after it acted");
}
