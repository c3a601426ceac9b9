/*
 * Turns a click or an accepted hot key into a sound, a changed check and then a call of Execute,
 * in that order.
 */
#include "ui/controls/JRadioButton.h"
#include "ui/ToolkitSounds.h"

bool CJRadioButton::OnHotKey()
{
    if (IsChecked() || !IsEnabled())
        return false;
    Click();
    return true;
}

void CJRadioButton::Click()
{
    if (IsChecked() && IsInGroup())
        return;
    PlayClickSound();
    SetChecked(IsChecked() ? 0 : 1);
    Execute();
}

void CJRadioButton::PlayClickSound()
{
    PlayToolkitSound(kButtonSwitchSound);
}
