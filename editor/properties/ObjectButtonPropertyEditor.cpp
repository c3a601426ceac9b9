/*
 * Builds a single button for the object held by a pointer property, captioned with that object's
 * description, and opens the object in the level editor when the button is pressed.
 */
#include "editor/properties/ObjectButtonPropertyEditor.h"

#include "core/strings/JString.h"
#include "object/classes/Object.h"
#include "object/properties/PObjectProperty.h"
#include "ui/controls/JButton.h"
#include "editor/level/LevelEditor.h"
#include "editor/objects/ObjectEditor.h"

CObjectButtonPropertyEditor::CObjectButtonPropertyEditor(const CPObjectProperty& property, const CProperty& root,
                                                         CObjectEditor& editor, void* object)
    : CPropertyEditor(property, root, editor, object), m_Pointer(property)
{
}

void CObjectButtonPropertyEditor::CreateControls(bool enabled)
{
    CObject* const held = m_Pointer.GetObject(GetObjectData());
    CJString caption("(none)");
    if (held)
        held->GetDescription(caption, nullptr);
    CJWindow* const pane = GetWindow();
    m_Button = new CJButton(pane, caption);
    // Without an object the button reads "(none)" and stays disabled, whatever `enabled` says.
    m_Button->SetEnabled(enabled && held);
    pane->AddChild(m_Button, CJWindow::PlaceRightOfPrevious);
}

bool CObjectButtonPropertyEditor::OnControlCommand(CJWindow* window, int32_t code)
{
    if (!m_Button || window != m_Button || code != 0)
        return false;
    // The pointer is read again at the press, since the member may have changed after the button
    // was made.
    if (CObject* const held = m_Pointer.GetObject(GetObjectData()))
        CLevelEditor::EditObject(held, GetObjectEditor().GetOwner());
    return true;
}
