/*
 * Builds a row that is just a label with the property's text, placed below the previous control.
 */
#include "editor/properties/StaticTextPropertyEditor.h"

#include "object/properties/StaticTextProperty.h"
#include "ui/controls/JStatic.h"

CStaticTextPropertyEditor::CStaticTextPropertyEditor(const CStaticTextProperty& property, const CProperty& root,
                                                     CObjectEditor& editor, void* object)
    : CPropertyEditor(property, root, editor, object), m_Text(property)
{
}

// The enabled flag is ignored, as a label takes no input.
void CStaticTextPropertyEditor::CreateControls(bool)
{
    CJWindow* const pane = GetWindow();
    pane->AddChild(new CJStatic(pane, m_Text.GetText()), CJWindow::PlaceBelowPrevious);
}
