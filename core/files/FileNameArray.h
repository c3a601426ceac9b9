#pragma once

#include "core/lists/VirtualArray.h"
#include "core/strings/JString.h"

#include <cstdint>
#include <set>
#include <string>
#include <vector>

class CFileEnumSpec;
struct CFileInformation;

// One file an enumeration found.
struct CFileNameRecord {
    CJString m_Name;
    uint32_t m_Size = 0;
    uint32_t m_TimeLow = 0;
    uint32_t m_TimeHigh = 0;
};

// A named list of file names, filled by an enumeration; its item names are the paths found.
class CFileNameArray : public CSimpleVirtualArray {
public:
    CFileNameArray();
    ~CFileNameArray() override;

    const char* GetItemName(int32_t index) const override;
    CJString& GetItemNameString(CJString& name, int32_t index) const override;
    uint32_t GetCount() const override { return static_cast<uint32_t>(m_Records.size()); }
    void Clear() override;

    const CFileNameRecord& GetRecord(int32_t index) const { return m_Records[static_cast<size_t>(index)]; }

    // Empties the list and fills it with what the enumeration finds; answers the count.
    int Enumerate(const CFileEnumSpec& request, uint32_t openFlags);

    // The enumeration's callback operations (CEnumerateFilesCallbackTemplate).
    int GetEnumerationResult() const { return static_cast<int>(m_Records.size()); }
    void AddEnumeratedFile(const char* name, const CFileInformation& information);
    // Without case.
    bool ContainsEnumeratedFile(const char* name) const;

private:
    struct SNoCaseLess {
        bool operator()(const std::string& a, const std::string& b) const;
    };

    std::vector<CFileNameRecord> m_Records;
    std::set<std::string, SNoCaseLess> m_Names;
};
