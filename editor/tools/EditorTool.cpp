#include "editor/tools/EditorTool.h"

#include "editor/level/LevelEditor.h"

namespace {

// Tools lie over everything the editor covers.
constexpr int32_t kToolSize = 9999;

} // namespace

CEditorTool::CEditorTool(const char* name) : CJWindow(CLevelEditor::GetWindow(), CJString(name)), m_Editor(CLevelEditor::GetWindow())
{
    SetRectXYWH(0, 0, kToolSize, kToolSize);
}
