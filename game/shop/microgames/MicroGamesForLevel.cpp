/*
 * Lets the level drive a micro-game that it knows only as a CObject. Each call casts the object
 * first and falls back to a fixed answer when it is no micro-game. The level is expected to update
 * the game, read its closed, finished and restart flags, and ask for a replacement through
 * Restart.
 */
#include "game/shop/microgames/MicroGamesForLevel.h"

#include "game/shop/microgames/MicroGame.h"
#include "game/shop/services/MicroGamesService.h"
#include "game/shop/stations/Station.h"
#include "game/shop/stations/StationType.h"
#include "game/shop/stations/StationUpgrade.h"

namespace {

CMicroGame* AsMicroGame(CObject& object)
{
    return dynamic_cast<CMicroGame*>(&object);
}

const CMicroGame* AsMicroGame(const CObject& object)
{
    return dynamic_cast<const CMicroGame*>(&object);
}

class CMicroGamesForLevel final : public CMicroGamesService {
public:
    CPlayfield* GetPlayfield(CObject& object) override
    {
        CMicroGame* const game = AsMicroGame(object);
        return game ? game->GetPlayfield() : nullptr;
    }

    void Update(CObject& object, float dt) override
    {
        CMicroGame* const game = AsMicroGame(object);
        if (!game)
            return;
        // A customer who left, or a station taken off the floor, ends the game: nothing is left to play it for.
        if (!game->IsServing()) {
            game->Close();
            return;
        }
        game->Update(dt);
    }

    bool IsClosed(const CObject& object) const override
    {
        const CMicroGame* const game = AsMicroGame(object);
        // An object of another type reads as closed, and below as finished, so nobody waits for it
        // to end.
        return !game || game->IsClosed();
    }

    bool IsFinished(const CObject& object) const override
    {
        const CMicroGame* const game = AsMicroGame(object);
        return !game || game->IsFinished();
    }

    bool WantsRestart(const CObject& object) const override
    {
        const CMicroGame* const game = AsMicroGame(object);
        return game && game->WantsRestart();
    }

    CObject* Restart(CObject& object) override
    {
        CMicroGame* const game = AsMicroGame(object);
        CStation* const station = game ? game->GetStation() : nullptr;
        CCustomer* const customer = game ? game->GetCustomer() : nullptr;
        const CStationType* const type = station ? station->GetStationType() : nullptr;
        // GetCustomer is null unless the game is still serving, so this also refuses a restart
        // after the customer has left.
        if (!customer || !type || !type->m_MicroGame)
            return nullptr;
        const CStationUpgrade* const upgrade = station->GetStationUpgrade();
        // The clone is taken from the station type's prototype and not from the running game, so
        // no pick, flag or option list carries over. The old game is left untouched for the caller
        // to deal with.
        auto* const fresh = static_cast<CMicroGame*>(type->m_MicroGame->Clone());
        fresh->Start(*station, *customer, station->GetExtraAcceptableItems(),
                     upgrade ? upgrade->m_ChoicesCrossedOff : 0);
        return fresh;
    }
};

} // namespace

CMicroGamesService& GetMicroGamesForLevel()
{
    static CMicroGamesForLevel microGames;
    return microGames;
}
