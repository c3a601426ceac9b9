#pragma once

#include "editor/objects/PropertyEditor.h"

class CJButton;
class CJStatic;
class CPropertyArrayProperty;

// The count row of an array without item names: the number of elements and the buttons that delete the selected
// element or insert one before it. An element is selected while the focus is in its row.
class CTopArrayPropertyEditor : public CPropertyEditor {
public:
    CTopArrayPropertyEditor(const CPropertyArrayProperty& property, const CProperty& root, CObjectEditor& editor,
                            void* object);

    void CreateControls(bool enabled) override;
    bool OnControlCommand(CJWindow* window, int32_t code) override;
    void SetEnabled(bool enabled) override;
    void Refresh() override;

    // Appends an element (the add row's button), rebuilds the editor and focuses the new element's row.
    void AppendElement();
    int32_t GetSelectedElement() const { return m_Selected; }
    CJButton* GetDeleteButton() const { return m_DeleteButton; }
    CJButton* GetInsertButton() const { return m_InsertButton; }

private:
    // The element whose row (or one of whose nested rows) holds the focus, or -1.
    int32_t FindFocusedElement();
    void DeleteSelected();
    void InsertBeforeSelected();
    // Rebuilds the editor with the focus on the element's row; none for -1.
    void RebuildFocusingElement(int32_t index);
    void UpdateButtons();

    const CPropertyArrayProperty& m_Array;
    CJStatic* m_CountText = nullptr;
    CJButton* m_DeleteButton = nullptr;
    CJButton* m_InsertButton = nullptr;
    bool m_Enabled = false;
    int32_t m_Selected = -1;
};

// The last row of an array without item names: a button "<new element slot>" that appends an element.
class CAddNewElementPropertyEditor : public CPropertyEditor {
public:
    CAddNewElementPropertyEditor(const CPropertyArrayProperty& property, const CProperty& root, CObjectEditor& editor,
                                 void* object, CTopArrayPropertyEditor& countRow);

    void CreateControls(bool enabled) override;
    bool OnControlCommand(CJWindow* window, int32_t code) override;
    void SetEnabled(bool enabled) override;

    CJButton* GetButton() const { return m_Button; }

private:
    const CPropertyArrayProperty& m_Array;
    CTopArrayPropertyEditor& m_CountRow;
    CJButton* m_Button = nullptr;
};

// The rows of an array: its count row, a row per listed element and its add row (the count and add rows only
// without item names).
void CreateArrayRows(CObjectEditor& editor, const CPropertyArrayProperty& array, void* object, const CProperty& root,
                     const CJString& label);
