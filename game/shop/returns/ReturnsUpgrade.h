#pragma once

#include "object/classes/NormalClassInfo.h"
#include "game/progression/upgrades/Upgrade.h"

#include <cstdint>

// The returns station's upgrade: the size of its bin and the washing machine's looks. The station always needs one
// installed (slot "Returns"); a bigger bin starts afresh.
class CReturnsUpgrade : public CUpgrade {
    TATTERLY_DECLARE_CLASS(CReturnsUpgrade)

public:
    CReturnsUpgrade() { ConstructMembers(); }
    ~CReturnsUpgrade() override { DestroyMembers(); }

    // Columns and rows.
    int32_t m_BinSize[2] = {7, 12};
    // Sequence indices; 0 is none.
    int32_t m_BackgroundSequence = 0;
    int32_t m_WashingOverlaySequence = 0;
    int32_t m_FlapOpenSequence = 0;
    int32_t m_FlapClosedSequence = 0;
    // Where cell (0, 0) is, from the station sprite's position.
    float m_TileOffset[2] = {0.0f, 0.0f};
};
