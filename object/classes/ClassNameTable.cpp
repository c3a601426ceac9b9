#include "object/classes/ClassNameTable.h"

#include "core/strings/StringRoutines.h"
#include "object/classes/ClassInfo.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr size_t kFirstSlotCount = 64;

// The name folded eight bytes at a time: A-Z become a-z, every other byte stays (a byte above 127 is no letter).
uint64_t FoldWord(uint64_t word)
{
    constexpr uint64_t kOnes = 0x0101010101010101ull;
    constexpr uint64_t kHighBits = 0x8080808080808080ull;
    const uint64_t low = word & ~kHighBits;
    const uint64_t atLeastA = low + (0x80 - 'A') * kOnes;
    const uint64_t pastZ = low + (0x80 - 'Z' - 1) * kOnes;
    const uint64_t upper = atLeastA & ~pastZ & ~word & kHighBits;
    return word | (upper >> 2);
}

uint64_t HashFolded(const char* name)
{
    const size_t length = std::strlen(name);
    uint64_t hash = length;
    for (size_t at = 0; at < length; at += 8) {
        uint64_t word = 0;
        std::memcpy(&word, name + at, std::min<size_t>(8, length - at));
        hash = (hash ^ FoldWord(word)) * 0x9E3779B97F4A7C15ull;
        hash ^= hash >> 29;
    }
    return hash;
}

bool IsSameFolded(const char* first, const char* second)
{
    for (; *first; ++first, ++second)
        if (FoldToLower(static_cast<unsigned char>(*first)) != FoldToLower(static_cast<unsigned char>(*second)))
            return false;
    return *second == 0;
}

} // namespace

size_t CClassNameTable::SlotOf(const char* name) const
{
    size_t slot = static_cast<size_t>(HashFolded(name)) & (m_Slots.size() - 1);
    while (m_Slots[slot] && !IsSameFolded(m_Slots[slot]->GetName(), name))
        slot = (slot + 1) & (m_Slots.size() - 1);
    return slot;
}

CClassInfo* CClassNameTable::Find(const char* name) const
{
    return m_Slots.empty() ? nullptr : m_Slots[SlotOf(name)];
}

void CClassNameTable::Put(CClassInfo* record)
{
    if (2 * (m_Count + 1) > m_Slots.size())
        Grow();
    CClassInfo*& slot = m_Slots[SlotOf(record->GetName())];
    if (!slot)
        ++m_Count;
    slot = record;
}

void CClassNameTable::Remove(const char* name)
{
    if (m_Slots.empty())
        return;
    size_t slot = SlotOf(name);
    if (!m_Slots[slot])
        return;
    m_Slots[slot] = nullptr;
    --m_Count;
    // The records after it in its run may have been placed past the slot now empty: each is placed again.
    for (slot = (slot + 1) & (m_Slots.size() - 1); m_Slots[slot]; slot = (slot + 1) & (m_Slots.size() - 1)) {
        CClassInfo* const record = m_Slots[slot];
        m_Slots[slot] = nullptr;
        m_Slots[SlotOf(record->GetName())] = record;
    }
}

void CClassNameTable::Grow()
{
    std::vector<CClassInfo*> old(m_Slots.empty() ? kFirstSlotCount : 2 * m_Slots.size(), nullptr);
    old.swap(m_Slots);
    for (CClassInfo* const record : old)
        if (record)
            m_Slots[SlotOf(record->GetName())] = record;
}
