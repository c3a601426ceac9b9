// The hidden debug mode's typed words in the running game: words typed during a level switch the frame-rate display,
// add revenue and end the level as failed, and the level's end drops the requests they raised; on the main menu a
// word opens every day under a "Cheater" profile.
#include "shell/GameBase.h"
#include "game/framework/Game.h"
#include "game/framework/services/DebugWordsService.h"
#include "game/progression/endoflevel/EndOfLevelWindow.h"
#include "game/progression/profiles/PlayerStats.h"
#include "game/progression/profiles/PlayerStatsForLevel.h"
#include "game/progression/profiles/Stats.h"
#include "game/progression/state/GameState.h"

#include "FirstLevelSteps.h"

namespace {

bool g_FpsShownAtStart = false;
int32_t g_PlayersBefore = 0;

using DebugWordsInTheGame = GameScenarioTest;

} // namespace

TEST_F(DebugWordsInTheGame, TypedWordsToggleTheFrameRateAddRevenueAndFailTheLevel)
{
    std::vector<CScenario::CStep> steps = IntoTheFirstLevel();
    const std::vector<CScenario::CStep> words = {
        [] {
            g_FpsShownAtStart = GetGameBase()->IsDisplayFps();
            // Typed in the middle of other letters and in another case, the words still run.
            QueueTypedText("xxPLARNIK");
        },
        [] {
            StepExpect(GetGameBase()->IsDisplayFps() != g_FpsShownAtStart, "the frame-rate word did not toggle it");
            StepExpect(CGameState::Get().m_Revenue == 0.0f, "the level began with revenue");
            QueueTypedText("tuxel739Kam");
        },
        [] {},
        [] {
            StepExpect(CGameState::Get().m_Revenue == 100.0f, "the revenue word did not add 100");
            QueueTypedText("wiskoPardNumen");
        },
        [] {},
        [] {
            for (int i = 0; i < 400 && !GetEndOfLevelWindow(); ++i)
                GetGame()->Update(1.0f / 60.0f);
            const CEndOfLevelWindow* const end = GetEndOfLevelWindow();
            StepExpect(end && !end->HasWon(), "the failing word did not end the level as failed");
            StepExpect(!GetDebugWordsService().Get().IsForcedLevelCompletionPending() &&
                       !GetDebugWordsService().Get().IsForcedFailurePending(),
                   "the level's end kept the words' requests");
            Finish("");
        },
    };
    steps.insert(steps.end(), words.begin(), words.end());
    EXPECT_EXIT(Play(std::move(steps)), testing::ExitedWithCode(0), "all held");
}

TEST_F(DebugWordsInTheGame, TheUnlockWordOnTheMainMenuMakesTheCheaterProfileWithEveryDayOpenOnlyOnce)
{
    EXPECT_EXIT(
        Play({
            [] { QueueTypedText("vixtorpanemulq"); },
            [] {},
            [] {},
            [] {
                const CStats& stats = CStats::Get();
                const CPlayerStats* const player = stats.GetCurrentPlayer();
                StepExpect(player && player->m_Name.Compare("Cheater") == 0, "the word made no current Cheater");
                const CPlayerStatsForLevel* const second = player->FindLevelStats(1);
                StepExpect(second && second->HasBeenCompleted(), "the Cheater's days are not all open");
                g_PlayersBefore = stats.GetPlayerCount();
                QueueTypedText("vixtorpanemulq");
            },
            [] {},
            [] {},
            [] {
                StepExpect(CStats::Get().GetPlayerCount() == g_PlayersBefore, "a second Cheater was made");
                Finish("");
            },
        }),
        testing::ExitedWithCode(0), "all held");
}
