#pragma once

#include "editor/objects/PropertyEditor.h"

class CJButton;
class CPObjectProperty;

// The row of an owned object that is not shown as nested rows: a button captioned with the object's description
// that opens the object in the object editor.
class CObjectButtonPropertyEditor : public CPropertyEditor {
public:
    CObjectButtonPropertyEditor(const CPObjectProperty& property, const CProperty& root, CObjectEditor& editor,
                                void* object);

    void CreateControls(bool enabled) override;
    bool OnControlCommand(CJWindow* window, int32_t code) override;

    CJButton* GetButton() const { return m_Button; }

private:
    const CPObjectProperty& m_Pointer;
    CJButton* m_Button = nullptr;
};
