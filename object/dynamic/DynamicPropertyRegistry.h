#pragma once

#include "core/lists/VirtualArray.h"
#include "core/memory/ArrayPOD.h"

#include <cstdint>

class CClassInfo;
class CJString;
class CProperty;

// What a class's registry entry tells the object editor about a dynamic property. Stored in registrations, so the
// values never change.
enum : int32_t {
    // Offered in the editor's "Insert Property" menu.
    kDynamicPropertyInsertable = 0,
    // Listed in that menu but disabled: code sets it, not a person.
    kDynamicPropertySetByCode = 1,
    // Every object carries it: a reset gives an object without a value a default one.
    kDynamicPropertyAlwaysPresent = 3,
};

// The dynamic properties known to one class (and, once, to the whole process): properties that a class does not
// declare for its members but that any object of it may carry. Entries are kept in order of their names without
// case, so finds are binary searches. A class's registry only refers to its properties; the global registry owns
// them and deletes them at exit.
class CDynamicPropertyRegistry : public CSimpleVirtualArray {
public:
    explicit CDynamicPropertyRegistry(bool ownsProperties);
    ~CDynamicPropertyRegistry() override;
    CDynamicPropertyRegistry(const CDynamicPropertyRegistry&) = delete;
    CDynamicPropertyRegistry& operator=(const CDynamicPropertyRegistry&) = delete;

    // By name, then by alternate name; null when the class knows no such dynamic property.
    CProperty* Find(const CJString& name) const;
    CProperty* Find(const char* name) const;
    // A class's registry also hands the property to the global one, which takes it once.
    void Add(CProperty* property, int32_t registryKind);
    bool Contains(const CProperty* property) const;

    CProperty* GetProperty(int32_t index) const { return m_Entries[static_cast<uint32_t>(index)].m_Property; }
    int32_t GetRegistryKind(int32_t index) const { return m_Entries[static_cast<uint32_t>(index)].m_Kind; }

    const char* GetItemName(int32_t index) const override;
    CJString& GetItemNameString(CJString& name, int32_t index) const override;
    uint32_t GetCount() const override { return m_Entries.GetCount(); }

private:
    using CSimpleVirtualArray::Find;

    struct SEntry {
        CProperty* m_Property;
        int32_t m_Kind;
    };

    CArrayPOD<SEntry> m_Entries;
    bool m_OwnsProperties;
};

// Every dynamic property of the process; built on first use, destroyed (with the properties) at exit.
CDynamicPropertyRegistry& GetGlobalDynamicPropertyRegistry();

// Registers the property as a dynamic property of the class and every class derived from it, with its help text
// when one is given (may be null). Called once per property by the getter that makes it; a library's registration
// function calls the getters of the properties that object files name, so they are known before any file is read.
void RegisterDynamicProperty(CProperty* property, CClassInfo* classInfo, int32_t registryKind, const char* help);
