/*
 * Makes a plain string usable as an object by holding it in one reflected member, which also
 * serves as the object's description.
 */
#include "object/classes/StringWrappedInAnObject.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/JStringProperty.h"

namespace {

void RegisterStringWrappedInAnObject(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CJStringProperty("String", TATTERLY_MEMBER(CStringWrappedInAnObject, m_String),
                                                kPropertyListed, nullptr, nullptr, 1));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CStringWrappedInAnObject, CObject, 1.0f, &RegisterStringWrappedInAnObject)

CStringWrappedInAnObject::CStringWrappedInAnObject()
{
    ConstructMembers();
}

// Delegating to the default constructor runs ConstructMembers before the assignment, so the text
// replaces whatever that call left in the member.
CStringWrappedInAnObject::CStringWrappedInAnObject(const CJString& text) : CStringWrappedInAnObject()
{
    m_String = text;
}

CStringWrappedInAnObject::~CStringWrappedInAnObject()
{
    DestroyMembers();
}

void CStringWrappedInAnObject::GetDescription(CJString& out, const char*)
{
    out = m_String;
}
