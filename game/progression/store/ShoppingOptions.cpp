/*
 * Describes the store's options to the object system, giving each member a display name, a default
 * and, for the paddings, a unit, and hands out the one "Shopping Options" object that the store
 * reads them from.
 */
#include "game/progression/store/ShoppingOptions.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/Formula.h"
#include "object/properties/ListProperty.h"
#include "object/properties/UintProperty.h"
#include "sound/audio/AudioList.h"
#include "game/framework/GeneralObject.h"

namespace {

CUintProperty* NewStorePadding(const char* displayName, int32_t memberOffset, int32_t valueSize, uint32_t defaultValue)
{
    return new CUintProperty(displayName, "pixels", memberOffset, valueSize, kPropertyListed, defaultValue, nullptr, 0,
                             0);
}

void RegisterShoppingOptions(CClassInfo* classInfo)
{
    // TATTERLY_MEMBER fills both the offset and the size argument. The defaults repeat the member
    // initialisers in the header, so a change to one belongs in the other too.
    classInfo->AddProperty(NewStorePadding("Upgrade Padding", TATTERLY_MEMBER(CShoppingOptions, m_UpgradePadding), 20));
    classInfo->AddProperty(
        NewStorePadding("Screen Top Padding", TATTERLY_MEMBER(CShoppingOptions, m_ScreenTopPadding), 70));
    classInfo->AddProperty(
        NewStorePadding("Screen Bottom Padding", TATTERLY_MEMBER(CShoppingOptions, m_ScreenBottomPadding), 20));
    classInfo->AddProperty(
        NewStorePadding("Screen Side Padding", TATTERLY_MEMBER(CShoppingOptions, m_ScreenSidePadding), 20));
    classInfo->AddProperty(
        CAudioList::NewAudioChoice("Could Not Buy Audio", TATTERLY_MEMBER(CShoppingOptions, m_CouldNotBuyAudio)));
    // Kept in a variable, unlike the others, because the formula has to be set on it as well.
    auto* const level =
        new CUintProperty("Second Assistant Required Level",
                          TATTERLY_MEMBER(CShoppingOptions, m_SecondAssistantRequiredLevel), kPropertyListed, 18,
                          nullptr, 0, 0);
    // The member counts levels from 0, so the default 18 means the level players see as 19.
    level->SetFormula(GetOneBasedFormula());
    classInfo->AddProperty(level);
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CShoppingOptions, CObject, 1.0f, &RegisterShoppingOptions)

CShoppingOptions& GetShoppingOptions()
{
    // Being local, the index starts at -1 on each call, so nothing found is remembered here
    // between calls.
    int32_t index = -1;
    return FindGeneralObject<CShoppingOptions>("Shopping Options", index);
}
