#include "text/overlays/FrameOverlayOptions.h"

#include "object/classes/ClassInfo.h"
#include "object/classes/ClassInfoList.h"
#include "object/properties/ListProperty.h"
#include "object/properties/PObjectProperty.h"
#include "graphics/frames/sequences/DefaultFrameList.h"
#include "text/fonts/FontList.h"
#include "text/overlays/FrameOverlay.h"
#include "text/overlays/FrameOverlayDrawParams.h"
#include "text/overlays/TextSubstitutionList.h"

namespace {

void RegisterFrameOverlayOptions(CClassInfo* classInfo)
{
    auto* const font = new CListProperty("Text Font", TATTERLY_MEMBER(CFrameOverlayOptions, m_TextFont),
                                         &GetFontList(), kPropertyListed, nullptr, nullptr);
    font->SetZeroMeansNone(true);
    classInfo->AddProperty(font);
    auto* const preview =
        new CListProperty("Preview/Frame To Preview On", TATTERLY_MEMBER(CFrameOverlayOptions, m_PreviewFrame),
                          &GetDefaultFrameList(), kPropertyListed, nullptr, nullptr);
    preview->SetZeroMeansNone(true);
    classInfo->AddProperty(preview);
    classInfo->AddProperty(new CPropertyArrayProperty(
        "Text Overlays", TATTERLY_MEMBER(CFrameOverlayOptions, m_ListOfOverlays), "m_ListOfOverlays", true,
        new CPObjectProperty("Array Item", 0, static_cast<int32_t>(sizeof(CFrameOverlay*)),
                             CFrameOverlay::SGetClassInfo(), kPropertyListed, nullptr, nullptr),
        kPropertyListed));
    classInfo->AddProperty(new CPObjectProperty(
        "Preview/Preview Text Substitution List", TATTERLY_MEMBER(CFrameOverlayOptions, m_pPreviewSubstitutions),
        CTextSubstitutionList::SGetClassInfo(), kPropertyListed, nullptr, nullptr));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CFrameOverlayOptions, CObject, 0.0f, &RegisterFrameOverlayOptions)

CFrameOverlayOptions::CFrameOverlayOptions()
{
    ConstructMembers();
}

CFrameOverlayOptions::~CFrameOverlayOptions()
{
    DestroyMembers();
}

void CFrameOverlayOptions::Draw(CFrameOverlayDrawParams& params)
{
    params.m_pLayout = this;
    for (int32_t i = 0; i < GetOverlayCount(); ++i) {
        CFrameOverlay* const overlay = GetOverlay(i);
        if (!overlay)
            continue;
        const float opacity = params.m_Opacity;
        params.m_bAnimating = 0;
        if (overlay->m_Opacity < 1.0f || opacity < 1.0f)
            params.m_Opacity = opacity * overlay->m_Opacity;
        overlay->Draw(params);
        params.m_Opacity = opacity;
    }
}

void CFrameOverlayOptions::DrawAt(CFrameInterface& target, CTextSubstitutionList* substitutions, bool editor,
                                  const CRect::CPoint* mousePoint)
{
    CFrameOverlayDrawParams params;
    params.m_pTarget = &target;
    params.m_pSubstitutions = substitutions;
    params.m_bEditor = editor ? 1 : 0;
    if (mousePoint)
        params.m_MousePoint = *mousePoint;
    Draw(params);
}

CFrameOverlay* CFrameOverlayOptions::FindOverlay(const char* name, const CTextSubstitutionList* substitutions,
                                                 CRect::CPoint* offset)
{
    for (int32_t i = 0; i < GetOverlayCount(); ++i)
        if (CFrameOverlay* const overlay = GetOverlay(i))
            if (CFrameOverlay* const found = overlay->FindByName(name, substitutions, offset))
                return found;
    return nullptr;
}

CFrameOverlay* CFrameOverlayOptions::FindPositionMarker(const char* name)
{
    CFrameOverlay* const found = FindOverlay(name, nullptr, nullptr);
    // The marker kind is looked up by name, so that the layouts need not know the kinds built on top of them.
    const CClassInfo* const marker = GetClassInfoList().Find("CFrameOverlayPositionMarker");
    return found && marker && found->IsKindOf(marker) ? found : nullptr;
}
