#include "text/overlays/FrameOverlay.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/JStringProperty.h"
#include "object/properties/TemplateValueProperty.h"

namespace {

void RegisterFrameOverlay(CClassInfo* classInfo)
{
    classInfo->AddProperty(
        new CJStringProperty("ID", TATTERLY_MEMBER(CFrameOverlay, m_ID), kPropertyListed, nullptr, nullptr, 1));
    classInfo->AddProperty(new CFloatProperty("Opacity", TATTERLY_MEMBER(CFrameOverlay, m_Opacity), kPropertyListed,
                                              1.0f, nullptr, 0.0f, 1.0f, 0.5f));
}

} // namespace

TATTERLY_IMPLEMENT_ABSTRACT_CLASS(CFrameOverlay, CObject, 0.0f, &RegisterFrameOverlay)

CFrameOverlay::CFrameOverlay()
{
    ConstructMembers();
}

CFrameOverlay::~CFrameOverlay()
{
    DestroyMembers();
}

CFrameOverlay* CFrameOverlay::FindByName(const char* name, const CTextSubstitutionList*, CRect::CPoint*)
{
    return HasID(name) ? this : nullptr;
}

void CFrameOverlay::SetInTimeline(bool inTimeline)
{
    m_bInTimeline = inTimeline ? 1 : 0;
}

bool CFrameOverlay::IsInTimeline() const
{
    return m_bInTimeline != 0;
}

bool CFrameOverlay::HasID(const char* name) const
{
    return name && m_ID.CompareNoCase(name) == 0;
}
