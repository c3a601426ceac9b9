#pragma once

#include "game/framework/frameselectors/FrameSelector.h"

#include <cstdint>

class CClassInfo;
class CSequence;

// A selector that draws from a sequence of the global sequence list, its "Image".
class CFrameSelectorFromSequence : public CFrameSelector {
    TATTERLY_DECLARE_CLASS(CFrameSelectorFromSequence)

public:
    CFrameSelectorFromSequence() { ConstructMembers(); }
    ~CFrameSelectorFromSequence() override { DestroyMembers(); }

    // A still selector's "Image" carries over too, so that changing the kind of selector keeps the picture.
    void CopyFrom(const CObject& source) override;

    void GetImageName(CJString& out) const override;
    void SetImageByName(const CJString& name) override;
    uint32_t Hash(uint32_t seed) const override;

    // Null for none.
    CSequence* GetSequence() const;

    int32_t m_Image = 0; // "Image", a sequence id; 0 is none
};

// "Speed" and "Start Frame", which the animated selectors register alike. "Start Frame" is also the running position,
// saved with the selector, so a saved selector resumes where it was.
void AddSpeedAndStartFrameProperties(CClassInfo* classInfo, int32_t speedOffset, int32_t speedSize,
                                     int32_t startOffset, int32_t startSize);
// The frames an animated selector moves on in a step at its speed; 0 without a sequence.
float GetFramesInStep(const CSequence* sequence, float dt, float speed);
