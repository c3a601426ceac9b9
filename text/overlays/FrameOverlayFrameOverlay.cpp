/*
 * Draws one still picture of the default frame list into the target of a draw record. Draw looks
 * the picture up by its index, opens a transform scope about the picture's middle and blits while
 * that scope is open. Offset shifts the stored position, which the next draw then uses.
 */
#include "text/overlays/FrameOverlayFrameOverlay.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/ListProperty.h"
#include "object/properties/PointProperty.h"
#include "graphics/blit/BlitTrans.h"
#include "graphics/blit/BlitTypeList.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/sequences/DefaultFrameList.h"
#include "text/overlays/FrameOverlayDrawParams.h"
#include "text/overlays/FrameOverlayLookups.h"
#include "text/overlays/FrameOverlayTransformScope.h"

namespace {

void RegisterFrameOverlay(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CListProperty("Image", TATTERLY_MEMBER(CFrameOverlayFrameOverlay, m_Image),
                                             &GetDefaultFrameList(), kPropertyListed, nullptr, nullptr));
    classInfo->AddProperty(new CPointProperty("Position", TATTERLY_MEMBER(CFrameOverlayFrameOverlay, m_Position),
                                              kPropertyListed, 0, 0, nullptr));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CFrameOverlayFrameOverlay, CFrameOverlay, 0.0f, &RegisterFrameOverlay)

CFrameOverlayFrameOverlay::CFrameOverlayFrameOverlay()
{
    ConstructMembers();
}

CFrameOverlayFrameOverlay::~CFrameOverlayFrameOverlay()
{
    DestroyMembers();
}

void CFrameOverlayFrameOverlay::GetDescription(CJString& out, const char* remove)
{
    DescribeAs(out, remove, DescribeListEntry(GetDefaultFrameList(), m_Image));
}

void CFrameOverlayFrameOverlay::Offset(int32_t dx, int32_t dy)
{
    m_Position.m_X += dx;
    m_Position.m_Y += dy;
}

void CFrameOverlayFrameOverlay::Draw(CFrameOverlayDrawParams& params)
{
    // Looked up before anything else, because the centre below is worked out from the picture's
    // size.
    const CFrame* const image = FindOverlayImage(m_Image);
    if (!image || !params.m_pTarget)
        return;
    // The halves are whole-number divisions: a picture 5 wide at x 10 has its centre at 12, not
    // 12.5.
    const CFrameInterface::CFloatPoint center{static_cast<float>(m_Position.m_X) + static_cast<float>(image->GetWidth() / 2),
                                              static_cast<float>(m_Position.m_Y) + static_cast<float>(image->GetHeight() / 2)};
    // Named so that the scope lasts until the method returns; an unnamed temporary would end
    // before the blit.
    const CFrameOverlayTransformScope transform(params, center, CFrameOverlayTransformScope::EOpacity::kThroughFade,
                                                !IsLevelEditorOpenForOverlays());
    params.m_pTarget->BlitAt(*image, m_Position.m_X, m_Position.m_Y, GetBlitTrans());
}
