#pragma once

#include "core/strings/JString.h"
#include "object/classes/NormalClassInfo.h"
#include "object/classes/Object.h"
#include "object/properties/PropertyArrayProperty.h"

#include <cstdint>

class CGameState;
class CPlayerStats;

// One profile's record of one level: whether it was played and completed, its counters and rewards, and the game
// state the level starts from on its next play.
class CPlayerStatsForLevel : public CObject {
    TATTERLY_DECLARE_CLASS(CPlayerStatsForLevel)

public:
    CPlayerStatsForLevel();
    ~CPlayerStatsForLevel() override;

    bool HasBeenCompleted() const { return m_HasBeenCompleted; }
    bool IsMarkedOnWorldMap() const { return m_HasBeenMarkedAsCompletedOnWorldMap; }
    bool IsExpertGoalAchieved() const { return m_ExpertGoalAchieved; }
    bool IsMasterGoalAchieved() const { return m_MasterGoalAchieved; }
    bool IsFirstReturnRewardAchieved() const { return m_FirstReturnRewardAchieved; }
    bool IsSecondReturnRewardAchieved() const { return m_SecondReturnRewardAchieved; }
    bool HasBeenPlayed() const { return m_HasBeenPlayed; }

    // The caller marks the statistics changed.
    void SetExpertGoalAchieved() { m_ExpertGoalAchieved = true; }
    void SetMasterGoalAchieved() { m_MasterGoalAchieved = true; }
    void SetFirstReturnRewardAchieved() { m_FirstReturnRewardAchieved = true; }
    void SetSecondReturnRewardAchieved() { m_SecondReturnRewardAchieved = true; }

    // These mark the statistics changed only when the flag was clear.
    void MarkPlayed();
    void MarkOnWorldMap();
    // Marks the record played; the start state (may be null) stays the record's.
    CGameState* TakeStartGameState();
    void RecordFailure();
    // Replaces the start state with a clone of the state, which marks the statistics changed.
    void SetStartGameState(const CGameState& state);
    // Takes the state over as the start state (null clears it); the old one is deleted. Marks the statistics changed.
    void AdoptStartGameState(CGameState* state);
    CGameState* GetStartGameState() const { return m_GameStateBeforeLevelStarted; }

    // The profile whose changed flag the record's changes set; null for a record no profile holds.
    void SetOwner(CPlayerStats* owner) { m_Owner = owner; }

    bool m_HasBeenPlayed = false;
    bool m_HasBeenCompleted = false;
    bool m_HasBeenMarkedAsCompletedOnWorldMap = false;
    // Owned; null when the level has none.
    CGameState* m_GameStateBeforeLevelStarted = nullptr;
    uint32_t m_TimesCompleted = 0;
    uint32_t m_TimesFailed = 0;
    bool m_ExpertGoalAchieved = false;
    bool m_MasterGoalAchieved = false;
    bool m_FirstReturnRewardAchieved = false;
    bool m_SecondReturnRewardAchieved = false;
    CPropertyArray<CJString> m_SavedLevelInfoForScrapbook;

private:
    void MarkChanged();

    CPlayerStats* m_Owner = nullptr;
};
