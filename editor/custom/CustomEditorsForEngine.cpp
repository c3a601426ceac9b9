/*
 * Attaches the font, frame and sequence editors to an object editor through one service object.
 * Only the kind of object matters for the choice of editor: each custom editor receives the object
 * itself later, in CreateControls. A sequence also gets a File menu when the object editor has a
 * menu bar.
 */
#include "editor/custom/CustomEditorsForEngine.h"

#include "object/commands/ObjectFunctionCommand.h"
#include "object/services/CustomEditorsService.h"
#include "graphics/frames/sequences/Sequence.h"
#include "ui/menus/JMenuBar.h"
#include "ui/menus/JPullDownMenu.h"
#include "ui/menus/JTextMenuItem.h"
#include "editor/custom/FontEditor.h"
#include "editor/custom/FrameEditor.h"
#include "editor/custom/SequenceEditor.h"
#include "editor/level/LevelEditor.h"
#include "editor/objects/ObjectEditor.h"

namespace {

class CCustomEditorsForEngine final : public CCustomEditorsService {
public:
    void AddFontEditor(CObjectEditor& editor, CFont&) override { editor.AddCustomEditor(new CFontEditor); }
    void AddFrameEditor(CObjectEditor& editor, CFrame&) override { editor.AddCustomEditor(new CFrameEditor); }
    void AddSequenceEditor(CObjectEditor& editor, CSequence& sequence) override
    {
        editor.AddCustomEditor(new CSequenceEditor);
        CJMenuBar* const bar = editor.GetMenuBar();
        // Without a menu bar the sequence still has its editor and lacks only the menu.
        if (!bar)
            return;
        auto* const file = new CJTextMenuItem(bar, CJString("File"), nullptr, 0);
        auto* const menu = new CJPullDownMenu(bar);
        // The command is bound to the sequence itself, so the sequence has to outlive the menu.
        menu->AddItem(new CJTextMenuItem(menu, CJString("Save As AVI"),
                                         new CObjectFunctionCommand<CSequence>(&sequence, &CSequence::SaveAsAVI), 0));
        file->SetSubMenu(menu, false);
        bar->AddItem(file);
    }
    bool IsLevelEditorOpen() const override { return CLevelEditor::IsOpen(); }
};

} // namespace

CCustomEditorsService& GetCustomEditorsForEngine()
{
    // Made at the first call and kept until the program ends, so callers may hold the reference.
    static CCustomEditorsForEngine editors;
    return editors;
}
