/*
 * Puts the picture of a push button into a layout while leaving the drawing to the toolkit. The
 * overlay holds only a theme, a position and a title; Draw passes the overlay itself and the draw
 * record to the controls service, which does the rest.
 */
#include "text/overlays/FrameOverlayJButtonOverlay.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/JStringProperty.h"
#include "object/properties/PointProperty.h"
#include "text/overlays/FrameOverlayControlsService.h"
#include "text/overlays/FrameOverlayDrawParams.h"
#include "text/overlays/SkinThemeListProperty.h"

namespace {

void RegisterJButtonOverlay(CClassInfo* classInfo)
{
    classInfo->AddProperty(
        new CSkinThemeListProperty("Skin Theme", TATTERLY_MEMBER(CFrameOverlayJButtonOverlay, m_SkinTheme)));
    classInfo->AddProperty(new CPointProperty("Position", TATTERLY_MEMBER(CFrameOverlayJButtonOverlay, m_Position),
                                              kPropertyListed, 0, 0, nullptr));
    classInfo->AddProperty(new CJStringProperty("Title", TATTERLY_MEMBER(CFrameOverlayJButtonOverlay, m_Title),
                                                kPropertyListed, nullptr, nullptr, 1, true));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CFrameOverlayJButtonOverlay, CFrameOverlay, 0.0f, &RegisterJButtonOverlay)

CFrameOverlayJButtonOverlay::CFrameOverlayJButtonOverlay()
{
    ConstructMembers();
}

CFrameOverlayJButtonOverlay::~CFrameOverlayJButtonOverlay()
{
    DestroyMembers();
}

void CFrameOverlayJButtonOverlay::GetDescription(CJString& out, const char* remove)
{
    // The title doubles as the description, so buttons in a list are told apart by their captions.
    DescribeAs(out, remove, m_Title.GetSource());
}

void CFrameOverlayJButtonOverlay::Offset(int32_t dx, int32_t dy)
{
    m_Position.m_X += dx;
    m_Position.m_Y += dy;
}

// Opens no transform scope, so the record reaches the toolkit with its opacity, offset, scale and
// rotation still to be applied. Without a target the service is not called.
void CFrameOverlayJButtonOverlay::Draw(CFrameOverlayDrawParams& params)
{
    // The button's size comes from its caption, so the toolkit applies the transform once it has built it.
    if (params.m_pTarget)
        GetFrameOverlayControlsService().Get().DrawButtonPicture(*this, params);
}
