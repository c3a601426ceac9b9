#pragma once

#include "game/framework/frameselectors/FrameSelectorFromSequence.h"

// Runs its sequence forwards and backwards in turn, slowing into each end and speeding out of it over "Ease InOut"
// percent of the way. The sign of the saved "Speed" tells the running direction.
class CPingPongFrameSelector : public CFrameSelectorFromSequence {
    TATTERLY_DECLARE_CLASS(CPingPongFrameSelector)

public:
    CPingPongFrameSelector() { ConstructMembers(); }
    ~CPingPongFrameSelector() override { DestroyMembers(); }

    CFrame* GetFrame(CSprite* context) override;
    // Turns just below the last frame (so that it is shown) and at frame 0, setting the record's wrapped flag.
    void Advance(CFrameSelectorAdvance& record) override;

    float m_Speed = 1.0f;       // "Speed"
    float m_StartFrame = 0.0f;  // "Start Frame", the running position in frames
    float m_EaseInOut = 30.0f;  // "Ease InOut", percent
};
