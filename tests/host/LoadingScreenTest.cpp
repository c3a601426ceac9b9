// The loading screen in the running game: started as a player starts it, the game draws its loading screen with the
// main menu's mannequins while the libraries open, and lets it go once the main menu shows.
#include "graphics/frames/sequences/DefaultFrameList.h"
#include "graphics/frames/sequences/SequenceList.h"
#include "game/progression/loading/LoadingScreen.h"
#include "game/progression/menus/MainMenuWindow.h"
#include "ui/ScreenWindow.h"

#include "GameScenario.h"

#include <string>

namespace {

using LoadingScreenInTheGame = GameScenarioTest;

} // namespace

TEST_F(LoadingScreenInTheGame, ShowsWhileTheGameStartsWithTheMannequinsAndIsGoneOnceTheMenuShows)
{
    EXPECT_EXIT(Play({
                    [] {
                        const CLoadingScreen& loading = GetLoadingScreen();
                        std::string failures;
                        if (loading.GetDrawCount() < 1)
                            failures += "the loading screen never drew\n";
                        if (loading.GetCardsMade() != CLoadingScreen::kCardCount)
                            failures += "the loading screen did not take the four mannequins\n";
                        const auto sequences = static_cast<int32_t>(GetSequenceList().GetCount());
                        if (sequences == 0 || loading.GetTotal() != 2 * sequences)
                            failures += "the total does not count every sequence twice\n";
                        for (int32_t i = 0; i < CLoadingScreen::kCardCount; ++i)
                            if (loading.GetCard(i))
                                failures += "a card outlived the loading\n";
                        if (!dynamic_cast<CMainMenuWindow*>(CScreenWindow::Get()->GetFrontChild()))
                            failures += "the main menu does not follow the loading screen\n";
                        Finish(failures);
                    },
                }),
                testing::ExitedWithCode(0), "all held");
}
