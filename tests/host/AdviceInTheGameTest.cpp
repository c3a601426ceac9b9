// Advice in the running game: the end-of-level screen gives the first advice that applies and was not given lately,
// and the player's history keeps when each was given, so a replayed day brings the next piece instead; over the first
// days each day's tip on the wall and advice at its end are true to the player's mode and to the day.
#include "game/framework/Game.h"
#include "game/progression/advice/Advice.h"
#include "game/progression/advice/AdviceHistory.h"
#include "game/progression/advice/AdviceOptions.h"
#include "game/progression/debug/DebugWordsForGame.h"
#include "game/progression/endoflevel/EndOfLevelWindow.h"
#include "game/progression/hud/HUD.h"
#include "game/progression/hud/TipsOptions.h"
#include "game/progression/tutorials/TutorialPopUpSpriteAI.h"
#include "game/progression/levels/CurrentLevelIndex.h"
#include "game/progression/profiles/PlayerStats.h"
#include "game/progression/profiles/Stats.h"
#include "game/framework/services/LevelFlowService.h"
#include "game/shop/stations/Station.h"
#include "game/shop/stations/StationType.h"

#include "FirstLevelSteps.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <vector>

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

// The index of the advice of that title in the list, -1 when none has it.
int32_t AdviceIndexTitled(const char* title)
{
    const CAdviceOptions* const options = FindAdviceOptions();
    for (int32_t i = 0; options && i < options->m_AdviceList.GetCount(); ++i)
        if (const CAdvice* const advice = options->m_AdviceList[i]; advice && advice->GetTitle().Compare(title) == 0)
            return i;
    return -1;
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
                                                     "Hearts are tips") == 0 &&
                                                     !GetEndOfLevelWindow()->GetAdvice().IsEmpty(),
                                                 "the first day did not get the first advice for any day");
                                      const CAdviceHistory* const history = GetCurrentAdviceHistory();
                                      StepExpect(history->m_LevelsPlayed == 1 &&
                                                     history->GetShownAt(AdviceIndexTitled("Hearts are tips")) == 1,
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
        StepExpect(GetEndOfLevelWindow()->GetAdviceTitle().Compare("Keep them moving") == 0,
                   "the advice given a day ago came again");
        Finish("");
    });
    EXPECT_EXIT(Play(std::move(steps)), testing::ExitedWithCode(0), "all held");
}

namespace {

std::string Lowered(const CJString& text)
{
    std::string lowered = text.GetText();
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lowered;
}

// What one day told the player: its tip on the wall, the advice at its end, and the stations its floor has, by the
// names the tips call them.
struct SToldOnADay {
    std::string m_Tip;
    std::string m_AdviceTitle;
    std::string m_Advice;
    std::vector<std::string> m_Stations;
};

// The places a tip may send the player to, as the tips name them, and whether the day's floor has each.
std::vector<std::string> StationsOnTheFloor()
{
    std::vector<std::string> stations;
    for (const char* type : {"Fitting Room", "Hair Chair", "Make-Up Table", "Measuring Mirror", "Sewing Table"})
        if (CStation::FindByType(GetStationTypeArray()->Find(type, -1)))
            stations.push_back(Lowered(CJString(type)));
    if (const CSprite* const washer = GetCurrentPlayfield()->FindSpriteByName("Washing Machine");
        washer && washer->HasFlags(SpriteVisible) && !washer->HasFlags(SpriteDeleted))
        stations.push_back("washing machine");
    return stations;
}

// What a tip the player reads on a day is not true to: a station the day's floor does not have, and for a player of
// Kids Mode, whose customers never run out of patience, the rules of serving against their hearts running out.
std::string Untrue(const std::string& what, const std::string& text, const SToldOnADay& day, bool kids)
{
    std::string faults;
    for (const char* station : {"fitting room", "hair chair", "make-up table", "measuring mirror", "sewing table",
                                "washing machine"})
        if (text.find(station) != std::string::npos &&
            std::find(day.m_Stations.begin(), day.m_Stations.end(), station) == day.m_Stations.end())
            faults += what + " speaks of the " + station + ", which the day's floor has not: \"" + text + "\"\n";
    if (kids)
        for (const char* rule : {"fewest hearts", "walk out", "walks out", "losing patience"})
            if (text.find(rule) != std::string::npos)
                faults += what + " teaches Kids Mode a rule it has not (" + rule + "): \"" + text + "\"\n";
    return faults;
}

// A new player of the mode plays the first six days, winning each; each day's tip on the wall and the advice at its
// end are checked as the player reads them, and the six ends give six different pieces of advice.
std::vector<CScenario::CStep> TheFirstSixDays(const char* mode)
{
    static std::vector<SToldOnADay> s_Days;
    static std::string s_Faults;
    const bool kids = mode != nullptr;
    std::vector<CScenario::CStep> steps = IntoTheFirstLevel(mode);
    for (int32_t day = 0; day < 6; ++day) {
        if (day > 0)
            steps.push_back([day] {
                StepFront()->RequestClose();
                GetLevelFlowService().Get().SetCurrentLevelIndex(day);
                GetGame()->ChooseStartingGameState(false);
                GetGame()->BeginLevel();
            });
        steps.push_back([] {});
        steps.push_back([kids] {
            StepExpect(CStats::Get().GetCurrentPlayer()->IsKidsMode() == kids, "the player is not of the mode chosen");
            SToldOnADay told;
            told.m_Stations = StationsOnTheFloor();
            const CJString tip = GetTipsOptions().GetTip(GetCurrentLevelIndex());
            told.m_Tip = Lowered(tip);
            // The tip shows as the day begins, once a tutorial the day opens with has gone.
            CPlayfield& floor = *CLevelOptions::GetCurrent()->GetPlayfield();
            const CHUD* hud = nullptr;
            for (int32_t layer = 0; !hud && layer < floor.GetLayerCount(); ++layer)
                hud = dynamic_cast<const CHUD*>(floor.GetLayer(layer));
            for (int i = 0; i < 5 && hud && !hud->IsLevelTipShown(); ++i)
                GetGame()->Update(1.0f / 60.0f);
            StepExpect(tip.IsEmpty() || (hud && (hud->IsLevelTipShown() || IsTutorialPopUpShowing(floor))),
                       "the day's tip does not show as it begins");
            s_Days.push_back(told);
        });
        steps = Then(steps, WinTheDay());
        steps.push_back([kids] {
            SToldOnADay& told = s_Days.back();
            told.m_AdviceTitle = Lowered(GetEndOfLevelWindow()->GetAdviceTitle());
            told.m_Advice = Lowered(GetEndOfLevelWindow()->GetAdvice());
            StepExpect(!told.m_Advice.empty(), "the day's end gives no advice");
            const std::string day = "day " + std::to_string(s_Days.size());
            s_Faults += Untrue(day + "'s tip", told.m_Tip, told, kids) +
                        Untrue(day + "'s advice", told.m_AdviceTitle + ": " + told.m_Advice, told, kids);
            for (size_t earlier = 0; earlier + 1 < s_Days.size(); ++earlier)
                if (s_Days[earlier].m_AdviceTitle == told.m_AdviceTitle)
                    s_Faults += day + " ends with the advice of day " + std::to_string(earlier + 1) + " again (\"" +
                                told.m_AdviceTitle + "\")\n";
        });
    }
    steps.push_back([] { Finish(s_Faults); });
    return steps;
}

} // namespace

TEST_F(AdviceInTheGame, TheFirstSixDaysTipsAndAdviceAreTrueToKidsModeAndTheDay)
{
    EXPECT_EXIT(Play(TheFirstSixDays("Kids Mode")), testing::ExitedWithCode(0), "all held");
}

TEST_F(AdviceInTheGame, TheFirstSixDaysTipsAndAdviceAreTrueToStandardModeAndTheDay)
{
    EXPECT_EXIT(Play(TheFirstSixDays(nullptr)), testing::ExitedWithCode(0), "all held");
}
