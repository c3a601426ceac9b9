#pragma once

#include <cstdint>
#include <memory>
#include <vector>

class CJString;
class CVirtualArray;

// Per named list, what one side of a message exchange knows about the other's indices into it. In the sending
// table an entry tells that the item's name has been sent; in the receiving table it holds the local index of the
// sender's item. Maps are found by the list's id and hold as many entries as the sender's list had items.
class CMessageNameTable {
public:
    static constexpr uint32_t kUnknown = 0xFFFFFFFFu;

    CMessageNameTable();
    ~CMessageNameTable();
    CMessageNameTable(const CMessageNameTable&) = delete;
    CMessageNameTable& operator=(const CMessageNameTable&) = delete;

    bool HasMap(CVirtualArray& list) const;
    // A map of n unknown entries (n below 0 counts as 0), replacing any the list had.
    void CreateMap(CVirtualArray& list, int32_t n);
    // 0 for a list without a map.
    int32_t GetMapCount(CVirtualArray& list) const;
    // False outside the map.
    bool IsKnown(CVirtualArray& list, int32_t index) const;
    // The sending side's record that the item's name went out.
    void SetNamed(CVirtualArray& list, int32_t index);
    // Maps the sender's index to the local item of that name; false when the list has none or the index lies
    // outside the map.
    bool SetMapping(CVirtualArray& list, int32_t remoteIndex, const CJString& name);
    // The local index of the sender's index; 0 when it is unknown.
    int32_t Lookup(CVirtualArray& list, int32_t remoteIndex) const;

private:
    struct SMap {
        CVirtualArray* m_List = nullptr;
        std::vector<uint32_t> m_Entries;
    };

    SMap* FindMap(CVirtualArray& list) const;
    // The entry, or null outside the map.
    uint32_t* FindEntry(CVirtualArray& list, int32_t index) const;

    std::vector<std::unique_ptr<SMap>> m_Maps;
};
