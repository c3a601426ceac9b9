/*
 * Looks class records up by folded name with linear probing. Finding, adding and removing share
 * one probe, which ends at the matching slot or at the first empty one, so a run of records must
 * have no gap and the table must keep an empty slot. Growing before an insertion keeps the second
 * rule, and placing the rest of the run again after a removal keeps the first.
 */
#include "object/classes/ClassNameTable.h"

#include "core/strings/FoldedText.h"
#include "object/classes/ClassInfo.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr size_t kFirstSlotCount = 64;

// The same for every spelling of a name that IsSameFolded takes as the same.
uint64_t HashFolded(std::string_view name)
{
    uint64_t hash = name.size();
    for (size_t i = 0; i < GetWordCount(name.size()); ++i) {
        hash = (hash ^ FoldWord(GetWord(name.data(), name.size(), i))) * 0x9E3779B97F4A7C15ull;
        // The slot comes from the low bits, and the low bits of a product depend only on the low
        // bits of its factors, so the shift brings high bits down.
        hash ^= hash >> 29;
    }
    return hash;
}

} // namespace

size_t CClassNameTable::SlotOf(std::string_view name, uint64_t hash) const
{
    const size_t mask = m_Slots.size() - 1;
    size_t slot = static_cast<size_t>(hash) & mask;
    for (;; slot = (slot + 1) & mask) {
        const SSlot& at = m_Slots[slot];
        if (!at.m_Record || (at.m_Hash == hash && at.m_Length == name.size() &&
                             IsSameFolded(std::string_view(at.m_Record->GetName(), at.m_Length), name)))
            return slot;
    }
}

CClassInfo* CClassNameTable::Find(std::string_view name) const
{
    return m_Slots.empty() ? nullptr : m_Slots[SlotOf(name, HashFolded(name))].m_Record;
}

void CClassNameTable::Put(CClassInfo* record)
{
    // With 64 slots, the 33rd record gives 2 * 33 = 66 > 64 and doubles the table first. An unused
    // table has no slots and grows here too, before SlotOf derives its mask from the size.
    if (2 * (m_Count + 1) > m_Slots.size())
        Grow();
    const std::string_view name = record->GetName();
    const uint64_t hash = HashFolded(name);
    SSlot& slot = m_Slots[SlotOf(name, hash)];
    if (!slot.m_Record)
        ++m_Count;
    slot = {record, hash, name.size()};
}

// Moves a record that is already counted, so it reuses the stored hash and leaves m_Count alone.
void CClassNameTable::Place(const SSlot& entry)
{
    m_Slots[SlotOf(std::string_view(entry.m_Record->GetName(), entry.m_Length), entry.m_Hash)] = entry;
}

void CClassNameTable::Remove(const char* name)
{
    if (m_Slots.empty())
        return;
    size_t slot = SlotOf(name, HashFolded(name));
    if (!m_Slots[slot].m_Record)
        return;
    m_Slots[slot] = {};
    --m_Count;
    // The records after it in its run may have been placed past the slot now empty: each is placed again.
    const size_t mask = m_Slots.size() - 1;
    for (slot = (slot + 1) & mask; m_Slots[slot].m_Record; slot = (slot + 1) & mask) {
        const SSlot entry = m_Slots[slot];
        // Emptied before the probe, so that a record already in its right place goes straight back
        // there.
        m_Slots[slot] = {};
        Place(entry);
    }
}

void CClassNameTable::Grow()
{
    std::vector<SSlot> old(m_Slots.empty() ? kFirstSlotCount : 2 * m_Slots.size());
    old.swap(m_Slots);
    for (const SSlot& slot : old)
        if (slot.m_Record)
            Place(slot);
}
