#pragma once

#include "sound/audio/Audio.h"

#include <cstdint>

// Plays another audio object at a pitch ratio drawn anew for each play between the two limits.
class CAudioRandomFrequency : public CAudio {
    TATTERLY_DECLARE_CLASS(CAudioRandomFrequency)

public:
    CAudioRandomFrequency() { ConstructMembers(); }
    ~CAudioRandomFrequency() override { DestroyMembers(); }

    CAudioPlayInfo& Play(CAudioPlayInfo& out, const CAudioPlayInfo& in) override;

    // The audio list's index of the audio played.
    int32_t m_Audio = 0;
    float m_LowerPitchRatioLimit = 1.0f;
    float m_HigherPitchRatioLimit = 1.0f;
};
