/*
 * Lists the slot's fields for the class system, each under the name its property goes by, and owns
 * the one library that holds the slots. The registration function is handed to the class macro
 * rather than called here, and other code reaches the slots through the library's accessor.
 */
#include "game/progression/upgrades/UpgradeSlot.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/BoolProperty.h"
#include "object/properties/FPointProperty.h"
#include "object/properties/ListProperty.h"
#include "object/properties/UintProperty.h"
#include "game/framework/ContentChoice.h"

namespace {

void RegisterUpgradeSlot(CClassInfo* classInfo)
{
    classInfo->AddProperty(NewSequenceChoice("Button Background", TATTERLY_MEMBER(CUpgradeSlot, m_ButtonBackground)));
    // This acts on the property added last, so it has to stay directly after the "Button
    // Background" line; a property added in between would take the alternate name instead.
    classInfo->GetLastProperty()->SetAlternateName("Button Background Sequence");
    classInfo->AddProperty(
        NewSequenceChoice("Buy Button Disabled", TATTERLY_MEMBER(CUpgradeSlot, m_BuyButtonDisabled)));
    classInfo->AddProperty(NewSequenceChoice("Buy Button Hover", TATTERLY_MEMBER(CUpgradeSlot, m_BuyButtonHover)));
    // From here on the defaults repeat the member initialisers in the header (false, true, true, 1
    // and the offset 15, 10), so a change to one needs the same change to the other.
    classInfo->AddProperty(new CBoolProperty("Show Button Even When Upgrade Not Purchased",
                                             TATTERLY_MEMBER(CUpgradeSlot, m_ShowButtonEvenWhenUpgradeNotPurchased),
                                             kPropertyListed, false, nullptr));
    classInfo->AddProperty(new CBoolProperty("Include In Play Log", TATTERLY_MEMBER(CUpgradeSlot, m_IncludeInPlayLog),
                                             kPropertyListed, true, nullptr));
    classInfo->AddProperty(new CBoolProperty("Selectable On Shopping Screen",
                                             TATTERLY_MEMBER(CUpgradeSlot, m_SelectableOnShoppingScreen),
                                             kPropertyListed, true, nullptr));
    classInfo->AddProperty(new CUintProperty("Max Count", TATTERLY_MEMBER(CUpgradeSlot, m_MaxCount), kPropertyListed,
                                             1, nullptr, 0, 0));
    classInfo->AddProperty(new CFPointProperty("Sell Button Offset", TATTERLY_MEMBER(CUpgradeSlot, m_SellButtonOffset),
                                               kPropertyListed, 15.0f, 10.0f, nullptr));
    classInfo->AddProperty(
        NewSequenceChoice("Silhouette Sequence", TATTERLY_MEMBER(CUpgradeSlot, m_SilhouetteSequence)));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CUpgradeSlot, CObject, 1.0f, &RegisterUpgradeSlot)

CObjectArrayTemplate<CUpgradeSlot>* GetUpgradeSlotArray()
{
    // Built on the first call and kept until the program ends. Every caller gets the same object
    // and must not delete it.
    static CObjectArrayTemplate<CUpgradeSlot> library("UpgradeSlot", "Resources");
    return &library;
}
