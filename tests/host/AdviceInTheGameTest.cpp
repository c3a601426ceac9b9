// Advice in the running game: the end-of-level screen gives the first advice that applies and was not given lately,
// and the player's history keeps when each was given, so a replayed day brings the next piece instead.
#include "game/framework/Game.h"
#include "game/progression/advice/AdviceHistory.h"
#include "game/progression/debug/DebugWordsForGame.h"
#include "game/progression/endoflevel/EndOfLevelWindow.h"

#include "FirstLevelSteps.h"

namespace {

// Ends the level through the debug mode's failing word, then waits for the end-of-level screen.
std::vector<CScenario::CStep> FailTheDay()
{
    return {
        [] { QueueTypedText("wiskoPardNumen"); },
        [] {},
        [] {
            for (int i = 0; i < 400 && !GetEndOfLevelWindow(); ++i)
                GetGame()->Update(1.0f / 60.0f);
            StepExpect(GetEndOfLevelWindow() != nullptr, "the day did not end");
        },
    };
}

using AdviceInTheGame = GameScenarioTest;

} // namespace

TEST_F(AdviceInTheGame, TheEndOfADayGivesAdviceByLevelAndUpgradesAndNotTheSameTwiceInARow)
{
    std::vector<CScenario::CStep> steps = IntoTheFirstLevel();
    const std::vector<CScenario::CStep> firstDay = FailTheDay();
    steps.insert(steps.end(), firstDay.begin(), firstDay.end());
    steps.insert(steps.end(), {
                                  [] {
                                      // The advice on upgrades waits for the days whose stations they serve: the
                                      // first day gets the first piece for any day.
                                      StepExpect(GetEndOfLevelWindow()->GetAdviceTitle().Compare(
                                                     "Keep them moving") == 0 &&
                                                     !GetEndOfLevelWindow()->GetAdvice().IsEmpty(),
                                                 "the first day did not get the first advice for any day");
                                      const CAdviceHistory* const history = GetCurrentAdviceHistory();
                                      StepExpect(history->m_LevelsPlayed == 1 && history->GetShownAt(1) == 1,
                                                 "the history did not record the day and the advice");
                                      StepExpect(!IsAdviceListShown(), "the advice list shows before the word");
                                      QueueTypedText("pronkSilvat");
                                  },
                                  [] {
                                      StepExpect(IsAdviceListShown(), "the advice word did not show the list");
                                      StepPress("Play Again");
                                  },
                                  StepRelease,
                                  [] {},
                              });
    const std::vector<CScenario::CStep> secondDay = FailTheDay();
    steps.insert(steps.end(), secondDay.begin(), secondDay.end());
    steps.push_back([] {
        StepExpect(GetEndOfLevelWindow()->GetAdviceTitle().Compare("Hearts are tips") == 0,
                   "the advice given a day ago came again");
        Finish("");
    });
    EXPECT_EXIT(Play(std::move(steps)), testing::ExitedWithCode(0), "all held");
}
