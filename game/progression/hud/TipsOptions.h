#pragma once

#include "core/strings/JString.h"
#include "object/classes/NormalClassInfo.h"
#include "object/classes/Object.h"
#include "object/properties/PropertyArrayProperty.h"

#include <cstdint>

// The level tips: one general object, "Tips Options". Tip i belongs to the level with index i and shows over the
// shop floor for the level's first seconds.
class CTipsOptions : public CObject {
    TATTERLY_DECLARE_CLASS(CTipsOptions)

public:
    CTipsOptions();
    ~CTipsOptions() override;

    // The translated tip of the level; empty outside the list.
    CJString GetTip(int32_t index) const;

    // The tip's layout; chosen by name when the file leaves it out.
    int32_t m_FrameOverlay = 0;
    float m_SecondsToShowTips = 10.0f;
    // Kept in the file; nothing reads them.
    float m_FrontOfLineOffset = 200.0f;
    int32_t m_TipsMenuOverlay = 0;
    CPropertyArray<CJString> m_TipsList;
};

// The general object; a missing one, or one of another class, is fatal.
CTipsOptions& GetTipsOptions();
