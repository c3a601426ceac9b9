/*
 * Shows a yes-or-no property as a check box and writes the user's clicks back to the object. One
 * class serves two kinds of property: the constructor used sets either m_Bool or m_Bit and leaves
 * the other null, and GetValue and SetValue pick whichever is set, so the rest of the code need
 * not know the kind.
 */
#include "editor/properties/CheckBoxPropertyEditor.h"

#include "object/properties/BitProperty.h"
#include "object/properties/BoolProperty.h"
#include "ui/controls/JCheckBox.h"

CCheckBoxPropertyEditor::CCheckBoxPropertyEditor(const CBoolProperty& property, const CProperty& root,
                                                 CObjectEditor& editor, void* object)
    : CPropertyEditor(property, root, editor, object), m_Bool(&property)
{
}

CCheckBoxPropertyEditor::CCheckBoxPropertyEditor(const CBitProperty& property, const CProperty& root,
                                                 CObjectEditor& editor, void* object)
    : CPropertyEditor(property, root, editor, object), m_Bit(&property)
{
}

bool CCheckBoxPropertyEditor::GetValue() const
{
    return m_Bool ? m_Bool->GetValue(GetObjectData()) : m_Bit->GetValue(GetObjectData());
}

void CCheckBoxPropertyEditor::SetValue(bool value) const
{
    if (m_Bool)
        m_Bool->SetValue(GetObjectData(), value);
    else
        m_Bit->SetValue(GetObjectData(), value);
}

void CCheckBoxPropertyEditor::CreateControls(bool enabled)
{
    CJWindow* const pane = GetWindow();
    m_Box = new CJCheckBox(pane, "");
    m_Box->SetEnabled(enabled);
    pane->AddChild(m_Box, CJWindow::PlaceRightOfCentredPrevious);
    // The box is made unchecked by this class's own doing; the stored value reaches it only here.
    Refresh();
}

bool CCheckBoxPropertyEditor::OnControlCommand(CJWindow* window, int32_t code)
{
    if (!m_Box || window != m_Box || code != CJWindow::ChildActivated)
        return false;
    const bool wanted = m_Box->IsChecked() != 0;
    SetValue(wanted);
    // The object must be notified before the value is read back, since the comparison below looks
    // for a change made during the notice.
    NotifyObject();
    // A change callback may refuse the new state: the rows are built again to show what is stored.
    if (GetValue() != wanted)
        RebuildEditor();
    return true;
}

void CCheckBoxPropertyEditor::SetEnabled(bool enabled)
{
    if (m_Box)
        m_Box->SetEnabled(enabled);
    // The label is greyed together with the box.
    if (CJWindow* const label = GetLabel())
        label->SetEnabled(enabled);
}

void CCheckBoxPropertyEditor::Refresh()
{
    if (m_Box)
        m_Box->SetChecked(GetValue() ? 1 : 0);
}
