#pragma once

#include "sound/audio/Audio.h"

#include <cstdint>

// Plays another audio object at a fixed pitch ratio.
class CAudioAdjustFrequency : public CAudio {
    TATTERLY_DECLARE_CLASS(CAudioAdjustFrequency)

public:
    CAudioAdjustFrequency() { ConstructMembers(); }
    ~CAudioAdjustFrequency() override { DestroyMembers(); }

    CAudioPlayInfo& Play(CAudioPlayInfo& out, const CAudioPlayInfo& in) override;

    // The audio list's index of the audio played.
    int32_t m_Audio = 0;
    float m_PitchRatio = 1.0f;
};
