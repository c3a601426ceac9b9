#pragma once

#include "editor/objects/PropertyEditor.h"

#include <cstdint>

class CJEdit;
class CJStringProperty;

// The row of a text: one edit, several lines high for a multi-line text. What is typed is stored as typed.
class CTextPropertyEditor : public CPropertyEditor {
public:
    CTextPropertyEditor(const CJStringProperty& property, const CProperty& root, CObjectEditor& editor,
                        void* object);

    int32_t LabelHeight() override;
    void CreateControls(bool enabled) override;
    bool OnControlCommand(CJWindow* window, int32_t code) override;
    void SetEnabled(bool enabled) override;
    void Refresh() override;

    CJEdit* GetEdit() const { return m_Edit; }

private:
    const CJStringProperty& m_Text;
    CJEdit* m_Edit = nullptr;
};
