#pragma once

#include "sound/audio/Audio.h"

#include <cstdint>

// Plays another audio object at a fixed volume ratio; nothing plays louder than it was recorded.
class CAudioAdjustVolume : public CAudio {
    TATTERLY_DECLARE_CLASS(CAudioAdjustVolume)

public:
    CAudioAdjustVolume() { ConstructMembers(); }
    ~CAudioAdjustVolume() override { DestroyMembers(); }

    CAudioPlayInfo& Play(CAudioPlayInfo& out, const CAudioPlayInfo& in) override;

    // The audio list's index of the audio played.
    int32_t m_Audio = 0;
    float m_Volume = 1.0f;
};
