#pragma once

#include "text/overlays/FrameOverlay.h"

#include <cstdint>

// One level's stars in the world map's layout: a star for the finished day, one for its expert goal and one for its
// master goal, each where the player's record has earned it. The level editor shows all three, to place them.
class CFrameOverlayStarOverlay : public CFrameOverlay {
    TATTERLY_DECLARE_CLASS(CFrameOverlayStarOverlay)

public:
    CFrameOverlayStarOverlay();
    ~CFrameOverlayStarOverlay() override;

    void GetDescription(CJString& out, const char* remove) override;
    void Draw(CFrameOverlayDrawParams& params) override;
    void Offset(int32_t dx, int32_t dy) override;

    uint32_t m_LevelIndex = 0;
    int32_t m_Position[2] = {0, 0};
    int32_t m_ExpertOffset[2] = {30, 0};
    int32_t m_MasterOffset[2] = {60, 0};
};
