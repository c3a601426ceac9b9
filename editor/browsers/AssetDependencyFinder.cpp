/*
 * Records each element of the registered object file lists whose object picks the target through a
 * list property. Search stores the target and walks the registry, keeping its current position in
 * m_VisitedLibrary and m_VisitedElement. Visiting an object leads back to VisitListValue, which
 * files a match under that position.
 */
#include "editor/browsers/AssetDependencyFinder.h"

#include "core/files/FileListList.h"
#include "core/services/SystemEvents.h"
#include "object/classes/Object.h"

void CAssetDependencyFinder::Search(int32_t library, int32_t element)
{
    Clear();
    m_TargetLibrary = library;
    m_TargetElement = element;
    CFileListList& registry = GetFileListList();
    for (int32_t visited = 0; visited < static_cast<int32_t>(registry.GetCount()); ++visited) {
        // Loading every library takes a while: the window stays answerable between libraries.
        ProcessSystemEvents();
        // The registry may have grown or shrunk while the events ran.
        if (static_cast<uint32_t>(visited) >= registry.GetCount())
            break;
        CFileBackedList* const list = registry.GetItem(visited).m_List;
        if (!list || !list->IsObjectFileList())
            continue;
        m_VisitedLibrary = visited;
        for (int32_t i = 0; i < static_cast<int32_t>(list->GetCount()); ++i) {
            m_VisitedElement = i;
            if (CObject* const object = list->GetItemObject(i))
                object->Visit(*this);
        }
    }
    // With the position back at -1, VisitListValue ignores a visit made outside a search.
    m_VisitedElement = -1;
    m_VisitedLibrary = -1;
}

void CAssetDependencyFinder::VisitListValue(int32_t index, const CProperty& property, void* object)
{
    // Element indexes repeat from library to library, so an equal index counts only when the
    // property also chooses from the target library.
    if (index != m_TargetElement || m_VisitedLibrary < 0 || FindLibraryOfProperty(property, object) != m_TargetLibrary)
        return;
    AddResult(m_VisitedLibrary, m_VisitedElement, property);
}
