/*
 * Keeps one program-wide table of file-backed lists, each with a name, a folder and an item
 * factory, and passes requests on to them. Lookups by object ask the lists in table order and stop
 * at the first that knows it, while refreshing, flag resets and disposal go through the whole
 * table. Entries hold plain list pointers that are never deleted here, so a list must be
 * unregistered before it is destroyed.
 */
#include "core/files/FileListList.h"

#include "core/system/StartupStatusText.h"

CFileListList::CFileListList() = default;

CFileListList::~CFileListList() = default;

const char* CFileListList::GetItemName(int32_t index) const
{
    // The -1 that IndexOfObject gives for an unknown list may be passed in and yields an empty
    // name.
    if (index < 0 || static_cast<uint32_t>(index) >= m_Items.GetCount())
        return "";
    return m_Items[static_cast<uint32_t>(index)].m_Name.GetText();
}

CJString& CFileListList::GetItemNameString(CJString& name, int32_t index) const
{
    name = GetItemName(index);
    return name;
}

int32_t CFileListList::Register(const char* name, const char* folder, CFileBackedList* list,
                                CBrowserItemFactory factory, bool flag)
{
    CFileListListItem item;
    item.m_Name = name ? name : "";
    item.m_Folder = folder ? folder : "";
    item.m_List = list;
    item.m_BrowserItemFactory = factory;
    item.m_Flag = flag ? 1 : 0;
    return static_cast<int32_t>(m_Items.Add(item));
}

void CFileListList::Unregister(const CFileBackedList* list)
{
    // Going down, a removal shifts only entries already checked. Going up, a list held at 1 and 2
    // would lose entry 1 and skip the other, now at 1.
    for (uint32_t i = m_Items.GetCount(); i-- > 0;)
        if (m_Items[i].m_List == list)
            m_Items.RemoveAt(i);
}

const CFileListListItem* CFileListList::FindEntryByObject(const CFileBackedList* list) const
{
    const int32_t index = IndexOfObject(list);
    // Points into the table itself, so it should not be kept across Register or Unregister.
    return index < 0 ? nullptr : &m_Items[static_cast<uint32_t>(index)];
}

int32_t CFileListList::IndexOfObject(const CFileBackedList* list) const
{
    for (uint32_t i = 0; i < m_Items.GetCount(); ++i)
        if (m_Items[i].m_List == list)
            return static_cast<int32_t>(i);
    return -1;
}

bool CFileListList::FindItemForWindow(CObject* object, int32_t& listIndex, int32_t& itemIndex) const
{
    for (uint32_t i = 0; i < m_Items.GetCount(); ++i) {
        CFileBackedList* list = m_Items[i].m_List;
        // An entry without a list counts as not found. When no list has the object, both outputs
        // keep the caller's values.
        const int32_t index = list ? list->IndexOf(object) : -1;
        if (index != -1) {
            listIndex = static_cast<int32_t>(i);
            itemIndex = index;
            return true;
        }
    }
    return false;
}

bool CFileListList::ResolveFileName(CObject* object, CJString& path) const
{
    for (uint32_t i = 0; i < m_Items.GetCount(); ++i)
        if (m_Items[i].m_List && m_Items[i].m_List->GetPathOfObject(object, path))
            return true;
    return false;
}

void CFileListList::RefreshAll()
{
    for (uint32_t i = 0; i < m_Items.GetCount(); ++i) {
        const CFileListListItem& item = m_Items[i];
        // An entry registered without a folder has nothing to reopen and is passed over.
        if (item.m_List && item.m_Folder.IsNotEmpty())
            item.m_List->OpenFolder(item.m_Folder.GetText());
    }
}

void CFileListList::ResetPreloadFlags()
{
    for (uint32_t i = 0; i < m_Items.GetCount(); ++i)
        if (m_Items[i].m_List)
            m_Items[i].m_List->ResetPreloadFlags();
}

void CFileListList::DisposeAll()
{
    // Lists are emptied in reverse order of the table, and their entries stay registered. The
    // status text goes up before each unload, so it names the list being worked on.
    for (uint32_t i = m_Items.GetCount(); i-- > 0;) {
        const CFileListListItem& item = m_Items[i];
        CJString text;
        text.Format("Disposing of all items in the \"%s\" list...", item.m_Name.GetEightBitForm().GetText());
        GetStartupStatusText().Show(text.GetText(), true, 0);
        if (item.m_List)
            item.m_List->UnloadAllItems();
    }
    GetStartupStatusText().Show("Finished disposing of all items in all lists.", true, 0);
}

CFileListList& GetFileListList()
{
    // Built on the first call, so code that runs during static initialization can already register
    // lists.
    static CFileListList registry;
    return registry;
}

bool ResolveFileNameFromFileLists(CObject* object, CJString& path)
{
    return GetFileListList().ResolveFileName(object, path);
}
