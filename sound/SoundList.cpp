/*
 * Lists a folder of sound files and gives each file one sound that decodes on first use. Enumerate
 * collects the names, registers the sounds, sorts the items and builds the directory tree, in that
 * order. Lookups turn a name into an index, and playing, copying and unloading go through that
 * index. The items hold plain pointers to their sounds, so each sound must be deleted through the
 * device. An index holds only until the next Enumerate or Clear.
 */
#include "sound/SoundList.h"

#include "core/files/EnumerateFiles.h"
#include "core/files/EnumerateFilesCallback.h"
#include "core/files/FileEnumSpec.h"
#include "core/files/PathRoutines.h"
#include "core/lists/DirectoryTree.h"
#include "core/strings/StringRoutines.h"
#include "core/timing/PerformanceMonitor.h"
#include "sound/OtherSoundExtension.h"
#include "sound/Sound.h"
#include "sound/SoundDevice.h"

#include "platform/system/Clock.h"

#include <algorithm>

namespace {

CPerformanceMonitor g_ReFindingMonitor("SoundReFinding", 0, 0.0f);
CPerformanceMonitor g_NeverFoundMonitor("SoundReFinding_NeverFound", 0, 0.0f);

// The extension without its leading ".".
const char* BareExtension(const char* extension)
{
    if (!extension)
        return "";
    return extension[0] == '.' ? extension + 1 : extension;
}

} // namespace

bool CSoundList::SNoCaseLess::operator()(const std::string& a, const std::string& b) const
{
    return CompareNoCaseForSort(a.c_str(), b.c_str()) < 0;
}

CSoundList::CSoundList() = default;

CSoundList::~CSoundList()
{
    // Leaves the file lists first, so that they no longer refer to this list while its items are
    // deleted.
    UnregisterFromFileLists();
    DeleteAllItems();
}

void CSoundList::DeleteAllItems()
{
    // The tree reads the items: it goes first.
    m_DirectoryTree.reset();
    // Destroying an item does not free its sound, so the sounds go before the items are cleared.
    for (const std::unique_ptr<SItem>& item : m_Items)
        GetSoundDevice().DeleteSound(item->m_Sound);
    m_Items.clear();
    SetSorted(false);
}

CSoundList::SItem* CSoundList::GetItem(int32_t index) const
{
    // The cast lets one comparison reject both ends: -1 becomes 4294967295, which is beyond the
    // size.
    return static_cast<uint32_t>(index) < m_Items.size() ? m_Items[static_cast<size_t>(index)].get() : nullptr;
}

CJString CSoundList::GetFilePath(const SItem& item) const
{
    CJString path;
    BuildPath(path, m_Folder.GetText(), item.m_Name.GetText());
    return path;
}

void CSoundList::RegisterSound(SItem& item)
{
    item.m_Sound = GetSoundDevice().NewSound();
    if (item.m_Sound)
        (void)item.m_Sound->Open(GetFilePath(item).GetText(), false, true, 0); // deferred: only takes the name
}

int32_t CSoundList::Enumerate(const char* displayName, const char* folder, const char* firstExtension,
                              const char* secondExtension)
{
    m_Folder = folder ? folder : "";
    m_DisplayName = displayName ? displayName : "";
    // Listing again (a sound reload) must not register the list a second time.
    UnregisterFromFileLists();
    RegisterWithFileLists(displayName, nullptr, nullptr);

    m_Prefix = m_Folder;
    AppendPath(m_Prefix, "");

    // The old items must be gone before the enumeration, which appends to the same vector.
    DeleteAllItems();

    CFileEnumSpec request;
    request.Init(m_Prefix.GetText(), BareExtension(firstExtension));
    request.AddExtension(BareExtension(secondExtension));
    CEnumerateFilesCallbackTemplate<CSoundList> callback(*this);
    EnumerateFiles(callback, request, 0);
    // The set only serves the enumeration, and its names still carry the prefix that the items
    // lose below.
    m_EnumeratedNames.clear();

    for (const std::unique_ptr<SItem>& item : m_Items) {
        // The prefix must go before the sound is registered, because GetFilePath puts the folder
        // in front again. Under a folder "Data", "Data/Sounds/Door.wav" becomes "Sounds/Door.wav".
        item->m_Name.RemovePrefix(m_Prefix);
        RegisterSound(*item);
    }
    // Find relies on this order through FindSorted. Names that differ only in case compare equal
    // and keep the order in which they were listed.
    if (m_Items.size() > 1)
        std::stable_sort(m_Items.begin(), m_Items.end(), [](const std::unique_ptr<SItem>& a,
                                                           const std::unique_ptr<SItem>& b) {
            return a->m_Name.CompareNoCase(b->m_Name) < 0;
        });
    SetSorted(true);
    // Built last, since the tree reads the items and needs them in their final order.
    m_DirectoryTree = std::make_unique<CDirectoryTree>(*this);
    return static_cast<int32_t>(m_Items.size());
}

void CSoundList::AddEnumeratedFile(const char* name, const CFileInformation&)
{
    auto item = std::make_unique<SItem>();
    item->m_Name = name;
    m_Items.push_back(std::move(item));
    m_EnumeratedNames.insert(name);
}

bool CSoundList::ContainsEnumeratedFile(const char* name) const
{
    return m_EnumeratedNames.count(name) != 0;
}

const char* CSoundList::GetItemName(int32_t index) const
{
    const SItem* const item = GetItem(index);
    return item ? item->m_Name.GetText() : "";
}

CJString& CSoundList::GetItemNameString(CJString& name, int32_t index) const
{
    const SItem* const item = GetItem(index);
    name = item ? item->m_Name : CJString();
    return name;
}

CJString& CSoundList::GetListName(CJString& name) const
{
    name = m_DisplayName;
    return name;
}

// Tries the cheapest match first: the sorted search, then the other extension, then the bare file
// name. Only a miss of the exact name reaches the timed part.
int32_t CSoundList::Find(const char* name, int32_t hint) const
{
    if (!name || m_Items.empty())
        return -1;
    int32_t index = FindSorted(name, hint);
    if (index != -1)
        return index;
    {
        const CPerformanceMonitorScope measure(g_ReFindingMonitor);
        const CJString other = OtherSoundExtension(name);
        // The qualified call reaches the base search. Calling this override would swap the
        // extension back and forth without end when neither file exists.
        if (other.IsNotEmpty())
            index = CObjectFileArray::Find(other.GetText(), hint);
    }
    if (index == -1)
        index = FindByFileName(name);
    if (index == -1) {
        // Nothing runs between the two calls: they only leave a mark in the monitor that a name
        // was not found.
        g_NeverFoundMonitor.Start();
        g_NeverFoundMonitor.Stop();
    }
    return index;
}

int32_t CSoundList::Find(const CJString& name, int32_t hint) const
{
    return Find(name.GetEightBitForm().GetText(), hint);
}

bool CSoundList::IsItemLoaded(int32_t index) const
{
    const SItem* const item = GetItem(index);
    return item && item->m_Sound && item->m_Sound->IsLoaded();
}

void CSoundList::PreloadItem(int32_t index)
{
    SItem* const item = GetItem(index);
    if (!item || !item->m_Sound)
        return;
    item->m_Sound->Preload(false);
    item->m_Usage.m_Preloaded = 1;
    item->m_Sound->SetListIndex(index);
}

CObjectFileArrayItem* CSoundList::GetItemUsage(int32_t index)
{
    SItem* const item = GetItem(index);
    return item ? &item->m_Usage : nullptr;
}

// Deletes the decoded sound and puts a new one in the item, so a pointer got earlier from GetSound
// is invalid afterwards. An item whose sound is not decoded is left as it is. Copies are separate
// sounds, and their count is not changed.
void CSoundList::UnloadItem(int32_t index)
{
    SItem* const item = GetItem(index);
    if (!item || !item->m_Sound || !item->m_Sound->IsLoaded())
        return;
    item->m_Usage.NoteUnload();
    GetSoundDevice().DeleteSound(item->m_Sound);
    RegisterSound(*item);
}

void CSoundList::ResetPreloadFlags()
{
    for (const std::unique_ptr<SItem>& item : m_Items) {
        item->m_Usage.m_PreloadRequested = 0;
        item->m_Usage.m_Preloaded = 0;
    }
}

CSound* CSoundList::GetSound(int32_t index)
{
    SItem* const item = GetItem(index);
    if (!item)
        return nullptr;
    // The access is noted even when the item has no sound and null is answered.
    item->m_Usage.Touch(platform::GetTicks32());
    if (item->m_Sound)
        item->m_Sound->SetListIndex(index);
    return item->m_Sound;
}

CSound* CSoundList::GetSoundByName(const char* name)
{
    const int32_t index = Find(name, -1);
    return index == -1 ? nullptr : GetSound(index);
}

bool CSoundList::PlayByName(const char* name)
{
    CSound* const sound = GetSoundByName(name);
    if (!sound)
        return false;
    sound->Play(kPlayOverlap);
    return true;
}

bool CSoundList::Play(int32_t index)
{
    CSound* const sound = GetSound(index);
    if (!sound)
        return false;
    sound->Play(kPlayOverlap);
    return true;
}

CSound* CSoundList::NewCopy(int32_t index)
{
    SItem* const item = GetItem(index);
    if (!item || !item->m_Sound)
        return nullptr;
    item->m_Usage.Touch(platform::GetTicks32());
    item->m_Sound->SetListIndex(index);
    CSound* const copy = GetSoundDevice().NewSound();
    if (!copy)
        return nullptr;
    // The result of Copy is not passed on. It is false when there is no output, for instance, yet
    // the copy is still counted and handed out, so the caller must release and delete it as usual.
    copy->Copy(item->m_Sound);
    ++item->m_Copies;
    return copy;
}

// Only lowers the count, never below 0; deleting the copy is up to the caller.
void CSoundList::ReleaseCopy(int32_t index)
{
    SItem* const item = GetItem(index);
    if (item && item->m_Copies > 0)
        --item->m_Copies;
}

int32_t CSoundList::GetCopyCount(int32_t index) const
{
    const SItem* const item = GetItem(index);
    return item ? item->m_Copies : 0;
}

// Unlike PreloadItem, this leaves the usage flags and the sounds' list indexes alone.
void CSoundList::ReadAll()
{
    for (const std::unique_ptr<SItem>& item : m_Items)
        if (item->m_Sound)
            item->m_Sound->Preload(false);
}

uint32_t CSoundList::GetItemDataSize(int32_t index) const
{
    const SItem* const item = GetItem(index);
    return item && item->m_Sound ? item->m_Sound->GetDataSize() : 0;
}

CSoundList& GetSoundList()
{
    // Destroyed at exit, when its destructor still calls the sound device; that works because the
    // device itself is never destroyed.
    static CSoundList list;
    return list;
}
