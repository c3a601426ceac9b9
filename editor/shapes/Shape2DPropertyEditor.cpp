/*
 * Shows a shape member as a row with a preview and an "Edit" button, and opens a shape editor
 * window on that member. A press of the button arrives as a control command and leads to
 * OpenShapeEditor, which raises the window if there is one and otherwise creates it. The row keeps
 * hold of that window through m_ShapeEditor, and its destructor uses the same pointer to delete
 * it.
 */
#include "editor/shapes/Shape2DPropertyEditor.h"

#include "core/strings/JString.h"
#include "graphics/blit/shapes/Shape2D.h"
#include "graphics/blit/shapes/Shape2DProperty.h"
#include "ui/controls/JButton.h"
#include "editor/objects/ObjectEditor.h"
#include "editor/shapes/Shape2DEditorFrame.h"
#include "editor/shapes/ShapePropertyEditorPreview.h"

CShape2DPropertyEditor::CShape2DPropertyEditor(const CShape2DProperty& property, const CProperty& root,
                                               CObjectEditor& editor, void* object)
    : CPropertyEditor(property, root, editor, object), m_Shape(property)
{
}

CShape2DPropertyEditor::~CShape2DPropertyEditor()
{
    // The pointer is cleared before the delete, so nothing that runs while the window is destroyed
    // can reach it through this row.
    if (CJWindow* const open = m_ShapeEditor.Get()) {
        m_ShapeEditor.Set(nullptr);
        delete open;
    }
}

CShape2DEditorFrame* CShape2DPropertyEditor::GetShapeEditor() const
{
    // Null when no window is open, and also when the window held is not a CShape2DEditorFrame.
    return dynamic_cast<CShape2DEditorFrame*>(m_ShapeEditor.Get());
}

void CShape2DPropertyEditor::CreateControls(bool enabled)
{
    CJWindow* const pane = GetWindow();
    m_Preview = new CShapePropertyEditorPreview(pane, m_Shape.MemberAs<Corvane::CShape2D>(GetObjectData()));
    pane->AddChild(m_Preview, CJWindow::PlaceRightOfPrevious);
    m_EditButton = new CJButton(pane, CJString("Edit"));
    m_EditButton->SetEnabled(enabled);
    pane->AddChild(m_EditButton, CJWindow::PlaceRightOfPrevious);
}

bool CShape2DPropertyEditor::OnControlCommand(CJWindow* window, int32_t code)
{
    // m_EditButton is null until CreateControls has run, so without the first test a null window
    // would match it.
    if (!window || window != m_EditButton || code != CJWindow::ChildActivated)
        return false;
    OpenShapeEditor();
    return true;
}

void CShape2DPropertyEditor::SetEnabled(bool enabled)
{
    if (m_EditButton)
        m_EditButton->SetEnabled(enabled);
}

void CShape2DPropertyEditor::OpenShapeEditor()
{
    if (CJWindow* const open = m_ShapeEditor.Get()) {
        if (CJWindow* const parent = open->GetParent())
            parent->BringChildToFront(open);
        return;
    }
    // The window stands beside the property window rather than inside it: a child would be cut to the property
    // window's often small rectangle. It still goes with the property window, through this row.
    CObjectEditor& editor = GetObjectEditor();
    // An object editor without a parent hosts the window itself.
    CJWindow* const host = editor.GetParent() ? editor.GetParent() : &editor;
    auto* const frame = new CShape2DEditorFrame(*host, m_Shape, GetObjectData());
    m_ShapeEditor.Set(frame);
    host->AddChildOnTop(frame, CJWindow::PlaceCentred);
}
