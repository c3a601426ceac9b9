#pragma once

#include "core/lists/DynamicList.h"
#include "object/classes/ObjectVisitor.h"

#include <cstdint>
#include <vector>

class CProperty;

// What an asset-dependency search found: one library element per result, and for each a row of four tab-separated
// fields, the columns "Type", "Name", "Property" and "Path" (the library's display name, the element's file name,
// the property that holds the reference and the element's full name). The row's value is its result's index, so a
// sorted list box still finds the result of a row.
class CAssetDependencyRows : public CObjectVisitor {
public:
    struct SResult {
        int32_t m_Element = -1;
        // The library's index in the registry of file-backed lists.
        int32_t m_Library = -1;
    };

    void Clear();
    int32_t GetResultCount() const { return static_cast<int32_t>(m_Results.size()); }
    // Null for an index beyond the results.
    const SResult* GetResult(int32_t index) const;
    CDynamicList& GetRows() { return m_Rows; }

    // The library in the registry whose list the property chooses from for the object, or -1.
    static int32_t FindLibraryOfProperty(const CProperty& property, void* object);

protected:
    void AddResult(int32_t library, int32_t element, const CProperty& property);

private:
    std::vector<SResult> m_Results;
    CDynamicList m_Rows;
};
