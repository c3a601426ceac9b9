// The menu windows off the player's road, reached as a player reaches them: the change-player window and the sound
// window from the main menu, and the pause menu's confirmation boxes, kept playing, restarting and stopping.
#include "core/input/TypedKey.h"
#include "ui/JMessageBox.h"
#include "ui/ScreenWindow.h"
#include "game/framework/Game.h"
#include "game/shop/level/LevelOptions.h"
#include "game/progression/menus/ChangePlayerWindow.h"
#include "game/progression/menus/GameSoundOptions.h"
#include "game/progression/menus/MainMenuWindow.h"
#include "game/progression/menus/OptionsMenuWindow.h"
#include "game/progression/menus/PauseMenuWindow.h"
#include "game/progression/menus/PlayerProfileDialog.h"
#include "game/progression/state/GameState.h"

#include "GameScenario.h"

#include <string>
#include <typeinfo>

namespace {

CJWindow::CPoint g_MenuClick;

CJWindow* Front()
{
    return CScreenWindow::Get()->GetFrontChild();
}

// Presses the control with that caption anywhere in the front window's tree; the next step releases it.
void PressCaption(const char* caption)
{
    CJWindow* const control = FindByText(Front(), caption);
    if (!control)
        Finish(std::string("nothing in the front window (") + (Front() ? typeid(*Front()).name() : "none") +
               ") reads \"" + caption + "\"\n");
    g_MenuClick = CentreOf(*control);
    QueuePress(g_MenuClick);
}

void ReleaseMenuClick()
{
    QueueRelease(g_MenuClick);
}

CJMessageBox* OpenBox()
{
    return FindInTree<CJMessageBox>(Front());
}

using MenuWindowsInTheGame = GameScenarioTest;

} // namespace

TEST_F(MenuWindowsInTheGame, TheMainMenuOpensTheChangePlayerWindowAndTheSoundWindow)
{
    EXPECT_EXIT(Play({
                    [] { PressCaption("Change Player"); },
                    ReleaseMenuClick,
                    [] {
                        // The profile made at start-up has no name: the player names it before choosing another.
                        if (!FindInTree<CPlayerProfileDialog>(Front()))
                            Finish("Change Player did not ask for the nameless profile's name\n");
                        QueueTypedText("Pim");
                    },
                    [] { PressCaption("Save"); },
                    ReleaseMenuClick,
                    [] {},
                    // A new player hears the intro story first; skipping it begins the first level, the tutorial.
                    [] { PressCaption("Skip The Story"); },
                    ReleaseMenuClick,
                    [] {},
                    [] {
                        // Naming the profile plays on, as Play does; the tutorial's Close Shop brings the player
                        // straight back to the menu.
                        if (!CLevelOptions::GetCurrent() || !CLevelOptions::GetCurrent()->m_IsTutorialLevel)
                            Finish("the named profile did not play on into the tutorial\n");
                        QueueTyped(TypedEscape);
                    },
                    [] { PressCaption("Close Shop"); },
                    ReleaseMenuClick,
                    [] {},
                    [] {
                        FrontWindowAs<CMainMenuWindow>("the main menu after the tutorial's Close Shop");
                        PressCaption("Change Player");
                    },
                    ReleaseMenuClick,
                    [] {},
                    [] {
                        // A modal window over the main menu.
                        auto* const window = FindInTree<CChangePlayerWindow>(Front());
                        if (!window)
                            Finish("Change Player opened no change-player window\n");
                        // The new-player row and the one profile of the installation.
                        if (window->GetRows().GetCount() != 2)
                            Finish("the window does not list the new-player row and the profile\n");
                        SaveScreenshot("change-player");
                        QueueTyped(TypedEscape);
                    },
                    [] {},
                    [] {
                        if (FindInTree<CChangePlayerWindow>(Front()))
                            Finish("Esc left the change-player window open\n");
                        FrontWindowAs<CMainMenuWindow>("the main menu after the change-player window");
                        PressCaption("Options");
                    },
                    ReleaseMenuClick,
                    [] {},
                    [] { PressCaption("Sound"); },
                    ReleaseMenuClick,
                    [] {},
                    [] {
                        FrontWindowAs<CGameSoundOptions>("the sound window");
                        SaveScreenshot("sound-options");
                        QueueTyped(TypedEscape);
                    },
                    [] {},
                    [] {
                        FrontWindowAs<COptionsMenuWindow>("the options menu after the sound window");
                        Finish("");
                    },
                }),
                testing::ExitedWithCode(0), "all held");
}

TEST_F(MenuWindowsInTheGame, ThePauseMenuAsksBeforeItRestartsOrStopsALevelThePlayerHasTouched)
{
    EXPECT_EXIT(
        Play({
            [] { PressCaption("Play"); },
            ReleaseMenuClick,
            [] {
                FrontWindowAs<CPlayerProfileDialog>("the new-player dialog");
                QueueTypedText("Pim");
            },
            [] { PressCaption("Save"); },
            ReleaseMenuClick,
            [] {},
            [] { PressCaption("Skip The Story"); },
            ReleaseMenuClick,
            [] {},
            [] {
                CLevelOptions* const level = CLevelOptions::GetCurrent();
                if (!level)
                    Finish("Play began no level\n");
                level->m_PlayerInteractionStarted = true;
                CGameState::Get().AddRevenue(120.0f);
                QueueTyped(TypedEscape);
            },
            [] { PressCaption("Start Over"); },
            ReleaseMenuClick,
            [] {},
            [] {
                // Keep Playing closes the box and leaves the level as it was.
                if (!OpenBox() || !FindByText(OpenBox(), "Restart Level"))
                    Finish("Start Over did not ask first\n");
                SaveScreenshot("restart-question");
                PressCaption("Keep Playing");
            },
            ReleaseMenuClick,
            [] {},
            [] {
                if (OpenBox() || !GetPauseMenuWindow())
                    Finish("Keep Playing did not go back to the pause menu\n");
                if (CGameState::Get().m_Revenue != 120.0f)
                    Finish("Keep Playing changed the level\n");
                PressCaption("Start Over");
            },
            ReleaseMenuClick,
            [] {},
            [] { PressCaption("Restart Level"); },
            ReleaseMenuClick,
            [] {},
            [] {},
            [] {
                if (GetPauseMenuWindow())
                    Finish("Restart Level left the pause menu open\n");
                const CLevelOptions* const level = CLevelOptions::GetCurrent();
                if (!level || level->m_PlayerInteractionStarted || CGameState::Get().m_Revenue != 0.0f)
                    Finish("Restart Level did not begin the level afresh\n");
                CLevelOptions::GetCurrent()->m_PlayerInteractionStarted = true;
                QueueTyped(TypedEscape);
            },
            [] { PressCaption("Close Shop"); },
            ReleaseMenuClick,
            [] {},
            [] {
                if (!OpenBox() || !FindByText(OpenBox(), "Stop Playing"))
                    Finish("Close Shop did not ask first\n");
                SaveScreenshot("quit-question");
                PressCaption("Stop Playing");
            },
            ReleaseMenuClick,
            [] {},
            [] {},
            [] {
                // The first level is the tutorial, which leads back to the main menu rather than to the map.
                FrontWindowAs<CMainMenuWindow>("the main menu after Stop Playing the tutorial");
                Finish("");
            },
        }),
        testing::ExitedWithCode(0), "all held");
}
