/*
 * Stands in for one of its child overlays, picked afresh at each draw or name search by turning
 * the index text, after substitution, into a number. Drawing and searching share that choice,
 * while moving applies to the whole array.
 */
#include "text/overlays/ArrayIndexFrameOverlay.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/JStringProperty.h"
#include "text/overlays/FrameOverlayDrawParams.h"
#include "text/overlays/FrameOverlayLookups.h"

namespace {

void RegisterArrayIndex(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CJStringProperty("String To Use As Index", TATTERLY_MEMBER(CArrayIndexFrameOverlay, m_Index),
                                                kPropertyListed, "%s[Number]", nullptr, 1));
    classInfo->AddProperty(NewOverlayArrayProperty("Overlay Array List",
                                                   TATTERLY_MEMBER(CArrayIndexFrameOverlay, m_pOverlayArray),
                                                   "m_pOverlayArray", "Overlay Array"));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CArrayIndexFrameOverlay, CFrameOverlay, 1.0f, &RegisterArrayIndex)

CArrayIndexFrameOverlay::CArrayIndexFrameOverlay()
{
    ConstructMembers();
}

CArrayIndexFrameOverlay::~CArrayIndexFrameOverlay()
{
    DestroyMembers();
}

CFrameOverlay* CArrayIndexFrameOverlay::Choose(const CTextSubstitutionList* substitutions)
{
    // Taken as unsigned, a negative index lies past the end too.
    const uint32_t index = static_cast<uint32_t>(SubstituteOverlayText(m_Index, substitutions).ToInt());
    // With 3 entries, index 2 gives the last one, while 3 and -1 (4294967295 as unsigned) give
    // null, as any index does on an empty array.
    return index < static_cast<uint32_t>(m_pOverlayArray.GetCount()) ? m_pOverlayArray[static_cast<int32_t>(index)]
                                                                     : nullptr;
}

void CArrayIndexFrameOverlay::Draw(CFrameOverlayDrawParams& params)
{
    if (CFrameOverlay* const child = Choose(params.m_pSubstitutions))
        child->Draw(params);
}

void CArrayIndexFrameOverlay::Offset(int32_t dx, int32_t dy)
{
    // Every child moves, not just the chosen one, since another index may pick a different child
    // at the next draw.
    OffsetOverlays(m_pOverlayArray, dx, dy);
}

CFrameOverlay* CArrayIndexFrameOverlay::FindByName(const char* name, const CTextSubstitutionList* substitutions,
                                                    CRect::CPoint* offset)
{
    // The chosen child is asked first, so its match wins over this overlay's own. With no child
    // chosen, or no match in it, the base class search decides.
    if (CFrameOverlay* const child = Choose(substitutions))
        if (CFrameOverlay* const found = child->FindByName(name, substitutions, offset))
            return found;
    return CFrameOverlay::FindByName(name, substitutions, offset);
}
