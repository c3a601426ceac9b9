/*
 * Implements the generic behaviour of reflected objects by walking the property list of the class
 * that GetClassInfo answers. Copying, comparing, resetting, visiting and describing hand each
 * property the object's address, and the property does the work on its own member. Dynamic values
 * stand beside that list in a separate record, which is null until a value is first needed and is
 * released by the root's destructor. Most other virtual methods here are empty hooks or fixed
 * answers for derived classes to override.
 */
#include "object/classes/Object.h"

#include "core/strings/JString.h"
#include "object/classes/NormalClassInfo.h"
#include "object/classes/ObjectVisitor.h"
#include "object/dynamic/DynamicPropertyProperty.h"
#include "object/dynamic/DynamicPropertyRegistry.h"
#include "object/dynamic/DynamicPropertyValues.h"
#include "object/properties/Property.h"

#include <algorithm>

void CSubscriber::Notify(intptr_t, intptr_t) {}

bool CObjectVisitor::Enter(CObject*)
{
    return true;
}

bool CObjectVisitor::Leave(CObject*)
{
    return true;
}

void CObjectVisitor::VisitListValue(int32_t, const CProperty&, void*) {}

// The root registers one member, its dynamic values, which its initialiser already builds; built and released here
// directly, as every object of every class is made and unmade through this level.
CObject::CObject() = default;

CObject::~CObject()
{
    FreeDynamicValues();
}

void CObject::RegisterProperties(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CDynamicPropertyProperty("Dynamic Properties",
                                                        TATTERLY_MEMBER(CObject, m_DynamicValues), kPropertyListed));
}

CClassInfo* CObject::SGetClassInfo()
{
    static CClassInfo* s_ClassInfo = nullptr;
    // The constructor fills s_ClassInfo through the address passed to it, so this expression never
    // assigns it, and calls of the getter made while the record is being built find it set.
    return s_ClassInfo ? s_ClassInfo
                       : new CNormalClassInfo(&s_ClassInfo, "CObject", 0.0f, nullptr, sizeof(CObject), true, nullptr,
                                              nullptr, nullptr, &CObject::RegisterProperties);
}

CClassInfo* CObject::GetClassInfo() const
{
    return SGetClassInfo();
}

void CObject::AddCustomEditors(CObjectEditor*) {}

void CObject::OnPropertyEdited(CProperty*, CObjectEditor*) {}

void CObject::AddEditorButtons(CObjectEditor*) {}

void CObject::OnEditorClosed() {}

bool CObject::CanEditInline(int32_t*)
{
    return false;
}

void CObject::Preload()
{
    const CClassInfo* const classInfo = GetClassInfo();
    for (int32_t i = 0; i < classInfo->GetPropertyCount(); ++i)
        classInfo->GetProperty(i)->Preload(this);
}

// Nested objects may be visited through the properties, so the current object is saved and put
// back like a stack. Enter and Leave both run while the visitor still names the surrounding object
// as current. The result is that of Leave alone.
bool CObject::Visit(CObjectVisitor& visitor)
{
    visitor.Enter(this);
    CObject* const previous = visitor.GetCurrentObject();
    visitor.SetCurrentObject(this);
    const CClassInfo* const classInfo = GetClassInfo();
    for (int32_t i = 0; i < classInfo->GetPropertyCount(); ++i)
        classInfo->GetProperty(i)->Visit(this, visitor);
    visitor.SetCurrentObject(previous);
    return visitor.Leave(this);
}

uint32_t CObject::GetSaveFlags()
{
    return 0;
}

void CObject::WriteCustomProperties(CObjectStream&) {}

bool CObject::UseIndentation()
{
    return true;
}

bool CObject::UsesReferenceTable()
{
    return false;
}

bool CObject::SkipDefaults()
{
    return false;
}

void CObject::WriteCustomBinary(CObjectStream&) {}

bool CObject::ReadCustomBinary(CObjectStream&)
{
    return true;
}

void CObject::BeforeRead() {}

void CObject::AfterRead(CGenericTypedCObjectPointer*) {}

void CObject::BeforeWrite() {}

void CObject::ResetToDefaults()
{
    const CClassInfo* const classInfo = GetClassInfo();
    for (int32_t i = 0; i < classInfo->GetPropertyCount(); ++i)
        classInfo->GetProperty(i)->Reset(this);
    // Comes after the resets because it only adds values that are missing at that point.
    ResetDynamicProperties(*classInfo->GetDynamicPropertyRegistry());
}

// Works across classes. If this object has 5 properties, the source 6, and their nearest common
// class 3, the first 3 are copied and the last 2 reset. If the source's class derives from this
// one, all 5 are copied and the source's extra ones ignored. When the parent chain ends without a
// common class, this object stays unchanged.
void CObject::CopyFrom(const CObject& source)
{
    if (&source == this)
        return;
    const CClassInfo* const mine = GetClassInfo();
    const CClassInfo* shared = source.GetClassInfo();
    // The nearest class that both objects are: a source more derived than this object counts as this one's class.
    while (!mine->IsDerivedFrom(shared)) {
        if (shared->IsDerivedFrom(mine))
            break;
        shared = shared->GetParent();
        if (!shared)
            return;
    }
    // Properties are paired by index, which relies on a class's list beginning with its parent's
    // properties in the same order. A new property must therefore not shift the inherited ones.
    const int32_t copied = std::min(mine->GetPropertyCount(), shared->GetPropertyCount());
    for (int32_t i = 0; i < copied; ++i)
        mine->GetProperty(i)->Copy(this, &source, *shared->GetProperty(i));
    for (int32_t i = copied; i < mine->GetPropertyCount(); ++i)
        mine->GetProperty(i)->Reset(this);
}

int32_t CObject::GetObjectSize()
{
    return GetClassInfo()->GetObjectSize();
}

void CObject::GetDescription(CJString& out, const char* remove)
{
    const CClassInfo* const classInfo = GetClassInfo();
    classInfo->GetDisplayName(out, remove);
    out.AppendChar(' ');
    int32_t described = 0;
    CJString value;
    // Unlisted properties do not use up the limit: with the first property unlisted and the next
    // three listed, the second and third are written. The text ends with a blank, even when
    // nothing is listed.
    for (int32_t i = 0; i < classInfo->GetPropertyCount() && described < 2; ++i) {
        const CProperty* const property = classInfo->GetProperty(i);
        if (!property->IsListed())
            continue;
        property->ToText(this, value);
        out.Append(value);
        out.AppendChar(' ');
        ++described;
    }
}

// Meant for constructors only. On a finished object GetClassInfo answers the most derived class,
// whose members would be built a second time while those of its parents were passed over.
void CObject::ConstructMembers()
{
    for (const CProperty* const property : GetClassInfo()->GetBuiltMembers())
        property->ConstructMember(this);
}

void CObject::DestroyMembers()
{
    const CArrayPOD<CProperty*>& built = GetClassInfo()->GetBuiltMembers();
    // Runs backwards, so members go in the reverse order of their construction. The test compares
    // before it decrements, so a count of 0 ends the loop at once although the index is unsigned.
    for (uint32_t i = built.GetCount(); i-- > 0;)
        built[i]->DestroyMember(this);
}

CObject* CObject::Clone(int32_t creationA, int32_t creationB) const
{
    // The new object has been through its own constructor before the copy, and as both have the
    // same class, CopyFrom copies every property and resets none. The caller owns the result.
    CObject* const copy = GetClassInfo()->Create(creationA, creationB);
    if (copy)
        copy->CopyFrom(*this);
    return copy;
}

bool CObject::IsKindOf(const CClassInfo* classInfo) const
{
    return GetClassInfo()->IsDerivedFrom(classInfo);
}

bool CObject::IsEqual(const CObject& other) const
{
    const CClassInfo* const classInfo = GetClassInfo();
    // Each class has one record, so comparing addresses compares classes. An object of a derived
    // class is unequal even when all shared properties match.
    if (other.GetClassInfo() != classInfo)
        return false;
    for (int32_t i = 0; i < classInfo->GetPropertyCount(); ++i) {
        const CProperty* const property = classInfo->GetProperty(i);
        if (!property->Compare(this, &other, *property))
            return false;
    }
    return true;
}

bool CObject::AreAllPropertiesDefault() const
{
    const CClassInfo* const classInfo = GetClassInfo();
    for (int32_t i = 0; i < classInfo->GetPropertyCount(); ++i)
        if (!classInfo->GetProperty(i)->IsDefault(this))
            return false;
    return true;
}

CDynamicPropertyRegistry* CObject::GetDynamicPropertyRegistry() const
{
    return GetClassInfo()->GetDynamicPropertyRegistry();
}

CDynamicPropertyValues& CObject::EnsureDynamicValues()
{
    if (!m_DynamicValues)
        m_DynamicValues = new CDynamicPropertyValues;
    return *m_DynamicValues;
}

void CObject::FreeDynamicValues()
{
    // The member is cleared before the delete, so nothing that runs during it can reach the dying
    // record through this object. Calling this again is harmless, and EnsureDynamicValues can make
    // a new record later.
    CDynamicPropertyValues* const values = m_DynamicValues;
    m_DynamicValues = nullptr;
    delete values;
}

bool CObject::HasDynamicValue(const CProperty* property) const
{
    return GetDynamicValueOffset(property) != nullptr;
}

void* CObject::GetDynamicValueOffset(const CProperty* property) const
{
    // Asking for a value never creates the record, so an object without dynamic values stays that
    // way.
    return m_DynamicValues ? m_DynamicValues->GetBlock(property) : nullptr;
}

void CObject::ResetDynamicProperties()
{
    ResetDynamicProperties(*GetDynamicPropertyRegistry());
}

void CObject::ResetDynamicProperties(const CDynamicPropertyRegistry& registry)
{
    const uint32_t count = registry.GetCount();
    for (uint32_t i = 0; i < count; ++i) {
        const int32_t index = static_cast<int32_t>(i);
        // Other kinds may be absent from an object, so they get no value here. A value already
        // held is left as it is, and when no property qualifies the record is not even made.
        if (registry.GetRegistryKind(index) != kDynamicPropertyAlwaysPresent)
            continue;
        const CProperty* const property = registry.GetProperty(index);
        if (!HasDynamicValue(property))
            EnsureDynamicValues().AddDefault(property);
    }
}
