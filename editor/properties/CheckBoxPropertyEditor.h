#pragma once

#include "editor/objects/PropertyEditor.h"

#include <cstdint>

class CBitProperty;
class CBoolProperty;
class CJCheckBox;

// The row of a switch: one check box over a bool member, or over the bits of a bit property's mask.
class CCheckBoxPropertyEditor : public CPropertyEditor {
public:
    CCheckBoxPropertyEditor(const CBoolProperty& property, const CProperty& root, CObjectEditor& editor,
                            void* object);
    CCheckBoxPropertyEditor(const CBitProperty& property, const CProperty& root, CObjectEditor& editor,
                            void* object);

    void CreateControls(bool enabled) override;
    bool OnControlCommand(CJWindow* window, int32_t code) override;
    void SetEnabled(bool enabled) override;
    void Refresh() override;

    CJCheckBox* GetCheckBox() const { return m_Box; }

private:
    bool GetValue() const;
    void SetValue(bool value) const;

    const CBoolProperty* m_Bool = nullptr;
    const CBitProperty* m_Bit = nullptr;
    CJCheckBox* m_Box = nullptr;
};
