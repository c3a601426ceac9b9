/*
 * Draws a gauge by uncovering part of a fill sequence over an optional background. Draw takes the
 * filled share from GetFraction, or from the clock in the editor, cuts the fill's bounds to that
 * share and draws the whole sequence through a clipping proxy. The picture is therefore revealed,
 * not stretched. Both sequences are drawn at m_Position, so their own bounds decide how they line
 * up.
 */
#include "text/overlays/ThermometerFrameOverlay.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/BoolProperty.h"
#include "object/properties/JStringProperty.h"
#include "object/properties/ListProperty.h"
#include "object/properties/PointProperty.h"
#include "graphics/frames/frame/BlitXParams.h"
#include "graphics/frames/proxies/ClippedProxyFrame.h"
#include "graphics/frames/sequences/Sequence.h"
#include "graphics/frames/sequences/SequenceList.h"
#include "text/overlays/FrameOverlayDrawParams.h"
#include "text/overlays/FrameOverlayLookups.h"

#include "platform/system/Clock.h"

#include <algorithm>
#include <cmath>

namespace {

void RegisterThermometer(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CJStringProperty("Value", TATTERLY_MEMBER(CThermometerFrameOverlay, m_Value),
                                                kPropertyListed, "%s[Value]", nullptr, 1));
    classInfo->AddProperty(new CJStringProperty("Range", TATTERLY_MEMBER(CThermometerFrameOverlay, m_Range),
                                                kPropertyListed, "%s[MaxValue]", nullptr, 1));
    auto* const background = new CListProperty("Background Sequence",
                                               TATTERLY_MEMBER(CThermometerFrameOverlay, m_Background),
                                               &GetSequenceList(), kPropertyListed, nullptr, nullptr);
    // This matches the test in Draw, where a background of 0 is skipped. The fill has no such
    // setting, and its index 0 is looked up like any other.
    background->SetZeroMeansNone(true);
    classInfo->AddProperty(background);
    classInfo->AddProperty(new CListProperty("Fill Sequence", TATTERLY_MEMBER(CThermometerFrameOverlay, m_Fill),
                                             &GetSequenceList(), kPropertyListed, nullptr, nullptr));
    classInfo->AddProperty(new CPointProperty("Positon", TATTERLY_MEMBER(CThermometerFrameOverlay, m_Position),
                                              kPropertyListed, 0, 0, nullptr));
    classInfo->AddProperty(new CJStringProperty("Tool Tip", TATTERLY_MEMBER(CThermometerFrameOverlay, m_ToolTip),
                                                kPropertyListed, nullptr, nullptr, 1, true));
    classInfo->AddProperty(new CBoolProperty("Vertical", TATTERLY_MEMBER(CThermometerFrameOverlay, m_Vertical),
                                             kPropertyListed, false, nullptr));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CThermometerFrameOverlay, CFrameOverlay, 1.0f, &RegisterThermometer)

CThermometerFrameOverlay::CThermometerFrameOverlay()
{
    ConstructMembers();
}

CThermometerFrameOverlay::~CThermometerFrameOverlay()
{
    DestroyMembers();
}

// One position serves both background and fill, so they move together.
void CThermometerFrameOverlay::Offset(int32_t dx, int32_t dy)
{
    m_Position.m_X += dx;
    m_Position.m_Y += dy;
}

float CThermometerFrameOverlay::GetFraction(const CTextSubstitutionList* substitutions) const
{
    const float value = ReadOverlayNumber(m_Value, substitutions);
    const float range = ReadOverlayNumber(m_Range, substitutions);
    // A value of 30 in a range of 120 fills 0.25 of the bar. A range of zero or below leaves it
    // empty, and the clamp turns 150 of 100 into a full bar and a negative value into an empty
    // one.
    const float fraction = range > 0.0f ? value / range : 0.0f;
    return std::clamp(fraction, 0.0f, 1.0f);
}

void CThermometerFrameOverlay::Draw(CFrameOverlayDrawParams& params)
{
    if (!params.m_pTarget)
        return;
    float fraction = GetFraction(params.m_pSubstitutions);
    if (params.m_bEditor) {
        // The remainder runs from 0 to 999, so 250 milliseconds into a cycle gives 0.25, and the
        // sweep falls back to empty just short of full.
        const uint32_t milliseconds = platform::GetTicks32() % 1000;
        fraction = static_cast<float>(milliseconds) / 1000.0f;
    }
    const int32_t x = m_Position.m_X;
    const int32_t y = m_Position.m_Y;
    // The background goes first so that the fill lies over it. If its sequence is not found, the
    // fill is still drawn.
    if (m_Background != 0)
        if (CSequence* const background = FindOverlaySequence(m_Background))
            background->DrawAtTime(*params.m_pTarget, x, y, 1.0f);
    CSequence* const fill = FindOverlaySequence(m_Fill);
    if (!fill)
        return;
    CRect clip;
    fill->GetBounds(clip);
    // The vertical bar keeps its bottom edge and lowers its top: bounds from 0 to 80 at 0.25 move
    // the top by 60, leaving 60 to 80. The horizontal bar keeps its left edge: from 10 to 110 at
    // 0.25, the right edge becomes 35.
    if (m_Vertical)
        clip.m_Top += RoundFloatToInt((1.0f - fraction) * static_cast<float>(clip.m_Bottom - clip.m_Top));
    else
        clip.m_Right = clip.m_Left + RoundFloatToInt(fraction * static_cast<float>(clip.m_Right - clip.m_Left));
    // The cut was made in the sequence's own coordinates, so it must move by the same x and y as
    // the drawing, or it would uncover the wrong part.
    clip.Offset(x, y);
    // The proxy is handed straight to the fill and the record's target is not replaced, so nothing
    // has to be put back afterwards.
    CClippedProxyFrame clipped(params.m_pTarget);
    clipped.SetClipRect(clip);
    fill->DrawAtTime(clipped, x, y, 1.0f);
}
