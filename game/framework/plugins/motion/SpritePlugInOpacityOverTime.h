#pragma once

#include "object/properties/PropertyArrayProperty.h"
#include "game/framework/plugins/SpritePlugIn.h"

// Fades its sprite through a list of opacities (0 to 1), evenly spread over a time, and finishes on the last. It has
// no start of its own: once finished, starting it again sets the last opacity and finishes at once.
class CSpritePlugInOpacityOverTime : public CSpritePlugIn {
    TATTERLY_DECLARE_CLASS(CSpritePlugInOpacityOverTime)

public:
    CSpritePlugInOpacityOverTime() { ConstructMembers(); }
    ~CSpritePlugInOpacityOverTime() override { DestroyMembers(); }

    void Update(CPlugInUpdateInfo& info) override;

    CPropertyArray<float> m_Opacities; // "Opacities List"
    float m_SecondsToShift = 1.0f;     // "Seconds To Shift"
    float m_SecondsShifting = 0.0f;    // "Debug/Seconds Shifting"
};
