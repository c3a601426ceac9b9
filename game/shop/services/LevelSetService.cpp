#include "game/shop/services/LevelSetService.h"

namespace {

// What the game does while no level set stands behind the service: the set is empty, no level is current (index
// 0), and no player has figures for a level.
class CNoLevelSet final : public CLevelSetService {
public:
    CLevelOptions* GetCurrentEntry() override { return nullptr; }
    int32_t GetCurrentLevelIndex() const override { return 0; }
    int32_t GetLevelCount() const override { return 0; }
    int32_t GetFirstTutorialLevel() const override { return -1; }
    bool IsLastStandardLevel(int32_t) const override { return false; }
    bool HasReturnsStation(int32_t) const override { return false; }
    bool GetPlayerFigures(const CLevelOptions&, CLevelPlayerFigures&) const override { return false; }
};

} // namespace

CService<CLevelSetService>& GetLevelSetService()
{
    static CNoLevelSet none;
    static CService<CLevelSetService> service("Level Set", none);
    return service;
}
