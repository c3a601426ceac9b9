#include "editor/properties/TextPropertyEditor.h"

#include "core/localisation/LocalizationTable.h"
#include "object/properties/JStringProperty.h"
#include "text/fonts/Font.h"
#include "ui/controls/JEdit.h"
#include "object/history/EditHistory.h"

namespace {

// Text edits are as wide as this sample in the editor's font.
constexpr const char* kEditWidthSample = "Max Edit Field Width Example Text WWWWWWWWWWW";

} // namespace

CTextPropertyEditor::CTextPropertyEditor(const CJStringProperty& property, const CProperty& root,
                                         CObjectEditor& editor, void* object)
    : CPropertyEditor(property, root, editor, object), m_Text(property)
{
}

int32_t CTextPropertyEditor::LabelHeight()
{
    if (m_Text.GetMaximumLines() < 2)
        return 0;
    // An edit box of that many lines: the line height of the editor's font and the edit's bevels.
    CJEdit sample(nullptr);
    sample.SetHeightInLines(m_Text.GetMaximumLines());
    return sample.GetHeight();
}

void CTextPropertyEditor::CreateControls(bool enabled)
{
    CJWindow* const pane = GetWindow();
    m_Edit = new CJEdit(pane, m_Text.GetText(GetObjectData()));
    m_Edit->FitWidthToText(CJString(kEditWidthSample));
    m_Edit->SetZoomAllowed(true);
    m_Edit->m_MaximumLength = 0;
    if (m_Text.GetMaximumLines() >= 2) {
        m_Edit->SetHeightInLines(m_Text.GetMaximumLines());
        m_Edit->SetEnterInsertsLineBreak(true);
    }
    m_Edit->SetEnabled(enabled);
    pane->AddChild(m_Edit, CJWindow::PlaceRightOfPrevious);
}

bool CTextPropertyEditor::OnControlCommand(CJWindow* window, int32_t code)
{
    if (!m_Edit || window != m_Edit || code != CJWindow::ChildChanged)
        return false;
    MakeUndoCheckpoint("TextPropertyCheckpoint", GetProperty().GetName());
    // The typed text is stored as typed, not as the translation of a source text.
    const bool checking = CLocalizationTable::IsTokenChecking();
    CLocalizationTable::SetTokenChecking(false);
    SetTextFromEditor(m_Edit->GetText());
    CLocalizationTable::SetTokenChecking(checking);
    SetEditBaseline();
    return true;
}

void CTextPropertyEditor::SetEnabled(bool enabled)
{
    if (m_Edit)
        m_Edit->SetEnabled(enabled);
}

void CTextPropertyEditor::Refresh()
{
    if (m_Edit)
        m_Edit->SetText(m_Text.GetText(GetObjectData()));
}
