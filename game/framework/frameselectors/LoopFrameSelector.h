#pragma once

#include "game/framework/frameselectors/FrameSelectorFromSequence.h"

// Runs its sequence round and round at "Speed" times the sequence's rate; a negative speed runs it backwards.
class CLoopFrameSelector : public CFrameSelectorFromSequence {
    TATTERLY_DECLARE_CLASS(CLoopFrameSelector)

public:
    CLoopFrameSelector() { ConstructMembers(); }
    ~CLoopFrameSelector() override { DestroyMembers(); }

    // The frame at the position; while the level editor is open, the frame of the wall clock at speed 1.
    CFrame* GetFrame(CSprite* context) override;
    // Wraps past either end, setting the record's wrapped flag.
    void Advance(CFrameSelectorAdvance& record) override;

    float m_Speed = 1.0f;      // "Speed"
    float m_StartFrame = 0.0f; // "Start Frame", the running position in frames
};
