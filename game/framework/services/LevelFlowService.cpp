#include "game/framework/services/LevelFlowService.h"

namespace {

// What the game does while nothing stands behind the service.
class CNoLevelFlow final : public CLevelFlowService {
public:
    void Update(float, bool) override {}
    bool IsLevelInProgress() const override { return false; }
    void DrawDebugLines(CFrameInterface&) override {}
};

} // namespace

CService<CLevelFlowService>& GetLevelFlowService()
{
    static CNoLevelFlow none;
    static CService<CLevelFlowService> service("Level Flow", none);
    return service;
}
