/*
 * Describes to the property system what sets one kind of customer apart, so that content can
 * define it: sounds, thinking time, picture layers, excluded items and two flags. Sounds, layers
 * and items are stored as integer choices from their libraries, not as copies of the assets.
 * RegisterCustomerStyleSheet does the work and is handed to the class macro at the end. Two of the
 * properties are arrays, whose elements are described by a property of their own.
 */
#include "game/shop/customers/CustomerStyleSheet.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/BoolProperty.h"
#include "object/properties/ListProperty.h"
#include "object/properties/TemplateValueProperty.h"
#include "graphics/frames/sequences/DefaultFrameList.h"
#include "sound/audio/AudioList.h"
#include "game/shop/backgrounds/BackgroundStyleSheet.h"
#include "game/shop/goods/Item.h"

namespace {

// A layer of the look: a frame of the default frame list, entry 0 for none.
CListProperty* NewLayer(const char* displayName, int32_t memberOffset, int32_t valueSize)
{
    auto* const layer = new CListProperty(displayName, memberOffset, valueSize, &GetDefaultFrameList(),
                                          kPropertyListed, nullptr, nullptr);
    // Marks 0 as an empty layer. Without it, a look that lacks a part, such as cut hair, could not
    // be told from one that uses entry 0 of the frame list.
    layer->SetZeroMeansNone(true);
    return layer;
}

// Adds the properties in the order written: sounds first, then the thinking time, the layers, and
// the remaining settings. The display names are the keys for content, so changing one cuts off
// files that use the old name.
void RegisterCustomerStyleSheet(CClassInfo* classInfo)
{
    classInfo->AddProperty(
        CAudioList::NewAudioChoice("Sounds/Arrived", TATTERLY_MEMBER(CCustomerStyleSheet, m_ArrivedAudio)));
    classInfo->AddProperty(
        CAudioList::NewAudioChoice("Sounds/Moved In Audio", TATTERLY_MEMBER(CCustomerStyleSheet, m_MovedInAudio)));
    classInfo->AddProperty(CAudioList::NewAudioChoice("Sounds/Getting Mad Audio",
                                                      TATTERLY_MEMBER(CCustomerStyleSheet, m_GettingMadAudio)));
    // Constructed directly because this sound has a named default, "Customer Mad Flashing", which
    // the NewAudioChoice calls here do not give. The none setting then has to be made by hand as
    // well.
    auto* const madFlashing = new CListProperty("Sounds/Mad Flashing Started Audio",
                                                TATTERLY_MEMBER(CCustomerStyleSheet, m_MadFlashingStartedAudio),
                                                GetAudioList(), kPropertyListed, "Customer Mad Flashing", nullptr);
    madFlashing->SetZeroMeansNone(true);
    classInfo->AddProperty(madFlashing);
    classInfo->AddProperty(
        CAudioList::NewAudioChoice("Sounds/Leaving Audio", TATTERLY_MEMBER(CCustomerStyleSheet, m_LeavingAudio)));
    // Played by CCustomer::HandleClick when the customer is picked up, not when a press calls the
    // player character to the station.
    classInfo->AddProperty(
        CAudioList::NewAudioChoice("Sounds/Selected Audio", TATTERLY_MEMBER(CCustomerStyleSheet, m_SelectedAudio)));
    classInfo->AddProperty(CAudioList::NewAudioChoice("Sounds/Positive Grunt Audio",
                                                      TATTERLY_MEMBER(CCustomerStyleSheet, m_PositiveGruntAudio)));
    classInfo->AddProperty(CAudioList::NewAudioChoice("Sounds/Negative Grunt Audio",
                                                      TATTERLY_MEMBER(CCustomerStyleSheet, m_NegativeGruntAudio)));
    // One element per background, written under the background's name, so files stay valid when backgrounds are
    // added or reordered.
    classInfo->AddProperty(new CPropertyArrayProperty(
        "Sounds Checkout/Audio List", TATTERLY_MEMBER(CCustomerStyleSheet, m_CheckedOutAudioForBackgroundList),
        "m_CheckedOutAudioForBackgroundList", true,
        CAudioList::NewAudioChoice("Checkout Audio", 0, static_cast<int32_t>(sizeof(int32_t))), kPropertyListed,
        GetBackgroundStyleSheetArray()));
    // Defaults to one second. It is constructed directly, with the units "seconds" stated for the
    // value.
    classInfo->AddProperty(new CFloatProperty("Time To Think About Order", "seconds",
                                              TATTERLY_MEMBER(CCustomerStyleSheet, m_TimeToThinkAboutOrder),
                                              kPropertyListed, 1.0f, nullptr, 0.0f, 0.0f, 1.0f));

    // Each layer is a separate frame choice, starting at none, so a look can be put together from
    // parts and leave some out.
    classInfo->AddProperty(NewLayer("Layers/Head", TATTERLY_MEMBER(CCustomerStyleSheet, m_Head)));
    classInfo->AddProperty(NewLayer("Layers/Hair", TATTERLY_MEMBER(CCustomerStyleSheet, m_Hair)));
    classInfo->AddProperty(NewLayer("Layers/Cut Hair", TATTERLY_MEMBER(CCustomerStyleSheet, m_CutHair)));
    // Mouth and eyes each come in normal, happy and sad forms. The six are set independently, so a
    // missing happy mouth does not fall back to the normal one through this registration.
    classInfo->AddProperty(NewLayer("Layers/Mouth Normal", TATTERLY_MEMBER(CCustomerStyleSheet, m_MouthNormal)));
    classInfo->AddProperty(NewLayer("Layers/Mouth Happy", TATTERLY_MEMBER(CCustomerStyleSheet, m_MouthHappy)));
    classInfo->AddProperty(NewLayer("Layers/Mouth Sad", TATTERLY_MEMBER(CCustomerStyleSheet, m_MouthSad)));
    classInfo->AddProperty(NewLayer("Layers/Eyes Normal", TATTERLY_MEMBER(CCustomerStyleSheet, m_EyesNormal)));
    classInfo->AddProperty(NewLayer("Layers/Eyes Happy", TATTERLY_MEMBER(CCustomerStyleSheet, m_EyesHappy)));
    classInfo->AddProperty(NewLayer("Layers/Eyes Sad", TATTERLY_MEMBER(CCustomerStyleSheet, m_EyesSad)));
    classInfo->AddProperty(NewLayer("Layers/Arms", TATTERLY_MEMBER(CCustomerStyleSheet, m_Arms)));
    classInfo->AddProperty(NewLayer("Layers/Temp Clothing", TATTERLY_MEMBER(CCustomerStyleSheet, m_TempClothing)));
    // Arms and temporary clothing have a second frame for the sitting pose; the other layers have
    // no sitting form here.
    classInfo->AddProperty(NewLayer("Layers/Arms Sitting", TATTERLY_MEMBER(CCustomerStyleSheet, m_ArmsSitting)));
    classInfo->AddProperty(
        NewLayer("Layers/Temp Clothing Sitting", TATTERLY_MEMBER(CCustomerStyleSheet, m_TempClothingSitting)));

    classInfo->AddProperty(new CBoolProperty("Is Female", TATTERLY_MEMBER(CCustomerStyleSheet, m_IsFemale),
                                             kPropertyListed, false, nullptr));
    // The element property has offset 0 and the size of one int32_t because it describes a single
    // element, not a member of the sheet. Unlike the checkout sounds, this array is given no
    // companion library, so its elements are not matched to entries such as backgrounds.
    classInfo->AddProperty(new CPropertyArrayProperty(
        "Item/Items Excluded By This Customer", TATTERLY_MEMBER(CCustomerStyleSheet, m_ItemsExcludedByThisCustomer),
        "m_ItemsExcludedByThisCustomer", true,
        CItem::NewItemChoice("Item/Item Excluded By This Customer", 0, static_cast<int32_t>(sizeof(int32_t))),
        kPropertyListed));
    // Off by default, so a style sheet has to ask for this explicitly.
    classInfo->AddProperty(new CBoolProperty("Allow To Draw Naked",
                                             TATTERLY_MEMBER(CCustomerStyleSheet, m_AllowToDrawNaked),
                                             kPropertyListed, false, nullptr));
}

} // namespace

// Connects the class, with CObject as its base, to the registration above. A new member needs an
// entry there before content can set it.
TATTERLY_IMPLEMENT_CLASS(CCustomerStyleSheet, CObject, 1.0f, &RegisterCustomerStyleSheet)
