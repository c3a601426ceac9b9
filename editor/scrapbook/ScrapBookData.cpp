/*
 * Describes the scrap list to the object system and changes its length through that description.
 * RegisterScrapBookData keeps the array property in g_ScrapsProperty, and AddNewest and Remove
 * call SetCount on it, so the class must be registered before either runs.
 */
#include "editor/scrapbook/ScrapBookData.h"

#include "core/memory/OwnedPointer.h"
#include "object/classes/ClassInfo.h"
#include "object/properties/PObjectProperty.h"
#include "object/streams/ObjectClipboard.h"

#include <memory>

namespace {

const CPropertyArrayProperty* g_ScrapsProperty = nullptr;

void RegisterScrapBookData(CClassInfo* classInfo)
{
    // Describes one array element, hence the offset 0: the slot itself is the pointer.
    auto* const scrap = new CPObjectProperty("Scrap", 0, static_cast<int32_t>(sizeof(CObject*)),
                                             CObject::SGetClassInfo(), kPropertyListed, nullptr, nullptr);
    auto* const scraps = new CPropertyArrayProperty("Scraps", TATTERLY_MEMBER(CScrapBookData, m_Scraps),
                                                    "m_pScrapObjects", true, scrap, kPropertyListed);
    g_ScrapsProperty = scraps;
    classInfo->AddProperty(scraps);
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CScrapBookData, CObject, 1.0f, &RegisterScrapBookData)

void CScrapBookData::AddNewest(CObject* scrap)
{
    // Growing at index 0 moves the older scraps up by one.
    g_ScrapsProperty->SetCount(this, GetCount() + 1, 0);
    // The array built an empty slot there; the scrap takes it.
    ReplaceOwned(m_Scraps[0], scrap);
}

void CScrapBookData::Remove(int32_t index)
{
    if (index >= 0 && index < GetCount())
        g_ScrapsProperty->SetCount(this, GetCount() - 1, index);
}

CJString GetClipboardDescription()
{
    // The pasted object belongs to this function and is freed on return.
    const std::unique_ptr<CObject> held(GetObjectClipboard().Paste(true));
    CJString description;
    if (held)
        held->GetDescription(description, nullptr);
    return description;
}
