#pragma once

#include "object/classes/NormalClassInfo.h"
#include "object/classes/Object.h"

#include <cstdint>

// How the store between levels places its hover window and when it sells a second assistant: the general object
// "Shopping Options".
class CShoppingOptions : public CObject {
    TATTERLY_DECLARE_CLASS(CShoppingOptions)

public:
    CShoppingOptions()
    {
        ConstructMembers();
        ResetToDefaults();
    }
    ~CShoppingOptions() override { DestroyMembers(); }

    // Pixels between a station and the hover window, and kept free at the screen's edges.
    uint32_t m_UpgradePadding = 20;
    uint32_t m_ScreenTopPadding = 70;
    uint32_t m_ScreenBottomPadding = 20;
    uint32_t m_ScreenSidePadding = 20;
    // Audio index; 0 is none.
    int32_t m_CouldNotBuyAudio = 0;
    // The 0-based level index from which a second assistant may be bought.
    uint32_t m_SecondAssistantRequiredLevel = 18;
};

CShoppingOptions& GetShoppingOptions();
