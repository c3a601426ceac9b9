/*
 * Keeps a list of script variables on an object and finds them by name. The free functions at the
 * end are the entry points: GetLocalVariables fetches or attaches the store through one dynamic
 * property, and ReadLocalVariable and SetLocalVariable pass the work on to Find and Set. Reading
 * never creates a store, while writing does.
 */
#include "game/framework/script/variables/LocalVariables.h"

#include "core/memory/OwnedPointer.h"
#include "core/strings/JString.h"
#include "object/classes/ClassInfo.h"
#include "object/dynamic/DynamicPropertyRegistry.h"
#include "object/properties/PObjectProperty.h"
#include "game/framework/script/ExpressionValue.h"
#include "game/framework/script/variables/LocalVariable.h"
#include "game/framework/sprites/Sprite.h"

namespace {

void RegisterLocalVariables(CClassInfo* classInfo)
{
    auto* const element = new CPObjectProperty("Variable", 0, static_cast<int32_t>(sizeof(CLocalVariable*)),
                                                CLocalVariable::SGetClassInfo(), kPropertyListed,
                                                CLocalVariable::SGetClassInfo(), nullptr);
    classInfo->AddProperty(new CPropertyArrayProperty("Variable List",
                                                      TATTERLY_MEMBER(CLocalVariables, m_LocalVariables),
                                                      "m_LocalVariables", true, element, kPropertyListed));
}

const CPropertyArrayProperty& VariableListProperty()
{
    // The result is dereferenced and cast without a check, so this name and the property's class
    // must stay the same as in RegisterLocalVariables.
    return *static_cast<const CPropertyArrayProperty*>(
        CLocalVariables::SGetClassInfo()->FindProperty("Variable List"));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CLocalVariables, CObject, 1.0f, &RegisterLocalVariables)

CLocalVariable* CLocalVariables::GetAt(int32_t index) const
{
    return index >= 0 && index < m_LocalVariables.GetCount() ? m_LocalVariables[index] : nullptr;
}

bool CLocalVariables::Find(const CJString& name, CExpressionValue& value) const
{
    // The value is emptied first, so a caller that ignores the result never sees what it held
    // before.
    value.SetText(CJString());
    for (int32_t i = 0; i < GetCount(); ++i) {
        const CLocalVariable* const variable = m_LocalVariables[i];
        // Empty slots are skipped. Since the first match wins here and in Set, a later duplicate,
        // as "lives" after "Lives", is neither read nor written.
        if (variable && variable->m_Name.CompareNoCase(name) == 0) {
            variable->GetValue(value);
            return true;
        }
    }
    return false;
}

void CLocalVariables::Set(const CJString& name, const CExpressionValue& value)
{
    for (int32_t i = 0; i < GetCount(); ++i) {
        CLocalVariable* const variable = m_LocalVariables[i];
        if (variable && variable->m_Name.CompareNoCase(name) == 0) {
            // Only the value changes; the name keeps the capitals it was first written with.
            variable->SetValue(value);
            return;
        }
    }
    auto* const variable = new CLocalVariable;
    variable->m_Name = name;
    variable->SetValue(value);
    // The old count is the index of the new slot: with two variables the list grows to three and
    // the new one goes to index 2.
    const int32_t count = GetCount();
    VariableListProperty().SetCount(this, count + 1);
    // SetCount made a default variable in the new slot; the new one takes its place.
    ReplaceOwned(m_LocalVariables[count], variable);
}

const CPObjectProperty& GetLocalVariablesProperty()
{
    // The lambda runs once, on the first call, so the property is made and registered a single
    // time and later calls share it.
    static const CPObjectProperty* const property = [] {
        auto* const made = new CPObjectProperty("Local Variables", 0, static_cast<int32_t>(sizeof(CLocalVariables*)),
                                                CLocalVariables::SGetClassInfo(), kPropertyListed,
                                                CLocalVariables::SGetClassInfo(), nullptr);
        RegisterDynamicProperty(made, CSprite::SGetClassInfo(), kDynamicPropertyInsertable, nullptr);
        return made;
    }();
    return *property;
}

CLocalVariables* GetLocalVariables(CObject* object, bool create)
{
    if (!object)
        return nullptr;
    const CPObjectProperty& property = GetLocalVariablesProperty();
    CObject* const held = property.GetDynamicValue(object);
    // A held object of another class counts as no store: a read finds nothing, and a call with
    // create set puts a new store in its place.
    if (held && held->IsKindOf(CLocalVariables::SGetClassInfo()))
        return static_cast<CLocalVariables*>(held);
    if (!create)
        return nullptr;
    auto* const variables = new CLocalVariables;
    property.SetDynamicObject(object, variables);
    return variables;
}

void ReadLocalVariable(CObject* object, const CJString& name, CExpressionValue& value)
{
    // Find empties the value too, but it is not reached when the object has no store.
    value.SetText(CJString());
    if (const CLocalVariables* const variables = GetLocalVariables(object, false))
        variables->Find(name, value);
}

void SetLocalVariable(CObject* object, const CJString& name, const CExpressionValue& value)
{
    // The store is attached before the name is looked at, so a first write of even an empty value
    // leaves one behind.
    if (CLocalVariables* const variables = GetLocalVariables(object, true))
        variables->Set(name, value);
}
