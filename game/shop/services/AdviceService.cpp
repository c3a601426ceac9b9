/*
 * Keeps the one advice service, built at the first call with CNoAdvice behind it.
 */
#include "game/shop/services/AdviceService.h"

CService<CAdviceService>& GetAdviceService()
{
    static CNoAdvice none;
    static CService<CAdviceService> service("Advice", none);
    return service;
}
