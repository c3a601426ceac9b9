/*
 * Supplies the behaviour shared by object file libraries: lookup by current or former name, usage
 * flags, unloading and registration. Derived classes provide the entries through GetItemUsage and
 * UnloadItem, and the flag methods here work on the record that GetItemUsage returns. Registration
 * remembers its state in a flag, so that unregistering acts only on a library that is registered.
 */
#include "object/libraries/ObjectFileArray.h"

#include "core/strings/JString.h"
#include "object/libraries/ObjectFileArrayItem.h"
#include "object/libraries/ObjectFileHooks.h"

CObjectFileArray::CObjectFileArray()
{
    GetFileListList();
}

CObjectFileArray::~CObjectFileArray() = default;

int32_t CObjectFileArray::Find(const char* name, int32_t hint) const
{
    // Current names win; a former name is looked up only when no entry matches.
    const int32_t index = CSimpleVirtualArray::Find(name, hint);
    return index != -1 ? index : m_RemapList.FindValue(name);
}

void CObjectFileArray::ResetPreloadFlags() {}

bool CObjectFileArray::IsPreloadRequested(int32_t index)
{
    // An index without a usage record counts as not requested.
    const CObjectFileArrayItem* usage = GetItemUsage(index);
    return usage && usage->m_PreloadRequested;
}

bool CObjectFileArray::IsItemUsed(int32_t index)
{
    const CObjectFileArrayItem* usage = GetItemUsage(index);
    return usage && usage->m_Used;
}

void CObjectFileArray::SetItemUsed(int32_t index, bool used)
{
    // Without a usage record the request is dropped.
    if (CObjectFileArrayItem* usage = GetItemUsage(index))
        usage->m_Used = used ? 1 : 0;
}

void CObjectFileArray::Open(const char*, const char*, int32_t) {}

void CObjectFileArray::Register(const char*, const char*) {}

void CObjectFileArray::UnloadAllItems()
{
    if (!IsEnumerated())
        return;
    for (uint32_t i = 0; i < GetCount(); ++i)
        if (IsItemLoaded(static_cast<int32_t>(i)))
            UnloadItem(static_cast<int32_t>(i));
}

void CObjectFileArray::SplitSuffixList(const char* kindList, CList<CJString>& suffixes)
{
    suffixes.RemoveAll();
    if (!kindList || !kindList[0])
        return;
    const char* start = kindList;
    // Each round adds one suffix and ends at a comma or the terminator. The end test follows the
    // add, so "A," gives ".A" and then "." for the empty piece after the comma.
    for (;;) {
        const char* comma = start;
        while (*comma && *comma != ',')
            ++comma;
        CJString suffix(".");
        suffix.AppendN(start, static_cast<int>(comma - start));
        suffixes.Add(suffix);
        if (!*comma)
            break;
        start = comma + 1;
    }
}

void CObjectFileArray::RegisterWithFileLists(const char* displayName, const char* parentPath,
                                             CBrowserItemFactory factory)
{
    // The static's initializer runs once for all libraries, so the resolver is added a single time
    // however many register.
    static const bool resolverAdded = (AddObjectFileNameResolver(&ResolveFileNameFromFileLists), true);
    (void)resolverAdded;
    GetFileListList().Register(displayName, parentPath, this, factory, false);
    m_Registered = true;
}

void CObjectFileArray::UnregisterFromFileLists()
{
    // The flag makes a repeated call harmless.
    if (m_Registered)
        GetFileListList().Unregister(this);
    m_Registered = false;
}
