#include "game/framework/services/IllegalMovesService.h"

namespace {

// What the game does while nothing stands behind the service.
class CNoIllegalMoves final : public CIllegalMovesService {
public:
    void Update(float) override {}
    void Draw(CFrameInterface&) override {}
    void Hide() override {}
    void Show(const char*) override {}
};

} // namespace

CService<CIllegalMovesService>& GetIllegalMovesService()
{
    static CNoIllegalMoves none;
    static CService<CIllegalMovesService> service("Illegal Moves", none);
    return service;
}
