/*
 * Holds which upgrade is installed at each station instance of one slot, as a list indexed by
 * instance. Reads beyond the list answer 0, while writes grow it through the property that
 * registration stored.
 */
#include "game/progression/state/SlotState.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/ListProperty.h"
#include "game/progression/upgrades/Upgrade.h"

namespace {

const CPropertyArrayProperty* g_UpgradesProperty = nullptr;

void RegisterSlotState(CClassInfo* classInfo)
{
    // Offset 0 and the size of one int32_t describe a list element, not a member of CSlotState.
    auto* const upgrade =
        new CListProperty("Upgrade", 0, static_cast<int32_t>(sizeof(int32_t)), GetUpgradeArray(), kPropertyListed,
                          nullptr, nullptr);
    upgrade->SetZeroMeansNone(true);
    auto* const list = new CPropertyArrayProperty("Upgrades List", TATTERLY_MEMBER(CSlotState, m_Upgrades),
                                                  "m_Upgrades", true, upgrade, kPropertyListed);
    // An entry's position is its station instance, so zeros between entries must stay.
    list->SetKeepsPlaces(true);
    g_UpgradesProperty = list;
    classInfo->AddProperty(list);
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CSlotState, CObject, 1.0f, &RegisterSlotState)

int32_t CSlotState::GetUpgradeAt(uint32_t instance) const
{
    return instance < static_cast<uint32_t>(m_Upgrades.GetCount()) ? m_Upgrades[static_cast<int32_t>(instance)] : 0;
}

void CSlotState::SetUpgradeAt(uint32_t instance, int32_t upgrade)
{
    if (instance >= kInstanceLimit)
        return;
    const auto index = static_cast<int32_t>(instance);
    // Writing instance 2 to an empty list makes the count 3.
    if (m_Upgrades.GetCount() <= index)
        g_UpgradesProperty->SetCount(this, index + 1);
    m_Upgrades[index] = upgrade;
}

// A list of zeros counts as empty too.
bool CSlotState::IsEmpty() const
{
    for (int32_t i = 0; i < m_Upgrades.GetCount(); ++i)
        if (m_Upgrades[i] != 0)
            return false;
    return true;
}
