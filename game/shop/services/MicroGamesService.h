#pragma once

#include "core/services/Service.h"

class CObject;
class CPlayfield;

// The micro-games a level runs over its shop floor.
class CMicroGamesService {
public:
    virtual ~CMicroGamesService() = default;
    // The playfield of the running micro-game; null when it has none.
    virtual CPlayfield* GetPlayfield(CObject& microGame) = 0;
};

CService<CMicroGamesService>& GetMicroGamesService();
