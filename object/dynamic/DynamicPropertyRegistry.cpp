/*
 * Keeps sets of dynamic properties sorted by name and finds them by name or alternate name.
 * RegisterDynamicProperty hands a property to its class through AddToClass. A class's registry
 * passes what it is given on to the global one, whose destructor deletes the properties; the
 * others hold bare pointers.
 */
#include "object/dynamic/DynamicPropertyRegistry.h"

#include "core/strings/JString.h"
#include "core/strings/StringRoutines.h"
#include "object/classes/ClassInfo.h"
#include "object/properties/Property.h"

#include <algorithm>

CDynamicPropertyRegistry::CDynamicPropertyRegistry(bool ownsProperties) : m_OwnsProperties(ownsProperties) {}

CDynamicPropertyRegistry::~CDynamicPropertyRegistry()
{
    if (m_OwnsProperties)
        for (const SEntry& entry : m_Entries)
            delete entry.m_Property;
}

CProperty* CDynamicPropertyRegistry::Find(const CJString& name) const
{
    // Properties without a name are the engine's own (caches made by code) and are never named by a file.
    if (name.IsEmpty())
        return nullptr;
    // The sort covers main names only, so a miss here falls through to a linear pass over the
    // alternate names; a main name therefore wins over another property's equal alternate name.
    const int32_t index = FindSorted(name, -1);
    if (index >= 0)
        return GetProperty(index);
    for (const SEntry& entry : m_Entries)
        if (entry.m_Property->GetAlternateName().IsNotEmpty() &&
            name.CompareNoCase(entry.m_Property->GetAlternateName()) == 0)
            return entry.m_Property;
    return nullptr;
}

CProperty* CDynamicPropertyRegistry::Find(const char* name) const
{
    return Find(CJString(name ? name : ""));
}

void CDynamicPropertyRegistry::Add(CProperty* property, int32_t registryKind)
{
    if (Contains(property))
        return;
    m_Entries.Add(SEntry{property, registryKind});
    // Sorting after each addition can shift entries, so an index taken before an Add may mean
    // another property after it.
    std::stable_sort(m_Entries.begin(), m_Entries.end(), [](const SEntry& a, const SEntry& b) {
        return CompareNoCaseForSort(a.m_Property->GetName(), b.m_Property->GetName()) < 0;
    });
    SetSorted(true);
    // The global registry owns its properties, so the forwarding stops there. A property shared by
    // two classes arrives twice, and the Contains check above keeps it from being deleted twice.
    if (!m_OwnsProperties)
        GetGlobalDynamicPropertyRegistry().Add(property, registryKind);
}

bool CDynamicPropertyRegistry::Contains(const CProperty* property) const
{
    return std::any_of(m_Entries.begin(), m_Entries.end(),
                       [property](const SEntry& entry) { return entry.m_Property == property; });
}

const char* CDynamicPropertyRegistry::GetItemName(int32_t index) const
{
    // The cast turns a negative index into a huge one (-1 becomes 4294967295), so one comparison
    // rejects both ends.
    if (static_cast<uint32_t>(index) >= m_Entries.GetCount())
        return nullptr;
    return GetProperty(index)->GetName();
}

CJString& CDynamicPropertyRegistry::GetItemNameString(CJString& name, int32_t index) const
{
    if (static_cast<uint32_t>(index) >= m_Entries.GetCount())
        name.Empty();
    else
        name = GetProperty(index)->GetNameString();
    return name;
}

CDynamicPropertyRegistry& GetGlobalDynamicPropertyRegistry()
{
    static CDynamicPropertyRegistry registry(true);
    return registry;
}

void RegisterDynamicProperty(CProperty* property, CClassInfo* classInfo, int32_t registryKind, const char* help)
{
    if (help)
        property->SetDescription(help);
    property->AddToClass(classInfo, registryKind);
}
