/*
 * Creates the screen window service on first use, with a rootless fallback.
 */
#include "ui/services/ScreenWindowService.h"

CService<CScreenWindowService>& GetScreenWindowService()
{
    static CNoScreenWindow none;
    static CService<CScreenWindowService> service("Screen Window", none);
    return service;
}
