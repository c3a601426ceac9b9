/*
 * Registers a pair's token and text as listed properties of its class; m_Tag has no property here,
 * so it is plain memory that the code holding the pair must set and read for itself.
 */
#include "text/overlays/TextSubstitution.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/JStringProperty.h"

namespace {

void RegisterTextSubstitution(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CJStringProperty("Token", TATTERLY_MEMBER(CTextSubstitution, m_Token), kPropertyListed,
                                                "%s[Something]", nullptr, 1));
    classInfo->AddProperty(new CJStringProperty("Text", TATTERLY_MEMBER(CTextSubstitution, m_Text), kPropertyListed,
                                                "Value", nullptr, 2));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CTextSubstitution, CObject, 1.0f, &RegisterTextSubstitution)

CTextSubstitution::CTextSubstitution()
{
    ConstructMembers();
}

CTextSubstitution::~CTextSubstitution()
{
    DestroyMembers();
}
