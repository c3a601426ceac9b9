/*
 * Describes one upgrade the player can buy: the data it is edited with and the answers it gives
 * about price, sequences, slot and requirements. RegisterUpgrade binds the editable names to
 * members, and the getters read those members, some falling back on the upgrade slot found through
 * GetSlot. Picking up, dropping on a lot and using on a customer are all refused here.
 * AreRequirementsMet evaluates the listed expressions against the game state, and GetUpgradeArray
 * hands out the shared library of upgrades.
 */
#include "game/progression/upgrades/Upgrade.h"

#include "object/classes/ClassInfo.h"
#include "object/classes/ClassInfoList.h"
#include "object/properties/BoolProperty.h"
#include "object/properties/Formula.h"
#include "object/properties/JStringProperty.h"
#include "object/properties/ListProperty.h"
#include "object/properties/PObjectProperty.h"
#include "object/properties/TemplateValueProperty.h"
#include "object/properties/UintProperty.h"
#include "sound/audio/AudioList.h"
#include "game/framework/ContentChoice.h"
#include "game/framework/script/Expression.h"
#include "game/framework/script/ExpressionProperty.h"
#include "game/framework/script/ExpressionValue.h"
#include "game/progression/messages/IllegalMoveDisplay.h"
#include "game/progression/state/GameState.h"
#include "game/progression/upgrades/UpgradeRecommendation.h"
#include "game/progression/upgrades/UpgradeSlot.h"

namespace {

// Lines the editor gives the description.
constexpr int32_t kDescriptionLines = 5;

// Gives the cost properties the same unit and limits, so they differ only in name, member and
// default. TATTERLY_MEMBER supplies both the offset and the size, which is why the calls seem to
// pass one argument too few.
CFloatProperty* NewCost(const char* displayName, int32_t memberOffset, int32_t valueSize, float defaultValue)
{
    return new CFloatProperty(displayName, "$", memberOffset, valueSize, kPropertyListed, defaultValue, nullptr, 0.0f,
                              0.0f, 1.0f);
}

void RegisterUpgrade(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CJStringProperty("Name", TATTERLY_MEMBER(CUpgrade, m_Name), kPropertyListed, nullptr,
                                                nullptr, 1, true));
    classInfo->AddProperty(new CJStringProperty("Sell Name", TATTERLY_MEMBER(CUpgrade, m_SellName), kPropertyListed,
                                                nullptr, nullptr, 1, true));
    classInfo->AddProperty(new CJStringProperty("Description", TATTERLY_MEMBER(CUpgrade, m_Description),
                                                kPropertyListed, nullptr, nullptr, kDescriptionLines, true));
    classInfo->AddProperty(NewSequenceChoice("Appearance", TATTERLY_MEMBER(CUpgrade, m_Appearance)));
    // Acts on the property added last, so it must stay directly after the Appearance entry; a
    // property added in between would receive the alternate name instead. The "Upgrade Cost" name
    // below depends on its position in the same way.
    classInfo->GetLastProperty()->SetAlternateName("Crew Sequence");
    classInfo->AddProperty(NewSequenceChoice("Shopping Alternate Selected Sequence",
                                             TATTERLY_MEMBER(CUpgrade, m_ShoppingAlternateSelectedSequence)));
    classInfo->AddProperty(NewSequenceChoice("Button Hover", TATTERLY_MEMBER(CUpgrade, m_ButtonHover)));
    classInfo->AddProperty(
        NewSequenceChoice("Buy Button Hover Sequence", TATTERLY_MEMBER(CUpgrade, m_BuyButtonHoverSequence)));
    classInfo->AddProperty(NewCost("First Instance Cost", TATTERLY_MEMBER(CUpgrade, m_FirstInstanceCost), 1.0f));
    classInfo->GetLastProperty()->SetAlternateName("Upgrade Cost");
    // With the default of 0 here and for the third cost, GetCost charges the first cost at every
    // tier until one of them is set.
    classInfo->AddProperty(NewCost("Second Instance Cost", TATTERLY_MEMBER(CUpgrade, m_SecondInstanceCost), 0.0f));
    classInfo->AddProperty(NewCost("Third Instance Cost", TATTERLY_MEMBER(CUpgrade, m_ThirdInstanceCost), 0.0f));
    classInfo->AddProperty(new CListProperty("Upgrade Slot", TATTERLY_MEMBER(CUpgrade, m_UpgradeSlot),
                                             GetUpgradeSlotArray(), kPropertyListed, nullptr, nullptr));
    classInfo->AddProperty(
        NewLayoutChoice("Shopping Additional Foo", TATTERLY_MEMBER(CUpgrade, m_ShoppingAdditionalFoo)));
    // The array's element is described with offset 0 and the size of one pointer, since it stands
    // for a single entry of the array and not for a member of CUpgrade.
    classInfo->AddProperty(new CPropertyArrayProperty(
        "Requirements List", TATTERLY_MEMBER(CUpgrade, m_Requirements), "m_Requirements", true,
        new CExpressionProperty("Requirement", 0, static_cast<int32_t>(sizeof(CExpression*))), kPropertyListed));
    classInfo->AddProperty(
        CAudioList::NewAudioChoice("Sounds/Select Upgrade Audio", TATTERLY_MEMBER(CUpgrade, m_SelectUpgradeAudio)));
    classInfo->AddProperty(CAudioList::NewAudioChoice("Sounds/Drop On Customer Audio",
                                                      TATTERLY_MEMBER(CUpgrade, m_DropOnCustomerAudio)));
    classInfo->AddProperty(CAudioList::NewAudioChoice("Sounds/Drop On Customer Error Audio",
                                                      TATTERLY_MEMBER(CUpgrade, m_DropOnCustomerErrorAudio)));
    classInfo->AddProperty(new CBoolProperty("Show New Sticker When Given For Free",
                                             TATTERLY_MEMBER(CUpgrade, m_ShowNewStickerWhenGivenForFree),
                                             kPropertyListed, false, nullptr));
    auto* const freeOnLevel = new CUintProperty("Free On Level", TATTERLY_MEMBER(CUpgrade, m_FreeOnLevel),
                                                kPropertyListed, 0xFFFFFFFFu, nullptr, 1, 999);
    // The default lies outside the levels 1 to 999, so it cannot be confused with a real level,
    // and it is given a name instead of appearing as a huge number.
    freeOnLevel->AddNamedValue(0xFFFFFFFFu, "Never");
    classInfo->AddProperty(freeOnLevel);
    auto* const freeForInstance = new CUintProperty("Free For Instance", TATTERLY_MEMBER(CUpgrade, m_FreeForInstance),
                                                    kPropertyListed, 0, nullptr, 0, 3);
    freeForInstance->SetFormula(GetOneBasedFormula());
    classInfo->AddProperty(freeForInstance);
    classInfo->AddProperty(new CUintProperty("Additional Shopping Hover Window Padding",
                                             TATTERLY_MEMBER(CUpgrade, m_AdditionalShoppingHoverWindowPadding),
                                             kPropertyListed, 0, nullptr, 0, 0));
    auto* const recommendation =
        new CPObjectProperty("Recommendation", 0, static_cast<int32_t>(sizeof(CUpgradeRecommendation*)),
                             CUpgradeRecommendation::SGetClassInfo(), kPropertyListed,
                             CUpgradeRecommendation::SGetClassInfo(), nullptr);
    classInfo->AddProperty(new CPropertyArrayProperty("Recommendations", TATTERLY_MEMBER(CUpgrade, m_Recommendations),
                                                      "m_Recommendations", true, recommendation, kPropertyListed));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CUpgrade, CObject, 1.0f, &RegisterUpgrade)

CUpgrade::CUpgrade()
{
    ConstructMembers();
    // Has to follow ConstructMembers, because the defaults are written into members that must
    // already exist.
    ResetToDefaults();
}

CUpgrade::~CUpgrade()
{
    DestroyMembers();
}

bool CUpgrade::TakesSlotPlace() const
{
    return true;
}

bool CUpgrade::CanPickUp() const
{
    return false;
}

bool CUpgrade::CanLiftFromSlot() const
{
    // Asks CanPickUp instead of repeating its answer, so the two cannot drift apart.
    return CanPickUp();
}

bool CUpgrade::DropOnLot(CSprite*, const CFPoint&)
{
    return false;
}

bool CUpgrade::UseOnCustomer(int32_t, CCustomer*)
{
    // The display gives the player a visible sign of the refusal, which the false result alone
    // would not.
    GetIllegalMoveDisplay().Show(CJString("CantDropOnCustomer"), nullptr, 0, 0);
    return false;
}

// Gives the same refusal as UseOnCustomer but shows nothing, so it suits code that only needs to
// ask.
bool CUpgrade::CanUseOnCustomers() const
{
    return false;
}

float CUpgrade::GetCost(int32_t tier) const
{
    // With neither later cost set, one price holds for every tier: costs of 50, 0 and 0 give 50 at
    // tier 2. Once either is set, each tier reads its own cost, so 50, 80 and 120 give 80 at tier
    // 1 and 120 at tier 2.
    if (m_SecondInstanceCost == 0.0f && m_ThirdInstanceCost == 0.0f)
        return m_FirstInstanceCost;
    switch (tier) {
    case 1:
        return m_SecondInstanceCost;
    case 2:
        return m_ThirdInstanceCost;
    // Tiers count from 0, so the first instance lands here, as does any tier outside 0 to 2.
    default:
        return m_FirstInstanceCost;
    }
}

int32_t CUpgrade::GetAppearance() const
{
    return m_Appearance;
}

int32_t CUpgrade::GetButtonHoverSequence() const
{
    // The upgrade's own choice wins, and 0 means none was made. The slot's hover sequence then
    // stands in, and without a slot the result stays 0.
    if (m_ButtonHover != 0)
        return m_ButtonHover;
    const CUpgradeSlot* const slot = GetSlot();
    return slot ? slot->m_BuyButtonHover : 0;
}

int32_t CUpgrade::GetBuyButtonHoverSequence() const
{
    // Has no fallback, unlike GetButtonHoverSequence, which is the one that reads the slot's
    // m_BuyButtonHover; 0 here simply means that none is set.
    return m_BuyButtonHoverSequence;
}

int32_t CUpgrade::GetInstalledAppearance() const
{
    // Reads the member directly and not through GetAppearance, so a change to one of the two
    // methods does not reach the other.
    return m_Appearance;
}

int32_t CUpgrade::GetShoppingSelectedSequence() const
{
    // The ordinary appearance stands in when no alternate is chosen, so the result is 0 only when
    // both are 0.
    return m_ShoppingAlternateSelectedSequence != 0 ? m_ShoppingAlternateSelectedSequence : m_Appearance;
}

int32_t CUpgrade::GetSilhouetteSequence() const
{
    // The silhouette belongs to the slot, so upgrades that share a slot share it too.
    const CUpgradeSlot* const slot = GetSlot();
    return slot ? slot->m_SilhouetteSequence : 0;
}

int32_t CUpgrade::GetRecommendedLevel(uint32_t stationInstance) const
{
    for (int32_t i = 0; i < m_Recommendations.GetCount(); ++i) {
        const CUpgradeRecommendation* const recommendation = m_Recommendations[i];
        // Null entries are skipped and the first match wins: if instance 1 is listed with level 8
        // and later with level 10, the result is 8.
        if (recommendation && recommendation->m_StationInstance == stationInstance)
            return static_cast<int32_t>(recommendation->m_RequiredLevel);
    }
    // Tells the caller that no recommendation covers this instance, which keeps that case apart
    // from a level of 0.
    return -1;
}

bool CUpgrade::AreRequirementsMet() const
{
    // One context serves the whole loop, so each requirement is evaluated against the same game
    // state object.
    const CExpressionContext context(&CGameState::Get());
    for (int32_t i = 0; i < m_Requirements.GetCount(); ++i) {
        CExpression* const requirement = m_Requirements[i];
        // A null entry imposes no condition. An upgrade with an empty list, or with only null
        // entries, therefore counts as met.
        if (!requirement)
            continue;
        // Declared inside the loop so that no requirement starts from the result of the one
        // before.
        CExpressionValue value;
        requirement->Evaluate(context, value);
        // All requirements must hold, so the first false one settles the answer and the rest are
        // not evaluated.
        if (!value.AsBool())
            return false;
    }
    return true;
}

bool CUpgrade::IsAssistant() const
{
    // Assistant upgrades are a class of their own that registers when it is built into the game.
    const CClassInfo* const assistantClass = GetClassInfoList().Find("CAssistantUpgrade");
    // When the class is not in the list the answer is false, and the test order keeps a null class
    // from reaching IsKindOf.
    return assistantClass && IsKindOf(assistantClass);
}

CUpgradeSlot* CUpgrade::GetSlot() const
{
    // Looked up on each call, so a changed m_UpgradeSlot takes effect at once. The result can be
    // null, and both callers in this class test it before use.
    return GetUpgradeSlotArray()->GetAt(m_UpgradeSlot);
}

CObjectArrayTemplate<CUpgrade>* GetUpgradeArray()
{
    // Built on the first call and kept until the program exits, so callers may hold the pointer
    // but must not delete it.
    static CObjectArrayTemplate<CUpgrade> library("Upgrade", "Resources");
    return &library;
}
