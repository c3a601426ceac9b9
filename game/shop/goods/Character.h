#pragma once

#include "object/classes/NormalClassInfo.h"
#include "object/classes/Object.h"
#include "object/libraries/ObjectArrayTemplate.h"
#include "object/properties/PropertyArrayProperty.h"

#include <cstdint>

class COutfit;

// A complete costume that a customer wants to be dressed as, made of items.
class CCharacter : public CObject {
    TATTERLY_DECLARE_CLASS(CCharacter)

public:
    CCharacter() { ConstructMembers(); }
    ~CCharacter() override { DestroyMembers(); }

    // The wish of a new customer of that customer style sheet: the costume's items in a random order, without what
    // the style excludes, one item per type, no conflicts, and each item type kept with its use frequency. Not
    // sorted. Draws come from the logic generator.
    void BuildWishList(COutfit& outfit, int32_t customerStyleSheet) const;
    // The first item of the costume that the station type puts on, or -1.
    int32_t GetItemForStationType(int32_t stationType) const;
    // One of the costume's items for the station type drawn by the logic generator, or -1 when it has none.
    int32_t PickItemForStationType(int32_t stationType) const;

    bool m_IsFemale = false;
    // Item library indices.
    CPropertyArray<int32_t> m_Items;
    // One fraction per item type library entry: the chance that a wish keeps the items of that type.
    CPropertyArray<float> m_UseFrequencyByItemType;
};

template <>
struct CObjectFileTraits<CCharacter> {
    static constexpr CObjectFileKind kKind{"Character.txt"};
};

// "Character": every "Character.txt" file under "Resources", listed on first use.
CObjectArrayTemplate<CCharacter>* GetCharacterArray();
