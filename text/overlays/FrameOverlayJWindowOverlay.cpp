/*
 * Puts the picture of a framed window into a layout. Draw works out the middle of the window from
 * its stored position and size, opens a transform scope about that point and then has the controls
 * service draw the picture through the same record. The size is known here, unlike that of a push
 * button, so the transform can be set up before the toolkit is called.
 */
#include "text/overlays/FrameOverlayJWindowOverlay.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/BoolProperty.h"
#include "object/properties/JStringProperty.h"
#include "object/properties/ListProperty.h"
#include "object/properties/PointProperty.h"
#include "graphics/frames/sequences/SequenceList.h"
#include "text/overlays/FrameOverlayControlsService.h"
#include "text/overlays/FrameOverlayDrawParams.h"
#include "text/overlays/FrameOverlayLookups.h"
#include "text/overlays/FrameOverlayTransformScope.h"
#include "text/overlays/SkinThemeListProperty.h"

namespace {

void RegisterJWindowOverlay(CClassInfo* classInfo)
{
    classInfo->AddProperty(
        new CSkinThemeListProperty("Skin Theme", TATTERLY_MEMBER(CFrameOverlayJWindowOverlay, m_SkinTheme)));
    classInfo->AddProperty(new CPointProperty("Position", TATTERLY_MEMBER(CFrameOverlayJWindowOverlay, m_Position),
                                              kPropertyListed, 0, 0, nullptr));
    // 100 by 100 is also what the class gives m_Size at construction; change both together so that
    // the registered default and a new overlay agree.
    classInfo->AddProperty(new CPointProperty("Size", TATTERLY_MEMBER(CFrameOverlayJWindowOverlay, m_Size),
                                              kPropertyListed, 100, 100, nullptr));
    classInfo->AddProperty(new CBoolProperty("Transparent Background",
                                             TATTERLY_MEMBER(CFrameOverlayJWindowOverlay, m_TransparentBackground),
                                             kPropertyListed, false, nullptr));
    classInfo->AddProperty(new CJStringProperty("Title", TATTERLY_MEMBER(CFrameOverlayJWindowOverlay, m_Title),
                                                kPropertyListed, nullptr, nullptr, 1, true));
    classInfo->AddProperty(new CListProperty("Icon Sequence", TATTERLY_MEMBER(CFrameOverlayJWindowOverlay, m_IconSequence),
                                             &GetSequenceList(), kPropertyListed, nullptr, nullptr));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CFrameOverlayJWindowOverlay, CFrameOverlay, 0.0f, &RegisterJWindowOverlay)

CFrameOverlayJWindowOverlay::CFrameOverlayJWindowOverlay()
{
    ConstructMembers();
}

CFrameOverlayJWindowOverlay::~CFrameOverlayJWindowOverlay()
{
    DestroyMembers();
}

void CFrameOverlayJWindowOverlay::GetDescription(CJString& out, const char* remove)
{
    DescribeAs(out, remove, m_Title.GetSource());
}

void CFrameOverlayJWindowOverlay::Offset(int32_t dx, int32_t dy)
{
    // Moves the corner only. The size is kept apart from the position, so the window keeps its
    // extent and its centre moves along.
    m_Position.m_X += dx;
    m_Position.m_Y += dy;
}

void CFrameOverlayJWindowOverlay::Draw(CFrameOverlayDrawParams& params)
{
    if (!params.m_pTarget)
        return;
    // Halved as whole numbers before the conversion to float: a window at x 10 that is 101 wide
    // turns about x 60, not 60.5.
    const CFrameInterface::CFloatPoint center{static_cast<float>(m_Position.m_X) + static_cast<float>(m_Size.m_X / 2),
                                              static_cast<float>(m_Position.m_Y) + static_cast<float>(m_Size.m_Y / 2)};
    // Must stay open across the service call below, which expects a target that already carries
    // the transform. The last argument turns the transform off while the level editor is open.
    const CFrameOverlayTransformScope transform(params, center, CFrameOverlayTransformScope::EOpacity::kThroughFade,
                                                !IsLevelEditorOpenForOverlays());
    GetFrameOverlayControlsService().Get().DrawWindowPicture(*this, params);
}
