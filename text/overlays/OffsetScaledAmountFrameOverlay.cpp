/*
 * Slides a child overlay along a straight line according to two numbers read from substituted
 * texts. Draw asks GetFraction for the limited share, scales the offset by it and draws the child
 * through a proxy that shifts the coordinates. The child's own position is the starting point, so
 * the shift is worked out afresh for each drawing and nothing in the child changes.
 */
#include "text/overlays/OffsetScaledAmountFrameOverlay.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/FPointProperty.h"
#include "object/properties/Formula.h"
#include "object/properties/JStringProperty.h"
#include "object/properties/PObjectProperty.h"
#include "object/properties/TemplateValueProperty.h"
#include "graphics/frames/frame/BlitXParams.h"
#include "graphics/frames/proxies/OffsetProxyFrame.h"
#include "text/overlays/FrameOverlayDrawParams.h"
#include "text/overlays/FrameOverlayLookups.h"

#include <algorithm>

namespace {

// The limits are fractions, which the editor shows as percentages.
const CMultipleFormula<float>& GetPercentFormula()
{
    static const CMultipleFormula<float> percent(100.0f);
    return percent;
}

// The member holds the fraction while the editor shows it times 100: 0.25 appears as 25 with a
// percent sign.
CFloatProperty* NewFractionProperty(const char* displayName, int32_t memberOffset, int32_t valueSize, float value)
{
    auto* const property =
        new CFloatProperty(displayName, "%", memberOffset, valueSize, kPropertyListed, value, nullptr, 0.0f, 1.0f, 0.01f);
    property->SetFormula(GetPercentFormula());
    return property;
}

void RegisterOffsetScaledAmount(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CJStringProperty("Value", TATTERLY_MEMBER(COffsetScaledAmountFrameOverlay, m_Value),
                                                kPropertyListed, "%s[Value]", nullptr, 1));
    classInfo->AddProperty(new CJStringProperty("Range", TATTERLY_MEMBER(COffsetScaledAmountFrameOverlay, m_Range),
                                                kPropertyListed, "%s[Range]", nullptr, 1));
    classInfo->AddProperty(NewFractionProperty("Min", TATTERLY_MEMBER(COffsetScaledAmountFrameOverlay, m_Min), 0.0f));
    classInfo->AddProperty(NewFractionProperty("Max", TATTERLY_MEMBER(COffsetScaledAmountFrameOverlay, m_Max), 1.0f));
    classInfo->AddProperty(new CFPointProperty("Offset", TATTERLY_MEMBER(COffsetScaledAmountFrameOverlay, m_Offset),
                                               kPropertyListed, 0.0f, 0.0f, nullptr));
    classInfo->AddProperty(NewOverlayProperty("Overlayo Offset", TATTERLY_MEMBER(COffsetScaledAmountFrameOverlay, m_Child)));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(COffsetScaledAmountFrameOverlay, CFrameOverlay, 1.0f, &RegisterOffsetScaledAmount)

COffsetScaledAmountFrameOverlay::COffsetScaledAmountFrameOverlay()
{
    ConstructMembers();
}

COffsetScaledAmountFrameOverlay::~COffsetScaledAmountFrameOverlay()
{
    DestroyMembers();
}

// The child holds the position, so a move goes to it. The travel in m_Offset is a distance, not a
// place, and stays as it is.
void COffsetScaledAmountFrameOverlay::Offset(int32_t dx, int32_t dy)
{
    if (m_Child)
        m_Child->Offset(dx, dy);
}

float COffsetScaledAmountFrameOverlay::GetFraction(const CTextSubstitutionList* substitutions) const
{
    const float value = ReadOverlayNumber(m_Value, substitutions);
    const float range = ReadOverlayNumber(m_Range, substitutions);
    // A value of 30 in a range of 120 gives 0.25. Testing for a range above zero avoids dividing
    // by zero and also makes a negative range count as 0.
    float fraction = range > 0.0f ? value / range : 0.0f;
    // With the limits crossed, the maximum wins: for a minimum of 0.8 and a maximum of 0.3 the
    // lowest is 0.3, so the result is 0.3 whatever the value.
    const float lowest = std::min(m_Min, m_Max);
    if (fraction < lowest)
        fraction = lowest;
    else if (fraction > m_Max)
        fraction = m_Max;
    return fraction;
}

void COffsetScaledAmountFrameOverlay::Draw(CFrameOverlayDrawParams& params)
{
    if (!m_Child || !params.m_pTarget)
        return;
    // Each axis is scaled and rounded to whole pixels by itself: an offset of 200 by 10 at 0.25
    // moves the child 50 to the right and 2.5, rounded, down.
    const float fraction = GetFraction(params.m_pSubstitutions);
    CFrameInterface* const target = params.m_pTarget;
    // The proxy takes its offset off every coordinate, so the drawing moves by minus it.
    COffsetProxyFrame moved(target, -RoundFloatToInt(m_Offset.m_X * fraction),
                            -RoundFloatToInt(m_Offset.m_Y * fraction));
    params.m_pTarget = &moved;
    m_Child->Draw(params);
    // The proxy dies with this call, so the record must get its own target back for the overlays
    // drawn after this one.
    params.m_pTarget = target;
}
