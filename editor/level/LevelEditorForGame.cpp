/*
 * Adapts the static functions of the level editor and the object editor to two service interfaces,
 * so that callers can work through the interfaces alone. The adapters hold no state of their own
 * and forward each call; the option queries answer false while the level editor is closed. The two
 * functions at the end each hand out one shared adapter by reference.
 */
#include "editor/level/LevelEditorForGame.h"

#include "object/services/EditorButtonsService.h"
#include "game/framework/services/LevelEditorService.h"
#include "editor/level/LevelEditor.h"
#include "editor/objects/ObjectEditor.h"
#include "editor/options/LevelEditorOptions.h"

namespace {

class CLevelEditorForGame final : public CLevelEditorService {
public:
    bool IsOpen() const override { return CLevelEditor::IsOpen(); }
    void Open(ELevelEditorMode mode) override { CLevelEditor::Open(mode); }
    bool IsEditingLevels() const override { return CLevelEditor::IsLevelEditing(); }
    int32_t GetGameStateChoice() const override { return CLevelEditor::GetGameStateChoice(); }
    // Only an open editor reads its options: a game played without it never loads the options file.
    bool IsShowingSpawnLimiting() const override
    {
        // The order of the operands matters: with the editor closed, && stops before Get() is
        // reached.
        return CLevelEditor::IsOpen() && CLevelEditorOptions::Get().m_ShowCustomerSpawnLimiting;
    }
    bool IsShowingStationStandOffsets() const override
    {
        return CLevelEditor::IsOpen() && CLevelEditorOptions::Get().m_ShowStationStandOffsets;
    }
    CObject* GetObjectInEditor() const override
    {
        const CObjectEditor* const open = CObjectEditor::GetCurrent();
        // Null when no object editor is open. The level editor is not asked, because an object
        // editor can also stand on the game's root window.
        return open ? open->GetEditedObject() : nullptr;
    }
    bool IsShowingGroupPacifierOffsets() const override
    {
        return CLevelEditor::IsOpen() && CLevelEditorOptions::Get().m_ShowStationTypeGroupPacifierOffsets;
    }
    void DrawSprite(CFrameInterface& frame, CSprite& sprite) override { CLevelEditor::DrawSprite(frame, sprite); }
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
    // Built on the first call and kept until the program exits, so callers may hold the reference.
    static CLevelEditorForGame editor;
    return editor;
}

CEditorButtonsService& GetObjectEditorButtons()
{
    static CObjectEditorButtons buttons;
    return buttons;
}
