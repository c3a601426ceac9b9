#pragma once

#include "object/classes/NormalClassInfo.h"
#include "object/classes/Object.h"

#include <cstdint>

// How the rising texts of power-ups and scripts look: one general object, "Power Up Text Display Options".
class CPowerUpTextDisplayOptions : public CObject {
    TATTERLY_DECLARE_CLASS(CPowerUpTextDisplayOptions)

public:
    CPowerUpTextDisplayOptions() { ConstructMembers(); }
    ~CPowerUpTextDisplayOptions() override { DestroyMembers(); }

    // The general object; a missing one, or one of another class, is fatal.
    static CPowerUpTextDisplayOptions& Get();

    int32_t m_FontToPrintWith = 0;            // "Font To Print With"
    float m_DisplayTime = 2.0f;               // "Display Time", seconds
    float m_RemainOpaque = 75.0f;             // "Remain Opaque", percent of the display time
    float m_Speed = 10.0f;                    // "Speed", pixels a second upwards
    float m_SpeedIncreasePerMultipleItems = 1.0f; // "Speed Increase Per Multiple Items"
    int32_t m_MaxHeightToDrawAt = 600;        // "Max Height To Draw At"
};
