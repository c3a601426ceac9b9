/*
 * Describes an item type to the property system and holds the library of all types. Items refer to
 * an entry by its index, and the entry's own station type index leads on to the station that puts
 * such pieces on.
 */
#include "game/shop/goods/ItemType.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/BoolProperty.h"
#include "object/properties/IntProperty.h"
#include "object/properties/ListProperty.h"
#include "game/shop/stations/StationType.h"

namespace {

void RegisterItemType(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CListProperty("Station Type", TATTERLY_MEMBER(CItemType, m_StationType),
                                             GetStationTypeArray(), kPropertyListed, nullptr, nullptr));
    classInfo->AddProperty(
        new CBoolProperty("Goes On Head", TATTERLY_MEMBER(CItemType, m_GoesOnHead), kPropertyListed, true, nullptr));
    classInfo->AddProperty(
        new CIntProperty("Sort Order", TATTERLY_MEMBER(CItemType, m_SortOrder), kPropertyListed, 0, nullptr, 0, 0));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CItemType, CObject, 1.0f, &RegisterItemType)

CObjectArrayTemplate<CItemType>* GetItemTypeArray()
{
    // Built on the first call and shared afterwards by every caller in the process.
    static CObjectArrayTemplate<CItemType> library("Item Type", "Resources");
    return &library;
}
