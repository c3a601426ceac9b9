#pragma once

#include "object/classes/NormalClassInfo.h"
#include "object/classes/Object.h"
#include "object/libraries/ObjectArrayTemplate.h"

#include <cstdint>

// A category of costume pieces that one station type puts on (hats at one station, make-up at another).
class CItemType : public CObject {
    TATTERLY_DECLARE_CLASS(CItemType)

public:
    CItemType() { ConstructMembers(); }
    ~CItemType() override { DestroyMembers(); }

    // Index in the station type library.
    int32_t m_StationType = 0;
    bool m_GoesOnHead = true;
    // The sort key of the items of this type that have no order of their own.
    int32_t m_SortOrder = 0;
};

template <>
struct CObjectFileTraits<CItemType> {
    static constexpr CObjectFileKind kKind{"ItemType.txt"};
};

// "Item Type": every "ItemType.txt" file under "Resources", listed on first use.
CObjectArrayTemplate<CItemType>* GetItemTypeArray();
