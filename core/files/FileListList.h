#pragma once

#include "core/lists/List.h"
#include "core/lists/VirtualArray.h"
#include "core/strings/JString.h"

#include <cstdint>

class CImageBrowserItemBridge;
class CObject;
class CVirtualTree;

// What the registry of file-backed lists asks of a list: the lists of object files (the resource libraries, the
// sound list) derive from it. Core stands below the object model, so the registry reaches them through this.
class CFileBackedList : public CSimpleVirtualArray {
public:
    // The index of the entry holding the object, or -1.
    virtual int32_t IndexOf(CObject* object) = 0;
    // The file the object was loaded from; false when the list does not hold it.
    virtual bool GetPathOfObject(CObject* object, CJString& path) = 0;
    // Every loaded entry is unloaded.
    virtual void UnloadAllItems() = 0;
    virtual void ResetPreloadFlags() = 0;
    // Lists the folder again (an open with no display name and no flags).
    virtual void OpenFolder(const char* folder) = 0;
};

// Makes the image-browser item of an entry of a tree over a list.
using CBrowserItemFactory = CImageBrowserItemBridge* (*)(CVirtualTree* tree, int32_t entry);

struct CFileListListItem {
    CJString m_Name;
    CJString m_Folder;
    CFileBackedList* m_List = nullptr;
    CBrowserItemFactory m_BrowserItemFactory = nullptr;
    uint8_t m_Flag = 0;
};

// The registry of every file-backed list, in order of registration, so that the editor finds the list showing an
// object and the shell refreshes or disposes of all lists at once. Its item names are the lists' display names.
class CFileListList : public CSimpleVirtualArray {
public:
    CFileListList();
    ~CFileListList() override;

    const char* GetItemName(int32_t index) const override;
    CJString& GetItemNameString(CJString& name, int32_t index) const override;
    uint32_t GetCount() const override { return m_Items.GetCount(); }

    // The list stays registered for the life of the registry. Answers the item's index.
    int32_t Register(const char* name, const char* folder, CFileBackedList* list, CBrowserItemFactory factory,
                     bool flag);
    // Takes every item of the list out, for a list that dies before the registry does.
    void Unregister(const CFileBackedList* list);
    const CFileListListItem& GetItem(int32_t index) const { return m_Items[static_cast<uint32_t>(index)]; }
    // The first item of the list, or null.
    const CFileListListItem* FindEntryByObject(const CFileBackedList* list) const;
    int32_t IndexOfObject(const CFileBackedList* list) const;
    // The first list that holds the object gives its index and the object's index in it.
    bool FindItemForWindow(CObject* object, int32_t& listIndex, int32_t& itemIndex) const;
    // The object's file, from the first list that knows it: the object file-name resolver of the registry.
    bool ResolveFileName(CObject* object, CJString& path) const;
    // Every list with a folder lists it again.
    void RefreshAll();
    void ResetPreloadFlags();
    // Unloads every list's entries, the last registered first, telling the start-up status line.
    void DisposeAll();

private:
    CList<CFileListListItem> m_Items;
};

// The process's registry, built on first use.
CFileListList& GetFileListList();
// The resolver the object model asks for an object's file (ResolveFileName of the process's registry).
bool ResolveFileNameFromFileLists(CObject* object, CJString& path);
