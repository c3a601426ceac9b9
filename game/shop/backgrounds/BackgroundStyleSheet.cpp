/*
 * Ties a background style sheet to one entry of the global sequence list and owns the single
 * library those style sheets live in. The registered list property edits the stored index, and
 * GetBackgroundSequence turns that index into a sequence at each call, so no sequence pointer is
 * kept here. The library also hands its image browser the function that builds the items.
 */
#include "game/shop/backgrounds/BackgroundStyleSheet.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/ListProperty.h"
#include "graphics/frames/sequences/SequenceList.h"
#include "game/shop/backgrounds/BackgroundStyleSheetBrowserItem.h"

namespace {

void RegisterBackgroundStyleSheet(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CListProperty("Background Image",
                                             TATTERLY_MEMBER(CBackgroundStyleSheet, m_BackgroundImage),
                                             &GetSequenceList(), kPropertyListed, nullptr, nullptr));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CBackgroundStyleSheet, CObject, 1.0f, &RegisterBackgroundStyleSheet)

CSequence* CBackgroundStyleSheet::GetBackgroundSequence() const
{
    // A negative index is a name the list did not know; the list would answer its first entry for it.
    if (m_BackgroundImage < 0 || static_cast<uint32_t>(m_BackgroundImage) >= GetSequenceList().GetCount())
        return nullptr;
    return GetSequenceList().GetAt(m_BackgroundImage);
}

CBrowserItemFactory CBackgroundStyleSheetArray::GetBrowserItemFactory() const
{
    return &CreateBackgroundStyleSheetBrowserItem;
}

CBackgroundStyleSheetArray* GetBackgroundStyleSheetArray()
{
    static CBackgroundStyleSheetArray library;
    return &library;
}
