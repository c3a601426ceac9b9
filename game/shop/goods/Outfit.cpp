/*
 * Keeps a list of costume items and narrows, merges and reports it. Growth and shrinkage go
 * through the registered list property, while elements are read and written directly in m_Items.
 * The removal methods that take a condition share RemoveIf and differ in their test; the moving
 * ones share MoveIf. Where two items cannot stay together the later one survives, so the order is
 * set first, by shuffling or by appending the favoured item, and sorting comes last.
 * RecordDiscoveries copies the items into the player's and the level's own lists.
 */
#include "game/shop/goods/Outfit.h"

#include "core/math/Random.h"
#include "object/classes/ClassInfo.h"
#include "object/properties/ListProperty.h"
#include "game/framework/services/DebugWordsService.h"
#include "game/shop/customers/CustomerStyleSheetArray.h"
#include "game/shop/goods/Item.h"
#include "game/shop/level/LevelOptions.h"
#include "game/shop/stations/Station.h"
#include "game/shop/stations/StationType.h"
#include "game/progression/profiles/PlayerStats.h"
#include "game/progression/profiles/Stats.h"

#include <algorithm>

namespace {

void RegisterOutfit(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CPropertyArrayProperty(
        "Items List", TATTERLY_MEMBER(COutfit, m_Items), "m_Items", true,
        CItem::NewItemChoice("Item", 0, static_cast<int32_t>(sizeof(int32_t))), kPropertyListed));
}

// The list grows and shrinks through its property, which owns the storage.
const CPropertyArrayProperty& ItemsProperty()
{
    // Looked up once by name, so the text must match the one RegisterOutfit registers.
    static const auto* const property =
        static_cast<const CPropertyArrayProperty*>(COutfit::SGetClassInfo()->FindProperty("Items List"));
    return *property;
}

// Null only while the item library is empty.
const CItem* ItemAt(int32_t item)
{
    return GetItemArray()->GetAt(item);
}

int32_t ItemTypeOf(int32_t item)
{
    const CItem* const found = ItemAt(item);
    return found ? found->m_ItemType : -1;
}

int32_t StationTypeOf(int32_t item)
{
    const CItem* const found = ItemAt(item);
    return found ? found->GetStationType() : -1;
}

bool Conflict(int32_t first, int32_t second)
{
    const CItem* const a = ItemAt(first);
    const CItem* const b = ItemAt(second);
    // One listing is enough: if the hat excludes the wig, the two conflict even when the wig's
    // list is empty.
    return (a && a->Excludes(second)) || (b && b->Excludes(first));
}

bool Contains(const CPropertyArray<int32_t>& items, int32_t item)
{
    for (int32_t i = 0; i < items.GetCount(); ++i)
        if (items[i] == item)
            return true;
    return false;
}

// Appends the item to the holder's item list of that name unless the list has it; a holder without such a list
// records nothing.
void AddIfMissing(CObject* holder, const char* listName, int32_t item)
{
    if (!holder)
        return;
    // The list is found by name at run time, which lets one function serve players and levels; its
    // elements must be int32_t.
    const auto* const list =
        dynamic_cast<const CPropertyArrayProperty*>(holder->GetClassInfo()->FindProperty(listName));
    if (!list)
        return;
    const int32_t count = list->GetCount(holder);
    for (int32_t i = 0; i < count; ++i)
        if (*static_cast<const int32_t*>(list->GetElement(static_cast<const void*>(holder), i)) == item)
            return;
    list->SetCount(holder, count + 1);
    // The new place is written only if the list really grew.
    if (list->GetCount(holder) > count)
        *static_cast<int32_t*>(list->GetElement(holder, count)) = item;
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(COutfit, CObject, 1.0f, &RegisterOutfit)

void COutfit::Clear()
{
    ItemsProperty().SetCount(this, 0);
}

void COutfit::Append(int32_t item)
{
    const int32_t count = GetCount();
    ItemsProperty().SetCount(this, count + 1);
    if (GetCount() > count)
        m_Items[count] = item;
}

void COutfit::RemoveAt(int32_t position)
{
    if (position < 0 || position >= GetCount())
        return;
    // The position tells the property which element to drop; the later ones move down by one.
    ItemsProperty().SetCount(this, GetCount() - 1, position);
}

void COutfit::SetItems(const CPropertyArray<int32_t>& items)
{
    ItemsProperty().SetCount(this, items.GetCount());
    for (int32_t i = 0; i < GetCount(); ++i)
        m_Items[i] = items[i];
}

void COutfit::Shuffle(CRandom& generator)
{
    CArrayPOD<int32_t> order;
    for (int32_t i = 0; i < GetCount(); ++i)
        order.Add(m_Items[i]);
    order.Shuffle(generator);
    for (int32_t i = 0; i < GetCount(); ++i)
        m_Items[i] = order[static_cast<uint32_t>(i)];
}

void COutfit::Sort()
{
    // std::sort does not keep the order of equal keys, so items with the same sort order may
    // change places.
    std::sort(m_Items.m_Items, m_Items.m_Items + GetCount(),
              [](int32_t a, int32_t b) { return CItem::GetSortOrderOf(a) < CItem::GetSortOrderOf(b); });
}

// The new item goes in last and so wins its conflicts; sorting before RemoveConflicts could place
// it earlier and get it removed.
void COutfit::PutOn(int32_t item)
{
    RemoveItemsOfType(ItemTypeOf(item));
    Append(item);
    RemoveConflicts();
    Sort();
}

void COutfit::SetSingleItem(int32_t item)
{
    Clear();
    Append(item);
}

template <class Predicate>
void COutfit::RemoveIf(Predicate remove)
{
    // After a removal the next item sits at the same position, so i advances only when the item
    // stays.
    for (int32_t i = 0; i < GetCount();) {
        if (remove(i))
            RemoveAt(i);
        else
            ++i;
    }
}

// The destination must be another outfit: items appended to this one would match again and the
// loop would not end.
template <class Predicate>
void COutfit::MoveIf(Predicate move, COutfit& destination)
{
    for (int32_t i = 0; i < GetCount();) {
        if (move(m_Items[i])) {
            destination.Append(m_Items[i]);
            RemoveAt(i);
        } else {
            ++i;
        }
    }
    destination.Sort();
}

void COutfit::RemoveConflicts()
{
    // Runs front to back, testing each item against those after it. If A conflicts with B and B
    // with C, A goes because of B, then B because of C, and only C is left.
    RemoveIf([this](int32_t i) { return ConflictsFrom(m_Items[i], i + 1); });
}

void COutfit::RemoveDuplicateTypes()
{
    // The last item of a type stays: hat A, shoes, hat B becomes shoes, hat B.
    RemoveIf([this](int32_t i) { return HasItemOfTypeFrom(ItemTypeOf(m_Items[i]), i + 1); });
}

void COutfit::RemoveExcludedByCustomerStyle(int32_t styleSheet)
{
    // Without any style sheet there is no list, and the outfit stays as it is.
    if (const CPropertyArray<int32_t>* const excluded = GetItemsExcludedByCustomerStyle(styleSheet))
        RemoveItemsIn(*excluded);
}

void COutfit::RemoveItemsOfType(int32_t itemType)
{
    RemoveIf([this, itemType](int32_t i) { return ItemTypeOf(m_Items[i]) == itemType; });
}

void COutfit::RemoveItemsForStationType(int32_t stationType)
{
    RemoveIf([this, stationType](int32_t i) { return StationTypeOf(m_Items[i]) == stationType; });
}

void COutfit::RemoveItemsIn(const CPropertyArray<int32_t>& items)
{
    RemoveIf([this, &items](int32_t i) { return Contains(items, m_Items[i]); });
}

void COutfit::MoveItemsForStationType(int32_t stationType, COutfit& destination)
{
    MoveIf([stationType](int32_t item) { return StationTypeOf(item) == stationType; }, destination);
}

void COutfit::MoveItemsOfType(int32_t itemType, COutfit& destination)
{
    MoveIf([itemType](int32_t item) { return ItemTypeOf(item) == itemType; }, destination);
}

void COutfit::CollectItemsForStationType(int32_t stationType, CArrayPOD<int32_t>& list) const
{
    // Adds to whatever the list already holds; it is not cleared here.
    for (int32_t i = 0; i < GetCount(); ++i)
        if (StationTypeOf(m_Items[i]) == stationType)
            list.Add(m_Items[i]);
}

int32_t COutfit::GetItemForStationType(int32_t stationType) const
{
    for (int32_t i = 0; i < GetCount(); ++i)
        if (StationTypeOf(m_Items[i]) == stationType)
            return m_Items[i];
    return -1;
}

bool COutfit::HasItemForStationType(int32_t stationType) const
{
    return GetItemForStationType(stationType) != -1;
}

bool COutfit::HasItemOfTypeFrom(int32_t itemType, int32_t position) const
{
    for (int32_t i = std::max(position, 0); i < GetCount(); ++i)
        if (ItemTypeOf(m_Items[i]) == itemType)
            return true;
    return false;
}

bool COutfit::ConflictsFrom(int32_t item, int32_t position) const
{
    // An equal index is skipped, so a second copy of an item never counts as its conflict, even if
    // the item lists itself.
    for (int32_t i = std::max(position, 0); i < GetCount(); ++i)
        if (m_Items[i] != item && Conflict(item, m_Items[i]))
            return true;
    return false;
}

bool COutfit::HasHairBlocker() const
{
    for (int32_t i = 0; i < GetCount(); ++i) {
        const CItem* const item = ItemAt(m_Items[i]);
        if (item && item->m_BlocksHair)
            return true;
    }
    return false;
}

int32_t COutfit::CountStationsToVisit() const
{
    CObjectArrayTemplate<CStationType>& stationTypes = *GetStationTypeArray();
    int32_t count = 0;
    // Counts station types and not items: pieces for types 2, 2 and 5 give 2, provided both types
    // are flagged and each has a station.
    for (int32_t stationType = 0; stationType < static_cast<int32_t>(stationTypes.GetCount()); ++stationType) {
        const CStationType* const type = stationTypes.GetAt(stationType);
        if (type && type->m_UsedToCalculateStationsToVisit && CStation::FindByType(stationType) &&
            HasItemForStationType(stationType))
            ++count;
    }
    return count;
}

void COutfit::RecordDiscoveries() const
{
    const bool forcedCompletion = GetDebugWordsService().Get().IsForcedLevelCompletionPending();
    // A null player makes AddIfMissing do nothing, so while a forced completion is pending the
    // items reach the level's list but not the player's.
    CObject* const player = forcedCompletion ? nullptr : CStats::Get().GetCurrentPlayer();
    CObject* const level = CLevelOptions::GetCurrent();
    for (int32_t i = 0; i < GetCount(); ++i) {
        AddIfMissing(player, "Discovered Items", m_Items[i]);
        AddIfMissing(level, "Discovered Items This Level", m_Items[i]);
    }
}
