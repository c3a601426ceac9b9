#include "game/progression/levels/LevelFlowForGame.h"

#include "core/strings/JString.h"
#include "core/system/FatalReport.h"
#include "game/framework/playfield/CurrentPlayfield.h"
#include "game/framework/playfield/Playfield.h"
#include "game/framework/services/LevelEditorService.h"
#include "game/framework/services/LevelFlowService.h"
#include "game/shop/level/CurrentLevel.h"
#include "game/shop/level/LevelOptions.h"
#include "game/shop/stations/StationType.h"
#include "game/progression/advice/AdviceHistory.h"
#include "game/progression/levels/CurrentLevelIndex.h"
#include "game/progression/levels/LevelSet.h"
#include "game/progression/levels/LevelTimer.h"
#include "game/progression/music/MusicPlayer.h"
#include "game/progression/profiles/PlayerStats.h"
#include "game/progression/profiles/PlayerStatsForLevel.h"
#include "game/progression/profiles/Stats.h"
#include "game/progression/state/GameState.h"

namespace {

// The level at the current index, held as a fresh clone with its own playfield. A level whose shop floor is not in
// the playfield library cannot be played: that is bad data.
CLevelOptions& HoldCurrentLevel()
{
    const int32_t index = GetCurrentLevelIndex();
    CLevelOptions* const clone = HoldLevelClone(GetCurrentLevelHolder(), GetLevelSet().GetLevelOrReport(index));
    if (!clone || !clone->GetOwnPlayfield()) {
        CJString text;
        text.Format("Level %d of the level set \"Levels\" names no playfield of the playfield library.", index + 1);
        ExitWithFatalError("Fatal Error", text);
    }
    return *clone;
}

// The stored state of the game-state library entry "Initial", looked up once.
const CGameState& GetInitialGameState()
{
    static int32_t index = -1;
    CObjectArrayTemplate<CGameState>& states = *GetGameStateArray();
    if (index < 0)
        index = states.FindOrReportMissing("Initial", -1);
    return *states.GetAt(index);
}

// The current player's record of the level, when she has one.
CPlayerStatsForLevel* FindPlayersRecord(int32_t index)
{
    const CPlayerStats* const player = CStats::Get().GetCurrentPlayer();
    return player ? player->FindLevelStats(index) : nullptr;
}

// A day played without a start state of its own (one the level editor's arrows moved the player to) starts from
// the nearest earlier day's, the state the player's road has reached, or the "Initial" one when no earlier day has
// one; the record keeps it as its own, so that the day's win and its store go on from what the player has.
const CGameState& AdoptNearestEarlierStartState(int32_t index, CPlayerStatsForLevel& record)
{
    const CGameState* nearest = nullptr;
    for (int32_t earlier = index - 1; earlier >= 0 && !nearest; --earlier)
        if (const CPlayerStatsForLevel* const found = FindPlayersRecord(earlier))
            nearest = found->GetStartGameState();
    record.SetStartGameState(nearest ? *nearest : GetInitialGameState());
    return *record.GetStartGameState();
}

class CLevelFlowForGame final : public CLevelFlowService {
public:
    // Only a level that was begun runs: the level set's entries are the designers' definitions, and running one
    // would change it and record a level never played.
    void Update(float dt, bool paused) override
    {
        CLevelOptions* const level = GetCurrentLevelHolder().GetLevel();
        if (!level)
            return;
        // The end of the player's part is judged by the customers' arrival, earlier in the same step.
        level->Update(dt, paused);
    }

    bool IsLevelInProgress() const override
    {
        const CLevelOptions* const level = GetCurrentLevelHolder().GetLevel();
        return level && level->IsInProgress();
    }

    void DrawDebugLines(CFrameInterface& frame) override
    {
        CLevelOptions* const level = GetCurrentLevelHolder().GetLevel();
        if (level && GetLevelEditorService().Get().IsShowingSpawnLimiting())
            level->DrawSpawnLimitingText(frame);
    }

    int32_t GetCurrentLevelIndex() const override { return ::GetCurrentLevelIndex(); }
    void SetCurrentLevelIndex(int32_t index) override { ::SetCurrentLevelIndex(index); }
    int32_t GetLevelCount() const override { return GetLevelSet().GetCount(); }
    bool IsTutorialLevel() const override
    {
        return GetLevelSet().GetLevelOrReport(::GetCurrentLevelIndex()).m_IsTutorialLevel;
    }

    void ChooseStartingGameState(bool useEditorChoice, ELevelRun run) override
    {
        GetCurrentLevelHolder().Hold(nullptr);
        const int32_t index = ::GetCurrentLevelIndex();
        const CLevelOptions& level = GetLevelSet().GetLevelOrReport(index);
        const bool played = run == ELevelRun::PlayedDay;
        // A day played is marked in the player's record, made for it when she has none; the menu's floor only reads
        // the record she has.
        CPlayerStatsForLevel* const record = played ? CStats::Get().GetCurrentLevelStats() : FindPlayersRecord(index);
        const CGameState* state = nullptr;
        const int32_t editorChoice = GetLevelEditorService().Get().GetGameStateChoice();
        if (level.m_IsTutorialLevel || level.m_ForcedGameState) {
            state = level.m_ForcedGameState;
            if (record && played)
                record->MarkPlayed();
        } else if (useEditorChoice && editorChoice != 0) {
            state = GetGameStateArray()->GetAt(editorChoice);
        } else if (record) {
            state = played ? record->TakeStartGameState() : record->GetStartGameState();
            if (!state && played)
                state = &AdoptNearestEarlierStartState(index, *record);
        }
        CGameState::Get().ResetFrom(state ? *state : GetInitialGameState());
    }

    void BeginLevel(ELevelRun run) override
    {
        CGameState& state = CGameState::Get();
        state.ClearLevelValues();
        // The profile carries its advice scratch object from its first day on.
        if (run == ELevelRun::PlayedDay)
            GetCurrentAdviceWorkVariables();
        CLevelOptions& level = HoldCurrentLevel();
        state.GrantFreeUpgrades();
        level.Start();
        CreateLevelTimerSprite();
        ResetStationTypeRunTimeValues();
        if (CPlayfield* const playfield = GetCurrentPlayfield())
            playfield->Update(0.0f);
        level.Update(0.0f, false);
        CMusicPlayer& music = GetMusicPlayer();
        if (!music.IsSongPlaying())
            music.PlayForPeriod(level.m_Period, false);
    }

    void HoldLevel() override { HoldCurrentLevel(); }
};

} // namespace

CLevelFlowService& GetLevelFlowForGame()
{
    static CLevelFlowForGame flow;
    return flow;
}
