#pragma once

#include "object/classes/NormalClassInfo.h"
#include "object/classes/Object.h"

#include <cstdint>

// What the HUD shows as the shop closes: one general object, "HUD Options".
class CHudOptions : public CObject {
    TATTERLY_DECLARE_CLASS(CHudOptions)

public:
    CHudOptions();
    ~CHudOptions() override;

    // Entry 0 of the audio and sequence lists means none.
    int32_t m_JustClosedAudio = 0;
    int32_t m_JustClosedSequence = 0;
    int32_t m_JustClosedSequencePosition[2] = {0, 0};
};

// A place on the HUD that object files may hold; nothing reads it.
class CHudPosition : public CObject {
    TATTERLY_DECLARE_CLASS(CHudPosition)

public:
    CHudPosition();
    ~CHudPosition() override;

    int32_t m_Position[2] = {0, 0};
};

// The general object; a missing one, or one of another class, is fatal.
CHudOptions& GetHudOptions();
