#pragma once

#include "object/classes/NormalClassInfo.h"
#include "object/classes/Object.h"

#include <cstdint>

// One cell's tile of the returns bin: its style and where it is on its way down to its cell.
class CTile : public CObject {
    TATTERLY_DECLARE_CLASS(CTile)

public:
    CTile() { ConstructMembers(); }
    ~CTile() override { DestroyMembers(); }

    // Tile style library index; 0 is no tile.
    int32_t m_TileStyle = 0;
    // Where the tile is drawn relative to its cell.
    float m_Offset[2] = {0.0f, 0.0f};
    // Pixels per step toward the cell.
    float m_Velocity[2] = {0.0f, 0.0f};
    // Used by the board's group searches.
    bool m_Marked = false;
    // Seconds since the tile got its style.
    float m_Age = 0.0f;
};
