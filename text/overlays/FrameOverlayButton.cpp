/*
 * Describes a button within a layout and draws the control that stands for it. The properties hold
 * the look and behaviour; the window itself is made by the controls service, which reads them from
 * this object. A live control is drawn through the part set with SetProxyDrawControl, while editor
 * drawing makes a temporary window for the picture. Draw depends on that part for the live
 * control's centre, its input and its painting, and can draw no live control until one is set.
 */
#include "text/overlays/FrameOverlayButton.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/BoolProperty.h"
#include "object/properties/ListProperty.h"
#include "object/properties/PointProperty.h"
#include "object/properties/TemplateValueProperty.h"
#include "graphics/frames/proxies/OffsetClippedProxyFrame.h"
#include "graphics/frames/sequences/DefaultFrameList.h"
#include "text/overlays/FrameOverlayControlsService.h"
#include "text/overlays/FrameOverlayDrawParams.h"
#include "text/overlays/FrameOverlayLookups.h"
#include "text/overlays/FrameOverlayTransformScope.h"
#include "text/overlays/JustificationList.h"
#include "text/overlays/SkinThemeListProperty.h"

#include <memory>

namespace {

// The images of a button: 0 is none.
CListProperty* NewImageProperty(const char* displayName, int32_t memberOffset, int32_t valueSize)
{
    auto* const property = new CListProperty(displayName, memberOffset, valueSize, &GetDefaultFrameList(),
                                             kPropertyListed, nullptr, nullptr);
    property->SetZeroMeansNone(true);
    return property;
}

// Flags start as false, so a flag added later leaves buttons that do not set it unchanged.
// TATTERLY_MEMBER supplies both the offset and the size, which is why calls show two arguments for
// three parameters.
CBoolProperty* NewFlagProperty(const char* displayName, int32_t memberOffset, int32_t valueSize)
{
    return new CBoolProperty(displayName, memberOffset, valueSize, kPropertyListed, false, nullptr);
}

void RegisterButton(CClassInfo* classInfo)
{
    classInfo->AddProperty(
        NewFlagProperty("Size Automatically", TATTERLY_MEMBER(CFrameOverlayButton, m_SizeAutomatically)));
    // The default is given by its name in the list of justifications, so these texts must match
    // entries there. The two defaults differ: left for the hot spot, centre for the text.
    classInfo->AddProperty(NewJustificationProperty(
        "Hot Spot Justification", TATTERLY_MEMBER(CFrameOverlayButton, m_HotSpotJustification), "Justify Left"));
    classInfo->AddProperty(NewJustificationProperty(
        "Text Justification", TATTERLY_MEMBER(CFrameOverlayButton, m_TextJustification), "Justify Center"));
    classInfo->AddProperty(
        new CSkinThemeListProperty("Skin Theme", TATTERLY_MEMBER(CFrameOverlayButton, m_SkinTheme)));
    classInfo->AddProperty(NewImageProperty("Normal Image", TATTERLY_MEMBER(CFrameOverlayButton, m_NormalImage)));
    classInfo->AddProperty(NewImageProperty("Hover Image", TATTERLY_MEMBER(CFrameOverlayButton, m_HoverImage)));
    classInfo->AddProperty(NewImageProperty("Pressed Image", TATTERLY_MEMBER(CFrameOverlayButton, m_PressedImage)));
    classInfo->AddProperty(
        NewFlagProperty("Draw Title And Image", TATTERLY_MEMBER(CFrameOverlayButton, m_CaptionOverImage)));
    classInfo->AddProperty(
        NewFlagProperty("Get Position From Images", TATTERLY_MEMBER(CFrameOverlayButton, m_PlaceByImages)));
    classInfo->AddProperty(
        NewFlagProperty("Draw Hover In Back", TATTERLY_MEMBER(CFrameOverlayButton, m_HoverImageOnlyWhileHovered)));
    classInfo->AddProperty(NewFlagProperty("Draw In Foo Order", TATTERLY_MEMBER(CFrameOverlayButton, m_DrawInFooOrder)));
    classInfo->AddProperty(
        NewFlagProperty("Is A Toggleable Check Box", TATTERLY_MEMBER(CFrameOverlayButton, m_IsCheckBox)));
    classInfo->AddProperty(
        NewImageProperty("Check Box Checked Image", TATTERLY_MEMBER(CFrameOverlayButton, m_CheckedImage)));
    classInfo->AddProperty(
        NewImageProperty("Check Box Unchecked Image", TATTERLY_MEMBER(CFrameOverlayButton, m_UncheckedImage)));
    classInfo->AddProperty(new CPointProperty("Maximum Size", TATTERLY_MEMBER(CFrameOverlayButton, m_MaximumSize),
                                              kPropertyListed, 0, 0, nullptr));
    // Limited to the range 0 to 1, with 0 as the default.
    classInfo->AddProperty(new CFloatProperty("Hover Scale Multiplier", TATTERLY_MEMBER(CFrameOverlayButton, m_HoverZoom),
                                              kPropertyListed, 0.0f, nullptr, 0.0f, 1.0f, 0.05f));
    classInfo->AddProperty(new CFloatProperty("Hover Scale Adjust Time", "seconds",
                                              TATTERLY_MEMBER(CFrameOverlayButton, m_HoverZoomTime), kPropertyListed,
                                              0.1f, nullptr, 0.0f, 0.0f, 0.05f));
}

} // namespace

// The base class is CFrameOverlayPositionMarker, not CFrameOverlay, so whatever this class does
// not override behaves as it does for a marker.
TATTERLY_IMPLEMENT_CLASS(CFrameOverlayButton, CFrameOverlayPositionMarker, 0.0f, &RegisterButton)

CFrameOverlayButton::CFrameOverlayButton()
{
    ConstructMembers();
}

CFrameOverlayButton::~CFrameOverlayButton()
{
    DestroyMembers();
}

bool CFrameOverlayButton::IsDrawnByLayout() const
{
    // Either being in a timeline or m_DrawInFooOrder is enough, but an open level editor overrules
    // both. The parentheses matter: without them the editor test would bind to the flag alone, and
    // a button in a timeline would still answer true with the editor open.
    return (IsInTimeline() || m_DrawInFooOrder) && !IsLevelEditorOpenForOverlays();
}

CJWindow* CFrameOverlayButton::CreateWindow(const CTextSubstitutionList* substitutions, CCommand* command)
{
    // The service receives the button itself and can read its properties at this moment; the
    // substitutions and the command are handed on as they came.
    return GetFrameOverlayControlsService().Get().CreateButtonWindow(*this, substitutions, command);
}

void CFrameOverlayButton::SetProxyDrawControl(CFrameOverlayProxyDrawPart* part)
{
    // Draw reads this part back at each call, so a change here takes effect at the next draw.
    m_ProxyDrawControl.Set(part);
}

void CFrameOverlayButton::Draw(CFrameOverlayDrawParams& params)
{
    if (!params.m_pTarget)
        return;
    CFrameOverlayControlsService& controls = GetFrameOverlayControlsService().Get();
    if (params.m_bEditor) {
        // A control of its own, for the picture only: the live one (if any) is left as it is.
        CFrameOverlayProxyDrawPart* const live = m_ProxyDrawControl.Get();
        // The temporary window gets no command, as it exists just long enough to be painted. The
        // service may return null, and then there is nothing to draw or delete.
        if (CJWindow* const picture = controls.CreateButtonWindow(*this, params.m_pSubstitutions, nullptr)) {
            controls.DrawWindow(*picture, params);
            // Must follow the drawing, and goes through the service that created the window.
            // Leaving it out would leave one more window behind at each editor draw.
            controls.DeleteWindow(picture);
        }
        // Stands outside the test above, so the live part is put back whether or not a window was
        // created.
        m_ProxyDrawControl.Set(live);
    }
    // Null while no control has been set, in which case there is nothing further to draw.
    CFrameOverlayProxyDrawPart* const control = m_ProxyDrawControl.Get();
    if (!control)
        return;
    // A control in a timeline takes the mouse only once it has come to rest.
    if (!params.m_bAnimating)
        control->SetInputEnabled(true);
    CFrameInterface::CFloatPoint center;
    // The centre has to be known before the transform scope is built, since the scope takes it as
    // the point to work from.
    control->GetCentre(center);
    // It must stay a named local: an unnamed temporary would be destroyed at the end of this
    // statement, before the control is drawn.
    const CFrameOverlayTransformScope transform(params, center, CFrameOverlayTransformScope::EOpacity::kAsColor);
    // The control stands where CreateButtonWindow put it, which already holds the positions of the nested layouts
    // the layout draws it through: those are taken off again.
    COffsetClippedProxyFrame unnested(params.m_pTarget);
    unnested.SetOffset(params.m_IntegerOffset.m_X, params.m_IntegerOffset.m_Y);
    // The proxies form a chain from drawn through unnested to the target. This one keeps the
    // address of unnested, so unnested must be declared first and its offset set before the
    // control draws.
    COffsetClippedProxyFrame drawn(&unnested);
    control->DrawProxied(&drawn);
}
