#pragma once

#include "object/classes/NormalClassInfo.h"
#include "object/classes/Object.h"
#include "game/framework/plugins/SpritePlugInSimultaneous.h"

#include <cstdint>

// How the end-of-level screen counts and sounds: one general object, "End Of Level Options". The counting is
// scripted: the screen's script sprite runs a copy of the win or the fail script.
class CEndOfLevelOptions : public CObject {
    TATTERLY_DECLARE_CLASS(CEndOfLevelOptions)

public:
    CEndOfLevelOptions();
    ~CEndOfLevelOptions() override;

    // Entry 0 of the audio and sequence lists means none.
    int32_t m_ShowWinMessageAudio = 0;
    int32_t m_ShowFailMessageAudio = 0;
    float m_TopOfThermometer = 200.0f;   // percent of the goal
    uint32_t m_BarelyWonPercent = 110;
    int32_t m_StartCountingRevenueEffect = 0;
    int32_t m_ShowFoundItemsEffect = 0;
    int32_t m_ShowFoundItemsAudio = 0;
    float m_FlashNewItems = 2.0f;        // seconds
    CSpritePlugInSimultaneous m_WinScripting;
    CSpritePlugInSimultaneous m_FailScripting;
    // The returns game's rewards.
    float m_RewardCheckDelay = 2.0f;     // seconds
    float m_FillSpeed = 50.0f;           // pixels per second
    float m_NoMovesFillSpeedMultiplier = 0.5f;
    uint32_t m_RowsNeededForMedal = 3;
    int32_t m_FirstRewardSequence = 0;
    int32_t m_SecondRewardSequence = 0;
    int32_t m_RewardSequenceOffset[2] = {0, 0};
    CSpritePlugInSimultaneous m_ReturnRewardsScripting;
};

// The general object; a missing one, or one of another class, is fatal.
CEndOfLevelOptions& GetEndOfLevelOptions();
