#pragma once

#include "core/memory/SmallBlockPool.h"

#include <cstdint>

class CClassInfo;
class CDirectoryTree;
class CJString;
class CNewFileOptions;
class CObject;

// A named list: an indexed sequence of items, each with a name that finds it without case, and the per-item data
// that list boxes, combo boxes and the object editor show without knowing the concrete list. Property choices,
// class and property registries, resource libraries, file lists and counters are all named lists.
//
// Finds take a hint, the index a caller found last time, which is tried first; -1 (or any index outside the list)
// tries nothing. A name the game data needs and the list lacks is fatal: FindOrReportMissing.
//
// Derived lists that override one form of an overloaded operation bring the others back with a using-declaration.
class CVirtualArray : public CPooledClassBase {
public:
    CVirtualArray() = default;
    // Gives the list's id back.
    virtual ~CVirtualArray();
    CVirtualArray& operator=(const CVirtualArray&) = delete;

    virtual const char* GetItemName(int32_t index) const = 0;
    virtual CJString& GetItemNameString(CJString& name, int32_t index) const = 0;
    virtual uint32_t GetItemData(int32_t index) const;
    // Empty unless the list keeps descriptions.
    virtual const CJString& GetItemDescription(int32_t index) const;
    // What a list box shows for the item: its name unless the list says otherwise.
    virtual CJString& GetItemText(CJString& text, int32_t index) const;
    virtual void SetItemDescription(int32_t index, const CJString& description);

    virtual int32_t Find(const CJString& name, int32_t hint) const = 0;
    virtual int32_t Find(const char* name, int32_t hint) const = 0;
    // The index of the name, or the end of the program with a report that names the item, the list, its folder, the
    // items the list has and the file being read.
    virtual int32_t FindOrReportMissing(const CJString& name, int32_t hint) const;
    virtual int32_t FindOrReportMissing(const char* name, int32_t hint) const;

    virtual CJString& GetListName(CJString& name) const;
    // Null when the list has no folder.
    virtual const char* GetFolder() const;
    virtual bool CanCreateItems() const;
    virtual CObject* GetItemObject(int32_t index);
    virtual CClassInfo* GetItemClassInfo(int32_t index);
    virtual CObject* GetItemObjectForEditing(int32_t index);
    virtual bool IsItemLoaded(int32_t index) const;
    virtual bool IsItemLoading(int32_t index) const;
    virtual CDirectoryTree* GetDirectoryTree();
    virtual void PreloadItem(int32_t index);
    // The item action: an operation a browser offers on every item (the sound list plays its sounds).
    virtual bool HasItemAction() const;
    virtual const char* GetItemActionName() const;
    virtual void PerformItemAction(int32_t index);
    virtual void ActivateItem(int32_t index);

    virtual void Clear();
    // Lists that cannot create items answer -1.
    virtual int32_t AddItem(const CJString& name);
    virtual int32_t AddItem(const char* name);
    virtual CNewFileOptions* CreateNewItemOptions();
    virtual int32_t AddItemFromOptions(CNewFileOptions* options);
    virtual void RemoveItem(int32_t index);
    virtual void SwapItems(int32_t first, int32_t second);
    virtual uint32_t GetCount() const = 0;
    virtual bool IsItemEnabled(int32_t index) const;
    virtual void SetItemEnabled(int32_t index, bool enabled);
    // Whether a tree over the list shows the item.
    virtual bool IsItemIncluded(int32_t index) const;
    virtual bool IsObjectFileList() const;

    // Binary search for lists kept in order of their names without case. A key that begins with "!" starts at
    // index 0, where such names sort.
    virtual int32_t FindSorted(const CJString& name, int32_t hint) const;
    virtual int32_t FindSorted(const char* name, int32_t hint) const;
    virtual int32_t FindSortedOrByFileName(const CJString& name, int32_t hint) const;
    virtual int32_t FindSortedOrByFileName(const char* name, int32_t hint) const;
    // The first item whose file-name part (after the last "\" or "/") equals the key's, without case: a path that
    // moved to another folder still finds its item.
    virtual int32_t FindByFileName(const CJString& name) const;
    virtual int32_t FindByFileName(const char* name) const;

    // The list's id, taken on the first call and kept until the list dies.
    int32_t GetListId();
    // Tells the game plug-ins that an item was added at the index; answers whether one of them handled it.
    bool NotifyItemAdded(int32_t index);

protected:
    // A copy is another list: it takes an id of its own when asked.
    CVirtualArray(const CVirtualArray&) : CPooledClassBase() {}

    // Names compare without case; a null name equals only an empty key.
    static int CompareNameNoCase(const CJString& key, const char* name);
    static int CompareNameNoCase(const char* key, const char* name);

    // The hinted index when it matches (a hint outside 0 .. count - 1 is not tried), else the first index from 0
    // that matches, else -1.
    template <class Matches>
    static int32_t FindFirst(uint32_t count, int32_t hint, Matches matches)
    {
        const uint32_t hinted = static_cast<uint32_t>(hint);
        if (hinted < count && matches(hinted))
            return hint;
        for (uint32_t i = 0; i < count; ++i)
            if (matches(i))
                return static_cast<int32_t>(i);
        return -1;
    }

private:
    template <class Key>
    int32_t FindSortedBy(const Key& name, bool startsWithBang, int32_t hint) const;

    int32_t m_ListId = -1;
};

// A named list whose items the derived class holds, with the generic finds: linear with the hint tried first, or
// binary while the items are kept sorted; both fall back to the file-name part.
class CSimpleVirtualArray : public CVirtualArray {
public:
    CSimpleVirtualArray() = default;

    int32_t Find(const CJString& name, int32_t hint) const override;
    int32_t Find(const char* name, int32_t hint) const override;

    bool IsSorted() const { return m_Sorted; }
    // Set only while the items are in order of their names without case.
    void SetSorted(bool sorted) { m_Sorted = sorted; }

protected:
    CSimpleVirtualArray(const CSimpleVirtualArray&) = default;

private:
    template <class Key>
    int32_t FindGeneric(const Key& name, int32_t hint) const;

    bool m_Sorted = false;
};
