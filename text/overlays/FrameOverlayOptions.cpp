/*
 * Draws, measures and searches a layout's list of overlays, and builds toolkit windows for its
 * buttons. Drawing and measuring both go through DrawOverlay, which composes opacity for one
 * overlay and restores it, so one record can serve the whole list. Searches go through
 * FindOverlay, on which the marker and button look-ups rest. Drawing, measuring and searching hold
 * the layout's busy count raised while they walk the list.
 */
#include "text/overlays/FrameOverlayOptions.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/ListProperty.h"
#include "object/properties/PObjectProperty.h"
#include "object/properties/PropertyArrayProperty.h"
#include "graphics/frames/proxies/GetBoundsProxyFrame.h"
#include "graphics/frames/sequences/DefaultFrameList.h"
#include "text/fonts/FontList.h"
#include "text/overlays/FrameOverlay.h"
#include "text/overlays/FrameOverlayButton.h"
#include "text/overlays/FrameOverlayControlsService.h"
#include "text/overlays/FrameOverlayDrawParams.h"
#include "text/overlays/TextSubstitutionList.h"

namespace {

void RegisterFrameOverlayOptions(CClassInfo* classInfo)
{
    auto* const font = new CListProperty("Text Font", TATTERLY_MEMBER(CFrameOverlayOptions, m_TextFont),
                                         &GetFontList(), kPropertyListed, nullptr, nullptr);
    // Agrees with FindOverlayFont, which gives no font for index 0.
    font->SetZeroMeansNone(true);
    classInfo->AddProperty(font);
    auto* const preview =
        new CListProperty("Preview/Frame To Preview On", TATTERLY_MEMBER(CFrameOverlayOptions, m_PreviewFrame),
                          &GetDefaultFrameList(), kPropertyListed, nullptr, nullptr);
    preview->SetZeroMeansNone(true);
    classInfo->AddProperty(preview);
    classInfo->AddProperty(NewOverlayArrayProperty("Text Overlays", TATTERLY_MEMBER(CFrameOverlayOptions, m_ListOfOverlays),
                                                   "m_ListOfOverlays", "Array Item"));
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

namespace {

// Marks a layout busy for the scope.
class CBusyScope {
public:
    // A count instead of a flag, so uses can nest: a search during a draw takes it from 1 to 2 and
    // back to 1, and the layout stays busy until the draw ends.
    explicit CBusyScope(int32_t& busy) : m_Busy(busy) { ++m_Busy; }
    ~CBusyScope() { --m_Busy; }
    CBusyScope(const CBusyScope&) = delete;
    CBusyScope& operator=(const CBusyScope&) = delete;

private:
    int32_t& m_Busy;
};

} // namespace

void CFrameOverlayOptions::Draw(CFrameOverlayDrawParams& params)
{
    const CBusyScope busy(m_Busy);
    params.m_pLayout = this;
    // Later overlays are drawn over earlier ones, so the list order is the stacking order.
    for (int32_t i = 0; i < GetOverlayCount(); ++i)
        DrawOverlay(i, params);
}

void CFrameOverlayOptions::DrawOverlay(int32_t index, CFrameOverlayDrawParams& params)
{
    // A slot in the list may be null; it is skipped and leaves the record as it was.
    CFrameOverlay* const overlay = GetOverlay(index);
    if (!overlay)
        return;
    const float opacity = params.m_Opacity;
    // Cleared for each overlay, so after a whole Draw the flag speaks for the last overlay drawn
    // and not for the layout.
    params.m_bAnimating = 0;
    // The factors multiply: a layout at 0.5 with an overlay at 0.5 draws at 0.25.
    if (overlay->m_Opacity < 1.0f || opacity < 1.0f)
        params.m_Opacity = opacity * overlay->m_Opacity;
    overlay->Draw(params);
    // Without this the next overlay would inherit the product and the list would fade step by
    // step.
    params.m_Opacity = opacity;
}

void CFrameOverlayOptions::DrawAt(CFrameInterface& target, CTextSubstitutionList* substitutions, bool editor,
                                  const CRect::CPoint* mousePoint)
{
    // The record is local, so a tool tip or animation flag set during the draw is lost on return;
    // callers that need them call Draw with their own record.
    CFrameOverlayDrawParams params;
    params.m_pTarget = &target;
    params.m_pSubstitutions = substitutions;
    params.m_bEditor = editor ? 1 : 0;
    // With no point given the record keeps its -1, -1, which HasMousePoint reads as no mouse.
    if (mousePoint)
        params.m_MousePoint = *mousePoint;
    Draw(params);
}

void CFrameOverlayOptions::MeasureOverlays(CFrameOverlayDrawParams& params, std::vector<CRect>& drawn)
{
    const CBusyScope busy(m_Busy);
    CFrameInterface* const target = params.m_pTarget;
    params.m_pLayout = this;
    for (int32_t i = 0; i < GetOverlayCount(); ++i) {
        // A fresh proxy for each overlay keeps their bounds apart instead of adding them up.
        CGetBoundsProxyFrame measure;
        params.m_pTarget = &measure;
        DrawOverlay(i, params);
        // Overlays that draw nothing add no entry, so positions in the result need not match
        // overlay indices: if the second of three is empty, the third one's bounds come second.
        // Entries already in the vector are kept.
        if (!measure.GetBounds().IsEmpty())
            drawn.push_back(measure.GetBounds());
    }
    // The last proxy is gone by now, so the record must not go on pointing at it.
    params.m_pTarget = target;
}

CFrameOverlay* CFrameOverlayOptions::FindOverlay(const char* name, const CTextSubstitutionList* substitutions,
                                                 CRect::CPoint* offset)
{
    const CBusyScope busy(m_Busy);
    return FindInOverlays(m_ListOfOverlays, name, substitutions, offset);
}

CFrameOverlay* CFrameOverlayOptions::FindPositionMarker(const char* name)
{
    CFrameOverlay* const found = FindOverlay(name, nullptr, nullptr);
    // The kind test accepts derived classes too, so a button is found as a marker. An overlay of
    // another kind with that name gives null.
    return found && found->IsKindOf(CFrameOverlayPositionMarker::SGetClassInfo()) ? found : nullptr;
}

void CFrameOverlayOptions::AppendOverlay(CFrameOverlay* overlay)
{
    // Looked up by the name under which the list was registered above; renaming one without the
    // other would leave no property to resize with.
    auto* const list =
        static_cast<CPropertyArrayProperty*>(SGetClassInfo()->FindProperty("Text Overlays"));
    // Read before the list grows, because the old count is the index of the new slot: with 3
    // overlays the list grows to 4 and slot 3 is filled.
    const int32_t count = GetOverlayCount();
    list->SetCount(this, count + 1);
    m_ListOfOverlays[count] = overlay;
}

CJWindow* CFrameOverlayOptions::CreateButtonWindow(const char* name, const CTextSubstitutionList* substitutions)
{
    CRect::CPoint offset{0, 0};
    CFrameOverlay* const found = FindOverlay(name, substitutions, &offset);
    // This test must come before the cast below, since a name may belong to an overlay of any
    // kind.
    if (!found || !found->IsKindOf(CFrameOverlayButton::SGetClassInfo()))
        return nullptr;
    CJWindow* const window = static_cast<CFrameOverlayButton*>(found)->CreateWindow(substitutions, nullptr);
    // The search reports the offset apart from the overlay, so it is added once the window exists.
    // The move goes through the service because the window class is only declared here.
    if (window)
        GetFrameOverlayControlsService().Get().MoveWindowBy(*window, offset.m_X, offset.m_Y);
    return window;
}
