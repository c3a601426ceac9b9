/*
 * Sends customers who want the register to a free till or, failing that, to a spot in its line,
 * and draws those who arrive in front. OnCustomerWants does the moving: it searches the floor
 * through CStation and leaves the placing to AcceptCustomer. A customer put in the line goes on
 * wanting the register, so a later call can move it up. The functions at the end find the two
 * station types by their names in the library.
 */
#include "game/shop/stations/CashRegisterStationType.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/ListProperty.h"
#include "object/properties/TemplateValueProperty.h"
#include "game/framework/ContentChoice.h"
#include "game/framework/sprites/Sprite.h"
#include "game/shop/customers/Customer.h"
#include "game/shop/customers/CustomerOptions.h"
#include "game/shop/goods/ItemType.h"
#include "game/shop/stations/Station.h"

namespace {

void RegisterCashRegisterStationType(CClassInfo* classInfo)
{
    classInfo->AddProperty(NewChoiceOfNone("Line Station Type",
                                           TATTERLY_MEMBER(CCashRegisterStationType, m_LineStationType),
                                           GetStationTypeArray()));
    classInfo->AddProperty(NewChoiceOfNone("Bonus Item Type",
                                           TATTERLY_MEMBER(CCashRegisterStationType, m_BonusItemType),
                                           GetItemTypeArray(), "Prop"));
    classInfo->AddProperty(new CFloatProperty("Min Heart For Bonus Item", "hearts",
                                              TATTERLY_MEMBER(CCashRegisterStationType, m_MinHeartForBonusItem),
                                              kPropertyListed, 4.001f, nullptr, 0.0f, 0.0f, 1.0f));
}

void BringCustomerToFront(CCustomer* customer)
{
    if (CSprite* const sprite = customer ? customer->GetOwner() : nullptr)
        sprite->RequestBringToFront();
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CCashRegisterStationType, CStationType, 1.0f, &RegisterCashRegisterStationType)
TATTERLY_IMPLEMENT_CLASS(CCashRegisterLineStationType, CStationType, 1.0f, nullptr)

void CCashRegisterStationType::OnCustomerWants(CCustomer* customer)
{
    if (!customer)
        return;
    const CCustomerOptions& options = *GetCustomerOptions();
    const CStation* const current = customer->GetStation();
    // The shorter or longer way is told by where the customer stands now: at a spot of this
    // register's line it takes the in-line slide, anywhere else, or at no station, the slide to
    // the register. The same time serves for the till and for a line spot.
    const float slide = current && current->m_StationType == m_LineStationType ? options.m_SlideInCashRegisterLine
                                                                                : options.m_SlideToRegister;
    // Remembered here because the want is changed for a moment below and must be put back.
    const int32_t registerType = customer->m_WantsToGoToStation;
    if (CStation* const till = CStation::FindFreeOfType(registerType, nullptr)) {
        till->AcceptCustomer(customer, slide);
        return;
    }
    // Passing the customer makes its own spot count as free, so the search ends there at the
    // latest. A customer at the third spot gets the second if that is free; if nothing earlier is,
    // it gets its own spot back and stays.
    CStation* const spot = CStation::FindFreeOfType(m_LineStationType, customer);
    if (!spot || spot == current)
        return;
    // The want names the line only while AcceptCustomer runs; it is restored below whether the
    // spot was taken or refused.
    customer->m_WantsToGoToStation = m_LineStationType;
    if (spot->AcceptCustomer(customer, slide)) {
        // In line the customer still wants the register, so it moves on as soon as the register (or a spot ahead)
        // frees.
        customer->SetState(CCustomer::kWantToGoToStation);
    }
    customer->m_WantsToGoToStation = registerType;
}

void CCashRegisterStationType::OnCustomerAt(CCustomer* customer)
{
    BringCustomerToFront(customer);
}

void CCashRegisterLineStationType::OnCustomerAt(CCustomer* customer)
{
    BringCustomerToFront(customer);
}

int32_t GetCashRegisterStationTypeIndex()
{
    return FindStationTypeNamed("Cash Register");
}

CCashRegisterStationType* GetCashRegisterStationType()
{
    const int32_t index = GetCashRegisterStationTypeIndex();
    CObjectArrayTemplate<CStationType>& types = *GetStationTypeArray();
    // Index 0 counts as not found, like an index outside the library.
    if (index <= 0 || index >= static_cast<int32_t>(types.GetCount()))
        return nullptr;
    // An entry with the right name but of another class gives null.
    return dynamic_cast<CCashRegisterStationType*>(types.GetAt(index));
}

int32_t GetCashRegisterLineStationTypeIndex()
{
    return FindStationTypeNamed("Cash Register Line");
}
