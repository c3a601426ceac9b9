#pragma once

#include "core/memory/ArrayPOD.h"
#include "object/classes/NormalClassInfo.h"
#include "object/classes/Object.h"
#include "object/properties/PropertyArrayProperty.h"

#include <cstdint>

class CRandom;

// A list of items: what a customer wears or wants. Removals keep the order of the items that stay; only the
// operations that say so sort.
class COutfit : public CObject {
    TATTERLY_DECLARE_CLASS(COutfit)

public:
    COutfit() { ConstructMembers(); }
    ~COutfit() override { DestroyMembers(); }

    int32_t GetCount() const { return m_Items.GetCount(); }
    int32_t GetAt(int32_t position) const { return m_Items[position]; }
    void Clear();
    void Append(int32_t item);
    // A position outside the list does nothing.
    void RemoveAt(int32_t position);
    void SetItems(const CPropertyArray<int32_t>& items);
    // Each position in turn exchanged with one drawn from the whole list.
    void Shuffle(CRandom& generator);

    // Ascending by sort key; items with equal keys may change places.
    void Sort();
    // Replaces the items of the item's type with it, drops what it conflicts with, and sorts.
    void PutOn(int32_t item);
    void SetSingleItem(int32_t item);
    // Of two conflicting items the later one stays.
    void RemoveConflicts();
    // The last item of each type stays.
    void RemoveDuplicateTypes();
    void RemoveExcludedByCustomerStyle(int32_t styleSheet);
    void RemoveItemsOfType(int32_t itemType);
    void RemoveItemsForStationType(int32_t stationType);
    void RemoveItemsIn(const CPropertyArray<int32_t>& items);
    // The items leave this outfit for the end of the destination, which is then sorted.
    void MoveItemsForStationType(int32_t stationType, COutfit& destination);
    void MoveItemsOfType(int32_t itemType, COutfit& destination);
    // Appends the items of the station type in outfit order.
    void CollectItemsForStationType(int32_t stationType, CArrayPOD<int32_t>& list) const;

    // The first item of the station type, or -1.
    int32_t GetItemForStationType(int32_t stationType) const;
    bool HasItemForStationType(int32_t stationType) const;
    bool HasItemOfTypeFrom(int32_t itemType, int32_t position) const;
    // Whether the item conflicts with another item at or after the position.
    bool ConflictsFrom(int32_t item, int32_t position) const;
    bool HasHairBlocker() const;
    // The station types that count toward a visit, stand on the shop floor and have an item in the outfit.
    int32_t CountStationsToVisit() const;
    // Adds each item that the current player's and the level's discovered items lack.
    void RecordDiscoveries() const;

    // Item library indices.
    CPropertyArray<int32_t> m_Items;

private:
    template <class Predicate>
    void RemoveIf(Predicate remove);
    template <class Predicate>
    void MoveIf(Predicate move, COutfit& destination);
};
