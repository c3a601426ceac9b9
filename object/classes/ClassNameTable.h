#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

class CClassInfo;

// The records of the class registry by name, A-Z taken as a-z: every object read from text is made by name, so the
// lookup is one hash of the name and, nearly always, one comparison. Open addressing over a power-of-two table kept
// at most half full; the names are the records' own.
class CClassNameTable {
public:
    // The record whose name matches, or null. A view is the name as it stands in a line of text, without a zero
    // byte.
    CClassInfo* Find(std::string_view name) const;
    // Takes the place of the record of the same name, if any.
    void Put(CClassInfo* record);
    // Forgets the record of that name, if any.
    void Remove(const char* name);

private:
    // A record with its name's folded hash and length, so that a probe settles nearly every other name without
    // reading it, and the name is never measured again.
    struct SSlot {
        CClassInfo* m_Record = nullptr;
        uint64_t m_Hash = 0;
        size_t m_Length = 0;
    };

    size_t SlotOf(std::string_view name, uint64_t hash) const;
    void Place(const SSlot& entry);
    void Grow();

    std::vector<SSlot> m_Slots;
    size_t m_Count = 0;
};
