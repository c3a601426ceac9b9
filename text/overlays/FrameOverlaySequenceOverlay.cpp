/*
 * Plays a sequence at a position and looks for the tool tip on the picture it has just drawn. Draw
 * picks the current frame once, blits it as it is when it is neither scaled nor turned, and
 * otherwise blits a cached transformed copy, or renders directly when there is no copy. The
 * record's transform covers just the drawing; once it has ended, the picture shown is sampled
 * under the mouse, so that holes and faint edges do not bring up the tool tip.
 */
#include "text/overlays/FrameOverlaySequenceOverlay.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/JStringProperty.h"
#include "object/properties/ListProperty.h"
#include "object/properties/PointProperty.h"
#include "object/properties/TemplateValueProperty.h"
#include "graphics/frames/cache/TransformedFrameCache.h"
#include "graphics/frames/colours/Color.h"
#include "graphics/frames/frame/BlitXParams.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/sequences/Sequence.h"
#include "graphics/frames/sequences/SequenceList.h"
#include "text/overlays/FrameOverlayDrawParams.h"
#include "text/overlays/FrameOverlayLookups.h"
#include "text/overlays/FrameOverlayTransformScope.h"

namespace {

// Below this alpha a pixel shows too little of the picture to own the tool tip.
constexpr uint8_t kToolTipAlpha = 6;

void RegisterSequenceOverlay(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CListProperty("Sequence", TATTERLY_MEMBER(CFrameOverlaySequenceOverlay, m_Sequence),
                                             &GetSequenceList(), kPropertyListed, nullptr, nullptr));
    classInfo->AddProperty(new CPointProperty("Position", TATTERLY_MEMBER(CFrameOverlaySequenceOverlay, m_Position),
                                              kPropertyListed, 0, 0, nullptr));
    classInfo->AddProperty(new CFloatProperty("Scale", "X", TATTERLY_MEMBER(CFrameOverlaySequenceOverlay, m_Scale),
                                              kPropertyListed, 1.0f, nullptr, -10.0f, 10.0f, 0.02f));
    classInfo->AddProperty(new CFloatProperty("Rotate", "Deg",
                                              TATTERLY_MEMBER(CFrameOverlaySequenceOverlay, m_Rotation),
                                              kPropertyListed, 0.0f, nullptr, 0.0f, 0.0f, 1.0f));
    classInfo->AddProperty(new CFloatProperty("Speed Multiplier", TATTERLY_MEMBER(CFrameOverlaySequenceOverlay, m_Speed),
                                              kPropertyListed, 1.0f, nullptr, 0.0f, 0.0f, 0.1f));
    classInfo->AddProperty(new CJStringProperty("Tool Tip", TATTERLY_MEMBER(CFrameOverlaySequenceOverlay, m_ToolTip),
                                                kPropertyListed, nullptr, nullptr, 1, true));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CFrameOverlaySequenceOverlay, CFrameOverlay, 0.0f, &RegisterSequenceOverlay)

CFrameOverlaySequenceOverlay::CFrameOverlaySequenceOverlay()
{
    ConstructMembers();
}

CFrameOverlaySequenceOverlay::~CFrameOverlaySequenceOverlay()
{
    DestroyMembers();
}

void CFrameOverlaySequenceOverlay::GetDescription(CJString& out, const char* remove)
{
    DescribeAs(out, remove, DescribeListEntry(GetSequenceList(), m_Sequence));
}

void CFrameOverlaySequenceOverlay::Offset(int32_t dx, int32_t dy)
{
    m_Position.m_X += dx;
    m_Position.m_Y += dy;
}

void CFrameOverlaySequenceOverlay::Draw(CFrameOverlayDrawParams& params)
{
    CSequence* const sequence = FindOverlaySequence(m_Sequence);
    // Fetched once, so that the drawing and the tool tip test work on the same frame. With no
    // frame or no target the record's tool tip stays as it was.
    CFrame* const frame = sequence ? sequence->GetFrameAtTime(m_Speed) : nullptr;
    if (!frame || !params.m_pTarget)
        return;
    const int32_t x = m_Position.m_X;
    const int32_t y = m_Position.m_Y;
    // What the tool tip is tested on: the frame itself, its transformed copy, or null when there
    // is nothing to sample.
    CFrame* shown = frame;
    {
        const CFrameInterface::CFloatPoint center{static_cast<float>(x), static_cast<float>(y)};
        // The enclosing block ends this scope before the tool tip test. The last argument leaves
        // the transform out while the level editor is open.
        const CFrameOverlayTransformScope transform(params, center,
                                                    CFrameOverlayTransformScope::EOpacity::kThroughFade,
                                                    !IsLevelEditorOpenForOverlays());
        CBlitType& blitType = GetBlitTypeFromIndex(*sequence);
        // Near enough to the picture as drawn: no copy to make or keep.
        const bool plain = m_Scale >= 0.99f && m_Scale <= 1.01f && m_Rotation >= -0.01f && m_Rotation <= 0.01f;
        // A scale of 1.005 still counts as plain and 0.98 does not. A rotation of 360 degrees is
        // not plain either, since the angle is not reduced first.
        if (plain) {
            params.m_pTarget->BlitAt(*frame, x, y, blitType);
        } else {
            CColor white;
            white.SetRGBA(255, 255, 255, 255);
            // The copy is asked for at 0, 0 and BlitAt supplies the position, so moving the
            // overlay does not alter the request.
            CBlitXParams copy(frame, 0.0f, 0.0f, m_Rotation, m_Scale, m_Scale, white, 0, 0.0f, 0.0f, true);
            if (CFrame* const transformed = CTransformedFrameCache::Get(*frame, copy)) {
                shown = transformed;
                params.m_pTarget->BlitAt(*transformed, x, y, blitType);
            } else {
                // A copy too large to keep: drawn directly, and nothing to test the tool tip on.
                shown = nullptr;
                // Here the position goes into the parameters, because Render is given no separate
                // coordinates.
                CBlitXParams direct(frame, static_cast<float>(x), static_cast<float>(y), m_Rotation, m_Scale,
                                    m_Scale, white, 0, 0.0f, 0.0f, true);
                params.m_pTarget->Render(direct);
            }
        }
    }
    // The tool tip is tested at the overlay's own place, whatever a timeline does to the drawing.
    if (!shown || m_ToolTip.GetTranslated().IsEmpty() || !params.HasMousePoint())
        return;
    CColor under;
    // The mouse point becomes a pixel of the picture: 210, 120 over an overlay at 200, 100 samples
    // pixel 10, 20. For a scaled or turned overlay this is a pixel of the copy, so the test
    // follows the shape its own settings give it. An alpha of 6 is enough, 5 is not.
    if (shown->GetPixelColor(params.m_MousePoint.m_X - x, params.m_MousePoint.m_Y - y, under) &&
        under.m_Alpha >= kToolTipAlpha)
        params.m_ToolTip = SubstituteOverlayText(m_ToolTip.GetTranslated(), params.m_pSubstitutions);
}
