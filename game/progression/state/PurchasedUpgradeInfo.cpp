/*
 * Describes the saved fields of a purchase record to the object system: the upgrade, the station
 * instance and the assistant instance. The constructor's reset to defaults relies on this
 * registration.
 */
#include "game/progression/state/PurchasedUpgradeInfo.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/Formula.h"
#include "object/properties/ListProperty.h"
#include "object/properties/UintProperty.h"
#include "game/progression/upgrades/Upgrade.h"

namespace {

void RegisterPurchasedUpgradeInfo(CClassInfo* classInfo)
{
    auto* const upgrade = new CListProperty("Upgrade", TATTERLY_MEMBER(CPurchasedUpgradeInfo, m_Upgrade),
                                            GetUpgradeArray(), kPropertyListed, nullptr, nullptr);
    // Index 0 stands for no upgrade, as it does in the slot states.
    upgrade->SetZeroMeansNone(true);
    // A purchase of an upgrade the content does not have is no purchase of another.
    upgrade->SetNamesItsObject(true);
    classInfo->AddProperty(upgrade);
    // The member stays 0-based, as slot lookups need it; only the property goes through the
    // one-based formula.
    auto* const station = new CUintProperty("Station Instance",
                                            TATTERLY_MEMBER(CPurchasedUpgradeInfo, m_StationInstance),
                                            kPropertyListed, 0, nullptr, 0, 3);
    station->SetFormula(GetOneBasedFormula());
    classInfo->AddProperty(station);
    // The default equals CGameState::kNoAssistant, so a record left at its defaults belongs to no
    // assistant.
    classInfo->AddProperty(new CUintProperty("Assistant Instance",
                                             TATTERLY_MEMBER(CPurchasedUpgradeInfo, m_AssistantInstance),
                                             kPropertyListed, 0xFFFFFFFFu, nullptr, 0, 0));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CPurchasedUpgradeInfo, CObject, 1.0f, &RegisterPurchasedUpgradeInfo)
