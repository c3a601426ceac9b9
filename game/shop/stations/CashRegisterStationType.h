#pragma once

#include "object/classes/NormalClassInfo.h"
#include "game/shop/stations/StationType.h"

#include <cstdint>

// The cash register, where customers pay: a customer that wants it moves there by itself once it is free, else into
// the first free spot of its line, and moves up as spots ahead free. Customers in the line or at the register are
// drawn in front of the others on their layer.
class CCashRegisterStationType : public CStationType {
    TATTERLY_DECLARE_CLASS(CCashRegisterStationType)

public:
    CCashRegisterStationType() { ConstructMembers(); }
    ~CCashRegisterStationType() override { DestroyMembers(); }

    void OnCustomerWants(CCustomer* customer) override;
    void OnCustomerAt(CCustomer* customer) override;
    bool IsCashRegister() const override { return true; }

    // Index in the station-type library: the type of the line spots.
    int32_t m_LineStationType = 0;
    // Index in the item-type library: what a happy customer carries while it pays.
    int32_t m_BonusItemType = 0;
    float m_MinHeartForBonusItem = 4.001f;
};

// The spots of the register's line.
class CCashRegisterLineStationType : public CStationType {
    TATTERLY_DECLARE_CLASS(CCashRegisterLineStationType)

public:
    CCashRegisterLineStationType() { ConstructMembers(); }
    ~CCashRegisterLineStationType() override { DestroyMembers(); }

    void OnCustomerAt(CCustomer* customer) override;
};

// The station-type library's "Cash Register" entry and its "Cash Register Line" entry, looked up by name in the
// library as it stands (a short list); null (or 0) when the library has none of that name or class.
CCashRegisterStationType* GetCashRegisterStationType();
int32_t GetCashRegisterStationTypeIndex();
int32_t GetCashRegisterLineStationTypeIndex();
