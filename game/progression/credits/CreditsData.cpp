/*
 * Describes the credits to the property system as one ordered array of line objects.
 */
#include "game/progression/credits/CreditsData.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/PObjectProperty.h"
#include "game/progression/credits/CreditLine.h"

namespace {

void RegisterCreditsData(CClassInfo* classInfo)
{
    // The element type is the base class, so text and picture lines can share the list. The text
    // line is named separately because the base is abstract and cannot be created itself.
    auto* const line =
        new CPObjectProperty("Lines", 0, static_cast<int32_t>(sizeof(CCreditLine*)), CCreditLine::SGetClassInfo(),
                             kPropertyListed, CTextCreditLine::SGetClassInfo(), nullptr);
    classInfo->AddProperty(new CPropertyArrayProperty("Lines List", TATTERLY_MEMBER(CCreditsData, m_Lines),
                                                      "m_Lines", true, line, kPropertyListed));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CCreditsData, CObject, 1.0f, &RegisterCreditsData)

CCreditsData::CCreditsData()
{
    ConstructMembers();
    ResetToDefaults();
}

CCreditsData::~CCreditsData()
{
    DestroyMembers();
}
