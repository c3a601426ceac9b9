#pragma once

#include "object/classes/NormalClassInfo.h"
#include "object/classes/Object.h"
#include "object/properties/PropertyArrayProperty.h"

#include <cstdint>

// The shop-wide tuning of stations, the general object "Station Options": the order in which customers visit the
// station types (the waiting chair's type first, the register's last), the look of the player character's work
// queue and the highlight of a station a dragged customer wants.
class CStationOptions : public CObject {
    TATTERLY_DECLARE_CLASS(CStationOptions)

public:
    CStationOptions() { ConstructMembers(); }
    ~CStationOptions() override { DestroyMembers(); }

    // Station-type library indices.
    CPropertyArray<int32_t> m_StationOrder;
    // Font, sequence and sequence indices; 0 is none.
    int32_t m_QueueFont = 0;
    float m_QueueOffset[2] = {0.0f, 0.0f};
    int32_t m_QueueSequence = 0;
    int32_t m_StationHighlightSequence = 0;
    int32_t m_StationHighlightOffset[2] = {0, 0};
};

// The general object "Station Options", looked up by name on every call; fatal when missing or of another class.
CStationOptions* GetStationOptions();
