#pragma once

#include "object/classes/NormalClassInfo.h"
#include "object/classes/Object.h"
#include "object/properties/PropertyArrayProperty.h"

#include <cstdint>

// How the returns bin's falling-tiles game is tuned: one general object, "Grid Game Options". Tile styles are
// indices of the tile style library, sequences of the sequence list and layouts of the layout list; 0 is none.
class CGridGameOptions : public CObject {
    TATTERLY_DECLARE_CLASS(CGridGameOptions)

public:
    CGridGameOptions() { ConstructMembers(); }
    ~CGridGameOptions() override { DestroyMembers(); }

    // A cell's width and height in pixels.
    int32_t m_TileSize[2] = {50, 50};
    // The top falling speed, in cells per second.
    float m_FallTilesPerSecond = 10.0f;
    float m_Acceleration = 2.0f;
    float m_Bounce = 0.1f;
    float m_BounceThreshold = 4.0f;
    CPropertyArray<int32_t> m_NormalTiles;
    // The styles the power-up deck is dealt from.
    CPropertyArray<int32_t> m_PowerUpTiles;
    uint32_t m_ItemsInBinAtStart = 35;
    // The returns station's end-of-level reward check.
    float m_FirstRewardValue = 60.0f;
    float m_SecondRewardValue = 150.0f;
    float m_ScoreBalloonDuration = 1.0f;
    int32_t m_ScoreBalloonFoo = 0;
    int32_t m_RewardCheckFoo = 0;
    int32_t m_ProcessingLine = 0;
    int32_t m_FirstRewardLine = 0;
    int32_t m_FirstRewardLinePlaying = 0;
    int32_t m_SecondRewardLine = 0;
    uint32_t m_LineXOffset = 12;
    // Tutorial library index.
    int32_t m_BinFullTutorial = 0;
    uint32_t m_NumTimesToShowBinFullTutorial = 4;
    float m_BinFullTutorialDelay = 6.0f;
    // Tutorial library index: told once, the first time a player clicks a return with too few alike touching it,
    // which otherwise washes nothing and says nothing.
    int32_t m_TooFewToWashTutorial = 0;
};

// The general object "Grid Game Options", looked up by name; a missing one, or one of another class, is fatal.
CGridGameOptions* GetGridGameOptions();
