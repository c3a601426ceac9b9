#pragma once

#include "sound/audio/Audio.h"

#include <cstdint>

// Plays another audio object at a volume ratio drawn anew for each play between the two limits.
class CAudioRandomVolume : public CAudio {
    TATTERLY_DECLARE_CLASS(CAudioRandomVolume)

public:
    CAudioRandomVolume() { ConstructMembers(); }
    ~CAudioRandomVolume() override { DestroyMembers(); }

    CAudioPlayInfo& Play(CAudioPlayInfo& out, const CAudioPlayInfo& in) override;

    // The audio list's index of the audio played.
    int32_t m_Audio = 0;
    float m_LowerVolumeRatioLimit = 1.0f;
    float m_HigherVolumeRatioLimit = 1.0f;
};
