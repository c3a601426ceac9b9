/*
 * Decides how hiring an assistant is presented in the store: it looks up a worker style sheet by
 * name and answers with one of its sequences, or with the base upgrade's answer when the library
 * has no such sheet. Which of the two looks applies is worked out at each call from the game state
 * and the current level. The laundry variant only adds tuning values, which the assistant on the
 * floor reads.
 */
#include "game/shop/workers/AssistantUpgrade.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/Formula.h"
#include "object/properties/TemplateValueProperty.h"
#include "game/shop/services/LevelSetService.h"
#include "game/shop/workers/WorkerStyleSheet.h"
#include "game/progression/state/GameState.h"
#include "game/progression/store/ShoppingOptions.h"

namespace {

void RegisterLaundryAssistantUpgrade(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CFloatProperty("Seconds To Clear A Group",
                                              TATTERLY_MEMBER(CLaundryAssistantUpgrade, m_SecondsToClearAGroup),
                                              kPropertyListed, 1.0f, nullptr, 0.0f, 0.0f, 1.0f));
    auto* const left = new CFloatProperty("Fraction Of Bin Left Filled", "%",
                                          TATTERLY_MEMBER(CLaundryAssistantUpgrade, m_FractionOfBinLeftFilled),
                                          kPropertyListed, 0.5f, nullptr, 0.0f, 0.0f, 1.0f);
    left->SetFormula(GetPercentFormula());
    classInfo->AddProperty(left);
}

// The worker style sheet of that name; null when the library has none.
const CWorkerStyleSheet* FindAssistantLook(const char* name)
{
    CObjectArrayTemplate<CWorkerStyleSheet>& sheets = *GetWorkerStyleSheetArray();
    const int32_t index = sheets.Find(name, -1);
    return index >= 0 ? sheets.GetAt(index) : nullptr;
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CAssistantUpgrade, CUpgrade, 1.0f, nullptr)
TATTERLY_IMPLEMENT_CLASS(CLaundryAssistantUpgrade, CAssistantUpgrade, 1.0f, &RegisterLaundryAssistantUpgrade)

bool CAssistantUpgrade::ShowsSecondLook() const
{
    const CGameState& state = CGameState::Get();
    const int32_t level = GetLevelSetService().Get().GetCurrentLevelIndex();
    // Follows the rule CAssistant::GetStyleSheet applies to a hired worker, so the two should
    // change together or store and floor will show different looks. Before anyone is hired, each
    // offer has the first look. With a required level of 10, index 9 still gives the first look
    // and index 10 the second; a negative index is ruled out before the cast would make it huge.
    return state.HasAssistant(0) && state.GetSlotUpgrade(m_UpgradeSlot, 0) != state.GetAssistantUpgrade(0) &&
           level >= 0 && static_cast<uint32_t>(level) >= GetShoppingOptions().m_SecondAssistantRequiredLevel;
}

int32_t CAssistantUpgrade::GetInstalledAppearance() const
{
    const CWorkerStyleSheet* const look = FindAssistantLook(ShowsSecondLook() ? "Assistant2" : "Assistant1");
    return look ? look->m_IdleSequence : CUpgrade::GetInstalledAppearance();
}

int32_t CAssistantUpgrade::GetSilhouetteSequence() const
{
    const CWorkerStyleSheet* const look = FindAssistantLook(ShowsSecondLook() ? "Assistant2" : "Assistant1");
    return look ? look->m_ShoppingSilhouetteSequence : CUpgrade::GetSilhouetteSequence();
}

int32_t CAssistantUpgrade::GetRecommendedLevel(uint32_t stationInstance) const
{
    return CGameState::Get().HasAssistant(0) ? -1 : CUpgrade::GetRecommendedLevel(stationInstance);
}
