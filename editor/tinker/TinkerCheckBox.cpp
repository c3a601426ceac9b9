/*
 * Ties a check box and a settings key to one engine switch through a getter and a setter, so the
 * switch itself holds the value and the option keeps no copy. Construction sets the default, Load
 * replaces it with the stored value, CreateControl shows what the switch then holds, and
 * OnControlCommand carries a click back to the switch and on to the settings.
 */
#include "editor/tinker/TinkerCheckBox.h"

#include "core/settings/IniSection.h"
#include "core/settings/TinkerOptions.h"
#include "ui/controls/JCheckBox.h"

namespace {

// The engine's switches, registered as the library loads.
CTinkerCheckBox g_LoadingMessagesOption("Enable Loading Messages", "Enable Loading Messages", "Debug", false, "",
                                        &GetEnableLoadingMessages, &SetEnableLoadingMessages);
CTinkerCheckBox g_SafeZoneOption("Draw safe zone rect", "", "Toolkit", false, "SZ", &GetDrawSafeZoneRect,
                                 &SetDrawSafeZoneRect);
CTinkerCheckBox g_SkipBlitXOption("Skip BlitX DrawPrimitive", "", "Performance", false, "",
                                  &GetSkipBlitXDrawPrimitive, &SetSkipBlitXDrawPrimitive);

} // namespace

CTinkerCheckBox::CTinkerCheckBox(const char* name, const char* settingsKey, const char* category, bool defaultValue,
                                 const char* description, Getter get, Setter set)
    : m_Name(name), m_SettingsKey(settingsKey), m_Description(description), m_Get(get), m_Set(set)
{
    SetCategory(category);
    // Setting the default here also gives Load its fallback: a key missing from the settings
    // leaves the switch as it is.
    m_Set(defaultValue);
}

void CTinkerCheckBox::CreateControl(CJWindow* parent)
{
    m_CheckBox = new CJCheckBox(parent, m_Name);
    // The box copies the switch once, at this moment, so Load has to run before CreateControl.
    m_CheckBox->SetChecked(GetValue() ? 1 : 0);
    parent->AddChild(m_CheckBox, parent->HasChildren() ? CJWindow::PlaceBelowPrevious : CJWindow::PlaceTopLeft);
}

void CTinkerCheckBox::Load()
{
    // A key-less line would be no setting of this option's own.
    if (*m_SettingsKey)
        SetValue(GetIniSection().GetBool(m_SettingsKey, GetValue()));
}

bool CTinkerCheckBox::OnControlCommand(CJWindow* window, int32_t code)
{
    // Before CreateControl has run there is no box, and without the null test a null window would
    // match it.
    if (code != CJWindow::ChildActivated || !m_CheckBox || window != m_CheckBox)
        return false;
    // Save reads the switch and not the box, so the switch must change first.
    SetValue(m_CheckBox->IsChecked() != 0);
    Save();
    return true;
}

CJString CTinkerCheckBox::GetValueText() const
{
    return CJString(GetValue() ? "Yes" : "No");
}

void CTinkerCheckBox::Save() const
{
    if (*m_SettingsKey)
        ReportIfSettingNotSaved(GetIniSection().WriteBool(m_SettingsKey, GetValue()), m_SettingsKey);
}
