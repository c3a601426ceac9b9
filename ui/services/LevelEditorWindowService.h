#pragma once

#include "core/services/Service.h"

// The game's level editor as the toolkit sees it: whether its window exists (buttons take keys only while it does).
// The game's floors reach the rest of the editor through CLevelEditorService (game/framework/services), which
// extends this, so that one editor answers both.
class CLevelEditorWindowService {
public:
    virtual ~CLevelEditorWindowService() = default;
    virtual bool IsOpen() const = 0;
};

// What the toolkit does while no level editor stands behind the service: it is never open.
// A test derives from it to answer only what it needs.
class CNoLevelEditorWindow : public CLevelEditorWindowService {
public:
    bool IsOpen() const override { return false; }
};

CService<CLevelEditorWindowService>& GetLevelEditorWindowService();
