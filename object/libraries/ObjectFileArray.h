#pragma once

#include "core/files/FileListList.h"
#include "core/lists/RemapList.h"

#include <cstdint>

class CClassInfo;
class CJString;
class CObject;
struct CObjectFileArrayItem;

// A resource library: the named list of the object files of one kind, each entry's object read on its first access
// and owned by the library until it is unloaded. Libraries register with the registry of file-backed lists, through
// which the save hooks find an object's file and shutdown unloads everything.
class CObjectFileArray : public CFileBackedList {
public:
    // Builds the registry of file lists first, so that it outlives every library that may register with it.
    CObjectFileArray();
    ~CObjectFileArray() override;

    bool IsObjectFileList() const override { return true; }
    using CSimpleVirtualArray::Find;
    // The generic find, then the former names of the remap list.
    int32_t Find(const char* name, int32_t hint) const override;

    virtual CObjectFileArrayItem* GetItemUsage(int32_t index) = 0;
    virtual CObject* GetObjectAt(int32_t index) = 0;
    virtual void UnloadItem(int32_t index) = 0;
    void ResetPreloadFlags() override;
    virtual bool IsPreloadRequested(int32_t index);
    virtual bool IsItemUsed(int32_t index);
    virtual void SetItemUsed(int32_t index, bool used);
    virtual CClassInfo* GetElementClassInfo() const { return nullptr; }
    bool GetPathOfObject(CObject*, CJString&) override { return false; }
    int32_t IndexOf(CObject*) override { return -1; }
    virtual bool IsEnumerated() const { return true; }
    virtual void Open(const char* displayName, const char* folder, int32_t flags);
    virtual void Register(const char* displayName, const char* parentPath);

    // Unloads every loaded entry; a library that has not been listed yet has nothing loaded.
    void UnloadAllItems() override;
    void OpenFolder(const char* folder) override { Open(nullptr, folder, 0); }

    // "A,B" gives ".A" and ".B"; an empty piece gives "." and an empty list nothing.
    static void SplitSuffixList(const char* kindList, CList<CJString>& suffixes);

    CRemapList& GetRemapList() { return m_RemapList; }

protected:
    // Registers the library with the registry of file-backed lists, and, at the first registration, the registry's
    // file-name resolver with the save hooks.
    void RegisterWithFileLists(const char* displayName, const char* parentPath, CBrowserItemFactory factory);
    // Takes the library out of the registry, so that no dangling list is left there when it dies.
    void UnregisterFromFileLists();

private:
    CRemapList m_RemapList;
    bool m_Registered = false;
};
