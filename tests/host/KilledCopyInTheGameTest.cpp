// A copy of the game killed in the middle of things: the next start is not kept out by a child it forked (a message
// box is shown by one).
#include "game/progression/menus/MainMenuWindow.h"

#include "GameScenario.h"

#include "support/LockHolderProcess.h"

namespace {

using KilledCopyInTheGame = GameScenarioTest;

// The main menu shows, and the scenario ends there.
const CScenario::CStep kAtTheMainMenu = [] {
    FrontWindowAs<CMainMenuWindow>("the main menu");
    Finish("");
};

} // namespace

TEST_F(KilledCopyInTheGame, StartsThoughAChildOfTheKilledCopyLivesOn)
{
    LockHolderProcess killed("Tatterly Running");
    ASSERT_TRUE(killed.TookTheLock());
    killed.Kill();
    EXPECT_EXIT(Play({kAtTheMainMenu}), testing::ExitedWithCode(0), "all held");
}
