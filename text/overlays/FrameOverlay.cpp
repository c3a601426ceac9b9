/*
 * Provides what the overlay kinds share: the identifier and opacity properties, the search by
 * identifier, the description text and the timeline flag. It also holds helpers for containers,
 * which build properties for owned overlays and run drawing, searching or moving over a list. The
 * list helpers call the virtual methods of the children, so a container nested in another is
 * handled by the same calls.
 */
#include "text/overlays/FrameOverlay.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/JStringProperty.h"
#include "object/properties/PObjectProperty.h"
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
    // The base has no children and no position to add, so the substitutions and the offset go
    // unused.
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
    // The null test must come first, so that an absent name never reaches the comparison.
    return name && m_ID.CompareNoCase(name) == 0;
}

void CFrameOverlay::DescribeAs(CJString& out, const char* remove, const CJString& content)
{
    // The name is taken from the object's class info, so a derived kind is described under its own
    // name. It must be written before the blank and the content are appended to it.
    GetClassInfo()->GetDisplayName(out, remove);
    out.AppendChar(' ');
    out.Append(content);
}

CPropertyArrayProperty* NewOverlayArrayProperty(const char* displayName, int32_t memberOffset, int32_t valueSize,
                                                const char* memberName, const char* itemName)
{
    // The item property describes one array slot, which is the pointer itself: hence offset 0 and
    // the size of a pointer. Passing the class info of CFrameOverlay lets a slot hold any kind
    // derived from it.
    return new CPropertyArrayProperty(displayName, memberOffset, valueSize, memberName, true,
                                      new CPObjectProperty(itemName, 0, static_cast<int32_t>(sizeof(CFrameOverlay*)),
                                                           CFrameOverlay::SGetClassInfo(), kPropertyListed, nullptr,
                                                           nullptr),
                                      kPropertyListed);
}

CPObjectProperty* NewOverlayProperty(const char* displayName, int32_t memberOffset, int32_t valueSize)
{
    return new CPObjectProperty(displayName, memberOffset, valueSize, CFrameOverlay::SGetClassInfo(),
                                kPropertyListed, nullptr, nullptr);
}

void DrawOverlays(CFrameOverlayArray& overlays, CFrameOverlayDrawParams& params)
{
    // List order is drawing order, so where two overlays overlap the later one is painted over the
    // earlier.
    for (int32_t i = 0; i < overlays.GetCount(); ++i)
        if (CFrameOverlay* const overlay = overlays[i])
            overlay->Draw(params);
}

CFrameOverlay* FindInOverlays(CFrameOverlayArray& overlays, const char* name,
                              const CTextSubstitutionList* substitutions, CRect::CPoint* offset)
{
    // With duplicate identifiers the earliest match in the list wins, including one found deep
    // inside a container, and later overlays are not asked.
    for (int32_t i = 0; i < overlays.GetCount(); ++i)
        if (CFrameOverlay* const overlay = overlays[i])
            if (CFrameOverlay* const found = overlay->FindByName(name, substitutions, offset))
                return found;
    return nullptr;
}

void OffsetOverlays(CFrameOverlayArray& overlays, int32_t dx, int32_t dy)
{
    for (int32_t i = 0; i < overlays.GetCount(); ++i)
        if (CFrameOverlay* const overlay = overlays[i])
            overlay->Offset(dx, dy);
}
