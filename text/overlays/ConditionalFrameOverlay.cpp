/*
 * Passes drawing and searching on to one of two child overlays, according to a text. Choose
 * substitutes the text and picks the child; Draw and FindByName both go through it, so with the
 * same substitutions a search looks into the child that is drawn. Offset bypasses the choice and
 * reaches both children.
 */
#include "text/overlays/ConditionalFrameOverlay.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/JStringProperty.h"
#include "object/properties/PObjectProperty.h"
#include "text/overlays/FrameOverlayDrawParams.h"
#include "text/overlays/FrameOverlayLookups.h"

namespace {

void RegisterConditional(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CJStringProperty("String To Check", TATTERLY_MEMBER(CConditionalFrameOverlay, m_Condition),
                                                kPropertyListed, "%s[Something]", nullptr, 1));
    classInfo->AddProperty(NewOverlayProperty("Overlay To Draw When String Is Not Empty",
                                              TATTERLY_MEMBER(CConditionalFrameOverlay, m_WhenNotEmpty)));
    classInfo->AddProperty(NewOverlayProperty("Overlay To Draw When String Is Empty",
                                              TATTERLY_MEMBER(CConditionalFrameOverlay, m_WhenEmpty)));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CConditionalFrameOverlay, CFrameOverlay, 0.0f, &RegisterConditional)

CConditionalFrameOverlay::CConditionalFrameOverlay()
{
    ConstructMembers();
}

CConditionalFrameOverlay::~CConditionalFrameOverlay()
{
    DestroyMembers();
}

void CConditionalFrameOverlay::GetDescription(CJString& out, const char* remove)
{
    // Shows the condition as written, before substitution.
    DescribeAs(out, remove, m_Condition);
}

CFrameOverlay* CConditionalFrameOverlay::Choose(const CTextSubstitutionList* substitutions) const
{
    const CJString text = SubstituteOverlayText(m_Condition, substitutions);
    // The comparison is of text, not of a number: "0" picks m_WhenEmpty, while "3", "00" and "0.0"
    // pick m_WhenNotEmpty.
    return text.IsEmpty() || text.Compare("0") == 0 ? m_WhenEmpty : m_WhenNotEmpty;
}

void CConditionalFrameOverlay::Draw(CFrameOverlayDrawParams& params)
{
    if (CFrameOverlay* const child = Choose(params.m_pSubstitutions))
        child->Draw(params);
}

void CConditionalFrameOverlay::Offset(int32_t dx, int32_t dy)
{
    // Both children move, since other substitutions may choose the other one at the next draw.
    if (m_WhenEmpty)
        m_WhenEmpty->Offset(dx, dy);
    if (m_WhenNotEmpty)
        m_WhenNotEmpty->Offset(dx, dy);
}

CFrameOverlay* CConditionalFrameOverlay::FindByName(const char* name, const CTextSubstitutionList* substitutions,
                                                     CRect::CPoint* offset)
{
    // The offset goes on unchanged because this overlay has no position of its own to add.
    if (CFrameOverlay* const child = Choose(substitutions))
        return child->FindByName(name, substitutions, offset);
    return CFrameOverlay::FindByName(name, substitutions, offset);
}
