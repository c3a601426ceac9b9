#pragma once

#include "object/classes/NormalClassInfo.h"
#include "object/classes/Object.h"

#include <cstdint>

// The story window's shared layout of buttons, and the chapter told before the first level: the general object
// "Story Options".
class CStoryOptions : public CObject {
    TATTERLY_DECLARE_CLASS(CStoryOptions)

public:
    CStoryOptions()
    {
        ConstructMembers();
        ResetToDefaults();
    }
    ~CStoryOptions() override { DestroyMembers(); }

    // Index in the layout library.
    int32_t m_ControlsOverlay = 0;
    // Index in the "Story Chapters" library.
    int32_t m_IntroStoryChapter = 0;
};

CStoryOptions& GetStoryOptions();
// The same, or null for content without one (where GetStoryOptions reports the content's fault).
const CStoryOptions* FindStoryOptions();
