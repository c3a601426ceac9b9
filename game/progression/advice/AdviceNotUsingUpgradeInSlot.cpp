/*
 * Applies advice about an upgrade slot only when the level fits, the slot is "Pacifier A", its
 * first place holds an upgrade other than entry 0 and the level's statistics count no pacifier
 * used. The level window of the base class is tested first, and the slot property and description
 * come from the shared slot helpers.
 */
#include "game/progression/advice/AdviceNotUsingUpgradeInSlot.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/ListProperty.h"
#include "game/shop/level/LevelPlayStats.h"
#include "game/progression/state/GameState.h"
#include "game/progression/upgrades/UpgradeSlot.h"

namespace {

void RegisterNotUsing(CClassInfo* classInfo)
{
    classInfo->AddProperty(NewAdviceSlotProperty(TATTERLY_MEMBER(CAdviceNotUsingUpgradeInSlot, m_Slot)));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CAdviceNotUsingUpgradeInSlot, CAdvice, 1.0f, &RegisterNotUsing)

CAdviceNotUsingUpgradeInSlot::CAdviceNotUsingUpgradeInSlot()
{
    ConstructMembers();
    ResetToDefaults();
}

CAdviceNotUsingUpgradeInSlot::~CAdviceNotUsingUpgradeInSlot()
{
    DestroyMembers();
}

void CAdviceNotUsingUpgradeInSlot::GetDescription(CJString& out, const char* remove)
{
    DescribeAdviceForSlot(*this, m_Slot, out, remove);
}

bool CAdviceNotUsingUpgradeInSlot::IsApplicable() const
{
    if (!CAdvice::IsApplicable())
        return false;
    // Searched once and then kept, even when the result is -1, in which case this advice does not
    // apply.
    static const int32_t pacifierSlot = GetUpgradeSlotArray()->Find("Pacifier A", -1);
    if (pacifierSlot < 0 || m_Slot != pacifierSlot || CGameState::Get().GetSlotUpgrade(m_Slot, 0) == 0)
        return false;
    const CLevelPlayStats* const played = CLevelPlayStats::GetCurrent();
    return played && played->m_PacifiersUsed == 0;
}
