#include "game/framework/services/GameScreensService.h"

namespace {

// What the game does while nothing stands behind the service.
class CNoGameScreens final : public CGameScreensService {
public:
    bool IsOpen(EGameWindow) const override { return false; }
    void Close(EGameWindow) override {}
    void OpenPauseMenu() override {}
    void OpenMainMenu() override {}
    void PlaceWorldMapButtons() override {}
    CJWindow* FindWindow(EGameWindow) const override { return nullptr; }
    void OpenStore() override {}
    void OpenEndOfLevelScreen(bool) override {}
};

} // namespace

CService<CGameScreensService>& GetGameScreensService()
{
    static CNoGameScreens none;
    static CService<CGameScreensService> service("Game Screens", none);
    return service;
}
