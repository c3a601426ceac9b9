#include "editor/properties/ListPropertyEditor.h"

#include "core/lists/VirtualArray.h"
#include "object/properties/ListPropertyABC.h"
#include "object/services/GameOptionsService.h"
#include "ui/controls/JButton.h"
#include "ui/controls/JComboBox.h"
#include "object/history/EditHistory.h"
#include "editor/level/LevelEditor.h"

namespace {

// The combo box's width in toolkit units when the property asks for none.
constexpr int32_t kDefaultComboWidth = 60;

} // namespace

CListPropertyEditor::CListPropertyEditor(const CListPropertyABC& property, const CProperty& root,
                                         CObjectEditor& editor, void* object)
    : CPropertyEditor(property, root, editor, object), m_List(property),
      m_RebuildOnChange(property.GetRebuildOnChange()), m_ShowEdit(property.GetShowEdit())
{
}

CVirtualArray* CListPropertyEditor::GetList() const
{
    return m_List.GetList(GetObjectData());
}

void CListPropertyEditor::CreateControls(bool enabled)
{
    CJWindow* const pane = GetWindow();
    CVirtualArray* const list = GetList();
    if (!list)
        return;
    const int32_t width = m_List.GetEditorWidth() != -1 ? m_List.GetEditorWidth() : kDefaultComboWidth;
    m_ComboBox = new CJComboBox(pane, list, width, m_List.GetItemFilter());
    m_ComboBox->SetEnabled(enabled);
    m_ComboBox->m_EnterNotifies = m_RebuildOnChange;
    pane->AddChild(m_ComboBox, CJWindow::PlaceRightOfPrevious);
    if (list->IsObjectFileList() && m_ShowEdit && GetGameOptionsService().Get().IsOptionEnabled("Edit Asset")) {
        m_EditButton = new CJButton(pane, "Edit");
        pane->AddChild(m_EditButton, CJWindow::PlaceRightOfPrevious);
    }
    if (list->HasItemAction()) {
        m_ActionButton = new CJButton(pane, list->GetItemActionName());
        pane->AddChild(m_ActionButton, CJWindow::PlaceRightOfPrevious);
    }
    Refresh();
}

void CListPropertyEditor::Choose(int32_t index)
{
    CVirtualArray* const list = GetList();
    // Folder rows and the member's own entry change nothing.
    if (!list || index < 0 || static_cast<uint32_t>(index) >= list->GetCount() ||
        index == m_List.GetIndex(GetObjectData()))
        return;
    MakeUndoCheckpoint("ListPropertyCheckpoint", GetProperty().GetName());
    m_List.SetIndex(GetObjectData(), index);
    NotifyObject();
    list->ActivateItem(index);
    if (m_RebuildOnChange)
        RebuildEditor();
    SetEditBaseline();
}

bool CListPropertyEditor::OnControlCommand(CJWindow* window, int32_t code)
{
    if (!m_ComboBox || !window)
        return false;
    if (window == m_ComboBox) {
        if (code == 1) {
            Choose(m_ComboBox->GetSelectedItem());
            return true;
        }
        if (code == 0) {
            if (m_RebuildOnChange)
                RebuildEditor();
            return true;
        }
        return false;
    }
    if (code != 0)
        return false;
    const int32_t index = m_List.GetIndex(GetObjectData());
    CVirtualArray* const list = GetList();
    if (window == m_EditButton) {
        if (list && index >= 0) {
            CObject* const element = list->GetItemObjectForEditing(index);
            CLevelEditor::EditObject(element, element);
        }
        return true;
    }
    if (window == m_ActionButton) {
        if (list && index >= 0)
            list->PerformItemAction(index);
        return true;
    }
    return false;
}

void CListPropertyEditor::SetEnabled(bool enabled)
{
    if (m_ComboBox)
        m_ComboBox->SetEnabled(enabled);
}

void CListPropertyEditor::Refresh()
{
    if (m_ComboBox)
        m_ComboBox->SelectItemByData(m_List.GetIndex(GetObjectData()), true);
}
