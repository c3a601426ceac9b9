/*
 * Gives access to one shared service, built on first call after its do-nothing fallback.
 */
#include "game/framework/services/CustomerArrivalService.h"

CService<CCustomerArrivalService>& GetCustomerArrivalService()
{
    static CNoCustomerArrival none;
    static CService<CCustomerArrivalService> service("Customer Arrivals", none);
    return service;
}
