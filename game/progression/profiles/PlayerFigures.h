#pragma once

#include "core/strings/JString.h"

#include <cstdint>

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

// The figures of the process's current profile (CStats::Get); all 0 and empty when no profile is current.
CPlayerFigures GetCurrentPlayerFigures();
