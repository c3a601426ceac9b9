#pragma once

#include "game/framework/frameselectors/NonAnimatedFrameSelector.h"

#include <cstdint>

// Draws one frame of the default frame list (the first frame of a sequence).
class CFrameFrameSelector : public CNonAnimatedFrameSelector {
    TATTERLY_DECLARE_CLASS(CFrameFrameSelector)

public:
    CFrameFrameSelector() { ConstructMembers(); }
    ~CFrameFrameSelector() override { DestroyMembers(); }

    CFrame* GetFrame(CSprite* context) override;
    void GetImageName(CJString& out) const override;
    void SetImageByName(const CJString& name) override;
    uint32_t Hash(uint32_t seed) const override;

    int32_t m_Frame = 0; // "Frame", an entry of the default frame list
};
