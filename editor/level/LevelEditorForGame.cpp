#include "editor/level/LevelEditorForGame.h"

#include "object/services/EditorButtonsService.h"
#include "game/framework/services/LevelEditorService.h"
#include "game/framework/sprites/Sprite.h"
#include "editor/level/LevelEditor.h"
#include "editor/objects/ObjectEditor.h"

namespace {

class CLevelEditorForGame final : public CLevelEditorService {
public:
    bool IsOpen() const override { return CLevelEditor::IsOpen(); }
    void Open(int32_t mode) override { CLevelEditor::Open(mode); }
    bool IsEditingLevels() const override { return CLevelEditor::IsLevelEditing(); }
    // Restarting the level is the level flow's, which the game asks for once the editor has closed.
    void RestartLevelAfterEditor() override {}
    void SetCurrentLevelIndex(int32_t) override {}
    void DrawSprite(CFrameInterface& frame, CSprite& sprite) override { sprite.Draw(frame); }
};

class CObjectEditorButtons final : public CEditorButtonsService {
public:
    void AddButton(CObjectEditor& editor, const char* caption, CCommand* command) override
    {
        editor.AddEditorButton(caption, command);
    }
};

} // namespace

CLevelEditorService& GetLevelEditorForGame()
{
    static CLevelEditorForGame editor;
    return editor;
}

CEditorButtonsService& GetObjectEditorButtons()
{
    static CObjectEditorButtons buttons;
    return buttons;
}
