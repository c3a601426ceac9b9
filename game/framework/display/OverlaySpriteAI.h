#pragma once

#include "game/framework/sprites/SpriteAI.h"

class CFrameOverlay;

// Draws one layout overlay at its sprite, with the time the sprite has been showing as the overlay's clock.
class COverlaySpriteAI : public CSpriteAI {
    TATTERLY_DECLARE_CLASS(COverlaySpriteAI)

public:
    COverlaySpriteAI() { ConstructMembers(); }
    ~COverlaySpriteAI() override { DestroyMembers(); }

    // Passes the update on and counts the time.
    void Update(const CSpriteAIUpdateRecord& record) override;
    // Ends the chain.
    void Draw(const CSpriteAIDrawRecord& record) override;

    CFrameOverlay* m_Overlay = nullptr; // "Overlay", owned
    float m_NumSecondsShowing = 0.0f;   // "Num Seconds Showing"
};
