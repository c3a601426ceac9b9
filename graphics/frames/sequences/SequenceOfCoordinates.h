#pragma once

#include "object/classes/NormalClassInfo.h"
#include "object/classes/Object.h"
#include "object/properties/PropertyArrayProperty.h"
#include "graphics/frames/frame/Rect.h"

#include <cstdint>

// One point per frame of the sequence it is attached to (as the sequence's dynamic value "Sequence of
// Coordinates"), set in the editor by pressing on the paused animation.
class CSequenceOfCoordinates : public CObject {
    TATTERLY_DECLARE_CLASS(CSequenceOfCoordinates)

public:
    CSequenceOfCoordinates() { ConstructMembers(); }
    ~CSequenceOfCoordinates() override { DestroyMembers(); }

    int32_t GetCount() const { return m_Coordinates.GetCount(); }
    const CRect::CPoint& GetAt(int32_t index) const { return m_Coordinates[index]; }
    void SetAt(int32_t index, const CRect::CPoint& point) { m_Coordinates[index] = point; }
    // New points are (0, 0).
    void SetCount(int32_t count);

    CPropertyArray<CRect::CPoint> m_Coordinates;
};
