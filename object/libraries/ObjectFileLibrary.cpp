/*
 * Lists the files of a folder as named entries and reads each entry's object when it is first
 * asked for. Opening only records the folder; the first call that needs the entries runs
 * Enumerate, which collects paths, turns them into names, sorts them, drops duplicates and builds
 * the directory tree. GetObjectAt then leads through LoadEntry and ReadObject to the file, and the
 * entry remembers the object or the text of the failure. The library owns its entries and their
 * objects, and deletes both when an entry is removed.
 */
#include "object/libraries/ObjectFileLibrary.h"

#include "core/files/DataPath.h"
#include "core/files/EnumerateFiles.h"
#include "core/files/EnumerateFilesCallback.h"
#include "core/files/File.h"
#include "core/files/FileEnumSpec.h"
#include "core/files/PathRoutines.h"
#include "core/lists/DirectoryTree.h"
#include "core/system/FatalReport.h"
#include "core/system/StartupStatusText.h"
#include "object/classes/ClassInfo.h"
#include "object/classes/Object.h"
#include "object/forms/ObjectFile.h"
#include "object/libraries/ObjectFileHooks.h"

#include "object/libraries/NewFileOptions.h"
#include "object/services/EditedObjectsService.h"

#include "platform/system/Clock.h"

#include <algorithm>
#include <memory>

namespace {

// Marks a name that is a path in itself and must not be joined to m_Folder.
bool StartsWithPathRoot(const CJString& name)
{
    const char first = name.GetText()[0];
    return first == '.' || first == '/' || first == '\\';
}

// The text followed by "/" unless it is empty or ends in one.
CJString WithTrailingSlash(const CJString& text)
{
    CJString joined;
    joined.JoinPath(text.GetText(), "");
    return joined;
}

} // namespace

CObjectFileLibrary::CObjectFileLibrary(ClassInfoGetter elementClass, const CObjectFileKind& kind)
    : m_ElementClass(elementClass), m_Kind(kind)
{
    SplitSuffixList(m_Kind.m_KindList, m_Suffixes);
}

// Reads no folder yet: the folder is remembered and listed by the first call that goes through
// EnumerateIfPending. A null folder counts as an empty one, and without a display name the library
// is not registered with the file lists.
CObjectFileLibrary::CObjectFileLibrary(ClassInfoGetter elementClass, const CObjectFileKind& kind,
                                       const char* displayName, const char* folder)
    : m_ElementClass(elementClass), m_Kind(kind), m_EnumerationPending(true), m_PendingFolder(folder ? folder : "")
{
    SplitSuffixList(m_Kind.m_KindList, m_Suffixes);
    if (displayName) {
        m_DisplayName = displayName;
        RegisterWithFileLists(displayName, nullptr, GetBrowserItemFactory());
    }
}

CObjectFileLibrary::~CObjectFileLibrary()
{
    // Leaves the file lists first, so that they no longer reach the library while its entries are
    // being deleted.
    UnregisterFromFileLists();
    ClearEntries();
    m_DirectoryTree.reset();
    m_Entries.Free();
}

// Const accessors call this too, hence the cast: listing late changes the members but gives the
// caller the contents it would have seen had the folder been listed at once.
void CObjectFileLibrary::EnumerateIfPending() const
{
    if (!m_EnumerationPending)
        return;
    auto* self = const_cast<CObjectFileLibrary*>(this);
    // Cleared first, so that whatever the listing calls back does not list again.
    self->m_EnumerationPending = false;
    // A copy, so the text handed to Enumerate stays valid even if m_PendingFolder is assigned
    // during the listing.
    const CJString folder = m_PendingFolder;
    self->Enumerate(folder.GetText(), m_EnumerationFlags);
}

// The text belongs to the entry, so the pointer must not be kept across a rename, a removal or a
// new listing.
const char* CObjectFileLibrary::GetItemName(int32_t index) const
{
    EnumerateIfPending();
    const CEntry* const entry = GetEntry(index);
    return entry ? entry->m_Name.GetText() : "";
}

CJString& CObjectFileLibrary::GetItemNameString(CJString& name, int32_t index) const
{
    EnumerateIfPending();
    const CEntry* const entry = GetEntry(index);
    // An index without an entry empties the caller's string instead of leaving its old text.
    name = entry ? entry->m_Name : CJString();
    return name;
}

CJString& CObjectFileLibrary::GetListName(CJString& name) const
{
    name = m_DisplayName ? m_DisplayName : "";
    return name;
}

// Does not start a pending listing, so asking has no side effect.
bool CObjectFileLibrary::IsItemLoaded(int32_t index) const
{
    const CEntry* const entry = GetEntry(index);
    return entry && entry->m_Object;
}

bool CObjectFileLibrary::IsItemLoading(int32_t index) const
{
    const CEntry* const entry = GetEntry(index);
    return entry && entry->m_Loading;
}

CDirectoryTree* CObjectFileLibrary::GetDirectoryTree()
{
    EnumerateIfPending();
    return m_DirectoryTree.get();
}

uint32_t CObjectFileLibrary::GetCount() const
{
    EnumerateIfPending();
    return m_Entries.GetCount();
}

// The pointer leads into the entry and ends with it. A pending listing is not started.
CObjectFileArrayItem* CObjectFileLibrary::GetItemUsage(int32_t index)
{
    CEntry* const entry = GetEntry(index);
    return entry ? &entry->m_Usage : nullptr;
}

// Uses the text stored with the entry, since m_LastError may by now describe another file; the
// generic text covers an entry that has none.
void CObjectFileLibrary::ReportFailedEntry(const CEntry& entry)
{
    m_LastError = entry.m_ErrorText;
    if (m_LastError.IsEmpty())
        m_LastError = "Error loading file";
    ExitWithFatalError("Fatal Error", m_LastError);
}

// Reads the object on first access and returns the same one until it is unloaded. Null comes back
// for an empty library or a failed read; an index outside the list does not give null but the
// first entry.
CObject* CObjectFileLibrary::GetObjectAt(int32_t index)
{
    EnumerateIfPending();
    if (m_Entries.IsEmpty())
        return nullptr;
    // The cast turns -1 into 4294967295, so one comparison catches negative and too large indices.
    if (static_cast<uint32_t>(index) >= m_Entries.GetCount())
        index = 0;
    CEntry* const entry = GetEntry(index);
    // A failure is remembered: later accesses answer from the stored text and do not open the file
    // again.
    if (entry->m_Failed) {
        if (m_FatalOnError)
            ReportFailedEntry(*entry);
        m_LastError = entry->m_ErrorText;
        return nullptr;
    }
    // m_Loading is set only while LoadEntry reads the entry, so meeting it here means the read has
    // asked for its own entry, directly or through other files, as when A needs B and B needs A.
    // Reading on would recurse without end.
    if (entry->m_Loading) {
        CJString report("Got stuck in an infinite loop while trying to load");
        report.AppendFormat(" \"%s\".  This is usually caused by that file refering to itself.  The actions in this "
                            "file need to be re-scripted to go through a canned object or relay or some other "
                            "indirect method",
                            entry->m_Name.GetEightBitForm().GetText());
        ExitWithFatalError("Fatal Error", report);
    }
    if (!entry->m_Object) {
        LoadEntry(index);
        if (entry->m_Failed && m_FatalOnError)
            ReportFailedEntry(*entry);
    }
    // Follows the read, which sets the uses since reading to 0: an item with 5 total uses that is
    // read again ends with 1 use since the read and 6 in total.
    entry->m_Usage.Touch(platform::GetTicks32());
    return entry->m_Object;
}

// Makes one attempt to read the entry and records its outcome. Does nothing for an entry that has
// its object or is being read.
void CObjectFileLibrary::LoadEntry(int32_t index)
{
    CEntry* const entry = GetEntry(index);
    if (!entry || entry->m_Object || entry->m_Loading)
        return;
    entry->m_Loading = true;
    // Paths are as long as their names: no fixed buffer stands between a deep folder and its file.
    CJString path;
    if (StartsWithPathRoot(entry->m_Name))
        path = entry->m_Name;
    else
        BuildPath(path, m_Folder.GetText(), entry->m_Name.GetText());
    CJString folder;
    CJString file;
    // The name may hold subfolders: "Town/Lamp" must be split so that FindEntryFile can put a "-"
    // before "Lamp" and not before "Town".
    path.SplitPath(&folder, &file);
    // A file that cannot be opened leaves no message of its own, so an earlier failure's text must not stand in.
    m_LastError.Empty();
    // The loader also gets the address of the entry's pointer, which IndexOfSlot can trace back to
    // this entry.
    entry->m_Object = ReadObject(folder.GetText(), file.GetText(), &entry->m_Object);
    if (!entry->m_Object) {
        entry->m_Failed = true;
        entry->m_ErrorText = DescribeFailedRead(folder.GetText(), file.GetText());
    }
    entry->m_Loading = false;
    entry->m_Usage.AddReference();
}

// Returns an object of the element class or null, with the reason in m_LastError if there is one
// to give. The caller becomes the owner.
CObject* CObjectFileLibrary::ReadObject(const char* folder, const char* fileName, CObject** slot)
{
    CJString path;
    FindEntryFile(path, folder, fileName);
    CObject* const object = LoadObjectFromFile(path.GetText(), 0, false, slot, false, m_FatalOnError, &m_LastError);
    if (!object)
        return nullptr;
    // A readable file may still hold an object of another class, which users of this library would
    // wrongly treat as its element class.
    if (!object->IsKindOf(GetElementClassInfo())) {
        m_LastError = "File contains invalid class type of ";
        m_LastError += object->GetClassInfo()->GetName();
        // The slot may already point at the object, so it is cleared before the object goes.
        if (slot)
            *slot = nullptr;
        delete object;
        return nullptr;
    }
    return object;
}

CJString CObjectFileLibrary::DescribeFailedRead(const char* folder, const char* fileName) const
{
    // Whoever meets the report must be able to find the file: it is named, then what the reader found wrong in it.
    CJString path;
    // Repeats the search made for the read; when no candidate can be opened, the path with the
    // first suffix is the one named.
    FindEntryFile(path, folder, fileName);
    CJString text;
    text.Format("Error loading file \"%s\".  ", path.GetEightBitForm().GetText());
    // The reader's own message wins; only without one is the file tried again, to tell a missing
    // file from an unreadable one.
    if (m_LastError.IsNotEmpty())
        text += m_LastError;
    else if (!CanOpenFile(path.GetText(), 0))
        text += "The file is missing, or cannot be opened.";
    else
        text += "The file could not be read.";
    return text;
}

// Turns a listed name back into a file. With the suffixes ".Crate" and ".Box", "Cape" is tried as
// Cape.Crate, then -Cape.Crate, Cape.Crate, -Cape.Box and Cape.Box. If none opens, the path stays
// at the first of these, so the caller still has a name to report.
void CObjectFileLibrary::FindEntryFile(CJString& path, const char* folder, const char* fileName) const
{
    CJString suffix;
    GetFirstSuffix(suffix);
    path.JoinPathWithSuffix(folder, fileName, suffix.GetText());
    if (CanOpenFile(path.GetText(), 0))
        return;
    // Listing takes every kind and a leading "-" off file names, so "-Cape.Crate" is listed as "Cape": the file is
    // the one that is there.
    const CList<CJString>& suffixes = m_Suffixes;
    const CJString dashed("-", fileName);
    for (uint32_t i = 0; i < suffixes.GetCount(); ++i) {
        // The null pointer stands for the name without a dash.
        for (const CJString* name : {&dashed, static_cast<const CJString*>(nullptr)}) {
            CJString candidate;
            candidate.JoinPathWithSuffix(folder, name ? name->GetText() : fileName, suffixes[i].GetText());
            if (CanOpenFile(candidate.GetText(), 0)) {
                path = candidate;
                return;
            }
        }
    }
}

// Deletes the object but keeps the entry, so the next GetObjectAt reads the file again. Pointers
// that callers kept to the object become invalid.
void CObjectFileLibrary::UnloadItem(int32_t index)
{
    CEntry* const entry = GetEntry(index);
    if (!entry || !entry->m_Object)
        return;
    CObject* const object = entry->m_Object;
    // Cleared before the deletion, so that whatever runs during it finds the item unloaded and not
    // a dying object.
    entry->m_Object = nullptr;
    ForgetEditedObjectBeforeDeleting(object);
    delete object;
    entry->m_Usage.NoteUnload();
    entry->m_Loading = false;
}

void CObjectFileLibrary::PreloadItem(int32_t index)
{
    EnumerateIfPending();
    // Here -1 means no item, unlike in GetObjectAt, where it stands for the first.
    if (m_Entries.IsEmpty() || index == -1)
        return;
    // The entry that GetObjectAt reads: an index outside the list stands for the first.
    CObjectFileArrayItem& usage = GetEntry(static_cast<uint32_t>(index) < m_Entries.GetCount() ? index : 0)->m_Usage;
    usage.m_PreloadRequested = 1;
    CObject* const object = GetObjectAt(index);
    if (usage.m_Preloaded)
        return;
    // Set before Preload runs, so a nested request for the same item returns above. It is set for
    // a failed read as well, and holds until the item is unloaded or the flags are reset.
    usage.m_Preloaded = 1;
    if (object)
        object->Preload();
}

// Leaves the objects loaded; the next PreloadItem calls Preload on them again.
void CObjectFileLibrary::ResetPreloadFlags()
{
    for (CEntry* entry : m_Entries) {
        entry->m_Usage.m_PreloadRequested = 0;
        entry->m_Usage.m_Preloaded = 0;
    }
}

// Leaves the path untouched when it returns false. A pending listing gives false at once and is
// not started by the question.
bool CObjectFileLibrary::GetPathOfObject(CObject* object, CJString& path)
{
    if (m_EnumerationPending || !object || !object->IsKindOf(GetElementClassInfo()))
        return false;
    const int32_t index = IndexOf(object);
    if (index == -1)
        return false;
    GetFilePath(path, index);
    return true;
}

// Compares pointers one by one, so entries not yet read are not found by their object. Null
// matches the first entry without an object, which is why GetPathOfObject rules it out beforehand.
int32_t CObjectFileLibrary::IndexOf(CObject* object)
{
    if (m_EnumerationPending)
        return -1;
    for (uint32_t i = 0; i < m_Entries.GetCount(); ++i)
        if (m_Entries[i]->m_Object == object)
            return static_cast<int32_t>(i);
    return -1;
}

// Can be called on a filled library: the old entries stay until the first access that lists, and
// Enumerate then deletes them with their objects. A null display name leaves the earlier name and
// registration as they were.
void CObjectFileLibrary::Open(const char* displayName, const char* folder, int32_t flags)
{
    m_EnumerationPending = true;
    m_PendingFolder = folder ? folder : "";
    m_EnumerationFlags = flags;
    if (displayName) {
        m_DisplayName = displayName;
        RegisterWithFileLists(displayName, nullptr, GetBrowserItemFactory());
    }
}

// Only names the library and places it in the file lists; what it contains, or has still to list,
// is unaffected.
void CObjectFileLibrary::Register(const char* displayName, const char* parentPath)
{
    m_DisplayName = displayName;
    RegisterWithFileLists(displayName, parentPath, GetBrowserItemFactory());
}

// Changes the entry's name alone. The file on disk is not moved and the directory tree is not
// rebuilt, while later reads and paths use the new name.
void CObjectFileLibrary::RenameItem(int32_t index, const char* name)
{
    EnumerateIfPending();
    CEntry* const entry = GetEntry(index);
    if (!entry)
        return;
    entry->m_Name = name ? name : "";
    // The new name may no longer fit its place in the order.
    SetSorted(false);
}

// A library without kinds yields a lone ".", which MakeNewItemOptions recognises by its length of
// 1.
CJString& CObjectFileLibrary::GetFirstSuffix(CJString& suffix) const
{
    suffix = m_Suffixes.GetCount() ? m_Suffixes[0] : CJString(".");
    return suffix;
}

// Computes the path from the entry alone and does not look at the disk, so unlike FindEntryFile it
// ignores further suffixes and dashed file names. The path is empty for an index without an entry.
CJString& CObjectFileLibrary::GetFilePath(CJString& path, int32_t index)
{
    EnumerateIfPending();
    path.Empty();
    const CEntry* const found = GetEntry(index);
    if (!found)
        return path;
    const CEntry& entry = *found;
    CJString name = entry.m_Name;
    CJString suffix;
    if (entry.m_SingleFile) {
        suffix = ".txt";
    } else if (m_Kind.m_FolderMode) {
        // The entry is a "-" folder whose properties file lies inside it.
        CJString folder;
        CJString last;
        name.SplitPath(&folder, &last);
        name = folder;
        // Puts back the "-" that NameEntries took off: "Town/Lamp" becomes "Town/-Lamp/Properties"
        // and, with the suffix, "Town/-Lamp/Properties.txt".
        name.AppendPathComponent(CJString("-", last.GetText()).GetText());
        name.AppendPathComponent("Properties");
        suffix = ".txt";
    } else {
        GetFirstSuffix(suffix);
    }
    if (StartsWithPathRoot(name)) {
        path = name;
        path += suffix;
    } else {
        path.JoinPathWithSuffix(m_Folder.GetText(), name.GetText(), suffix.GetText());
    }
    return path;
}

bool CObjectFileLibrary::IsSingleFileEntry(int32_t index) const
{
    const CEntry* const entry = GetEntry(index);
    return entry && entry->m_SingleFile;
}

// Matches the address of the entry's pointer and not its value, so it finds an entry whose object
// is still being read.
int32_t CObjectFileLibrary::IndexOfSlot(CObject* const* slot) const
{
    for (uint32_t i = 0; i < m_Entries.GetCount(); ++i)
        if (&m_Entries[i]->m_Object == slot)
            return static_cast<int32_t>(i);
    return -1;
}

// The callers take the entry out of m_Entries first, so the list holds no pointer to it while its
// object is being deleted.
void CObjectFileLibrary::DeleteEntry(CEntry* entry)
{
    CObject* const object = entry->m_Object;
    entry->m_Object = nullptr;
    ForgetEditedObjectBeforeDeleting(object);
    delete object;
    delete entry;
}

void CObjectFileLibrary::ClearEntries()
{
    // An emptied library stays empty: a listing still pending from an Open would otherwise fill it later, from
    // whatever folder the data root names by then.
    m_EnumerationPending = false;
    while (!m_Entries.IsEmpty()) {
        // Taken from the end, with the count read afresh each round, so the list is consistent
        // whenever a deletion calls back into the library.
        const uint32_t last = m_Entries.GetCount() - 1;
        CEntry* const entry = m_Entries[last];
        m_Entries.RemoveAt(last);
        DeleteEntry(entry);
    }
}

// Adds an entry without an object; the file is read on first access. During a listing the name is
// still the whole path, which NameEntries shortens afterwards.
void CObjectFileLibrary::AddFileEntry(const char* path)
{
    auto* entry = new CEntry;
    entry->m_Name = path ? path : "";
    // True only for files found in the single-file pass of ListKinds; GetFilePath needs it to
    // choose between a plain ".txt" and a "-" folder.
    entry->m_SingleFile = m_SingleFileMode;
    m_Entries.Add(entry);
    SetSorted(false);
}

void CObjectFileLibrary::AddEnumeratedFile(const char* name, const CFileInformation&)
{
    AddFileEntry(name);
}

// Takes ownership of the object. Names are not checked for duplicates, so a caller that needs them
// unique has to look first.
int32_t CObjectFileLibrary::AddEntry(CObject* object, const char* name)
{
    // A listing that ran later would clear the entries and delete the new object with them.
    EnumerateIfPending();
    auto* entry = new CEntry;
    entry->m_Name = name ? name : "";
    entry->m_Object = object;
    const int32_t index = static_cast<int32_t>(m_Entries.Add(entry));
    SetSorted(false);
    if (m_DirectoryTree)
        RebuildDirectoryTree();
    return index;
}

// Deletes the object as well and moves later entries down by one index. The tree is left to the
// caller, so Enumerate can drop many duplicates and rebuild it once.
void CObjectFileLibrary::RemoveEntry(int32_t index)
{
    if (static_cast<uint32_t>(index) >= m_Entries.GetCount())
        return;
    CEntry* const entry = GetEntry(index);
    m_Entries.RemoveAt(static_cast<uint32_t>(index));
    DeleteEntry(entry);
}

void CObjectFileLibrary::RebuildDirectoryTree()
{
    // Browsers and list rows hold the tree: it is built again in place, never replaced under them.
    if (m_DirectoryTree)
        m_DirectoryTree->Rebuild();
    else
        m_DirectoryTree = std::make_unique<CDirectoryTree>(*this);
}

// Replaces the contents with what the first fruitful place holds: the folder, then the fallback
// folder, then the cache. Each later place is tried only while no entry has been found.
void CObjectFileLibrary::Enumerate(const char* folder, int32_t flags)
{
    CJString status("Enumerating ");
    if (m_DisplayName) {
        status += m_DisplayName;
    } else if (const CFileListListItem* item = GetFileListList().FindEntryByObject(this)) {
        status += item->m_Name;
    }
    status += "...";
    GetStartupStatusText().Show(status.GetText(), true, 0);

    ClearEntries();

    m_Folder = folder ? folder : "";
    // Only the part before a bar names the folder: in "Art|Extra" the bar is at 3, and Left(3)
    // gives "Art".
    const int bar = m_Folder.Find('|');
    if (bar >= 0)
        m_Folder = m_Folder.Left(bar);
    m_SearchFolder = m_Folder;

    CJString listed = WithTrailingSlash(m_SearchFolder);
    CJString prefix = WithTrailingSlash(m_Folder);
    CEnumerateFilesCallbackTemplate<CObjectFileLibrary> callback(*this);
    // Names lose every kind they were listed by: the folder's own kinds and the single-file kinds.
    CList<CJString> namingSuffixes;
    ListKinds(callback, listed, namingSuffixes, flags, CFileEnumSpec::kSkipDashFolders);
    const char* const fallback = GetFallbackFolder();
    // Comparing the names avoids listing the same folder a second time.
    if (m_Entries.IsEmpty() && fallback && m_Folder.CompareNoCase(fallback) != 0) {
        m_Folder = fallback;
        m_SearchFolder = m_Folder;
        listed = WithTrailingSlash(m_SearchFolder);
        prefix = WithTrailingSlash(m_Folder);
        // ListKinds adds its suffixes again, so the first round's are dropped.
        namingSuffixes.RemoveAll();
        // The fallback's own files only: below it lie other folders' content (and, for the data root, whatever the
        // working folder holds before the content is mounted).
        ListKinds(callback, listed, namingSuffixes, flags, CFileEnumSpec::kThisFolderOnly);
    }

    // The cache lists one kind of its own.
    CList<CJString> cacheSuffixes;
    const CList<CJString>* suffixes = &namingSuffixes;
    const char* const cacheKind = GetCacheKind();
    if (m_Entries.IsEmpty() && cacheKind && cacheKind[0]) {
        const CJString cache = WithTrailingSlash(CJString(GetCacheFolderName()));
        // With a cache folder "Cache" and the folder "Art", files are sought in "Cache/Art/". That
        // whole prefix is taken off the names, and m_Folder stays "Art".
        listed = WithTrailingSlash(CJString(cache.GetText(), m_SearchFolder.GetText()));
        prefix = WithTrailingSlash(CJString(cache.GetText(), m_Folder.GetText()));
        cacheSuffixes.Add(CJString(".", cacheKind));
        suffixes = &cacheSuffixes;
        CFileEnumSpec request;
        request.Init(listed.GetText(), cacheKind);
        request.SetFlags(CFileEnumSpec::kSkipDashFolders);
        EnumerateFiles(callback, request, static_cast<uint32_t>(flags));
    }

    // Naming has to come before sorting: two files of different kinds become duplicates only once
    // prefix, suffix and dash are gone. The tree comes last, over the final entries.
    NameEntries(prefix, *suffixes);
    SortAndRemoveDuplicates();
    RebuildDirectoryTree();
}

// Runs one listing per kind, or in folder mode one over all files followed by the single-file
// kinds. It also collects the suffixes that NameEntries has to remove.
void CObjectFileLibrary::ListKinds(CEnumerateFilesCallback& callback, const CJString& listed,
                                   CList<CJString>& namingSuffixes, int32_t flags, int32_t depth)
{
    for (uint32_t i = 0; i < m_Suffixes.GetCount(); ++i)
        namingSuffixes.Add(m_Suffixes[i]);
    if (m_Kind.m_FolderMode) {
        CFileEnumSpec request;
        request.InitAllFiles(listed.GetText(), true);
        request.SetFlags(depth);
        EnumerateFiles(callback, request, static_cast<uint32_t>(flags));
        if (m_Kind.m_SingleFileKinds) {
            CList<CJString> singleSuffixes;
            SplitSuffixList(m_Kind.m_SingleFileKinds, singleSuffixes);
            // AddFileEntry copies this flag into each entry that the callback adds, so it must be
            // on for exactly these listings.
            m_SingleFileMode = true;
            for (uint32_t i = 0; i < singleSuffixes.GetCount(); ++i) {
                CFileEnumSpec single;
                // Skips the dot, since the request takes the bare kind: ".Crate" is passed as
                // "Crate".
                single.Init(listed.GetText(), singleSuffixes[i].GetText() + 1);
                single.SetFlags(depth);
                EnumerateFiles(callback, single, static_cast<uint32_t>(flags));
                namingSuffixes.Add(singleSuffixes[i]);
            }
            m_SingleFileMode = false;
        }
    } else {
        for (uint32_t i = 0; i < m_Suffixes.GetCount(); ++i) {
            CFileEnumSpec request;
            request.Init(listed.GetText(), m_Suffixes[i].GetText() + 1);
            request.SetFlags(depth);
            EnumerateFiles(callback, request, static_cast<uint32_t>(flags));
        }
    }
}

// With the prefix "Art/" and the suffix ".Crate", "Art/Town/-Cape.Crate" becomes "Town/-Cape"; the
// file name starts at 5, where the dash is deleted, leaving "Town/Cape". Dashes in front of folder
// names stay.
void CObjectFileLibrary::NameEntries(const CJString& prefix, const CList<CJString>& suffixes)
{
    for (CEntry* entry : m_Entries) {
        CJString& name = entry->m_Name;
        name.RemovePrefix(prefix);
        for (uint32_t i = 0; i < suffixes.GetCount(); ++i)
            name.RemoveSuffix(suffixes[i]);
        const int last = static_cast<int>(GetFileNamePart(name.GetText()) - name.GetText());
        if (name.GetAt(last) == '-')
            name.Delete(last, 1);
    }
}

// Case is ignored both in ordering and in comparing, so "Lamp" and "lamp" are one item. Which of
// two equal names remains is not fixed, because std::sort does not keep the order of equals.
void CObjectFileLibrary::SortAndRemoveDuplicates()
{
    if (m_Entries.GetCount() >= 2)
        std::sort(m_Entries.begin(), m_Entries.end(),
                  [](const CEntry* a, const CEntry* b) { return a->m_Name.CompareNoCase(b->m_Name) < 0; });
    SetSorted(true);
    // Going down from the last index means a removal shifts only entries already checked. The loop
    // ends at 1, the last one with a predecessor, and does not run for an empty list.
    for (uint32_t i = m_Entries.GetCount(); i-- > 1;)
        if (m_Entries[i]->m_Name.CompareNoCase(m_Entries[i - 1]->m_Name) == 0)
            RemoveEntry(static_cast<int32_t>(i));
}

// Returns the index of an entry with that name, adding one if needed, or -1 when no object can be
// created.
int32_t CObjectFileLibrary::CreateItemFromName(const CJString& requested)
{
    EnumerateIfPending();
    CJString suffix;
    GetFirstSuffix(suffix);
    CJString name = requested;
    // "Lamp" and "Lamp" with the suffix name the same item.
    name.RemoveSuffix(suffix);

    // An object file that is there already keeps what it holds: the entry reads it rather than a default object
    // being saved over it.
    for (uint32_t i = 0; i < m_Entries.GetCount(); ++i)
        if (m_Entries[i]->m_Name.CompareNoCase(name) == 0)
            return static_cast<int32_t>(i);
    CJString path;
    if (StartsWithPathRoot(name))
        path = CJString(name.GetText(), suffix.GetText());
    else
        path.JoinPathWithSuffix(m_Folder.GetText(), name.GetText(), suffix.GetText());
    // The file is on disk but not in the list, for instance because it appeared after the listing.
    if (CanOpenFile(path.GetText(), 0)) {
        AddFileEntry(name.GetText());
        if (m_DirectoryTree)
            RebuildDirectoryTree();
        return static_cast<int32_t>(m_Entries.GetCount() - 1);
    }

    CObject* const object = GetElementClassInfo()->Create(0, -1);
    if (!object)
        return -1;
    object->ResetToDefaults();
    // The entry comes before the save, since GetPathOfObject can find the object only through it.
    // A failed save is reported, but the item stays and its index is returned.
    const int32_t index = AddEntry(object, name.GetText());
    SaveObjectFileReportingFailure(object);
    return index;
}

CNewFileOptions* CObjectFileLibrary::MakeNewItemOptions(const char* extension)
{
    EnumerateIfPending();
    CJString suffix;
    if (extension)
        suffix = extension;
    else
        GetFirstSuffix(suffix);
    // A suffix of at most one character names no kind, so there is no file type to offer.
    if (suffix.GetLength() <= 1)
        return nullptr;
    // Passed to the caller, which owns it; nothing here keeps the pointer.
    auto* const options = new CNewFileOptionsCObject;
    options->m_RootFolder = m_Folder;
    options->m_Extension = suffix;
    options->m_BaseClass = GetElementClassInfo();
    options->m_ChosenClass = GetElementClassInfo();
    options->m_DefaultClassName = GetElementClassInfo()->GetNameWithoutC();
    return options;
}

// Creates the item the options describe, saves it and announces it. Unlike CreateItemFromName it
// returns -1 when the file exists.
int32_t CObjectFileLibrary::AddItemFromNewFileOptions(CNewFileOptions* options, const char* extension)
{
    if (!options)
        return -1;
    EnumerateIfPending();
    CJString suffix;
    if (extension)
        suffix = extension;
    else
        GetFirstSuffix(suffix);
    CJString name = options->m_ResultPath;
    name.RemoveSuffix(suffix);
    if (name.IsEmpty())
        return -1;
    // The dialog refuses a name whose file exists; the file may have appeared since, and it is never replaced.
    CJString path;
    path.JoinPathWithSuffix(m_Folder.GetText(), name.GetText(), suffix.GetText());
    if (CanOpenFile(path.GetText(), 0))
        return -1;

    CClassInfo* const element = GetElementClassInfo();
    CObject* object = nullptr;
    // An object in the options is the model to copy. One of an unsuitable class leads to -1 and
    // not to a default object.
    if (const CObject* const original = options->GetObject()) {
        if (original->GetClassInfo()->IsDerivedFrom(element))
            object = original->Clone(0, -1);
    } else {
        // Options of another type, or without a chosen class, fall back to the element class.
        const auto* const chosen = dynamic_cast<const CNewFileOptionsCObject*>(options);
        CClassInfo* const classInfo = chosen && chosen->m_ChosenClass ? chosen->m_ChosenClass : element;
        if (classInfo->IsDerivedFrom(element) && !classInfo->IsAbstract())
            object = classInfo->Create(0, -1);
        if (object)
            object->ResetToDefaults();
    }
    if (!object)
        return -1;
    const int32_t index = AddEntry(object, name.GetText());
    SaveObjectFileReportingFailure(object);
    // Sent last, when the entry is in place and the save has been tried.
    NotifyItemAdded(index);
    return index;
}

// Needs the object itself, so asking may read the file, with GetObjectAt's handling of failures
// and of indices outside the list.
CClassInfo* CObjectFileLibrary::GetClassInfoOfItem(int32_t index)
{
    CObject* const object = GetObjectAt(index);
    return object ? object->GetClassInfo() : nullptr;
}
