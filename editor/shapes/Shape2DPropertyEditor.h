#pragma once

#include "ui/JWindowPointer.h"
#include "editor/objects/PropertyEditor.h"

#include <cstdint>

class CJButton;
class CShape2DEditorFrame;
class CShape2DProperty;
class CShapePropertyEditorPreview;

// The row of a shape: a small outline of it and "Edit", which opens the shape editor window on the member.
class CShape2DPropertyEditor : public CPropertyEditor {
public:
    CShape2DPropertyEditor(const CShape2DProperty& property, const CProperty& root, CObjectEditor& editor,
                           void* object);
    // Closes an open shape editor: it edits a member of the object this row shows.
    ~CShape2DPropertyEditor() override;

    void CreateControls(bool enabled) override;
    bool OnControlCommand(CJWindow* window, int32_t code) override;
    bool SupportsClipboard() override { return true; }
    void SetEnabled(bool enabled) override;
    // The preview draws the member every frame.
    void Refresh() override {}

    // Brings an open shape editor to the front, else opens one.
    void OpenShapeEditor();

    CJButton* GetEditButton() const { return m_EditButton; }
    CShapePropertyEditorPreview* GetPreview() const { return m_Preview; }
    CShape2DEditorFrame* GetShapeEditor() const;

private:
    const CShape2DProperty& m_Shape;
    CJButton* m_EditButton = nullptr;
    CShapePropertyEditorPreview* m_Preview = nullptr;
    CJWindowPointer m_ShapeEditor;
};
