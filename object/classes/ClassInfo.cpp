/*
 * Builds the records that describe reflected classes and searches them. A record clones its
 * parent's properties while it is constructed, so the parent's list must be complete by then; its
 * own properties are appended after the clones, and FinishSignature counts them at the end. A
 * property added to the parent later does not reach the child, whereas a dynamic property is
 * passed down whenever it is added. Searches by name share one position hint across all records;
 * it saves comparisons and, where two properties carry one name, can decide which is found.
 */
#include "object/classes/ClassInfo.h"

#include "object/classes/PropertyName.h"
#include "object/dynamic/DynamicPropertyRegistry.h"
#include "object/properties/Property.h"

#include <cassert>

namespace {

// Where the next property search starts: files list properties in registration order, so the property after the
// one found last is nearly always the next one asked for.
int32_t g_NextPropertyHint = 0;

// A name against a property's own name and against its alternate name, without case: a view of a line's name is
// compared with the lengths the property keeps.
bool IsNameOf(std::string_view name, const CProperty& property)
{
    return property.IsNamed(name);
}

bool IsNameOf(const CJString& name, const CProperty& property)
{
    return IsSamePropertyName(name, property.GetNameString());
}

bool IsAlternateNameOf(std::string_view name, const CProperty& property)
{
    return property.HasAlternateName(name);
}

bool IsAlternateNameOf(const CJString& name, const CProperty& property)
{
    const CJString& alternate = property.GetAlternateName();
    return alternate.IsNotEmpty() && IsSamePropertyName(name, alternate);
}

bool IsUpperCaseLetter(char c)
{
    return c >= 'A' && c <= 'Z';
}

} // namespace

CClassInfo::CClassInfo(const char* name, float version, CClassInfo* parent, int32_t objectSize)
    : m_Name(name), m_VersionSignature(version), m_Parent(parent),
      m_DynamicProperties(std::make_unique<CDynamicPropertyRegistry>(false)), m_ObjectSize(objectSize)
{
    // Taken from the parent's path as it stands now: a later SetPath on the parent does not change
    // this record.
    m_Category = parent ? parent->m_Path : CJString("Miscellaneous");
    m_Path = m_Category;
    if (!parent)
        return;
    parent->AddChild(this);
    InheritFrom(*parent);
}

void CClassInfo::InheritFrom(const CClassInfo& ancestor)
{
    // The registry receives the ancestor's property pointers themselves, while the ordinary
    // properties below are cloned, so that each record can delete its own list.
    const CDynamicPropertyRegistry& inherited = *ancestor.m_DynamicProperties;
    for (uint32_t i = 0; i < inherited.GetCount(); ++i)
        m_DynamicProperties->Add(inherited.GetProperty(static_cast<int32_t>(i)),
                                 inherited.GetRegistryKind(static_cast<int32_t>(i)));
    m_Properties.Reserve(ancestor.m_Properties.GetCount());
    for (const CProperty* property : ancestor.m_Properties)
        m_Properties.Add(property->Clone());
    // Marks where the record's own properties begin: after 5 clones the first own property gets
    // index 5, and FinishSignature leaves the 5 out of its count.
    m_InheritedCount = static_cast<int32_t>(m_Properties.GetCount());
}

void CClassInfo::AdoptRoot(CClassInfo* root)
{
    // InheritFrom counts everything in the list as inherited, so a property registered before this
    // call would pass for one of the root's and shift the indexes.
    assert(!m_Parent && m_Properties.IsEmpty() && "only a new class without a parent adopts the root");
    root->m_Adopted.Add(this);
    m_AdoptingRoot = root;
    InheritFrom(*root);
}

CClassInfo::~CClassInfo()
{
    if (m_AdoptingRoot)
        m_AdoptingRoot->m_Adopted.RemoveValue(this);
    for (CClassInfo* adopted : m_Adopted)
        adopted->m_AdoptingRoot = nullptr;
    // Clones and own properties are both in this list. m_BuiltMembers points at some of the same
    // objects, so it must not delete them as well.
    m_Properties.DeleteAll();
}

const char* CClassInfo::GetNameWithoutC() const
{
    if (m_Name[0] == 'C' && IsUpperCaseLetter(m_Name[1]))
        return m_Name + 1;
    return m_Name;
}

void CClassInfo::GetDisplayName(CJString& out, const char* remove) const
{
    out = m_DisplayName;
    const bool derived = out.IsEmpty();
    if (derived)
        out = GetNameWithoutC();
    if (remove && *remove && out.Compare(remove) != 0 && !out.RemoveSuffix(remove)) {
        const int at = out.FindNoCase(remove);
        if (at >= 0)
            out.Delete(at, CJString(remove).GetLength());
    }
    if (!derived)
        return;
    // Runs from the end so that an inserted blank shifts only characters already visited, and
    // stops at 1 so that none goes in front. "CJWindowCommand" with "Command" removed is "JWindow"
    // here and becomes "J Window".
    for (int i = out.GetLength() - 1; i >= 1; --i)
        if (IsUpperCaseLetter(static_cast<char>(out.GetAt(i))))
            out.InsertChar(i, ' ');
}

void CClassInfo::SetCategory(const char* category)
{
    // The path is reset too, dropping what an earlier SetPath appended, so the category has to be
    // set first.
    m_Category = category ? category : "";
    m_Path = m_Category;
}

void CClassInfo::SetPath(const char* text)
{
    m_Path = m_Category;
    m_Path.AppendWithSeparator("/", text ? text : "");
}

// Built into both finds: the reader's, by a view of the line's name, asks for every line.
template <typename Name>
[[gnu::always_inline]] inline CProperty* CClassInfo::FindPropertyNamed(const Name& name, int32_t* index) const
{
    const int32_t count = GetPropertyCount();
    if (index)
        *index = -1;
    if (count == 0)
        return nullptr;
    // The hint may come from a class with more properties, or lie just past the end: after a match
    // at index 4 of 5 it is 5, so the next search starts at 0.
    const int32_t hint = g_NextPropertyHint < count ? g_NextPropertyHint : 0;
    int32_t found = -1;
    if (IsNameOf(name, *GetProperty(hint))) {
        found = hint;
    } else {
        // The first property of the name, the one at the hint aside: it was just compared.
        for (int32_t i = 0; i < count && found < 0; ++i)
            if (i != hint && IsNameOf(name, *GetProperty(i)))
                found = i;
    }
    if (found >= 0) {
        g_NextPropertyHint = found + 1;
    } else {
        // Runs only when no property has the name as its own, so an own name wins over an earlier
        // property's alternate one. A match here leaves the hint unchanged.
        for (int32_t i = 0; i < count && found < 0; ++i)
            if (IsAlternateNameOf(name, *GetProperty(i)))
                found = i;
        if (found < 0)
            return nullptr;
    }
    if (index)
        *index = found;
    return GetProperty(found);
}

CProperty* CClassInfo::FindProperty(const CJString& name, int32_t* index) const
{
    return FindPropertyNamed(name, index);
}

CProperty* CClassInfo::FindProperty(std::string_view name) const
{
    return FindPropertyNamed(name, nullptr);
}

CProperty* CClassInfo::FindProperty(const char* name, int32_t* index) const
{
    return FindProperty(CJString(name ? name : ""), index);
}

CProperty* CClassInfo::FindPropertyAcceptingName(const CJString& name) const
{
    for (const CProperty* property : m_Properties)
        if (property->AcceptsName(name))
            return const_cast<CProperty*>(property);
    return nullptr;
}

bool CClassInfo::IsDerivedFrom(const CClassInfo* other) const
{
    if (!other)
        return true;
    // An adopted class has no parent, so it does not count as derived from the root that adopted
    // it.
    for (const CClassInfo* record = this; record; record = record->m_Parent)
        if (record == other)
            return true;
    return false;
}

void CClassInfo::AddProperty(CProperty* property, int32_t creationA, int32_t creationB)
{
    property->SetCreationArguments(creationA, creationB);
    // Called outside the assert so that the check still runs in builds where assert expands to
    // nothing.
    [[maybe_unused]] const bool acceptable = property->CheckRegistration(this);
    assert(acceptable && "an array's element property is not one of the class's properties");
    m_Properties.Add(property);
    if (!property->IsPlainValue())
        m_BuiltMembers.Add(property);
}

CProperty* CClassInfo::GetLastProperty() const
{
    return m_Properties.IsEmpty() ? nullptr : m_Properties[m_Properties.GetCount() - 1];
}

void CClassInfo::AddAlias(const char* oldName)
{
    m_Aliases.Add(oldName);
}

bool CClassInfo::HasAlias(const char* name) const
{
    return HasAlias(CJString(name ? name : ""));
}

bool CClassInfo::HasAlias(const CJString& name) const
{
    for (const char* alias : m_Aliases)
        if (name.CompareNoCase(alias) == 0)
            return true;
    return false;
}

void CClassInfo::AddIgnoredPropertyName(const char* name)
{
    m_IgnoredPropertyNames.Add(name);
}

bool CClassInfo::IsIgnoredPropertyName(const CJString& name) const
{
    for (const CClassInfo* record = this; record; record = record->m_Parent)
        for (const char* ignored : record->m_IgnoredPropertyNames)
            if (name.CompareNoCase(ignored) == 0)
                return true;
    return false;
}

void CClassInfo::AddChild(CClassInfo* child)
{
    m_Children.Add(child);
}

void CClassInfo::AddDynamicProperty(CProperty* property, int32_t registryKind)
{
    m_DynamicProperties->Add(property, registryKind);
    for (CClassInfo* child : m_Children)
        child->AddDynamicProperty(property, registryKind);
    for (CClassInfo* adopted : m_Adopted)
        adopted->AddDynamicProperty(property, registryKind);
}

const char* CClassInfo::GetItemName(int32_t index) const
{
    // A negative index becomes a huge unsigned number, so one comparison refuses both ends.
    if (static_cast<uint32_t>(index) >= m_Properties.GetCount())
        return nullptr;
    return GetProperty(index)->GetName();
}

CJString& CClassInfo::GetItemNameString(CJString& name, int32_t index) const
{
    if (static_cast<uint32_t>(index) >= m_Properties.GetCount())
        name.Empty();
    else
        name = GetProperty(index)->GetNameString();
    return name;
}

// Overwrites the version with the signature, so it must run once per record, after the last
// AddProperty: a second call would add both terms again.
void CClassInfo::FinishSignature()
{
    // Single precision on purpose: signatures are compared only within one build, and the arithmetic stays the one
    // the stored versions were made with.
    float signature = m_VersionSignature + 7.0f * static_cast<float>(GetPropertyCount() - m_InheritedCount);
    // The parent must be finished by now. Version 1 with 4 own properties and a parent signature
    // of 8 gives 1 + 28 + 24 = 53.
    if (m_Parent)
        signature += 3.0f * m_Parent->m_VersionSignature;
    m_VersionSignature = signature;
}
