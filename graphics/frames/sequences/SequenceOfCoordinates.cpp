/*
 * Exposes the per-frame points as a reflected array property named "Coordinates" and resizes them
 * through that property record, not through m_Coordinates directly.
 */
#include "graphics/frames/sequences/SequenceOfCoordinates.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/PointProperty.h"

namespace {

void RegisterSequenceOfCoordinates(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CPropertyArrayProperty(
        "Coordinates", TATTERLY_MEMBER(CSequenceOfCoordinates, m_Coordinates), "m_Coordinates", true,
        new CPointProperty("Coordinate", 0, sizeof(CRect::CPoint), kPropertyListed, 0, 0, nullptr),
        kPropertyListed));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CSequenceOfCoordinates, CObject, 0.0f, &RegisterSequenceOfCoordinates)

void CSequenceOfCoordinates::SetCount(int32_t count)
{
    const auto* const property =
        static_cast<const CPropertyArrayProperty*>(GetClassInfo()->FindProperty("Coordinates"));
    // The lookup name has to match the one registered above. A negative count is clamped, so -3
    // empties the array.
    property->SetCount(this, count < 0 ? 0 : count);
}
