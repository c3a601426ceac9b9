#include "game/framework/services/LevelEditorService.h"

#include "game/framework/sprites/Sprite.h"

namespace {

// What the game does while nothing stands behind the service.
class CNoLevelEditor final : public CLevelEditorService {
public:
    void Open(int32_t) override {}
    bool IsOpen() const override { return false; }
    bool IsEditingLevels() const override { return false; }
    int32_t GetGameStateChoice() const override { return 0; }
    bool IsShowingSpawnLimiting() const override { return false; }
    void DrawSprite(CFrameInterface& frame, CSprite& sprite) override { sprite.Draw(frame); }
};

} // namespace

CService<CLevelEditorService>& GetLevelEditorService()
{
    static CNoLevelEditor none;
    static CService<CLevelEditorService> service("Level Editor", none);
    return service;
}
