#include "ui/services/LevelEditorWindowService.h"

namespace {

// What the toolkit does while no level editor stands behind the service: it is never open.
class CNoLevelEditorWindow final : public CLevelEditorWindowService {
public:
    bool IsOpen() const override { return false; }
};

} // namespace

CService<CLevelEditorWindowService>& GetLevelEditorWindowService()
{
    static CNoLevelEditorWindow none;
    static CService<CLevelEditorWindowService> service("Level Editor Window", none);
    return service;
}
