/*
 * Holds one script variable as a name, a text and a type code, and converts it to and from
 * CExpressionValue. SetValue splits a value into text and code, and GetValue joins them again.
 * Registration exposes the same three members as properties.
 */
#include "game/framework/script/variables/LocalVariable.h"

#include "core/lists/CodeTableList.h"
#include "object/classes/ClassInfo.h"
#include "object/properties/JStringProperty.h"
#include "object/properties/ListProperty.h"
#include "game/framework/script/ExpressionValue.h"

namespace {

const CCodeTableRow kValueTypes[] = {
    {CExpressionValue::kUnknown, "Unknown", nullptr},
    {CExpressionValue::kInteger, "Integer", nullptr},
    {CExpressionValue::kFloat, "Float", nullptr},
    {CExpressionValue::kString, "String", nullptr},
    {0, nullptr, nullptr},
};

CCodeTableList& GetValueTypeList()
{
    // The "Type" property is given this list's address, so the list is a static that outlives the
    // registration call.
    static CCodeTableList list(kValueTypes);
    return list;
}

void RegisterLocalVariable(CClassInfo* classInfo)
{
    // "Variable Name" here and "Float" below repeat what the constructor sets, so change them
    // together.
    classInfo->AddProperty(new CJStringProperty("Name", TATTERLY_MEMBER(CLocalVariable, m_Name), kPropertyListed,
                                                "Variable Name", nullptr, 1));
    classInfo->AddProperty(
        new CJStringProperty("Value", TATTERLY_MEMBER(CLocalVariable, m_Value), kPropertyListed, nullptr, nullptr, 1));
    auto* const type = new CListProperty("Type", TATTERLY_MEMBER(CLocalVariable, m_Type), &GetValueTypeList(),
                                         kPropertyListed, "Float", nullptr);
    type->SetStoresItemData(true);
    classInfo->AddProperty(type);
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CLocalVariable, CObject, 1.0f, &RegisterLocalVariable)

CLocalVariable::CLocalVariable() : m_Name("Variable Name"), m_Type(CExpressionValue::kFloat)
{
    ConstructMembers();
}

void CLocalVariable::GetDescription(CJString& out, const char*)
{
    out = m_Name;
    out.Append(" = ");
    out.Append(m_Value);
    // A code read from a damaged file names no type and is left out.
    if (const char* const typeName = CExpressionValue::GetTypeName(m_Type)) {
        out.Append(" (");
        out.Append(typeName);
        out.Append(")");
    }
}

void CLocalVariable::GetValue(CExpressionValue& value) const
{
    // The text means nothing without its code: "3" stored with kInteger is read back as an
    // Integer, with kString as a String.
    value.SetTextAs(m_Value, m_Type);
}

void CLocalVariable::SetValue(const CExpressionValue& value)
{
    // Text and type are replaced together, so a variable can change type with a write; the name
    // stays as it is.
    m_Value = value.GetText();
    m_Type = value.GetType();
}
