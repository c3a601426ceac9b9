#include "game/shop/services/MicroGamesService.h"

namespace {

// What the game does while no micro-games stand behind the service: a running micro-game has no playfield.
class CNoMicroGames final : public CMicroGamesService {
public:
    CPlayfield* GetPlayfield(CObject&) override { return nullptr; }
    void Update(CObject&, float) override {}
    bool IsClosed(const CObject&) const override { return false; }
    bool IsFinished(const CObject&) const override { return false; }
    bool WantsRestart(const CObject&) const override { return false; }
    CObject* Restart(CObject&) override { return nullptr; }
};

} // namespace

CService<CMicroGamesService>& GetMicroGamesService()
{
    static CNoMicroGames none;
    static CService<CMicroGamesService> service("Micro-Games", none);
    return service;
}
