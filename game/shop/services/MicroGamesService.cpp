#include "game/shop/services/MicroGamesService.h"

namespace {

// What the game does while no micro-games stand behind the service: a running micro-game has no playfield.
class CNoMicroGames final : public CMicroGamesService {
public:
    CPlayfield* GetPlayfield(CObject&) override { return nullptr; }
};

} // namespace

CService<CMicroGamesService>& GetMicroGamesService()
{
    static CNoMicroGames none;
    static CService<CMicroGamesService> service("Micro-Games", none);
    return service;
}
