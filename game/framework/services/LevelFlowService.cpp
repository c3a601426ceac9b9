#include "game/framework/services/LevelFlowService.h"

namespace {

// What the game does while nothing stands behind the service: there is no level to play.
class CNoLevelFlow final : public CLevelFlowService {
public:
    void Update(float, bool) override {}
    bool IsLevelInProgress() const override { return false; }
    void DrawDebugLines(CFrameInterface&) override {}
    int32_t GetCurrentLevelIndex() const override { return 0; }
    void SetCurrentLevelIndex(int32_t) override {}
    int32_t GetLevelCount() const override { return 0; }
    bool IsTutorialLevel() const override { return false; }
    void ChooseStartingGameState(bool) override {}
    void BeginLevel() override {}
    void HoldLevel() override {}
};

} // namespace

CService<CLevelFlowService>& GetLevelFlowService()
{
    static CNoLevelFlow none;
    static CService<CLevelFlowService> service("Level Flow", none);
    return service;
}
