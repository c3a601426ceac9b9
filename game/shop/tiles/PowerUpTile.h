#pragma once

#include "object/classes/NormalClassInfo.h"
#include "game/shop/tiles/TileStyleSheet.h"

#include <cstdint>

class CGridGameBoard;

// A tile style whose tile does something when clicked instead of joining a group: the board runs its activation,
// plays its "Used Audio" and empties its cell.
class CPowerUpTile : public CTileStyleSheet {
    TATTERLY_DECLARE_CLASS(CPowerUpTile)

public:
    CPowerUpTile() { ConstructMembers(); }
    ~CPowerUpTile() override { DestroyMembers(); }

    // The power-up at the cell (column, row) of the board was clicked.
    virtual void Activate(CGridGameBoard& board, int32_t column, int32_t row) = 0;
    // Dollars the power-up pays; 0 except for coins.
    virtual float GetCoinValue() const { return 0.0f; }

    // Entry of the audio list; 0 is none.
    int32_t m_UsedAudio = 0;
    // Sequence index; 0 is none.
    int32_t m_UsedEffectSequence = 0;
};

// The power-up style sheet of the library entry; null for a normal style, none, or an index the library lacks.
CPowerUpTile* FindPowerUpTile(int32_t style);
