#pragma once

#include "object/classes/NormalClassInfo.h"
#include "object/classes/Object.h"

#include <cstdint>

// What the player did during one level: pacifiers, clicks on the returns bin, micro-games and the frame rate. The
// level being played owns one, made on first use; the parts that play the level add to its members directly, and
// its listed counters become tokens of the level's "Stats" record.
class CLevelPlayStats : public CObject {
    TATTERLY_DECLARE_CLASS(CLevelPlayStats)

public:
    CLevelPlayStats();
    ~CLevelPlayStats() override { DestroyMembers(); }

    // The statistics of the level being played, made (from defaults) and stored in it on the first call; null when
    // no level is current.
    static CLevelPlayStats* GetCurrent();

    uint32_t m_PacifiersUsed = 0;
    int32_t m_LeftoverPacifiers = 0;
    int32_t m_UnusedGroupPacifiers = 0;
    int32_t m_MovedGroupPacifier = 0;
    // Unpaused level updates, and the sums of the two frame rates measured at them: the averages are the sums
    // divided by the count. Unnamed, so they are neither written nor offered as tokens.
    int32_t m_FrameCount = 0;
    float m_PresentRateSum = 0.0f;
    float m_AverageRateSum = 0.0f;
    int32_t m_ReturnClicks = 0;
    int32_t m_ReturnInvalidClicks = 0;
    int32_t m_ReturnClicksAfterLastCustomer = 0;
    int32_t m_ReturnTimesFull = 0;
    float m_ReturnLongestFull = 0.0f;
    int32_t m_ReturnMissedCoins = 0;
    int32_t m_ReturnUnusedPowerUps = 0;
    int32_t m_ReturnCoinRevenue = 0;
    int32_t m_MicroGamesPlayed = 0;
    int32_t m_MicroGamesSkipped = 0;
    int32_t m_MicroGamesAssisted = 0;
    int32_t m_MicroGameClicks = 0;
    float m_MicroGameSeconds = 0.0f;
    int32_t m_MicroGameSadChoice = 0;
    int32_t m_MaxQueueDepth = 0;
};
