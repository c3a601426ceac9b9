/*
 * Plays the switch sound, flips the checked state and only then calls Execute, which therefore
 * finds the new state in place.
 */
#include "ui/controls/JToggleRadioButton.h"
#include "ui/ToolkitSounds.h"

void CJToggleRadioButton::Click()
{
    PlayClickSound();
    SetChecked(IsChecked() ? 0 : 1);
    Execute();
}

void CJToggleRadioButton::PlayClickSound()
{
    PlayToolkitSound(kButtonSwitchSound);
}
