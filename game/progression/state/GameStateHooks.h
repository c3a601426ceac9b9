#pragma once

#include "core/strings/JString.h"

#include <cstdint>

class CGameState;
class CObject;

// What the game state's texts and level bookkeeping need of the level being played.
struct CLevelFigures {
    // The level options, whose saved properties become "%s[...]" tokens too; may be null.
    const CObject* m_LevelOptions = nullptr;
    // 0-based.
    int32_t m_LevelIndex = 0;
    // "Goals/Required Revenue", "Goals/Expert Goal" and "Goals/Master Goal".
    float m_RequiredRevenue = 0.0f;
    float m_ExpertGoal = 0.0f;
    float m_MasterGoal = 0.0f;
    // Revenue already earned that the HUD is still counting up.
    float m_RevenueToCountUp = 0.0f;
    // "Customers" of the level, and the counters of the running level.
    int32_t m_Customers = 0;
    int32_t m_CustomersSpawned = 0;
    int32_t m_CustomersServedOrLost = 0;
    int32_t m_CustomersLost = 0;
    // The returns rewards of the level and the items first found in it.
    bool m_FirstReturnRewardAchieved = false;
    bool m_SecondReturnRewardAchieved = false;
    int32_t m_NewItems = 0;
};

// What the record of a level's play needs of the current player's profile.
struct CPlayerFigures {
    CJString m_Name;
    int32_t m_ID = 0;
    // 0 is the easiest difficulty, whose spendable earnings count at least the required revenue.
    int32_t m_Difficulty = 0;
    float m_SecondsPlaying = 0.0f;
    float m_SecondsProgramRunning = 0.0f;
    int32_t m_Stars = 0;
    // Levels with the second returns reward.
    int32_t m_GoldRewards = 0;
    float m_NetWorth = 0.0f;
    int32_t m_DiscoveredItems = 0;
};

// The places where the game state reaches parts of the game that plug in from elsewhere: the level being played,
// the rules and the player's statistics. Every hook may be null, and the game state then does without: no level or
// player figures (all 0 and empty), no spendable profit (0), and a level's start state that nobody keeps.
struct CGameStateHooks {
    // Fills the figures of the current level; false when no level is current.
    bool (*m_GetLevelFigures)(CLevelFigures& figures) = nullptr;
    // The "Spendable Profit" of the "Rules": the share of revenue the player may spend.
    float (*m_GetSpendableProfit)() = nullptr;
    // Takes the clone as the current level's "GameState Before Level Started" of the current player (replacing and
    // deleting the one it had) and marks the statistics changed, without saving them.
    void (*m_StoreLevelStartState)(CGameState* clone) = nullptr;
    // Fills the figures of the current player; false when there is none.
    bool (*m_GetPlayerFigures)(CPlayerFigures& figures) = nullptr;
};

// The hooks the game installed; all null until then.
const CGameStateHooks& GetGameStateHooks();
void SetGameStateHooks(const CGameStateHooks& hooks);
// The figures through the hook, or all 0 when there is no hook or no current level.
CLevelFigures GetCurrentLevelFigures();
CPlayerFigures GetCurrentPlayerFigures();
