// The hidden debug mode's typed words in the running game: words typed during a level switch the frame-rate display,
// add revenue, check the top customer out or send it away and end the level as failed, and the level's end drops the
// requests they raised; on the main menu a word opens every day under a "Cheater" profile and dresses the mannequins
// for it.
#include "shell/GameBase.h"
#include "game/framework/Game.h"
#include "game/framework/services/DebugWordsService.h"
#include "game/framework/sprites/Sprite.h"
#include "game/shop/customers/Customer.h"
#include "game/shop/customers/CustomerArrival.h"
#include "game/shop/level/LevelOptions.h"
#include "game/framework/playfield/CurrentPlayfield.h"
#include "game/framework/playfield/Playfield.h"
#include "game/shop/goods/Outfit.h"
#include "game/progression/dressup/Mannequin.h"
#include "game/progression/endoflevel/EndOfLevelWindow.h"
#include "game/progression/profiles/PlayerStats.h"
#include "game/progression/rules/Rules.h"
#include "game/progression/profiles/PlayerStatsForLevel.h"
#include "game/progression/profiles/Stats.h"
#include "game/progression/state/GameState.h"

#include "FirstLevelSteps.h"

#include <cmath>

namespace {

bool g_FpsShownAtStart = false;
int32_t g_PlayersBefore = 0;
CCustomer* g_Customer = nullptr;

// Lets the shop run until a customer who has not paid stands on top of the floor.
CCustomer* WaitForACustomer()
{
    for (int i = 0; i < 3000; ++i) {
        CCustomer* const customer = FindFirstCustomerOnFloor();
        if (customer && !customer->HasCheckedOut() && customer->GetOwner()->HasFlags(SpriteVisible))
            return customer;
        GetGame()->Update(1.0f / 60.0f);
    }
    Finish("no customer came into the shop\n");
    return nullptr;
}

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

// A request belongs to the level it was typed in: a day begun over it starts without it.
TEST_F(DebugWordsInTheGame, ARequestStaysWithTheLevelItWasTypedIn)
{
    std::vector<CScenario::CStep> steps = IntoTheFirstLevel();
    const std::vector<CScenario::CStep> words = {
        [] { QueueTypedText("yoltrabinesk"); },
        [] {},
        [] {
            StepExpect(GetDebugWordsService().Get().IsPerfectPlayPending(), "the perfect-play word raised nothing");
            StepExpect(StartLevelNamed("Opening Day"), "the level set has no such day");
        },
        [] {},
        [] {
            StepExpect(!GetDebugWordsService().Get().IsPerfectPlayPending(),
                       "the day begun over the level took its request");
            Finish("");
        },
    };
    steps.insert(steps.end(), words.begin(), words.end());
    EXPECT_EXIT(Play(std::move(steps)), testing::ExitedWithCode(0), "all held");
}

static float g_PaidByTheFirst = 0.0f;

TEST_F(DebugWordsInTheGame, TheCustomerWordsCheckTheTopCustomerOutAndSendTheNextAway)
{
    // A day of trade, whose customers come as the shop sends them.
    std::vector<CScenario::CStep> steps = IntoTheDay("Opening Day");
    const std::vector<CScenario::CStep> words = {
        [] {
            g_Customer = WaitForACustomer();
            QueueTypedText("flirnabzomety");
        },
        [] {},
        [] {
            // 100 and the move-in bonus the shop's rules give for full hearts.
            const float bonus = std::round(GetRules().GetMoveinBonusByHearts(g_Customer->m_Hearts) * 100.0f);
            StepExpect(g_Customer->HasCheckedOut() && CGameState::Get().m_Revenue == 100.0f + bonus,
                       "the check-out word did not make the top customer pay 100");
            g_PaidByTheFirst = CGameState::Get().m_Revenue;
            g_Customer = WaitForACustomer();
            QueueTypedText("tramzHoper");
        },
        [] {},
        [] {
            StepExpect(!g_Customer->HasCheckedOut() && !g_Customer->GetOwner()->HasFlags(SpriteVisible) &&
                           CLevelOptions::GetCurrent()->m_NumCustomersLost == 1,
                       "the leaving word did not send the top customer away unpaid");
            StepExpect(CGameState::Get().m_Revenue == g_PaidByTheFirst, "a customer sent away paid");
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
            [] {
                // Undressed by hand, the first mannequin shows whether the word dresses it again.
                Mannequin("M1").m_OutfitWearing->Clear();
                QueueTypedText("vixtorpanemulq");
            },
            [] {},
            [] {},
            [] {
                const CStats& stats = CStats::Get();
                const CPlayerStats* const player = stats.GetCurrentPlayer();
                StepExpect(player && player->m_Name.Compare("Cheater") == 0, "the word made no current Cheater");
                StepExpect(Mannequin("M1").m_OutfitWearing->GetCount() == player->GetMannequinItems(1)->GetCount() &&
                               Mannequin("M1").m_OutfitWearing->GetCount() > 0,
                           "the mannequins were not dressed again for the new profile");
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
