#pragma once

#include "text/overlays/FrameOverlay.h"

#include <cstdint>

class CSprite;

// A layout element that draws a sprite, with all its passes, where the sprite stands in the layout.
class CSpriteFrameOverlay : public CFrameOverlay {
    TATTERLY_DECLARE_CLASS(CSpriteFrameOverlay)

public:
    CSpriteFrameOverlay() { ConstructMembers(); }
    ~CSpriteFrameOverlay() override { DestroyMembers(); }

    void Draw(CFrameOverlayDrawParams& params) override;
    // Moves the sprite.
    void Offset(int32_t dx, int32_t dy) override;

    CSprite* m_Sprite = nullptr; // "Sprite", owned
};
