#pragma once

#include "core/lists/List.h"
#include "core/memory/ArrayPOD.h"
#include "core/strings/JString.h"
#include "object/libraries/ObjectFileArray.h"
#include "object/libraries/ObjectFileArrayItem.h"

#include <cstdint>
#include <memory>

class CClassInfo;
class CDirectoryTree;
class CEnumerateFilesCallback;
struct CFileInformation;

// The file kinds of a library's element class: a comma-separated list of file-name suffixes (the first one builds
// file paths), whether the library lists "-" folders instead of files, the kind listed under "Cache" when the
// folder yields nothing, and, for a library of "-" folders, the kinds of files that make an entry of their own
// (single-file entries, whose file path is the name with ".txt").
struct CObjectFileKind {
    const char* m_KindList;
    bool m_FolderMode = false;
    const char* m_CacheKind = "property";
    const char* m_SingleFileKinds = nullptr;
};

// The kinds of the element class T of a library; each element class specialises it with `static constexpr
// CObjectFileKind kKind`.
template <class T>
struct CObjectFileTraits;

// The resource library over one element class, with everything that does not depend on the class's C++ type: the
// folder is listed on first use into entries sorted by name, and each entry's object is read on its first access,
// checked against the element class, and kept. Every library is fatal on error: an entry that cannot be read ends
// the program at the access that needs it, so callers never see null for an existing entry.
class CObjectFileLibrary : public CObjectFileArray {
public:
    using ClassInfoGetter = CClassInfo* (*)();

    // Empty until opened.
    CObjectFileLibrary(ClassInfoGetter elementClass, const CObjectFileKind& kind);
    // Registered at once under the display name (when not null); the folder is listed on first use. A folder
    // "A|B" lists A (recursively, so B is listed too) and names the entries relative to A.
    CObjectFileLibrary(ClassInfoGetter elementClass, const CObjectFileKind& kind, const char* displayName,
                       const char* folder);
    ~CObjectFileLibrary() override;

    // The named list.
    const char* GetItemName(int32_t index) const override;
    CJString& GetItemNameString(CJString& name, int32_t index) const override;
    CJString& GetListName(CJString& name) const override;
    const char* GetFolder() const override { return m_Folder.GetText(); }
    bool IsItemLoaded(int32_t index) const override;
    bool IsItemLoading(int32_t index) const override;
    CDirectoryTree* GetDirectoryTree() override;
    // Reads the object and runs its preload, once until the preload flags are reset.
    void PreloadItem(int32_t index) override;
    void Clear() override { ClearEntries(); }
    uint32_t GetCount() const override;

    // The library.
    CObjectFileArrayItem* GetItemUsage(int32_t index) override;
    // The object of the entry, read on its first access. An index outside the list reads the first entry; null
    // only when the library has no entries.
    CObject* GetObjectAt(int32_t index) override;
    void UnloadItem(int32_t index) override;
    void ResetPreloadFlags() override;
    CClassInfo* GetElementClassInfo() const override { return m_ElementClass(); }
    bool GetPathOfObject(CObject* object, CJString& path) override;
    // -1 until the folder has been listed; this never lists it.
    int32_t IndexOf(CObject* object) override;
    bool IsEnumerated() const override { return !m_EnumerationPending; }
    // The folder is listed again at the next use; the entries stay until then.
    void Open(const char* displayName, const char* folder, int32_t flags) override;
    void Register(const char* displayName, const char* parentPath) override;

    // Reads the entry's object unless it has one or is being read.
    virtual void LoadEntry(int32_t index);
    // One object file of the library's kind, checked against the element class; null with the last error set when
    // it cannot be read. The loader puts the object in `slot` while it reads.
    [[nodiscard]] virtual CObject* ReadObject(const char* folder, const char* fileName, CObject** slot);
    virtual CBrowserItemFactory GetBrowserItemFactory() const { return nullptr; }
    // The kind listed under "Cache" when the folder yields nothing; nothing is listed there when it is empty.
    virtual const char* GetCacheKind() const { return m_Kind.m_CacheKind; }
    // The folder whose own files (not its subfolders') are listed instead when the library's folder holds none of
    // its files ("" is the data root), before the cache is tried; null for none. It becomes the library's folder.
    virtual const char* GetFallbackFolder() const { return nullptr; }
    // The entry's name; its file is not touched.
    virtual void RenameItem(int32_t index, const char* name);
    virtual CJString& GetFilePath(CJString& path, int32_t index);
    virtual bool IsFatalOnError() const { return m_FatalOnError; }
    // Deletes every entry with its object, the last first.
    virtual void ClearEntries();

    void Enumerate(const char* folder, int32_t flags);
    // Appends an entry named by the path, not yet read.
    void AddFileEntry(const char* path);
    // Appends an entry holding the object, which the library then owns; answers its index.
    int32_t AddEntry(CObject* object, const char* name);
    // An index at or beyond the count does nothing.
    void RemoveEntry(int32_t index);
    // "." and the first kind, or "." alone for a library without kinds.
    CJString& GetFirstSuffix(CJString& suffix) const;
    const CJString& GetLastError() const { return m_LastError; }
    // Whether the entry was listed through the single-file kinds; false for an index outside the list.
    bool IsSingleFileEntry(int32_t index) const;
    // The entry whose object slot that is, or -1.
    int32_t IndexOfSlot(CObject* const* slot) const;

    // What the file enumeration calls.
    int GetEnumerationResult() const { return static_cast<int>(m_Entries.GetCount()); }
    void AddEnumeratedFile(const char* name, const CFileInformation& information);
    // A name found on the disk and in an archive is taken twice and left to the duplicate removal.
    bool ContainsEnumeratedFile(const char*) const { return false; }

protected:
    // The editing operations that the editable libraries offer.
    [[nodiscard]] int32_t CreateItemFromName(const CJString& name);
    // Options for the new-file dialog: the library's folder, the extension (its first kind when null) and the
    // element class to choose from; null for a library without a kind, which cannot create files.
    CNewFileOptions* MakeNewItemOptions(const char* extension = nullptr);
    // Adds and saves the object the dialog asked for, named by its path without the extension (the first kind when
    // null): a copy of the options' object, or a default object of the chosen class. -1, nothing written, when the
    // class is not one of the library's or the file exists already.
    int32_t AddItemFromNewFileOptions(CNewFileOptions* options, const char* extension = nullptr);
    CClassInfo* GetClassInfoOfItem(int32_t index);
    // Entries made while it is on take their files as single ".txt" files.
    void SetSingleFileMode(bool on) { m_SingleFileMode = on; }

private:
    struct CEntry : CPooledClassBase {
        CJString m_Name;
        CObject* m_Object = nullptr;
        bool m_Loading = false;
        bool m_Failed = false;
        CJString m_ErrorText;
        CObjectFileArrayItem m_Usage;
        bool m_SingleFile = false;
    };

    // Lists the folder when an open or the construction asked for it. The const operations of the named list
    // need the entries too, and the listing is not part of what they change.
    void EnumerateIfPending() const;
    // Null for an index outside the list: a caller's stale index reads as no entry rather than past the array.
    CEntry* GetEntry(int32_t index) const
    {
        return static_cast<uint32_t>(index) < m_Entries.GetCount() ? m_Entries[static_cast<uint32_t>(index)] : nullptr;
    }
    void DeleteEntry(CEntry* entry);
    // The file of an entry: the first kind's, else whichever kind, with or without a leading "-", is there.
    void FindEntryFile(CJString& path, const char* folder, const char* fileName) const;
    [[noreturn]] void ReportFailedEntry(const CEntry& entry);
    // The report of an entry whose read failed: "Error loading file", the file's path, and what was wrong with it.
    CJString DescribeFailedRead(const char* folder, const char* fileName) const;
    // Lists the library's kinds in the folder, as deep as the file listing's depth says, adding the suffixes the
    // names lose.
    void ListKinds(CEnumerateFilesCallback& callback, const CJString& listed, CList<CJString>& namingSuffixes,
                   int32_t flags, int32_t depth);
    void NameEntries(const CJString& prefix, const CList<CJString>& suffixes);
    void SortAndRemoveDuplicates();
    void RebuildDirectoryTree();

    ClassInfoGetter m_ElementClass;
    CObjectFileKind m_Kind;
    // The kinds as file-name suffixes, each with its ".".
    CList<CJString> m_Suffixes;
    CArrayPOD<CEntry*> m_Entries;
    CJString m_Folder;
    CJString m_SearchFolder;
    const char* m_DisplayName = nullptr;
    std::unique_ptr<CDirectoryTree> m_DirectoryTree;
    bool m_EnumerationPending = false;
    CJString m_PendingFolder;
    int32_t m_EnumerationFlags = 0;
    CJString m_LastError;
    bool m_FatalOnError = true;
    bool m_SingleFileMode = false;
};
