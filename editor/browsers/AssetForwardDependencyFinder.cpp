#include "editor/browsers/AssetForwardDependencyFinder.h"

#include "core/files/FileListList.h"
#include "core/files/PathRoutines.h"

void CAssetForwardDependencyFinder::VisitListValue(int32_t index, const CProperty& property, void* object)
{
    const int32_t library = FindLibraryOfProperty(property, object);
    if (library < 0)
        return;
    const CFileBackedList* const list = GetFileListList().GetItem(library).m_List;
    // A choice of nothing, or of an element the library no longer has, refers to nothing.
    if (index < 0 || static_cast<uint32_t>(index) >= list->GetCount())
        return;
    // Element 0 named "!..." is a library's placeholder for "none", in its folder or at the top.
    const char* const name = list->GetItemName(index);
    if (index == 0 && name && GetFileNamePart(name)[0] == '!')
        return;
    AddResult(library, index, property);
}
