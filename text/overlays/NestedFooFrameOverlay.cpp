/*
 * Stands in for another layout, looked up by index at each use rather than held by pointer.
 * Drawing and searching both pass through GetEnterableLayout, which turns away a busy layout and
 * so ends cycles. Draw moves the content by putting a proxy in front of the record's target, while
 * FindByName carries the same shift in the caller's offset.
 */
#include "text/overlays/NestedFooFrameOverlay.h"

#include "core/math/MathTables.h"
#include "object/classes/ClassInfo.h"
#include "object/properties/ListProperty.h"
#include "object/properties/PointProperty.h"
#include "graphics/frames/proxies/OffsetProxyFrame.h"
#include "text/overlays/FrameOverlayDrawParams.h"
#include "text/overlays/FrameOverlayLookups.h"
#include "text/overlays/FrameOverlayOptions.h"
#include "text/overlays/FrameOverlayOptionsList.h"

namespace {

void RegisterNestedFoo(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CPointProperty("Positon", TATTERLY_MEMBER(CNestedFooFrameOverlay, m_Position),
                                              kPropertyListed, 0, 0, nullptr));
    classInfo->AddProperty(new CListProperty("Foo File", TATTERLY_MEMBER(CNestedFooFrameOverlay, m_Layout),
                                             &GetFrameOverlayOptionsList(), kPropertyListed, nullptr, nullptr));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CNestedFooFrameOverlay, CFrameOverlay, 1.0f, &RegisterNestedFoo)

CNestedFooFrameOverlay::CNestedFooFrameOverlay()
{
    ConstructMembers();
}

CNestedFooFrameOverlay::~CNestedFooFrameOverlay()
{
    DestroyMembers();
}

void CNestedFooFrameOverlay::GetDescription(CJString& out, const char* remove)
{
    DescribeAs(out, remove, DescribeListEntry(GetFrameOverlayOptionsList(), m_Layout));
}

// Moves this placement only; the layout itself, which other overlays may also show, is untouched.
void CNestedFooFrameOverlay::Offset(int32_t dx, int32_t dy)
{
    m_Position.m_X += dx;
    m_Position.m_Y += dy;
}

CFrameOverlayOptions* CNestedFooFrameOverlay::GetEnterableLayout() const
{
    // If layout A nests B and B nests A, drawing A enters B, whose own overlay finds A busy and
    // gets null here, so the recursion stops.
    CFrameOverlayOptions* const layout = FindOverlayLayout(m_Layout);
    return layout && !layout->IsBusy() ? layout : nullptr;
}

void CNestedFooFrameOverlay::Draw(CFrameOverlayDrawParams& params)
{
    CFrameOverlayOptions* const layout = GetEnterableLayout();
    if (!layout || !params.m_pTarget)
        return;
    // The nested layout sets itself as the record's layout; the rest of the outer list keeps its own font, target
    // and transform.
    const CFrameOverlayDrawParams outer = params;
    // The proxy subtracts its offset, hence the minus: at position 30 the offset is -30, and a
    // pixel drawn at 5 lands at 35. Negating in 64 bits keeps the lowest int32 from overflowing;
    // it saturates instead.
    COffsetProxyFrame moved(params.m_pTarget, SaturateToInt32(-static_cast<int64_t>(m_Position.m_X)),
                            SaturateToInt32(-static_cast<int64_t>(m_Position.m_Y)));
    params.m_pTarget = &moved;
    layout->Draw(params);
    // The proxy is a local, so the old target must be back before the return or the record would
    // point at a dead object. Only the fields listed here are restored; another field that a
    // nested layout may change needs its own line.
    params.m_pTarget = outer.m_pTarget;
    params.m_pLayout = outer.m_pLayout;
    params.m_Opacity = outer.m_Opacity;
    params.m_Offset = outer.m_Offset;
    params.m_Scale = outer.m_Scale;
    params.m_Rotation = outer.m_Rotation;
    params.m_IntegerOffset = outer.m_IntegerOffset;
}

CFrameOverlay* CNestedFooFrameOverlay::FindByName(const char* name, const CTextSubstitutionList* substitutions,
                                                  CRect::CPoint* offset)
{
    if (CFrameOverlayOptions* const layout = GetEnterableLayout()) {
        // The shift goes in before the search so that a match is reported with this position
        // included. After a miss it is taken out again, and the base class search then starts from
        // the caller's own value.
        if (offset) {
            offset->m_X += m_Position.m_X;
            offset->m_Y += m_Position.m_Y;
        }
        if (CFrameOverlay* const found = layout->FindOverlay(name, substitutions, offset))
            return found;
        if (offset) {
            offset->m_X -= m_Position.m_X;
            offset->m_Y -= m_Position.m_Y;
        }
    }
    return CFrameOverlay::FindByName(name, substitutions, offset);
}
