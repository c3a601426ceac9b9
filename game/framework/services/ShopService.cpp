/*
 * Builds the service on first call, over a default holding no level.
 */
#include "game/framework/services/ShopService.h"

CService<CShopService>& GetShopService()
{
    static CNoShop none;
    static CService<CShopService> service("Shop", none);
    return service;
}
