/*
 * Stores search results in two parallel forms: the element and library pair in m_Results, and a
 * tab-separated text row in m_Rows whose value leads back to the pair. AddResult grows both and
 * Clear empties both, so they stay in step.
 */
#include "editor/browsers/AssetDependencyRows.h"

#include "core/files/FileListList.h"
#include "core/files/PathRoutines.h"
#include "core/strings/JString.h"
#include "object/properties/ListPropertyABC.h"

#include <string>

void CAssetDependencyRows::Clear()
{
    m_Results.clear();
    m_Rows.Clear();
}

const CAssetDependencyRows::SResult* CAssetDependencyRows::GetResult(int32_t index) const
{
    return index >= 0 && index < GetResultCount() ? &m_Results[static_cast<size_t>(index)] : nullptr;
}

int32_t CAssetDependencyRows::FindLibraryOfProperty(const CProperty& property, void* object)
{
    // A property that is not a list property, or whose list is not file-backed, ends as -1 instead
    // of reaching the registry.
    const auto* const listProperty = dynamic_cast<const CListPropertyABC*>(&property);
    auto* const list = listProperty ? dynamic_cast<CFileBackedList*>(listProperty->GetList(object)) : nullptr;
    return list ? GetFileListList().IndexOfObject(list) : -1;
}

void CAssetDependencyRows::AddResult(int32_t library, int32_t element, const CProperty& property)
{
    const CFileListListItem& entry = GetFileListList().GetItem(library);
    const char* const name = entry.m_List->GetItemName(element);
    const std::string path = name ? name : "";
    const std::string text = std::string(entry.m_Name.GetText()) + "\t" + GetFileNamePart(path.c_str()) + "\t" +
                             property.GetName() + "\t" + path;
    // The size is read before the push, so it is the new result's index: with three results
    // stored, the row gets value 3.
    m_Rows.Add(text.c_str(), static_cast<uint32_t>(m_Results.size()));
    m_Results.push_back({element, library});
}
