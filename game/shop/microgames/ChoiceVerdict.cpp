/*
 * Settles a confirmed choice by giving hearts, playing a sound and naming the message for the
 * outcome, or by holding the game open once the tutorial has been shown. The flag tutorialShown
 * belongs to the caller and carries that state from one call to the next.
 */
#include "game/shop/microgames/ChoiceVerdict.h"

#include "game/progression/profiles/PlayerStats.h"
#include "game/progression/profiles/Stats.h"
#include "game/progression/tutorials/ShowTutorial.h"
#include "game/progression/tutorials/TutorialHistory.h"
#include "game/shop/customers/Customer.h"
#include "game/shop/level/LevelOptions.h"
#include "game/shop/level/LevelPlayStats.h"
#include "game/shop/microgames/MicroGame.h"

namespace {

bool HasPlayerSeenTutorial(int32_t tutorial)
{
    // Without a history the tutorial counts as seen, so a wrong choice loses at once.
    const CTutorialHistory* const history = CTutorialHistory::ForPlayer(CStats::Get().GetCurrentPlayer());
    return !history || history->HasBeenDisplayed(tutorial);
}

} // namespace

const char* JudgeChoice(bool pleases, const CChoiceTuning& tuning, CCustomer* customer, bool& tutorialShown)
{
    if (pleases) {
        if (customer)
            customer->AddHearts(tuning.m_HeartsWhenHappy, false);
        PlayGameAudio(tuning.m_OKHappyAudio);
        return "GameWon";
    }
    if (!tutorialShown && tuning.m_WrongChoiceTutorial > 0 && !HasPlayerSeenTutorial(tuning.m_WrongChoiceTutorial)) {
        BroadcastOnCurrentPlayfield("Stop Tutorial");
        ShowTutorial(tuning.m_WrongChoiceTutorial, true, true);
        tutorialShown = true;
    }
    // While the caller keeps the flag set, further wrong choices end here too, costing no hearts
    // and adding nothing to the level's count.
    if (tutorialShown) {
        PlayGameAudio(tuning.m_WrongChoiceTutorialAudio);
        return nullptr;
    }
    if (customer)
        customer->AddHearts(tuning.m_HeartsWhenSad, false);
    if (CLevelOptions* const level = CLevelOptions::GetCurrent())
        ++level->GetPlayStats().m_MicroGameSadChoice;
    PlayGameAudio(tuning.m_OKSadAudio);
    return "GameLost";
}
