#pragma once

#include "editor/tinker/TinkerOption.h"

class CJCheckBox;

// An on/off tinker option over one of the engine's switches, shown as a check box and kept in the game's settings
// section "Options" under its key. An option without a key lasts for the run only.
class CTinkerCheckBox : public CTinkerOption {
public:
    using Getter = bool (*)();
    using Setter = void (*)(bool);

    // The switch takes `defaultValue` at once.
    CTinkerCheckBox(const char* name, const char* settingsKey, const char* category, bool defaultValue,
                    const char* description, Getter get, Setter set);

    void CreateControl(CJWindow* parent) override;
    void Load() override;
    bool OnControlCommand(CJWindow* window, int32_t code) override;
    const char* GetName() const override { return m_Name; }
    const char* GetDescription() const override { return m_Description; }
    // "Yes" or "No".
    CJString GetValueText() const override;

    bool GetValue() const { return m_Get(); }
    void SetValue(bool value) { m_Set(value); }
    void Save() const;
    // The control, once made; it belongs to its parent window.
    CJCheckBox* GetCheckBox() const { return m_CheckBox; }

private:
    const char* const m_Name;
    const char* const m_SettingsKey;
    const char* const m_Description;
    const Getter m_Get;
    const Setter m_Set;
    CJCheckBox* m_CheckBox = nullptr;
};
