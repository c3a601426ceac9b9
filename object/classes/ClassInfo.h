#pragma once

#include "core/lists/VirtualArray.h"
#include "core/memory/ArrayPOD.h"
#include "core/strings/JString.h"

#include <cstdint>
#include <memory>
#include <string_view>

class CDynamicPropertyRegistry;
class CObject;
class CProperty;

// The description of one reflected class: its name, parent, version, size, factories and the ordered list of its
// persistent members. The list starts with clones of the parent's whole list, so a property has the same index in a
// class and in every class derived from it. As a named list its items are the properties, found by name.
//
// A record is built once by its class's getter (see CNormalClassInfo) and lives until the registry is destroyed at
// exit; the record owns its properties.
class CClassInfo : public CSimpleVirtualArray {
public:
    // The record of a class derived from `parent`; only the root has none. The parent's properties are inherited as
    // clones and its dynamic properties copied into this record's registry.
    CClassInfo(const char* name, float version, CClassInfo* parent, int32_t objectSize);
    ~CClassInfo() override;
    CClassInfo(const CClassInfo&) = delete;
    CClassInfo& operator=(const CClassInfo&) = delete;

    // The factories; `a` and `b` are the creation arguments, which the classes of this system ignore.
    [[nodiscard]] virtual CObject* Create(int32_t creationA, int32_t creationB) = 0;
    // `count` default-constructed objects in one array, or null; give it back with DeleteArray.
    [[nodiscard]] virtual CObject* CreateArray(int32_t count) = 0;
    virtual void DeleteArray(CObject* array) = 0;

    const char* GetName() const { return m_Name; }
    // "CSprite" gives "Sprite"; a name whose second letter is not an upper-case letter keeps its "C".
    const char* GetNameWithoutC() const;
    // The display-name override, else the name without its "C" with a blank before each later capital. `remove`
    // (may be null) is taken off as a suffix, or else at its first occurrence, unless it is the whole text.
    void GetDisplayName(CJString& out, const char* remove) const;
    void SetDisplayName(const char* name) { m_DisplayName = name; }
    void SetDescription(const char* help) { m_Help = help; }
    const CJString& GetDescription() const { return m_Help; }
    // Sets the category and makes the path (what child classes take as their category) equal to it.
    void SetCategory(const char* category);
    const CJString& GetCategory() const { return m_Category; }
    const CJString& GetPath() const { return m_Path; }
    // The path becomes the category, then "/" and the text when both are non-empty.
    void SetPath(const char* text);

    // The property of that name (without case), its index in `index` (may be null; -1 when not found). Reading a
    // file in the order its properties were written costs one comparison per line: the search starts where the
    // last one ended. Alternate names are tried last.
    CProperty* FindProperty(const CJString& name, int32_t* index = nullptr) const;
    CProperty* FindProperty(const char* name, int32_t* index = nullptr) const;
    // The same search for a name read as a view of a line, which holds no zero byte (a line is cut at its first).
    CProperty* FindProperty(std::string_view name) const;
    // The first property that claims a line name which no property carries, or null.
    CProperty* FindPropertyAcceptingName(const CJString& name) const;
    CProperty* GetProperty(int32_t index) const { return m_Properties[static_cast<uint32_t>(index)]; }
    int32_t GetPropertyCount() const { return static_cast<int32_t>(m_Properties.GetCount()); }
    // Leading properties that are clones of the parent's.
    int32_t GetInheritedCount() const { return m_InheritedCount; }
    // This record's own properties (past the inherited ones) whose members their objects build and release, in
    // order; the others' members C++ builds and releases.
    const CArrayPOD<CProperty*>& GetBuiltMembers() const { return m_BuiltMembers; }

    // True when `other` is null, this record or one of its ancestors.
    bool IsDerivedFrom(const CClassInfo* other) const;
    CClassInfo* GetParent() const { return m_Parent; }
    int32_t GetChildCount() const { return static_cast<int32_t>(m_Children.GetCount()); }
    CClassInfo* GetChild(int32_t index) const { return m_Children[static_cast<uint32_t>(index)]; }
    CDynamicPropertyRegistry* GetDynamicPropertyRegistry() const { return m_DynamicProperties.get(); }
    // The version while the record is being built; version + 7 x own properties + 3 x the parent's signature after.
    float GetVersionSignature() const { return m_VersionSignature; }
    bool IsStrict() const { return m_Strict; }
    bool IsAbstract() const { return m_Abstract; }
    int32_t GetObjectSize() const { return m_ObjectSize; }

    // Hands the property the two creation arguments (0 and -1 in this system) and appends it; the record owns it.
    void AddProperty(CProperty* property, int32_t creationA = 0, int32_t creationB = -1);
    // The property added last, which registrars attach options to; null when none.
    CProperty* GetLastProperty() const;

    // A former name of the class, accepted when reading. Names are static texts.
    void AddAlias(const char* oldName);
    bool HasAlias(const char* name) const;
    bool HasAlias(const CJString& name) const;
    // A property name that reading skips without looking further, in this class and every class derived from it.
    void AddIgnoredPropertyName(const char* name);
    bool IsIgnoredPropertyName(const CJString& name) const;

    void AddChild(CClassInfo* child);
    // A class registered without a parent is still an object: it takes the root's properties (its dynamic values)
    // as inherited ones and the root's dynamic properties, now and whenever one is added to the root later. The
    // class keeps no parent, so its signature and its place in the class tree stay its own.
    void AdoptRoot(CClassInfo* root);
    // Adds the dynamic property to this class and every class derived from it.
    void AddDynamicProperty(CProperty* property, int32_t registryKind);

    // The named list of the properties.
    const char* GetItemName(int32_t index) const override;
    CJString& GetItemNameString(CJString& name, int32_t index) const override;
    uint32_t GetCount() const override { return m_Properties.GetCount(); }

protected:
    // Set by CNormalClassInfo once its registrar has run.
    void FinishSignature();
    void SetAbstract(bool abstract) { m_Abstract = abstract; }

private:
    // By name, else by alternate name; the hint of the name found last is tried first.
    template <typename Name>
    CProperty* FindPropertyNamed(const Name& name, int32_t* index) const;
    // Clones of the ancestor's properties become this record's inherited ones; its dynamic properties are copied.
    void InheritFrom(const CClassInfo& ancestor);

    CArrayPOD<CProperty*> m_Properties;
    CArrayPOD<CProperty*> m_BuiltMembers;
    const char* m_Name;
    CJString m_DisplayName;
    float m_VersionSignature;
    CJString m_Help;
    CJString m_Category;
    CJString m_Path;
    bool m_Strict = false;
    CClassInfo* m_Parent;
    CArrayPOD<CClassInfo*> m_Children;
    // Classes without a parent that carry this root's dynamic properties, and the root of such a class. Either
    // side may die first (records made by hand die early; at exit the registry deletes in its own order), so each
    // unlinks itself from the other.
    CArrayPOD<CClassInfo*> m_Adopted;
    CClassInfo* m_AdoptingRoot = nullptr;
    std::unique_ptr<CDynamicPropertyRegistry> m_DynamicProperties;
    int32_t m_InheritedCount = 0;
    bool m_Abstract = false;
    int32_t m_ObjectSize;
    CArrayPOD<const char*> m_Aliases;
    CArrayPOD<const char*> m_IgnoredPropertyNames;
};
