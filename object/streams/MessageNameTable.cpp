/*
 * Each list's map lives in a vector slot chosen by the list's id. The other methods reach it
 * through FindMap or FindEntry, so a missing map and an index out of range are turned away in one
 * place. CreateMap has to come first, since a record made for a list without a map is dropped.
 */
#include "object/streams/MessageNameTable.h"

#include "core/lists/VirtualArray.h"
#include "core/strings/JString.h"

CMessageNameTable::CMessageNameTable() = default;

CMessageNameTable::~CMessageNameTable() = default;

CMessageNameTable::SMap* CMessageNameTable::FindMap(CVirtualArray& list) const
{
    const int32_t id = list.GetListId();
    if (id < 0 || static_cast<size_t>(id) >= m_Maps.size())
        return nullptr;
    SMap* const map = m_Maps[static_cast<size_t>(id)].get();
    // An id outlives its list only until another list takes it.
    return map && map->m_List == &list ? map : nullptr;
}

uint32_t* CMessageNameTable::FindEntry(CVirtualArray& list, int32_t index) const
{
    SMap* const map = FindMap(list);
    if (!map || index < 0 || static_cast<size_t>(index) >= map->m_Entries.size())
        return nullptr;
    return &map->m_Entries[static_cast<size_t>(index)];
}

bool CMessageNameTable::HasMap(CVirtualArray& list) const
{
    return FindMap(list) != nullptr;
}

void CMessageNameTable::CreateMap(CVirtualArray& list, int32_t n)
{
    const int32_t id = list.GetListId();
    if (id < 0)
        return;
    // Slots skipped by the growth stay null: with two slots and id 5 the vector grows to six, and
    // 2 to 4 hold no map.
    if (static_cast<size_t>(id) >= m_Maps.size())
        m_Maps.resize(static_cast<size_t>(id) + 1);
    auto map = std::make_unique<SMap>();
    map->m_List = &list;
    map->m_Entries.assign(static_cast<size_t>(n > 0 ? n : 0), kUnknown);
    // The list's former map is freed here, so a pointer from FindEntry must not be kept across
    // this call.
    m_Maps[static_cast<size_t>(id)] = std::move(map);
}

int32_t CMessageNameTable::GetMapCount(CVirtualArray& list) const
{
    const SMap* const map = FindMap(list);
    return map ? static_cast<int32_t>(map->m_Entries.size()) : 0;
}

bool CMessageNameTable::IsKnown(CVirtualArray& list, int32_t index) const
{
    const uint32_t* const entry = FindEntry(list, index);
    return entry && *entry != kUnknown;
}

void CMessageNameTable::SetNamed(CVirtualArray& list, int32_t index)
{
    // The index serves only as a mark here: it is never negative, so it cannot equal kUnknown.
    if (uint32_t* const entry = FindEntry(list, index))
        *entry = static_cast<uint32_t>(index);
}

bool CMessageNameTable::SetMapping(CVirtualArray& list, int32_t remoteIndex, const CJString& name)
{
    uint32_t* const entry = FindEntry(list, remoteIndex);
    if (!entry)
        return false;
    // The entry is written only once the name is found, so a failure leaves an earlier mapping in
    // place.
    const int32_t local = list.Find(name, -1);
    if (local < 0)
        return false;
    *entry = static_cast<uint32_t>(local);
    return true;
}

int32_t CMessageNameTable::Lookup(CVirtualArray& list, int32_t remoteIndex) const
{
    const uint32_t* const entry = FindEntry(list, remoteIndex);
    // 0 is a valid index too, so only IsKnown tells an unknown entry from one mapped to the first
    // item.
    return entry && *entry != kUnknown ? static_cast<int32_t>(*entry) : 0;
}
