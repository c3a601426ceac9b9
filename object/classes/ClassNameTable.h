#pragma once

#include <cstddef>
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
    size_t SlotOf(std::string_view name) const;
    void Grow();

    std::vector<CClassInfo*> m_Slots;
    size_t m_Count = 0;
};
