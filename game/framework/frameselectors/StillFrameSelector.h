#pragma once

#include "game/framework/frameselectors/NonAnimatedFrameSelector.h"

#include <cstdint>

class CSequence;

// Draws one frame of a sequence: frame "Frame" of "Image", or its last frame when the sequence is shorter.
class CStillFrameSelector : public CNonAnimatedFrameSelector {
    TATTERLY_DECLARE_CLASS(CStillFrameSelector)

public:
    CStillFrameSelector() { ConstructMembers(); }
    ~CStillFrameSelector() override { DestroyMembers(); }

    // A sequence selector's "Image" carries over too.
    void CopyFrom(const CObject& source) override;

    CFrame* GetFrame(CSprite* context) override;
    void GetImageName(CJString& out) const override;
    void SetImageByName(const CJString& name) override;
    uint32_t Hash(uint32_t seed) const override;

    int32_t m_Image = 0;  // "Image", a sequence id; 0 is none
    uint32_t m_Frame = 0; // "Frame"
};
