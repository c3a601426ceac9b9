/*
 * Gives named lists their default behaviour and the lookups they share. The defaults describe a
 * read-only list without objects, folder or actions; a derived list overrides what it supports. A
 * search compares whole names, by binary search when the list is sorted and otherwise item by
 * item, and then falls back to FindByFileName, which ignores folders. FindOrReportMissing builds
 * on the virtual Find and ends the program with a detailed report when nothing is found. List ids
 * come from the shared pool on first request and return to it in the destructor.
 */
#include "core/lists/VirtualArray.h"

#include "core/files/CurrentObjectFile.h"
#include "core/files/PathRoutines.h"
#include "core/lists/ListIdPool.h"
#include "core/messages/GamePlugIn.h"
#include "core/messages/Message.h"
#include "core/strings/JString.h"
#include "core/strings/StringRoutines.h"
#include "core/system/FatalReport.h"
#include "core/timing/PerformanceMonitor.h"

namespace {

// The counter names are a display contract with the profiling viewer.
CPerformanceMonitor g_FindMonitor("VirtualArray_Find", 0, 2.0f);
CPerformanceMonitor g_FindFailingMonitor("VirtualArray_FindFailing", 0, 1.0f);
// Entered once for each item FindByFileName compares, not once per search.
CPerformanceMonitor g_FindSpecial1Monitor("VirtualArray_FindSpecial1", 0, 1.0f);
// Kept so the viewer's table stays as it always was; nothing runs under it.
CPerformanceMonitor g_FindSpecial2Monitor("VirtualArray_FindSpecial2", 0, 1.0f);

// The listing of a list's items in the report stops after this many.
constexpr uint32_t kReportedItemLimit = 10;

// Builds the report in order: the item, where it was expected, what the list holds, who asked for
// it and the likely causes. It does not return, which is why the callers have no return statement
// after it. The flag only picks one of the two wordings of the first cause.
[[noreturn]] void ReportMissingItem(const CVirtualArray& list, const char* name, bool nameWasString)
{
    CJString listName;
    list.GetListName(listName);
    // The formats below take eight-bit text through %s, while a CJString may be wide. The
    // converted string is kept in a local so that its pointer stays valid.
    const CJString listNameText = listName.GetEightBitForm();
    const char* const folder = list.GetFolder();
    const bool hasFolder = folder && *folder;

    CJString report;
    report.Format("The game is looking for some data or a file but can not find it.  The item we are looking for is "
                  "\"%s\"",
                  name);
    if (listName.IsNotEmpty()) {
        report.AppendFormat(" which should be in the \"%s\" list", listNameText.GetText());
        // The folder is left out when it merely repeats the list's name, without regard to case.
        if (hasFolder && listName.CompareNoCase(folder) != 0)
            report.AppendFormat(" located in the \"%s\" folder", folder);
    } else if (hasFolder) {
        report.AppendFormat(" which should be in the \"%s\" folder", folder);
    }

    const uint32_t count = list.GetCount();
    if (count != 0) {
        report.AppendFormat("\r\n\r\nThat list does contain the following items but \"%s\" is missing:", name);
        for (uint32_t i = 0; i < count; ++i) {
            // A list of 12 items shows numbers 0 to 9 and then the dots.
            if (i == kReportedItemLimit) {
                report.Append("\r\n ...");
                break;
            }
            CJString itemName;
            list.GetItemNameString(itemName, static_cast<int32_t>(i));
            report.AppendFormat("\r\n %d) %s", static_cast<int>(i), itemName.GetEightBitForm().GetText());
        }
    } else {
        report.Append("\r\n\r\n***List contains no items*** ");
    }

    // Held to the end of the function, because the referrer pointer taken from it is used in
    // several of the formats below.
    const CJString referrerText = GetCurrentObjectFileName().GetEightBitForm();
    const char* const referrer = referrerText.GetText();
    if (referrerText.IsEmpty())
        report.Append("\r\n\r\nThe item was referenced by an unknown source");
    else
        report.AppendFormat("\r\n\r\nThe item was referenced by \"%s\"", referrer);

    report.Append("\r\n\r\nThis could mean:");
    // Both wordings of the first explanation are shown to users as they stand, misspellings included.
    report.AppendFormat(nameWasString
                            ? "\r\n\r\n   A) You recently got a new file, some art or a new program EXE, possible \"%s\", "
                              "and the new file requires some other new file, \"%s\", to make them work.  You should "
                              "be able to get these other files by doing a get.  It is also passable that someone "
                              "else did not check these files in yet.  If doing a get doesn't fix the problem them "
                              "find out who changed \"%s\" and ask them to add the new \"%s\" files."
                            : "\r\n\r\n   A) You recently got a new file, some art or a new proram EXE, possible \"%s\", "
                              "and the new file requires some other new file, \"%s\", to make them work.  You should "
                              "be able to get these other files by doing a get.  It is also possable that someone "
                              "else did not check these files in yet.  If doing a get doesn't fix the problem them "
                              "find out who changed \"%s\" and ask them to add the new \"%s\" files.",
                        referrer, name, referrer, name);
    report.Append("\r\n\r\n or");
    report.AppendFormat("\r\n\r\n   B) You (or someone else) deleted \"%s\" but it is being used by \"%s\".  You need to "
                        "un-delete \"%s\" or manually edit the text for \"%s\" to make it no longer reference \"%s\"",
                        name, referrer, name, referrer, name);

    ExitWithFatalError("Fatal Not Found Error", report);
}

} // namespace

CVirtualArray::~CVirtualArray()
{
    // An id of -1 means GetListId was never called, so there is nothing to give back.
    if (m_ListId != -1)
        GetListIdPool().Release(m_ListId);
    m_ListId = -1;
}

uint32_t CVirtualArray::GetItemData(int32_t) const
{
    return 0;
}

const CJString& CVirtualArray::GetItemDescription(int32_t) const
{
    // Returned by reference, so it must outlive the call; the lists without descriptions share
    // this one empty string.
    static const CJString noDescription;
    return noDescription;
}

CJString& CVirtualArray::GetItemText(CJString& text, int32_t index) const
{
    return GetItemNameString(text, index);
}

void CVirtualArray::SetItemDescription(int32_t, const CJString&) {}

int32_t CVirtualArray::FindOrReportMissing(const CJString& name, int32_t hint) const
{
    const int32_t index = Find(name, hint);
    if (index != -1)
        return index;
    // The converted temporary lives until the full expression ends, so its text stays valid
    // throughout the call.
    ReportMissingItem(*this, name.GetEightBitForm().GetText(), true);
}

int32_t CVirtualArray::FindOrReportMissing(const char* name, int32_t hint) const
{
    const int32_t index = Find(name, hint);
    if (index != -1)
        return index;
    ReportMissingItem(*this, name ? name : "", false);
}

CJString& CVirtualArray::GetListName(CJString& name) const
{
    // Clears whatever the caller's string held; the missing-item report takes an empty name as a
    // list without one.
    name.Empty();
    return name;
}

const char* CVirtualArray::GetFolder() const
{
    return nullptr;
}

bool CVirtualArray::CanCreateItems() const
{
    return false;
}

CObject* CVirtualArray::GetItemObject(int32_t)
{
    return nullptr;
}

CClassInfo* CVirtualArray::GetItemClassInfo(int32_t)
{
    return nullptr;
}

CObject* CVirtualArray::GetItemObjectForEditing(int32_t index)
{
    // Lists that make no difference between using and editing an object need to override
    // GetItemObject only.
    return GetItemObject(index);
}

bool CVirtualArray::IsItemLoaded(int32_t) const
{
    return false;
}

bool CVirtualArray::IsItemLoading(int32_t) const
{
    return false;
}

CDirectoryTree* CVirtualArray::GetDirectoryTree()
{
    return nullptr;
}

void CVirtualArray::PreloadItem(int32_t) {}

bool CVirtualArray::HasItemAction() const
{
    return false;
}

const char* CVirtualArray::GetItemActionName() const
{
    return "";
}

void CVirtualArray::PerformItemAction(int32_t) {}

void CVirtualArray::ActivateItem(int32_t) {}

void CVirtualArray::Clear() {}

int32_t CVirtualArray::AddItem(const CJString&)
{
    // The answer -1 tells the caller that nothing was added, as this list cannot grow.
    return -1;
}

int32_t CVirtualArray::AddItem(const char*)
{
    return -1;
}

CNewFileOptions* CVirtualArray::CreateNewItemOptions()
{
    return nullptr;
}

int32_t CVirtualArray::AddItemFromOptions(CNewFileOptions*)
{
    return -1;
}

void CVirtualArray::RemoveItem(int32_t) {}

void CVirtualArray::SwapItems(int32_t, int32_t) {}

bool CVirtualArray::IsItemEnabled(int32_t) const
{
    return true;
}

void CVirtualArray::SetItemEnabled(int32_t, bool) {}

bool CVirtualArray::IsItemIncluded(int32_t) const
{
    return true;
}

bool CVirtualArray::IsObjectFileList() const
{
    return false;
}

// Binary search that requires the names to be in ascending order under CompareNameNoCase. The hint
// only chooses the first probe, so a wrong one still narrows the range. With 7 names, hint 1 and
// the wanted name at 5, the probes are 1, 4 and 5.
template <class Key>
int32_t CVirtualArray::FindSortedBy(const Key& name, bool startsWithBang, int32_t hint) const
{
    int32_t low = 0;
    // An empty list gives -1 here, so the loop never runs and no name is read.
    int32_t high = static_cast<int32_t>(GetCount()) - 1;
    // In ASCII '!' sorts before digits and letters, so such names gather at the front and the
    // search begins there whatever the hint says.
    if (startsWithBang)
        hint = 0;
    // A hint left over from a longer list is not probed.
    int32_t probe = hint >= 0 && hint <= high ? hint : high / 2;
    while (high >= low) {
        const int order = CompareNameNoCase(name, GetItemName(probe));
        if (order == 0)
            return probe;
        if (order > 0)
            low = probe + 1;
        else
            high = probe - 1;
        // Halves what is left: after probe 3 of 0 to 6 proves too low, the next is 4 + (6 - 4) / 2
        // = 5. When the range has run out the value is not used.
        probe = low + (high - low) / 2;
    }
    return -1;
}

int32_t CVirtualArray::FindSorted(const CJString& name, int32_t hint) const
{
    return FindSortedBy(name, name.GetAt(0) == '!', hint);
}

int32_t CVirtualArray::FindSorted(const char* name, int32_t hint) const
{
    return FindSortedBy(name, name && name[0] == '!', hint);
}

int32_t CVirtualArray::FindSortedOrByFileName(const CJString& name, int32_t hint) const
{
    const int32_t index = FindSorted(name, hint);
    // The order of whole paths says nothing about the order of their file names, so the fallback
    // has to look at the items one by one.
    return index != -1 ? index : FindByFileName(name);
}

int32_t CVirtualArray::FindSortedOrByFileName(const char* name, int32_t hint) const
{
    const int32_t index = FindSorted(name, hint);
    return index != -1 ? index : FindByFileName(name);
}

int32_t CVirtualArray::FindByFileName(const CJString& name) const
{
    // Drops the folder from the key as well as from the items, so "Left/Step.txt" can find
    // "Walk/step.txt". When several folders hold the same file name, the lowest index wins.
    CJString fileName;
    name.SplitPath(nullptr, &fileName);
    const int32_t index = FindFirst(GetCount(), -1, [&](uint32_t i) {
        CPerformanceMonitorScope scope(g_FindSpecial1Monitor);
        return CompareNameNoCase(fileName, GetFileNamePart(GetItemName(static_cast<int32_t>(i)))) == 0;
    });
    if (index == -1) {
        // Started and stopped at once: it marks that a search failed and measures no work.
        g_FindFailingMonitor.Start();
        g_FindFailingMonitor.Stop();
    }
    return index;
}

int32_t CVirtualArray::FindByFileName(const char* name) const
{
    return FindByFileName(CJString(name ? name : ""));
}

int32_t CVirtualArray::GetListId()
{
    // Taken on first request and then kept for the list's life. After the list is destroyed the
    // pool may hand the same number to another list, so a stored id must not outlast its list.
    if (m_ListId == -1)
        m_ListId = GetListIdPool().Allocate();
    return m_ListId;
}

bool CVirtualArray::NotifyItemAdded(int32_t index)
{
    // The message lives on the stack, so receivers may use it only while the broadcast runs.
    CItemAddedToVirtualArrayMessage message(this, index);
    return GetGamePlugInList().Broadcast(message);
}

// The key is the left operand in both overloads: FindSortedBy takes a positive result to mean that
// the key lies after the name and moves right.
int CVirtualArray::CompareNameNoCase(const CJString& key, const char* name)
{
    return key.CompareNoCase(name);
}

int CVirtualArray::CompareNameNoCase(const char* key, const char* name)
{
    // Null on either side compares as the empty string, so a null key or item name needs no check
    // in the searches.
    return CompareNoCaseForSort(key ? key : "", name ? name : "");
}

template <class Key>
int32_t CSimpleVirtualArray::FindGeneric(const Key& name, int32_t hint) const
{
    // The flag must match the real order of the items, since the binary search would miss names
    // that are out of place.
    if (m_Sorted)
        return FindSortedOrByFileName(name, hint);
    const int32_t index = FindFirst(GetCount(), hint, [&](uint32_t i) {
        return CompareNameNoCase(name, GetItemName(static_cast<int32_t>(i))) == 0;
    });
    return index != -1 ? index : FindByFileName(name);
}

int32_t CSimpleVirtualArray::Find(const CJString& name, int32_t hint) const
{
    return FindGeneric(name, hint);
}

int32_t CSimpleVirtualArray::Find(const char* name, int32_t hint) const
{
    // Times the whole search, fallback included; the CJString overload does not run under this
    // monitor.
    CPerformanceMonitorScope scope(g_FindMonitor);
    return FindGeneric(name, hint);
}
