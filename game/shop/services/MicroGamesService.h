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
    // One step of the running micro-game, also while the level is paused.
    virtual void Update(CObject& microGame, float dt) = 0;
    // Closed: the level lets it go. Finished: closed or with a result, so the player's input returns to the floor.
    virtual bool IsClosed(const CObject& microGame) const = 0;
    virtual bool IsFinished(const CObject& microGame) const = 0;
    // Asks to be played again from the start at its station.
    virtual bool WantsRestart(const CObject& microGame) const = 0;
    // A fresh game of the station's type started in its place at the same station, for the same customer; null
    // when none can start.
    virtual CObject* Restart(CObject& microGame) = 0;
};

CService<CMicroGamesService>& GetMicroGamesService();
