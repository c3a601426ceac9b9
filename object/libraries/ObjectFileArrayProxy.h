/*
 * Forwards the calls of a file list and of an object library to another library that the derived
 * class supplies through GetTarget(). Each forwarding method asks for the target anew and makes a
 * virtual call on it, so the target's own overrides run and its rules for indices, missing names
 * and failed reads apply unchanged. No entry, count or flag is kept here, which means that
 * indices, usage records and object pointers obtained through the proxy are the target's own and
 * last only as long as the target keeps them. Changes made through the proxy are seen by everyone
 * who uses the target.
 */
#pragma once

#include "object/libraries/ObjectFileArray.h"

#include <cstdint>

// A library without entries of its own that stands for another one: every operation is the target's. Opening and
// registering do nothing, and the concrete proxy gives its own list name and classes.
class CObjectFileArrayProxy : public CObjectFileArray {
public:
    // Gives a reference, so a target must exist whenever one of the methods below is called; there
    // is no path for a missing one. The method is const yet yields a mutable library, which lets
    // const and non-const overrides share it. An implementation must not return the proxy itself,
    // or every forwarded call would recurse without end.
    virtual CObjectFileArray& GetTarget() const = 0;

    // The named list.
    const char* GetItemName(int32_t index) const override { return GetTarget().GetItemName(index); }
    CJString& GetItemNameString(CJString& name, int32_t index) const override
    {
        return GetTarget().GetItemNameString(name, index);
    }
    uint32_t GetItemData(int32_t index) const override { return GetTarget().GetItemData(index); }
    const CJString& GetItemDescription(int32_t index) const override { return GetTarget().GetItemDescription(index); }
    CJString& GetItemText(CJString& text, int32_t index) const override { return GetTarget().GetItemText(text, index); }
    void SetItemDescription(int32_t index, const CJString& description) override
    {
        GetTarget().SetItemDescription(index, description);
    }
    // Passes the plain text on, so both Find overloads arrive at the target's const char*
    // overload; a target that treats its CJString overload differently is not asked through it.
    int32_t Find(const CJString& name, int32_t hint) const override { return GetTarget().Find(name.GetText(), hint); }
    int32_t Find(const char* name, int32_t hint) const override { return GetTarget().Find(name, hint); }
    int32_t FindOrReportMissing(const CJString& name, int32_t hint) const override
    {
        return GetTarget().FindOrReportMissing(name, hint);
    }
    int32_t FindOrReportMissing(const char* name, int32_t hint) const override
    {
        return GetTarget().FindOrReportMissing(name, hint);
    }
    const char* GetFolder() const override { return GetTarget().GetFolder(); }
    bool CanCreateItems() const override { return GetTarget().CanCreateItems(); }
    // May make the target read the object; the pointer handed back is the target's, not the
    // proxy's to delete.
    CObject* GetItemObject(int32_t index) override { return GetTarget().GetItemObject(index); }
    CObject* GetItemObjectForEditing(int32_t index) override { return GetTarget().GetItemObjectForEditing(index); }
    bool IsItemLoaded(int32_t index) const override { return GetTarget().IsItemLoaded(index); }
    bool IsItemLoading(int32_t index) const override { return GetTarget().IsItemLoading(index); }
    CDirectoryTree* GetDirectoryTree() override { return GetTarget().GetDirectoryTree(); }
    void PreloadItem(int32_t index) override { GetTarget().PreloadItem(index); }
    bool HasItemAction() const override { return GetTarget().HasItemAction(); }
    const char* GetItemActionName() const override { return GetTarget().GetItemActionName(); }
    void PerformItemAction(int32_t index) override { GetTarget().PerformItemAction(index); }
    void ActivateItem(int32_t index) override { GetTarget().ActivateItem(index); }
    // Empties the target itself, not merely this view of it.
    void Clear() override { GetTarget().Clear(); }
    int32_t AddItem(const CJString& name) override { return GetTarget().AddItem(name); }
    int32_t AddItem(const char* name) override { return GetTarget().AddItem(name); }
    CNewFileOptions* CreateNewItemOptions() override { return GetTarget().CreateNewItemOptions(); }
    int32_t AddItemFromOptions(CNewFileOptions* options) override { return GetTarget().AddItemFromOptions(options); }
    // The index is the target's, and the removal shows to its other users as well.
    void RemoveItem(int32_t index) override { GetTarget().RemoveItem(index); }
    void SwapItems(int32_t first, int32_t second) override { GetTarget().SwapItems(first, second); }
    uint32_t GetCount() const override { return GetTarget().GetCount(); }
    bool IsItemEnabled(int32_t index) const override { return GetTarget().IsItemEnabled(index); }
    void SetItemEnabled(int32_t index, bool enabled) override { GetTarget().SetItemEnabled(index, enabled); }
    bool IsItemIncluded(int32_t index) const override { return GetTarget().IsItemIncluded(index); }
    bool IsObjectFileList() const override { return GetTarget().IsObjectFileList(); }
    int32_t FindSorted(const CJString& name, int32_t hint) const override { return GetTarget().FindSorted(name, hint); }
    int32_t FindSorted(const char* name, int32_t hint) const override { return GetTarget().FindSorted(name, hint); }
    int32_t FindSortedOrByFileName(const CJString& name, int32_t hint) const override
    {
        return GetTarget().FindSortedOrByFileName(name, hint);
    }
    int32_t FindSortedOrByFileName(const char* name, int32_t hint) const override
    {
        return GetTarget().FindSortedOrByFileName(name, hint);
    }
    int32_t FindByFileName(const CJString& name) const override { return GetTarget().FindByFileName(name); }
    int32_t FindByFileName(const char* name) const override { return GetTarget().FindByFileName(name); }

    // The library.
    CObjectFileArrayItem* GetItemUsage(int32_t index) override { return GetTarget().GetItemUsage(index); }
    CObject* GetObjectAt(int32_t index) override { return GetTarget().GetObjectAt(index); }
    void UnloadItem(int32_t index) override { GetTarget().UnloadItem(index); }
    void ResetPreloadFlags() override { GetTarget().ResetPreloadFlags(); }
    bool IsPreloadRequested(int32_t index) override { return GetTarget().IsPreloadRequested(index); }
    bool IsItemUsed(int32_t index) override { return GetTarget().IsItemUsed(index); }
    void SetItemUsed(int32_t index, bool used) override { GetTarget().SetItemUsed(index, used); }
    bool GetPathOfObject(CObject* object, CJString& path) override { return GetTarget().GetPathOfObject(object, path); }
    int32_t IndexOf(CObject* object) override { return GetTarget().IndexOf(object); }
    bool IsEnumerated() const override { return GetTarget().IsEnumerated(); }
    // Unloads the objects for the target's other users too.
    void UnloadAllItems() override { GetTarget().UnloadAllItems(); }
    // Empty on purpose of the class: forwarding would point the target at another folder. The
    // target has to be opened by its own owner.
    void Open(const char*, const char*, int32_t) override {}
    void Register(const char*, const char*) override {}
};
