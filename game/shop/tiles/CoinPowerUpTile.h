#pragma once

#include "object/classes/NormalClassInfo.h"
#include "game/shop/tiles/PowerUpTile.h"

#include <cstdint>

// A coin in the bin: clicked, it pays its value with a balloon at the mouse; left lying for "Coin Duration" seconds
// it flashes for its last "Coin Flashing " seconds and vanishes, unless the returns station has switched coin
// time-outs off.
class CCoinPowerUpTile : public CPowerUpTile {
    TATTERLY_DECLARE_CLASS(CCoinPowerUpTile)

public:
    CCoinPowerUpTile() { ConstructMembers(); }
    ~CCoinPowerUpTile() override { DestroyMembers(); }

    void UpdateTile(CTile& tile, float dt) override;
    CFrame* GetFrame(const CTile& tile) override;
    void Activate(CGridGameBoard& board, int32_t column, int32_t row) override;
    float GetCoinValue() const override { return m_Value; }

    // Dollars.
    float m_Value = 5.0f;
    // Seconds the balloon shows.
    float m_ScoreBalloon = 1.0f;
    // Layout list index; 0 is none.
    int32_t m_ScoreBalloonFoo = 0;
    float m_CoinDuration = 8.0f;
    float m_CoinFlashing = 1.0f;
    int32_t m_AlmostGoneSequence = 0;
    int32_t m_DisappearedAudio = 0;
};
