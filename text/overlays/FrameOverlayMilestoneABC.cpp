/*
 * Defines the steps from which timeline tracks are built and registers their editable properties.
 * The shared base holds the transition time and the interpolation, and GetProgress turns elapsed
 * seconds into the part of the way covered. Each derived class adds just the value its track moves
 * to: an offset, a scale, an opacity or a rotation.
 */
#include "text/overlays/FrameOverlayMilestoneABC.h"

#include "core/lists/CodeTableList.h"
#include "object/classes/ClassInfo.h"
#include "object/properties/FPointProperty.h"
#include "object/properties/ListProperty.h"
#include "object/properties/TemplateValueProperty.h"

#include <cmath>

namespace {

// Pairs each code that GetProgress knows with the name shown for it. The row without a name closes
// the table, so new rows go above it.
const CCodeTableRow kInterpolations[] = {
    {CFrameOverlayMilestoneABC::kLinear, "Linear", nullptr},
    {CFrameOverlayMilestoneABC::kFast, "Fast", nullptr},
    {CFrameOverlayMilestoneABC::kSlow, "Slow", nullptr},
    {0, nullptr, nullptr},
};

CCodeTableList& GetInterpolationList()
{
    // Built on the first call and kept until the program ends, so the property can go on using the
    // list after registration.
    static CCodeTableList list(kInterpolations);
    return list;
}

void RegisterMilestone(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CFloatProperty("Time To Transition", "seconds",
                                              TATTERLY_MEMBER(CFrameOverlayMilestoneABC, m_TransitionTime),
                                              kPropertyListed, 1.0f, nullptr, 0.0f, 0.0f, 0.1f));
    // The default is given by name, so "Linear" must stay spelled as in the table above.
    auto* const interpolation = new CListProperty("Interpolation Type",
                                                  TATTERLY_MEMBER(CFrameOverlayMilestoneABC, m_Interpolation),
                                                  &GetInterpolationList(), kPropertyListed, "Linear", nullptr);
    // GetProgress compares the member with the enum's codes, so a row's code is what has to be
    // stored. The codes 0, 1 and 2 now equal the row positions, which would hide a mix-up until
    // rows are reordered.
    interpolation->SetStoresItemData(true);
    classInfo->AddProperty(interpolation);
}

void RegisterOffsetMilestone(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CFPointProperty("Offset", TATTERLY_MEMBER(CFrameOverlayOffsetMilestone, m_Offset),
                                               kPropertyListed, 0.0f, 0.0f, nullptr));
}

void RegisterScaleMilestone(CClassInfo* classInfo)
{
    // The default of 1 is the scale at which a draw record counts as untransformed, so a new
    // milestone leaves the size alone.
    classInfo->AddProperty(new CFloatProperty("Scale", TATTERLY_MEMBER(CFrameOverlayScaleMilestone, m_Scale),
                                              kPropertyListed, 1.0f, nullptr, 0.0f, 9.0f, 0.1f));
}

void RegisterOpacityMilestone(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CFloatProperty("Opacity", TATTERLY_MEMBER(CFrameOverlayOpacityMilestone, m_Opacity),
                                              kPropertyListed, 1.0f, nullptr, 0.0f, 1.0f, 0.1f));
}

void RegisterRotationMilestone(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CFloatProperty("Rotation", "degrees",
                                              TATTERLY_MEMBER(CFrameOverlayRotationMilestone, m_Rotation),
                                              kPropertyListed, 0.0f, nullptr, 0.0f, 0.0f, 1.0f));
}

} // namespace

// The base is registered as abstract because it carries timing but no value to move to; the four
// classes after it supply one.
TATTERLY_IMPLEMENT_ABSTRACT_CLASS(CFrameOverlayMilestoneABC, CObject, 1.0f, &RegisterMilestone)
TATTERLY_IMPLEMENT_CLASS(CFrameOverlayOffsetMilestone, CFrameOverlayMilestoneABC, 1.0f, &RegisterOffsetMilestone)
TATTERLY_IMPLEMENT_CLASS(CFrameOverlayScaleMilestone, CFrameOverlayMilestoneABC, 1.0f, &RegisterScaleMilestone)
TATTERLY_IMPLEMENT_CLASS(CFrameOverlayOpacityMilestone, CFrameOverlayMilestoneABC, 1.0f, &RegisterOpacityMilestone)
TATTERLY_IMPLEMENT_CLASS(CFrameOverlayRotationMilestone, CFrameOverlayMilestoneABC, 1.0f, &RegisterRotationMilestone)

CFrameOverlayMilestoneABC::CFrameOverlayMilestoneABC()
{
    // Derived constructors make this call again in their own bodies, after this one has finished;
    // the destructors make the matching calls in the opposite order.
    ConstructMembers();
}

CFrameOverlayMilestoneABC::~CFrameOverlayMilestoneABC()
{
    DestroyMembers();
}

// For 0.5 seconds into a 2 second transition the linear part is 0.25; fast gives 0.5 and slow
// 0.0625. All three curves meet at 0 and 1. Nothing is clamped, so the caller must keep elapsed
// between 0 and the transition time, and that time above 0.
float CFrameOverlayMilestoneABC::GetProgress(float elapsed) const
{
    const float linear = elapsed / m_TransitionTime;
    switch (m_Interpolation) {
    case kFast: return std::sqrt(linear);
    case kSlow: return linear * linear;
    // Also takes any stored code that is not in the enum.
    default: return linear;
    }
}

CFrameOverlayOffsetMilestone::CFrameOverlayOffsetMilestone()
{
    ConstructMembers();
}

CFrameOverlayOffsetMilestone::~CFrameOverlayOffsetMilestone()
{
    DestroyMembers();
}

CFrameOverlayScaleMilestone::CFrameOverlayScaleMilestone()
{
    ConstructMembers();
}

CFrameOverlayScaleMilestone::~CFrameOverlayScaleMilestone()
{
    DestroyMembers();
}

CFrameOverlayOpacityMilestone::CFrameOverlayOpacityMilestone()
{
    ConstructMembers();
}

CFrameOverlayOpacityMilestone::~CFrameOverlayOpacityMilestone()
{
    DestroyMembers();
}

CFrameOverlayRotationMilestone::CFrameOverlayRotationMilestone()
{
    ConstructMembers();
}

CFrameOverlayRotationMilestone::~CFrameOverlayRotationMilestone()
{
    DestroyMembers();
}
