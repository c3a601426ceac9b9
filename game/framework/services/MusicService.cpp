/*
 * Builds the service on first call, over a default that stays silent.
 */
#include "game/framework/services/MusicService.h"

CService<CMusicService>& GetMusicService()
{
    static CNoMusic none;
    static CService<CMusicService> service("Music", none);
    return service;
}
