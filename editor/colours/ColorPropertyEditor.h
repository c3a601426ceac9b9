#pragma once

#include "ui/JWindowPointer.h"
#include "editor/objects/PropertyEditor.h"

#include <cstdint>

class CColorPickerWindow;
class CColorProperty;
class CColorSpot;
class CJSpin;

// The row of a colour: spins for red, green and blue (and alpha when the property carries it) and a colour spot
// whose press opens the colour picker. Each change is one undo step.
class CColorPropertyEditor : public CPropertyEditor {
public:
    CColorPropertyEditor(const CColorProperty& property, const CProperty& root, CObjectEditor& editor,
                         void* object);
    // Closes an open picker.
    ~CColorPropertyEditor() override;

    void CreateControls(bool enabled) override;
    bool OnControlCommand(CJWindow* window, int32_t code) override;
    bool SupportsClipboard() override { return true; }
    void SetEnabled(bool enabled) override;
    void Refresh() override;

    // The picker's command: its colour goes into the spins and the member; alpha stays.
    void PickerChanged();
    // The spot's command.
    void OpenPicker();
    // The picker's close notification.
    void ForgetPicker();

    CColorPickerWindow* GetPicker() const;
    CJSpin* GetSpin(int32_t channel) const { return m_Spins[channel]; }
    CColorSpot* GetSpot() const { return m_Spot; }

private:
    void StoreFromSpins();

    const CColorProperty& m_Color;
    CJWindowPointer m_Picker;
    // Red, green, blue, alpha; alpha null without alpha.
    CJSpin* m_Spins[4] = {};
    CColorSpot* m_Spot = nullptr;
};
