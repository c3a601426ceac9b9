#pragma once

#include "object/classes/NormalClassInfo.h"
#include "object/classes/Object.h"
#include "object/properties/PropertyArrayProperty.h"

#include <cstdint>

// The pages of the help window: a structure layout with its buttons and page numbering, and one layout per page.
// The general object "Help Window Options".
class CHelpWindowOptions : public CObject {
    TATTERLY_DECLARE_CLASS(CHelpWindowOptions)

public:
    CHelpWindowOptions();
    ~CHelpWindowOptions() override;

    // Layout indexes.
    int32_t m_StructureFrameOverlay = 0;
    CPropertyArray<int32_t> m_PageFrameOverlays;
};

CHelpWindowOptions& GetHelpWindowOptions();
