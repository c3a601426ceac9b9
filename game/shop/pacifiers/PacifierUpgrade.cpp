/*
 * Gives a customer hearts for one use of a pacifier and turns away the attempts that cannot work.
 * The registration function ties the tunable members to named properties, and the class macro
 * attaches it to the class. A drop on the lot, or on a customer who is already too happy, shows an
 * illegal-move message and returns false, so the boolean result tells the caller whether a use
 * took place.
 */
#include "game/shop/pacifiers/PacifierUpgrade.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/JStringProperty.h"
#include "object/properties/ListProperty.h"
#include "object/properties/PointProperty.h"
#include "object/properties/TemplateValueProperty.h"
#include "object/properties/UintProperty.h"
#include "graphics/frames/sequences/SequenceList.h"
#include "text/fonts/FontList.h"
#include "game/framework/ContentChoice.h"
#include "game/shop/customers/Customer.h"
#include "game/shop/customers/CustomerOptions.h"
#include "game/shop/customers/CustomerStyleSheet.h"
#include "game/shop/floor/FloorEvents.h"
#include "game/progression/messages/IllegalMoveDisplay.h"

namespace {

void RegisterPacifierUpgrade(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CFloatProperty("Hearts To Add", "hearts", TATTERLY_MEMBER(CPacifierUpgrade, m_HeartsToAdd),
                                              kPropertyListed, 2.0f, nullptr, 0.0f, 0.0f, 1.0f));
    classInfo->AddProperty(new CUintProperty("Number Of Uses", TATTERLY_MEMBER(CPacifierUpgrade, m_NumberOfUses),
                                             kPropertyListed, 1, nullptr, 0, 0));
    // The default is given by name, while the member holds an index into the sequence list, so
    // renaming that sequence breaks the default.
    classInfo->AddProperty(NewChoiceOfNone("Used Up Sequence", TATTERLY_MEMBER(CPacifierUpgrade, m_UsedUpSequence),
                                           &GetSequenceList(), "CookiePlateEmpty"));
    classInfo->AddProperty(new CJStringProperty("Uses Remaining Text",
                                                TATTERLY_MEMBER(CPacifierUpgrade, m_UsesRemainingText),
                                                kPropertyListed, "X %s[UsesRemaining]", nullptr, 1));
    classInfo->AddProperty(NewChoiceOfNone("Uses Remaining Font",
                                           TATTERLY_MEMBER(CPacifierUpgrade, m_UsesRemainingFont), &GetFontList()));
    classInfo->AddProperty(new CPointProperty("Uses Remaining Offset",
                                              TATTERLY_MEMBER(CPacifierUpgrade, m_UsesRemainingOffset),
                                              kPropertyListed, 0, 0, nullptr));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CPacifierUpgrade, CUpgrade, 1.0f, &RegisterPacifierUpgrade)

bool CPacifierUpgrade::DropOnLot(CSprite*, const CFPoint&)
{
    GetIllegalMoveDisplay().Show("CantDropOnLot");
    return false;
}

// Nothing here lowers m_NumberOfUses: true only reports that the customer took the pacifier.
bool CPacifierUpgrade::UseOnCustomer(int32_t, CCustomer* customer)
{
    if (!customer)
        return false;
    const CCustomerOptions& options = *GetCustomerOptions();
    // The option is subtracted as a number of hearts, despite its name. With a maximum of 5 and a
    // value of 0.5, a customer at 4.5 hearts still accepts and one at 4.6 refuses.
    if (customer->m_Hearts > static_cast<float>(options.m_MaxNumberOfCustomerHearts) - options.m_MaxHeartPercentToFill) {
        GetIllegalMoveDisplay().Show("CustomerTooHappyForPacifier");
        return false;
    }
    customer->AddHearts(m_HeartsToAdd, false);
    SendToSprite(customer->GetOwner(), "PacifierUsed");
    customer->RestartWaitingTooLong();
    // The grunt is optional twice over: the option must be on and the customer must have a style
    // sheet. Neither affects the result.
    if (options.m_GruntForPacifier)
        if (const CCustomerStyleSheet* const sheet = customer->GetStyleSheet())
            PlayFloorAudio(sheet->m_PositiveGruntAudio);
    return true;
}
