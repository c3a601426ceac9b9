#pragma once

#include "core/lists/VirtualArray.h"
#include "core/memory/ArrayPOD.h"
#include "object/classes/ClassNameTable.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

class CClassInfo;
class CJString;
class CObject;

// The registry of every reflected class. Object files name their classes in text, so every object that is read is
// created here by name; editors list the classes from here. Finds ignore case and accept former names (aliases)
// and a name written without its leading "C". Built on first use and destroyed with all its records at exit; each
// library's registration function fills it at start-up (host/start/AllClasses.h calls them all).
class CClassInfoList : public CSimpleVirtualArray {
public:
    CClassInfoList() = default;
    ~CClassInfoList() override;
    CClassInfoList(const CClassInfoList&) = delete;
    CClassInfoList& operator=(const CClassInfoList&) = delete;

    // Of two records with one name the one with the higher version signature stays; answers whether this one was
    // added. A record that loses stays its getter's (it is not deleted).
    bool Add(CClassInfo* record);
    // By name, then by alias (the last record that has it), then, for a name that does not begin with "C", the
    // same with "C" put in front. `index` (may be null) receives the index, -1 when not found.
    CClassInfo* Find(const char* name, int32_t* index = nullptr) const;
    CClassInfo* Find(const CJString& name, int32_t* index = nullptr) const;
    // The same find for a name as it stands in a line of text (no zero byte in it); a name found by its own
    // spelling makes no string.
    CClassInfo* Find(std::string_view name) const;
    CClassInfo* FindOrReport(const char* name, int32_t* index = nullptr) const { return Find(name, index); }
    // A new object of the named class, or null for an unknown or abstract class. With `report` such a name ends the
    // program with the fatal report that names the file being read.
    [[nodiscard]] CObject* CreateObject(const char* name, int32_t creationA, int32_t creationB, bool report) const;
    [[nodiscard]] CObject* CreateObject(const CJString& name, int32_t creationA, int32_t creationB, bool report) const;
    // Orders the records by name without case, the order the editors list them in. Finds do not depend on it: they
    // look the name up in the table of names.
    void Sort();

    CClassInfo* GetAt(int32_t index) const;
    // The classes that can be made and derive from `base` (every class for null), in the registry's order: what a
    // chooser of classes offers.
    std::vector<CClassInfo*> GetConcreteClassesDerivedFrom(const CClassInfo* base) const;
    int32_t IndexOf(const CClassInfo* record) const;
    void GetDisplayNameAt(int32_t index, CJString& out, const char* remove) const;

    const char* GetItemName(int32_t index) const override;
    CJString& GetItemNameString(CJString& name, int32_t index) const override;
    uint32_t GetCount() const override { return m_Records.GetCount(); }
    // The named-list finds answer the index of the class Find finds; the hint is not used.
    int32_t Find(const CJString& name, int32_t hint) const override;
    int32_t Find(const char* name, int32_t hint) const override;
    // Takes the record out of the list without deleting it.
    void RemoveItem(int32_t index) override;

private:
    // One pass of the find: by name, then by alias.
    CClassInfo* FindExact(const CJString& name) const;

    CArrayPOD<CClassInfo*> m_Records;
    // Every record by its name, which is unique without case (an addition replaces a record of its name): every
    // object read from text is made by name, and a search of the list per object cost more than the object's read.
    CClassNameTable m_ByName;
};

CClassInfoList& GetClassInfoList();

// Builds the record through its getter and adds it to the registry. A second registration of one class changes
// nothing, so a registration function may run more than once.
void RegisterClass(CClassInfo* (*getter)());
