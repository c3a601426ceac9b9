#include "object/classes/ClassNameTable.h"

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

// Up to eight bytes of the name as one word, without reading past its end: a name is read from a line of text and
// may end at the end of the file's bytes.
uint64_t LoadWord(const char* bytes, size_t count)
{
    uint64_t word = 0;
    if (count >= 8) {
        std::memcpy(&word, bytes, 8);
        return word;
    }
    // Whole loads of four, two and one bytes shifted into place; copying a short run into a word in memory and
    // loading it back stalls the load until the stores retire.
    size_t at = 0;
    if (count & 4) {
        uint32_t part = 0;
        std::memcpy(&part, bytes, 4);
        word = part;
        at = 4;
    }
    if (count & 2) {
        uint16_t part = 0;
        std::memcpy(&part, bytes + at, 2);
        word |= static_cast<uint64_t>(part) << (8 * at);
        at += 2;
    }
    if (count & 1)
        word |= static_cast<uint64_t>(static_cast<unsigned char>(bytes[at])) << (8 * at);
    return word;
}

uint64_t HashFolded(std::string_view name)
{
    uint64_t hash = name.size();
    for (size_t at = 0; at < name.size(); at += 8) {
        hash = (hash ^ FoldWord(LoadWord(name.data() + at, std::min<size_t>(8, name.size() - at)))) *
               0x9E3779B97F4A7C15ull;
        hash ^= hash >> 29;
    }
    return hash;
}

bool IsSameFolded(std::string_view first, std::string_view second)
{
    if (first.size() != second.size())
        return false;
    for (size_t at = 0; at < first.size(); at += 8) {
        const size_t count = std::min<size_t>(8, first.size() - at);
        if (FoldWord(LoadWord(first.data() + at, count)) != FoldWord(LoadWord(second.data() + at, count)))
            return false;
    }
    return true;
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
    if (2 * (m_Count + 1) > m_Slots.size())
        Grow();
    const std::string_view name = record->GetName();
    const uint64_t hash = HashFolded(name);
    SSlot& slot = m_Slots[SlotOf(name, hash)];
    if (!slot.m_Record)
        ++m_Count;
    slot = {record, hash, name.size()};
}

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
