#pragma once

#include "core/services/Service.h"
#include "ui/services/LevelEditorWindowService.h"

#include <cstdint>

class CFrameInterface;
class CSprite;

// The level editor over the running game, as the game object and the sprites reach it: opening it with F6 and F7,
// whether it is open (the toolkit's question, which this extends), and its drawing of each sprite while it is.
class CLevelEditorService : public CLevelEditorWindowService {
public:
    // 0 edits levels, 1 edits live.
    virtual void Open(int32_t mode) = 0;
    // Open in level editing (mode 0).
    virtual bool IsEditingLevels() const = 0;
    // After the editor closed while editing levels: the starting game state is chosen again and the level begins.
    virtual void RestartLevelAfterEditor() = 0;
    virtual void SetCurrentLevelIndex(int32_t index) = 0;
    // A sprite's main pass while the editor is open.
    virtual void DrawSprite(CFrameInterface& frame, CSprite& sprite) = 0;
};

CService<CLevelEditorService>& GetLevelEditorService();
