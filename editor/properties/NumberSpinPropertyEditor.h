#pragma once

#include "object/properties/TemplateValueProperty.h"
#include "editor/objects/PropertyEditor.h"

#include <cstdint>
#include <vector>

class CJCheckBox;
class CJSpin;
class CJStatic;

// The row of a number: a spin showing the value through the property's display formula, with the units beside it,
// or, for a property with named values ("Unlimited", "Forever"), one check box per name and a "custom" box that
// gives the spin back.
template <class T, class Converter>
class CNumberSpinPropertyEditor : public CPropertyEditor {
public:
    using Property = CTemplateValueProperty<T, Converter>;

    CNumberSpinPropertyEditor(const Property& property, const CProperty& root, CObjectEditor& editor, void* object);

    void CreateControls(bool enabled) override;
    bool OnControlCommand(CJWindow* window, int32_t code) override;
    void SetEnabled(bool enabled) override;
    void Refresh() override;

    // Sets the spin's range and a step of 0.1.
    void SetRange(float minimum, float maximum);
    // Null until the controls are made.
    CJSpin* GetSpin() const { return m_Spin; }

protected:
    // Called after every change of the value; nothing in the base.
    virtual void OnValueChanged();

private:
    void Checkpoint();
    // The value's named value index, or -1.
    int32_t FindNamedValue(T value) const;
    int32_t GetNamedValueCount() const;
    T GetNamedValue(int32_t index) const;
    void ShowValue(T value);

    const Property& m_NumberProperty;
    CJString m_Units;
    CJSpin* m_Spin = nullptr;
    CJCheckBox* m_CustomBox = nullptr;
    std::vector<CJCheckBox*> m_NamedBoxes;
};

extern template class CNumberSpinPropertyEditor<int32_t, CStringIntConverter>;
extern template class CNumberSpinPropertyEditor<uint32_t, CStringUintConverter>;
extern template class CNumberSpinPropertyEditor<float, CStringFloatConverter>;
