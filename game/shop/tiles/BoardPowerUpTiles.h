#pragma once

#include "object/classes/NormalClassInfo.h"
#include "game/shop/tiles/PowerUpTile.h"

#include <cstdint>

// The power-ups that change the bin: they take away one style or an area, or put the tiles in a new order.

// Takes every tile of one style out of the bin, each with its style's colour-removal effect.
class CRemoveColorPowerUpTile : public CPowerUpTile {
    TATTERLY_DECLARE_CLASS(CRemoveColorPowerUpTile)

public:
    CRemoveColorPowerUpTile() { ConstructMembers(); }
    ~CRemoveColorPowerUpTile() override { DestroyMembers(); }

    void Activate(CGridGameBoard& board, int32_t column, int32_t row) override;

    // Tile style library index; 0 is none.
    int32_t m_RemoveTile = 0;
};

// Takes the normal tiles within "Radius" cells out of the bin; power-ups in the area stay.
class CRemoveAreaPowerUpTile : public CPowerUpTile {
    TATTERLY_DECLARE_CLASS(CRemoveAreaPowerUpTile)

public:
    CRemoveAreaPowerUpTile() { ConstructMembers(); }
    ~CRemoveAreaPowerUpTile() override { DestroyMembers(); }

    void Activate(CGridGameBoard& board, int32_t column, int32_t row) override;

    // In cells; above 50 the effect shows at the bin's centre, as it clears the whole bin.
    float m_Radius = 0.0f;
};

class CShufflePowerUpTile : public CPowerUpTile {
    TATTERLY_DECLARE_CLASS(CShufflePowerUpTile)

public:
    CShufflePowerUpTile() { ConstructMembers(); }
    ~CShufflePowerUpTile() override { DestroyMembers(); }

    void Activate(CGridGameBoard& board, int32_t column, int32_t row) override;
};

// Sorts the tiles by style, in reading order.
class CSortPowerUpTile : public CPowerUpTile {
    TATTERLY_DECLARE_CLASS(CSortPowerUpTile)

public:
    CSortPowerUpTile() { ConstructMembers(); }
    ~CSortPowerUpTile() override { DestroyMembers(); }

    void Activate(CGridGameBoard& board, int32_t column, int32_t row) override;
};
