// The flow of the running level: its start, its step, the end of the player's part and the end of the level.
#include "game/shop/level/LevelOptions.h"

#include "core/math/Random.h"
#include "core/messages/Message.h"
#include "core/strings/JString.h"
#include "core/system/FatalReport.h"
#include "object/classes/ClassInfo.h"
#include "object/properties/PropertyArrayProperty.h"
#include "text/overlays/TextSubstitutionList.h"
#include "sound/audio/AudioList.h"
#include "shell/GameBase.h"
#include "game/framework/game/GlobalTextSubstitutions.h"
#include "game/framework/playfield/CurrentPlayfield.h"
#include "game/framework/playfield/Playfield.h"
#include "game/framework/plugins/SpritePlugIn.h"
#include "game/framework/services/DebugWordsService.h"
#include "game/framework/services/GameScreensService.h"
#include "game/framework/sprites/Sprite.h"
#include "game/shop/level/LevelPlayStats.h"
#include "game/shop/level/LevelRun.h"
#include "game/shop/microgames/MicroGame.h"
#include "game/shop/returns/ReturnsGame.h"
#include "game/shop/services/LevelSetService.h"
#include "game/shop/stations/Station.h"
#include "game/shop/stations/StationType.h"
#include "game/shop/stations/StationUpgrade.h"
#include "game/progression/profiles/PlayerStats.h"
#include "game/progression/profiles/PlayerStatsForLevel.h"
#include "game/progression/profiles/Stats.h"
#include "game/progression/rules/Rules.h"
#include "game/progression/state/GameState.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

namespace {

// A goal's sound and its effect, spawned at its place in the "Effects" layer; index 0 of either is none.
void CelebrateGoal(int32_t audio, int32_t sequence, const int32_t (&position)[2])
{
    if (audio > 0)
        GetAudioList()->Play(audio);
    if (sequence > 0)
        SpawnEffectSprite(sequence, static_cast<float>(position[0]), static_cast<float>(position[1]), "Effects");
}

// A missing playfield or layer counts as empty, so it cannot hold up the end of the level.
bool IsLayerEmpty(const CPlayfield* playfield, const char* name)
{
    const CPlayfieldLayer* const layer = playfield ? playfield->FindLayer(name) : nullptr;
    return !layer || layer->GetSprites().GetCount() == 0;
}

// Each sprite leaves the list before it is deleted, so the list never holds a dead pointer. The
// count is read anew on each pass and the front one taken, so no index goes stale.
void DeleteLayerSprites(CPlayfield& playfield, const char* name)
{
    CSpriteList& sprites = playfield.GetOrCreateLayer(name)->GetSprites();
    while (sprites.GetCount() > 0) {
        CSprite* const sprite = sprites.At(0);
        sprites.RemoveAt(0);
        delete sprite;
    }
}

// A fresh game of the station's type started in the game's place at the same station, for the same customer; null
// when none can start (the customer or the station has gone, or the type plays no game).
CMicroGame* StartAgain(const CMicroGame& game)
{
    CStation* const station = game.GetStation();
    CCustomer* const customer = game.GetCustomer();
    const CStationType* const type = station ? station->GetStationType() : nullptr;
    if (!customer || !type || !type->m_MicroGame)
        return nullptr;
    const CStationUpgrade* const upgrade = station->GetStationUpgrade();
    // The type's game serves as a pattern: only the copy is started, and the pattern stays as it
    // was for the next one.
    auto* const fresh = static_cast<CMicroGame*>(type->m_MicroGame->Clone());
    fresh->Start(*station, *customer, station->GetExtraAcceptableItems(), upgrade ? upgrade->m_ChoicesCrossedOff : 0);
    return fresh;
}

} // namespace

// The substitutions are cleared before the player's are added; the other way round the player's
// would be lost.
void CLevelOptions::Start()
{
    ClearGlobalTextSubstitutions();
    AddPlayerSubstitutions(*GetGlobalTextSubstitutions());
    ChooseRushedCustomers();
    StartTutorial();
}

// Decides which of the level's customers are rushed, as one flag per customer. The first flags are
// set and then shuffled, so the number of rushed customers is exact and only their places are
// random.
void CLevelOptions::ChooseRushedCustomers()
{
    const auto& list =
        *static_cast<const CPropertyArrayProperty*>(GetClassInfo()->FindProperty("Rushed Customers List"));
    list.SetCount(this, 0);
    // One entry per customer, as far as the array's limit lets a level's data go.
    list.SetCount(this, static_cast<int32_t>(std::min<uint32_t>(m_Customers, INT32_MAX)));
    const int32_t count = m_RushedCustomers.GetCount();
    const float share = std::isfinite(m_RushedCustomerShare) ? std::clamp(m_RushedCustomerShare, 0.0f, 1.0f) : 0.0f;
    // A share of 0.3 of 12 customers is 3.6, rounded to 4. A share of 0.01 of 12 rounds to 0 and
    // is raised to 1 below, so any share above zero rushes somebody. Without customers the loops
    // do not run and the 1 has no effect.
    auto rushed = static_cast<int32_t>(std::nearbyint(share * static_cast<float>(count)));
    if (share > 0.0f && rushed == 0)
        rushed = 1;
    for (int32_t i = 0; i < count; ++i)
        m_RushedCustomers[i] = i < rushed;
    for (int32_t i = 0; i < count; ++i)
        std::swap(m_RushedCustomers[i],
                  m_RushedCustomers[static_cast<int32_t>(GetLogicRandom().Next(static_cast<uint32_t>(count)))]);
}

// Puts the level's tutorial on the floor as a sprite named "Tutorial" in the "UI" layer. That name
// must be free, whatever its case, or the game stops with a fatal error. A level without a
// tutorial plug-in, or without a playfield, starts none.
void CLevelOptions::StartTutorial()
{
    if (!m_TutorialPlugIn)
        return;
    CPlayfield* const playfield = GetCurrentPlayfield();
    if (!playfield)
        return;
    CPlayfieldLayer* const ui = playfield->GetOrCreateLayer("UI");
    const CSpriteList& sprites = ui->GetSprites();
    for (int32_t i = 0; i < sprites.GetCount(); ++i)
        if (const CSprite* const sprite = sprites.At(i); sprite && sprite->GetScriptingName().CompareNoCase("Tutorial") == 0)
            ExitWithFatalError("Bad Tutorial Sprite",
                               "The UI Layer of this playfield already has a Tutorial sprite on it. Please remove it.");
    auto* const tutorial = new CSprite;
    tutorial->ResetToDefaults();
    tutorial->SetScriptingName(CJString("Tutorial"));
    // The sprite gets a copy, so the level keeps its own plug-in for another start.
    tutorial->AddPlugIn(static_cast<CSpritePlugIn*>(m_TutorialPlugIn->Clone()));
    playfield->AddSpriteToLayer(tutorial, "UI");
}

// A pause stops only the lower half. The micro-game, the money count-up, the goal records and the
// countdown to the end-of-level screen run on; the play timers, the frame statistics and the
// replacing of a finished micro-game wait.
void CLevelOptions::Update(float dt, bool paused)
{
    if (CMicroGame* const microGame = m_ActiveMicroGame) {
        // A customer who left, or a station taken off the floor, ends the game: nothing is left to play it for.
        if (microGame->IsServing())
            microGame->Update(dt);
        else
            microGame->Close();
        GetPlayStats().m_MicroGameSeconds += dt;
    }

    CGameState& state = CGameState::Get();
    // m_RevenueToCountUp is the part of the revenue not shown yet, so the amount on show is the
    // revenue less this rest.
    if (m_RevenueToCountUp > 0.0f) {
        const float before = state.m_Revenue - m_RevenueToCountUp;
        // Dollars per second: the larger goal is counted up over "Revenue Count Up" seconds per customer. A level
        // without customers or a rule of no count-up time shows the money at once.
        const float perCustomerSeconds = static_cast<float>(m_Customers) * GetRules().m_RevenueCountUp;
        // With a larger goal of 1000, 20 customers and 0.5 seconds each, the rate is 1000 / 10 =
        // 100 dollars a second, so a step of 0.1 seconds shows 10 more. A zero divisor gives
        // infinity or NaN, which the test below turns away.
        const float rate = std::max(m_RequiredRevenue, m_MasterGoal) / perCustomerSeconds;
        if (perCustomerSeconds > 0.0f && std::isfinite(rate) && rate > 0.0f)
            m_RevenueToCountUp = std::max(0.0f, m_RevenueToCountUp - rate * dt);
        else
            m_RevenueToCountUp = 0.0f;
        const float after = state.m_Revenue - m_RevenueToCountUp;
        const CRules& rules = GetRules();
        // A goal is celebrated in the step in which the shown amount passes it: from 480 to 505
        // passes a goal of 500, while the next step starts at 505 and no longer does. One large
        // step may pass several goals and celebrate each.
        if (before < m_RequiredRevenue && m_RequiredRevenue <= after)
            CelebrateGoal(rules.m_GoalAchievedAudio, rules.m_GoalAchievedSequence, rules.m_GoalAchievedSequencePos);
        if (before < m_ExpertGoal && m_ExpertGoal <= after)
            CelebrateGoal(rules.m_ExpertGoalAchievedAudio, rules.m_ExpertGoalAchievedSequence,
                          rules.m_ExpertGoalAchievedSequencePos);
        if (before < m_MasterGoal && m_MasterGoal <= after)
            CelebrateGoal(rules.m_MasterGoalAchievedAudio, rules.m_MasterGoalAchievedSequence,
                          rules.m_MasterGoalAchievedSequencePos);
    }

    // The records go by the full revenue, not the amount shown, so a goal may be recorded before
    // it is celebrated. The checks on the record keep the statistics from being marked dirty again
    // at every update.
    if (ReachesExpertGoal(state.m_Revenue) || ReachesMasterGoal(state.m_Revenue)) {
        CStats& stats = CStats::Get();
        if (CPlayerStatsForLevel* const record = stats.GetCurrentLevelStats()) {
            if (ReachesExpertGoal(state.m_Revenue) && !record->IsExpertGoalAchieved()) {
                record->SetExpertGoalAchieved();
                stats.SetDirty();
            }
            if (ReachesMasterGoal(state.m_Revenue) && !record->IsMasterGoalAchieved()) {
                record->SetMasterGoalAchieved();
                stats.SetDirty();
            }
        }
    }

    // Only a value above zero is a running countdown. It is set to exactly zero before EndLevel,
    // so the level ends once and not again at the next update.
    if (m_SecondsUntilEndOfLevelScreenShows > 0.0f) {
        m_SecondsUntilEndOfLevelScreenShows -= dt;
        if (m_SecondsUntilEndOfLevelScreenShows <= 0.0f) {
            m_SecondsUntilEndOfLevelScreenShows = 0.0f;
            EndLevel();
        }
    }
    if (paused)
        return;

    // These timers stand still once the player's part is over, while the frame statistics below go
    // on until the level is gone.
    if (!m_PlayerInteractionComplete) {
        m_SecondsPlayed += dt;
        if (m_SecondsUntilNextCustomerSpawns > 0.0f)
            m_SecondsUntilNextCustomerSpawns = std::max(0.0f, m_SecondsUntilNextCustomerSpawns - dt);
        m_SecondsSinceWaitingStationOpened += dt;
        if (m_SecondsUntilCheckoutAudioCanPlay > 0.0f)
            m_SecondsUntilCheckoutAudioCanPlay = std::max(0.0f, m_SecondsUntilCheckoutAudioCanPlay - dt);
    }

    CLevelPlayStats& stats = GetPlayStats();
    ++stats.m_FrameCount;
    if (const CGameBase* const game = GetGameBase()) {
        stats.m_AverageRateSum += game->GetFramesPerSecond();
        stats.m_PresentRateSum += game->GetProcessingRate();
    }

    // The active game is read again because its own update above may have changed it. Replacing it
    // here keeps the change out of that update. When StartAgain gives null, the level goes on
    // without a micro-game.
    if (const CMicroGame* const microGame = m_ActiveMicroGame) {
        if (microGame->IsClosed())
            SetActiveMicroGame(nullptr);
        else if (microGame->WantsRestart())
            SetActiveMicroGame(StartAgain(*microGame));
    }
}

// The player's part ends when all customers have been sent and the last has left the floor; either
// alone is not enough. A forced completion waits for neither.
void CLevelOptions::CheckEndOfPlayerPart()
{
    const CDebugWordsService& debug = GetDebugWordsService().Get();
    const bool finish = debug.IsForcedLevelCompletionPending();
    // The sign is tested first because a count of -1 cast to unsigned would be 4294967295 and pass
    // for everybody sent.
    const bool allSent = m_CustomersSpawned >= 0 && static_cast<uint32_t>(m_CustomersSpawned) >= m_Customers;
    if (!finish && !(allSent && IsLayerEmpty(GetCurrentPlayfield(), "Customers")))
        return;
    // The request stays pending until EndLevel drops it, so this also holds for a level whose
    // countdown already runs. The failure comes second, or the raise to the required revenue would
    // undo it.
    if (finish) {
        CGameState& state = CGameState::Get();
        state.m_Revenue = std::max(state.m_Revenue, m_RequiredRevenue);
        if (debug.IsForcedFailurePending())
            state.m_Revenue = 0.0f;
    }
    // The conditions above stay true during the countdown; without this return each further call
    // would start the end of the level again.
    if (m_PlayerInteractionComplete)
        return;
    CompletePlayerInteraction();
    BeginEndOfLevel();
}

// With a returns game on the floor, its reward check comes first and the level's own countdown is
// not started here. Otherwise the countdown starts at once.
void CLevelOptions::BeginEndOfLevel()
{
    // A floor whose returns station has left it still ends at once.
    CReturnsGame* const returns = HasReturnsStation() ? FindReturnsGame() : nullptr;
    if (returns)
        returns->StartRewardCheckCountdown();
    else
        StartEndOfLevelCountdown();
}

void CLevelOptions::StartEndOfLevelCountdown()
{
    m_SecondsUntilEndOfLevelScreenShows = GetRules().m_ReturnRewardsFinishedDelay;
}

void CLevelOptions::EndLevel()
{
    CMessage message("LevelComplete");
    HandleControlMessage(message);
    // The message goes out before the "UI" and "Crew" sprites are deleted, so they can still react
    // to it.
    if (CPlayfield* const playfield = GetCurrentPlayfield()) {
        playfield->BroadcastMessage(message);
        DeleteLayerSprites(*playfield, "UI");
        DeleteLayerSprites(*playfield, "Crew");
    }

    CGameState& state = CGameState::Get();
    CStats& stats = CStats::Get();
    CPlayerStats* const player = stats.GetCurrentPlayer();
    // Kids mode completes a level whatever it earned. Without a current player the revenue alone
    // decides.
    const bool complete =
        (player && player->IsKidsMode()) || state.m_Revenue >= m_RequiredRevenue;
    const int32_t level = GetLevelSetService().Get().GetCurrentLevelIndex();
    if (complete) {
        // Banking comes before the level is recorded, because RecordLevelCompleted is handed this
        // state.
        state.BankSpendableMoney();
        if (player) {
            // A tutorial that leads the campaign is its first day: what it banked is the next day's to start from,
            // as after any other day, so that the money the day's end showed is the money the player has.
            const int32_t firstTutorial = GetLevelSetService().Get().GetFirstTutorialLevel();
            // With the first tutorial level at index 12, a tutorial at index 0 is recorded as an
            // ordinary day and one at 13 as a tutorial. A negative index means there is no such
            // level, and each tutorial then counts as a day.
            const bool leadsTheCampaign = firstTutorial < 0 || level < firstTutorial;
            if (m_IsTutorialLevel && !leadsTheCampaign)
                player->RecordTutorialLevelCompleted(level);
            else
                GetRun().SetDaySavings(player->RecordLevelCompleted(level, state));
        }
    } else if (CPlayerStatsForLevel* const record = stats.GetCurrentLevelStats()) {
        record->RecordFailure();
        stats.SetDirty();
    }

    CDebugWordsService& debug = GetDebugWordsService().Get();
    if (!debug.IsForcedLevelCompletionPending() && !debug.IsPerfectPlayPending()) {
        CTextSubstitutionList& record = *GetGlobalTextSubstitutions();
        state.AddEndOfLevelSubstitutions(record);
        AddTextSubstitutions(record);
        record.AddString("Stats", CJString(complete ? "Complete" : "Failed"), 0);
        ClearGlobalTextSubstitutions();
    }
    // The requests are dropped only now, since the test above still needs them: a forced
    // completion or perfect play leaves no "Stats" record.
    debug.ClearLevelRequests();

    ShowEndOfLevelScreen(complete);
}

void CLevelOptions::ShowEndOfLevelScreen(bool complete)
{
    if (CLevelOptions* const level = GetCurrent())
        level->m_PlayerInteractionStarted = false;
    GetGameScreensService().Get().OpenEndOfLevelScreen(complete);
}
