/*
 * Keeps the one shared hook table, whose hooks start out null.
 */
#include "game/shop/ShopHooks.h"

CShopHooks& GetShopHooks()
{
    static CShopHooks hooks;
    return hooks;
}
