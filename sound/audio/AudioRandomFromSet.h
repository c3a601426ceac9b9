#pragma once

#include "sound/audio/AudioSet.h"

// Plays an entry of the set drawn at random for each play; an entry may come twice in a row.
class CAudioRandomFromSet : public CAudioSet {
    TATTERLY_DECLARE_CLASS(CAudioRandomFromSet)

public:
    CAudioRandomFromSet() { ConstructMembers(); }
    ~CAudioRandomFromSet() override { DestroyMembers(); }

    CAudioPlayInfo& Play(CAudioPlayInfo& out, const CAudioPlayInfo& in) override;
};
