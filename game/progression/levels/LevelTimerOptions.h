#pragma once

#include "object/classes/NormalClassInfo.h"
#include "object/classes/Object.h"
#include "object/properties/PropertyArrayProperty.h"

#include <cstdint>

// How a level timer once looked: pages, its sequences and the hue remaps it went through. Nothing reads it; object
// files that hold one still load.
class CLevelTimerOptions : public CObject {
    TATTERLY_DECLARE_CLASS(CLevelTimerOptions)

public:
    CLevelTimerOptions() { ConstructMembers(); }
    ~CLevelTimerOptions() override { DestroyMembers(); }

    uint32_t m_NumberOfPages = 0;
    // Sequence list indices, 0 for none.
    int32_t m_TimerSequence = 0;
    // Hue remapper style sheet indices.
    CPropertyArray<int32_t> m_HueRemapperStyleSheetArray;
    int32_t m_ClosedSequence = 0;
};
