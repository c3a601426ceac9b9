#pragma once

#include "object/properties/PropertyArrayProperty.h"
#include "sound/audio/Audio.h"

#include <cstdint>

// An audio object that plays one audio object out of a set; how it picks is the subclass's.
class CAudioSet : public CAudio {
    TATTERLY_DECLARE_CLASS(CAudioSet)

public:
    CAudioSet() { ConstructMembers(); }
    ~CAudioSet() override { DestroyMembers(); }

    // Audio list indices; 0 stands for no audio.
    CPropertyArray<int32_t> m_AudioIndexSet;
};
