/*
 * Creates the menus service on first use, with a no-menu fallback.
 */
#include "ui/services/MenusService.h"

CService<CMenusService>& GetMenusService()
{
    static CNoMenus none;
    static CService<CMenusService> service("Menus", none);
    return service;
}
