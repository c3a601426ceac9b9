/*
 * Stores each entry as its own heap object behind an array of pointers, so growing the array or
 * swapping items moves pointers while an entry's address holds until it is removed. The ways to
 * add an item all end in AddEntry, which makes the list the owner; Clear, RemoveItem and the
 * destructor delete. Lookups by name compare whole names first and then fall back to the base
 * class's search by file name.
 */
#include "core/lists/DynamicList.h"

#include <utility>

template <class T>
CTypedDynamicList<T>::CTypedDynamicList(const CTypedDynamicList& other) : CVirtualArray(other)
{
    // Makes room once, so the copying below need not grow the array step by step.
    m_Entries.Reserve(other.m_Entries.GetCount());
    for (const CEntry* entry : other.m_Entries)
        AddEntry(entry->m_Name, entry->m_Value);
}

template <class T>
CTypedDynamicList<T>::~CTypedDynamicList()
{
    // Within a destructor this virtual call reaches this class's own Clear, since the derived
    // parts are already gone.
    Clear();
}

template <class T>
typename CTypedDynamicList<T>::CEntry* CTypedDynamicList<T>::GetEntry(int32_t index) const
{
    return m_Entries[static_cast<uint32_t>(index)];
}

template <class T>
const char* CTypedDynamicList<T>::GetItemName(int32_t index) const
{
    // The cast turns a negative index into a huge one (-1 becomes 4294967295), so one comparison
    // rejects both ends.
    if (static_cast<uint32_t>(index) >= m_Entries.GetCount())
        return nullptr;
    return GetEntry(index)->m_Name.GetText();
}

template <class T>
CJString& CTypedDynamicList<T>::GetItemNameString(CJString& name, int32_t index) const
{
    name = GetEntry(index)->m_Name;
    return name;
}

template <class T>
const CJString& CTypedDynamicList<T>::GetItemDescription(int32_t index) const
{
    return GetEntry(index)->m_Description;
}

template <class T>
void CTypedDynamicList<T>::SetItemDescription(int32_t index, const CJString& description)
{
    GetEntry(index)->m_Description = description;
}

template <class T>
int32_t CTypedDynamicList<T>::Find(const CJString& name, int32_t hint) const
{
    const int32_t index = FindFirst(m_Entries.GetCount(), hint,
                                    [&](uint32_t i) { return m_Entries[i]->m_Name.CompareNoCase(name) == 0; });
    // Reached only when no whole name matches, so an exact name wins over a file-name match
    // earlier in the list.
    return index != -1 ? index : FindByFileName(name);
}

template <class T>
int32_t CTypedDynamicList<T>::Find(const char* name, int32_t hint) const
{
    return Find(CJString(name ? name : ""), hint);
}

template <class T>
void CTypedDynamicList<T>::Clear()
{
    m_Entries.DeleteAll();
}

template <class T>
int32_t CTypedDynamicList<T>::AddItem(const CJString& name)
{
    return AddEntry(name, T{});
}

template <class T>
int32_t CTypedDynamicList<T>::AddItem(const char* name)
{
    return Add(name, T{});
}

template <class T>
void CTypedDynamicList<T>::RemoveItem(int32_t index)
{
    m_Entries.DeleteAt(static_cast<uint32_t>(index));
}

template <class T>
void CTypedDynamicList<T>::SwapItems(int32_t first, int32_t second)
{
    // Only the pointers trade places; CEntry pointers held elsewhere still reach the same entries,
    // now under the other index.
    std::swap(m_Entries[static_cast<uint32_t>(first)], m_Entries[static_cast<uint32_t>(second)]);
}

template <class T>
bool CTypedDynamicList<T>::IsItemEnabled(int32_t index) const
{
    return GetEntry(index)->m_Enabled;
}

template <class T>
void CTypedDynamicList<T>::SetItemEnabled(int32_t index, bool enabled)
{
    GetEntry(index)->m_Enabled = enabled;
}

template <class T>
int32_t CTypedDynamicList<T>::FindByValue(T value) const
{
    // Passes -1 as there is no hint: with duplicate values the lowest index is the answer.
    return FindFirst(m_Entries.GetCount(), -1, [&](uint32_t i) { return m_Entries[i]->m_Value == value; });
}

template <class T>
int32_t CTypedDynamicList<T>::Add(const char* name, T value)
{
    return AddEntry(CJString(name ? name : ""), value);
}

template <class T>
int32_t CTypedDynamicList<T>::AddEntry(const CJString& name, T value)
{
    CEntry* const entry = new CEntry;
    entry->m_Name = name;
    entry->m_Value = value;
    return static_cast<int32_t>(m_Entries.Add(entry));
}

// The member bodies are visible only in this source file, so a new value type needs an
// instantiation here and a matching extern line in the header.
template class CTypedDynamicList<unsigned int>;
template class CTypedDynamicList<float>;
template class CTypedDynamicList<CClassInfo*>;
