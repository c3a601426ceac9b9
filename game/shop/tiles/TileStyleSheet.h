#pragma once

#include "object/classes/NormalClassInfo.h"
#include "object/classes/Object.h"
#include "object/libraries/ObjectArrayTemplate.h"

#include <cstdint>

class CFrame;
class CTile;

// How a tile of the returns bin looks: a kind of returned costume. Power-ups derive from it. On the board, style
// index 0 means that a cell holds no tile.
class CTileStyleSheet : public CObject {
    TATTERLY_DECLARE_CLASS(CTileStyleSheet)

public:
    CTileStyleSheet() { ConstructMembers(); }
    ~CTileStyleSheet() override { DestroyMembers(); }

    // Runs every step for each tile of the style; ordinary styles do nothing.
    virtual void UpdateTile(CTile& tile, float dt);
    // The frame "Appearance" shows at the current time; null when the style has none.
    virtual CFrame* GetFrame(const CTile& tile);

    // The frame the sequence shows at the current time; null for none or an index the sequence list does not hold.
    static CFrame* FrameOfSequenceNow(int32_t sequence);

    // Sequence list indices; 0 is none.
    int32_t m_Appearance = 0;
    int32_t m_WashingOverlaySequence = 0;
    int32_t m_RemovedByMatchSequence = 0;
    int32_t m_RemovedByColorPowerupSequence = 0;
};

template <>
struct CObjectFileTraits<CTileStyleSheet> {
    static constexpr CObjectFileKind kKind{"TileStyleSheet.txt"};
};

// "TileStyleSheet": every "TileStyleSheet.txt" file under "Resources", listed on first use.
CObjectArrayTemplate<CTileStyleSheet>* GetTileStyleSheetArray();
