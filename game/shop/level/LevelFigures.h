#pragma once

#include <cstdint>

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

// The figures of the current level (CLevelOptions::GetCurrent); all 0 when no level is current.
CLevelFigures GetCurrentLevelFigures();
