#pragma once

#include "sound/audio/Audio.h"

#include <cstdint>

// Plays one sound of the sound list, at most once per tick: a second play in the same tick plays nothing.
class CAudioSound : public CAudio {
    TATTERLY_DECLARE_CLASS(CAudioSound)

public:
    CAudioSound() { ConstructMembers(); }
    ~CAudioSound() override { DestroyMembers(); }

    CAudioPlayInfo& Play(CAudioPlayInfo& out, const CAudioPlayInfo& in) override;

    // The index in the sound list.
    int32_t m_Sound = 0;
};
