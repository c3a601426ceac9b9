/*
 * Keeps the class records in an array, for order and indexes, and in a table by name, for fast
 * finds; Add and RemoveItem change both together. The text finds end in the same search, which
 * widens from the exact name to aliases and then to the name with "C" in front. CreateObject
 * builds on that search and either returns null or ends the program when the class is unknown or
 * abstract. Indexes hold only until the list is sorted or a record is removed.
 */
#include "object/classes/ClassInfoList.h"

#include "core/files/CurrentObjectFile.h"
#include "core/strings/JString.h"
#include "core/strings/StringRoutines.h"
#include "core/system/FatalReport.h"
#include "object/classes/ClassInfo.h"

#include <algorithm>

namespace {

[[noreturn]] void ReportBadClass(const char* name, bool abstract)
{
    // Held in a named string because referrer points into its text until the report is complete.
    const CJString referrerText = GetCurrentObjectFileName().GetEightBitForm();
    const char* const referrer = referrerText.GetText();
    CJString report;
    if (abstract)
        report.Format("Tried to use a class named \"%s\" but that class is an Abstract Base Class (ABC) and can not "
                      "be used.",
                      name);
    else
        report.Format("Tried to use a class named \"%s\" but there is no class with that name.", name);
    if (referrerText.IsNotEmpty())
        report.AppendFormat("  The bad class name is used in the file \"%s\"", referrer);
    else
        report.Append("  Problem originates in an unknown location.");
    report.AppendFormat("\r\n\r\nThis could mean that \"%s\" was saved by a newer version of the program than the "
                        "one you are running.  Get the newest version of the program.  If there is none yet, ask "
                        "whoever changed \"%s\" to undo their changes until one is available.",
                        referrer, referrer);
    report.AppendFormat("\r\n\r\nThis error could also mean that you (or some one else) manually edited \"%s\" and "
                        "accidentally typed \"%s\" when you ment to type something else.",
                        referrer, name);
    report.AppendFormat("\r\n\r\nIt could also mean that \"%s\" was copied from another game, whose use of the class "
                        "name \"%s\" does not work with this one.",
                        referrer, name);
    report.Append("\r\n\r\nFinally, the linker leaves out of the program any class that no code refers to.  If the "
                  "class exists in the source code, add a call of its SGetClassInfo() somewhere in the program so "
                  "that it is kept.");
    ExitWithFatalError("FATAL ERROR!", report);
}

} // namespace

CClassInfoList::~CClassInfoList()
{
    m_Records.DeleteAll();
}

bool CClassInfoList::Add(CClassInfo* record)
{
    int32_t index = -1;
    const CClassInfo* const existing = Find(record->GetName(), &index);
    // Find also matches aliases and the added "C", so the names are compared again. If an existing
    // class merely lists the new name as an alias, both records stay.
    if (existing && CJString(existing->GetName()).CompareNoCase(record->GetName()) == 0) {
        // Equality keeps the existing record, so registering the same record twice does not put it
        // in the array twice, where the destructor would delete it twice.
        if (existing->GetVersionSignature() >= record->GetVersionSignature())
            return false;
        // Has to come before the Put below: the table entry is removed by name, and both records
        // have the same one.
        RemoveItem(index);
    }
    SetSorted(false);
    m_Records.Add(record);
    m_ByName.Put(record);
    return true;
}

CClassInfo* CClassInfoList::FindExact(const CJString& name) const
{
    // Names compare as C strings: a string's text ends at its first zero. UTF-16 text names a class only when every
    // character fits 8 bits.
    CJString narrowed;
    const char* text = name.GetText();
    if (name.IsWide()) {
        if (name.IsEightBit()) {
            // The copy is declared outside this block because text points into it during the table
            // lookup.
            narrowed = name;
            narrowed.MakeNarrow();
            text = narrowed.GetText();
        } else {
            // Skips the name table only; the aliases are still tried.
            text = nullptr;
        }
    }
    if (text)
        if (CClassInfo* const named = m_ByName.Find(text))
            return named;
    // Of two records that claim one former name, the later one is the class.
    for (uint32_t i = m_Records.GetCount(); i-- > 0;)
        if (m_Records[i]->HasAlias(name))
            return m_Records[i];
    return nullptr;
}

CClassInfo* CClassInfoList::Find(const CJString& name, int32_t* index) const
{
    CClassInfo* found = FindExact(name);
    // "JWindow" is tried as a name and as an alias before "CJWindow", so an alias "JWindow" wins
    // over a class CJWindow.
    if (!found && name.GetAt(0) != 'C')
        found = FindExact(CJString("C", name.GetEightBitForm().GetText()));
    if (index)
        *index = found ? IndexOf(found) : -1;
    return found;
}

CClassInfo* CClassInfoList::Find(std::string_view name) const
{
    if (CClassInfo* const named = m_ByName.Find(name))
        return named;
    // Aliases and the added "C" need a string. This call repeats the table lookup, which misses
    // again, before it tries them.
    return Find(CJString(name.data(), static_cast<int>(name.size())));
}

CClassInfo* CClassInfoList::Find(const char* name, int32_t* index) const
{
    return Find(CJString(name ? name : ""), index);
}

int32_t CClassInfoList::Find(const CJString& name, int32_t) const
{
    int32_t index = -1;
    // Passing a pointer selects the overload that returns the record; an integer here would make
    // this function call itself.
    Find(name, &index);
    return index;
}

int32_t CClassInfoList::Find(const char* name, int32_t) const
{
    int32_t index = -1;
    Find(name, &index);
    return index;
}

CObject* CClassInfoList::CreateObject(const CJString& name, int32_t creationA, int32_t creationB, bool report) const
{
    CClassInfo* const record = Find(name);
    if (record && !record->IsAbstract())
        return record->Create(creationA, creationB);
    // A record that was found can only have been refused as abstract, so its presence tells the
    // report which text to use. The report does not return.
    if (report)
        ReportBadClass(name.GetEightBitForm().GetText(), record != nullptr);
    return nullptr;
}

CObject* CClassInfoList::CreateObject(const char* name, int32_t creationA, int32_t creationB, bool report) const
{
    return CreateObject(CJString(name ? name : ""), creationA, creationB, report);
}

void CClassInfoList::Sort()
{
    // Moves records to new indexes, so an index obtained earlier may now name another class. The
    // name table needs no update.
    std::stable_sort(m_Records.begin(), m_Records.end(), [](const CClassInfo* first, const CClassInfo* second) {
        return CompareNoCaseForSort(first->GetName(), second->GetName()) < 0;
    });
    SetSorted(true);
}

CClassInfo* CClassInfoList::GetAt(int32_t index) const
{
    return static_cast<uint32_t>(index) < m_Records.GetCount() ? m_Records[static_cast<uint32_t>(index)] : nullptr;
}

std::vector<CClassInfo*> CClassInfoList::GetConcreteClassesDerivedFrom(const CClassInfo* base) const
{
    std::vector<CClassInfo*> found;
    for (uint32_t i = 0; i < m_Records.GetCount(); ++i) {
        CClassInfo* const info = m_Records[i];
        if (info && !info->IsAbstract() && info->IsDerivedFrom(base))
            found.push_back(info);
    }
    return found;
}

int32_t CClassInfoList::IndexOf(const CClassInfo* record) const
{
    // Compares addresses, not names: a record that lost its place to another of the same name
    // gives -1.
    for (uint32_t i = 0; i < m_Records.GetCount(); ++i)
        if (m_Records[i] == record)
            return static_cast<int32_t>(i);
    return -1;
}

void CClassInfoList::GetDisplayNameAt(int32_t index, CJString& out, const char* remove) const
{
    // An index out of range leaves out as it was, whereas GetItemNameString empties its text.
    if (const CClassInfo* const record = GetAt(index))
        record->GetDisplayName(out, remove);
}

const char* CClassInfoList::GetItemName(int32_t index) const
{
    const CClassInfo* const record = GetAt(index);
    return record ? record->GetName() : nullptr;
}

CJString& CClassInfoList::GetItemNameString(CJString& name, int32_t index) const
{
    const CClassInfo* const record = GetAt(index);
    name = record ? record->GetName() : "";
    return name;
}

void CClassInfoList::RemoveItem(int32_t index)
{
    if (static_cast<uint32_t>(index) >= m_Records.GetCount())
        return;
    // Comes first because the name is read from the record at this index.
    m_ByName.Remove(m_Records[static_cast<uint32_t>(index)]->GetName());
    m_Records.RemoveAt(static_cast<uint32_t>(index));
    if (m_Records.IsEmpty())
        m_Records.Free();
}

CClassInfoList& GetClassInfoList()
{
    static CClassInfoList list;
    return list;
}

void RegisterClass(CClassInfo* (*getter)())
{
    // The getter must return a finished record, since Add compares signatures. A false answer is
    // ignored: it means that the name is already held by a record with an equal or higher one.
    GetClassInfoList().Add(getter());
}
