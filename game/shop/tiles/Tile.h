#pragma once

#include "object/classes/NormalClassInfo.h"
#include "object/classes/Object.h"

#include <cstdint>

class CFrameInterface;
class CTileStyleSheet;

// One cell's tile of the returns bin: its style and where it is on its way down to its cell.
class CTile : public CObject {
    TATTERLY_DECLARE_CLASS(CTile)

public:
    CTile() { ConstructMembers(); }
    ~CTile() override { DestroyMembers(); }

    // One step of the tile's fall toward its cell: its age, its style's own update, then on each axis the
    // acceleration toward the cell (no faster than `topSpeed` pixels per step) and the hop back on landing.
    void Update(float dt, float topSpeed);
    // The style's frame with "Transparent Mask" at the point moved by the rounded offset; nothing without a style.
    void Draw(CFrameInterface& target, int32_t x, int32_t y) const;

    bool HasStyle() const { return m_TileStyle > 0; }
    // The style sheet of the library entry, null for no tile or an index the library does not hold.
    CTileStyleSheet* GetStyleSheet() const;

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
