#pragma once

#include "core/services/Service.h"
#include "game/framework/services/LevelEditorMode.h"
#include "ui/services/LevelEditorWindowService.h"

#include <cstdint>

class CFrameInterface;
class CObject;
class CSprite;

// The level editor over the running game, as the game object and the sprites reach it: opening it with F6 and F7,
// whether it is open (the toolkit's question, which this extends), and its drawing of each sprite while it is.
class CLevelEditorService : public CLevelEditorWindowService {
public:
    virtual void Open(ELevelEditorMode mode) = 0;
    // Open on the level set's definitions.
    virtual bool IsEditingLevels() const = 0;
    // The game state chosen in the editor's palette, an index of the game-state library; 0 when none is.
    virtual int32_t GetGameStateChoice() const = 0;
    // The editor's option that draws the level's seconds played and customer limit over the game.
    virtual bool IsShowingSpawnLimiting() const = 0;
    // The editor's options that mark where customers and workers stand at stations, and where a station type's group
    // pacifier goes; off unless an editor says otherwise.
    virtual bool IsShowingStationStandOffsets() const { return false; }
    virtual bool IsShowingGroupPacifierOffsets() const { return false; }
    // The object the editor's object editor shows for editing; null when none is open.
    virtual CObject* GetObjectInEditor() const { return nullptr; }
    // A sprite's main pass while the editor is open.
    virtual void DrawSprite(CFrameInterface& frame, CSprite& sprite) = 0;
};

// What the game does while nothing stands behind the service: no editor is open, and sprites draw as themselves. A
// test derives from it to answer only what it needs.
class CNoLevelEditor : public CLevelEditorService {
public:
    void Open(ELevelEditorMode) override {}
    bool IsOpen() const override { return false; }
    bool IsEditingLevels() const override { return false; }
    int32_t GetGameStateChoice() const override { return 0; }
    bool IsShowingSpawnLimiting() const override { return false; }
    void DrawSprite(CFrameInterface& frame, CSprite& sprite) override;
};

CService<CLevelEditorService>& GetLevelEditorService();
