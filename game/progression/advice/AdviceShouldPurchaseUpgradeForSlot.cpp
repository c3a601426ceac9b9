/*
 * Recommends a purchase for a slot when the level fits and the slot either is empty, if the advice
 * is set to care about that, or holds an upgrade in its first place that costs nothing. The slot's
 * contents come from the game state and the price from the upgrade library, while the level
 * window, slot property and description are shared with other advice.
 */
#include "game/progression/advice/AdviceShouldPurchaseUpgradeForSlot.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/BoolProperty.h"
#include "object/properties/ListProperty.h"
#include "game/progression/state/GameState.h"
#include "game/progression/upgrades/Upgrade.h"

namespace {

void RegisterShouldPurchase(CClassInfo* classInfo)
{
    classInfo->AddProperty(NewAdviceSlotProperty(TATTERLY_MEMBER(CAdviceShouldPurchaseUpgradeForSlot, m_Slot)));
    classInfo->AddProperty(new CBoolProperty("Is Filling Empty Slot",
                                             TATTERLY_MEMBER(CAdviceShouldPurchaseUpgradeForSlot, m_IsFillingEmptySlot),
                                             kPropertyListed, false, nullptr));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CAdviceShouldPurchaseUpgradeForSlot, CAdvice, 1.0f, &RegisterShouldPurchase)

CAdviceShouldPurchaseUpgradeForSlot::CAdviceShouldPurchaseUpgradeForSlot()
{
    ConstructMembers();
    ResetToDefaults();
}

CAdviceShouldPurchaseUpgradeForSlot::~CAdviceShouldPurchaseUpgradeForSlot()
{
    DestroyMembers();
}

void CAdviceShouldPurchaseUpgradeForSlot::GetDescription(CJString& out, const char* remove)
{
    DescribeAdviceForSlot(*this, m_Slot, out, remove);
}

bool CAdviceShouldPurchaseUpgradeForSlot::IsApplicable() const
{
    if (!CAdvice::IsApplicable())
        return false;
    const CGameState& state = CGameState::Get();
    // With the flag set, an empty slot settles the answer here; otherwise the price of the entry
    // in the first place decides.
    if (m_IsFillingEmptySlot && state.IsSlotEmpty(m_Slot))
        return true;
    // The slot's first place still holds the upgrade that comes free with the shop (entry 0 when it holds none).
    CObjectArrayTemplate<CUpgrade>& upgrades = *GetUpgradeArray();
    const int32_t installed = state.GetSlotUpgrade(m_Slot, 0);
    // The negative test must come before the cast, which would turn -1 into a huge unsigned
    // number.
    if (installed < 0 || static_cast<uint32_t>(installed) >= upgrades.GetCount())
        return false;
    return upgrades.GetAt(installed)->GetCost(0) == 0.0f;
}
