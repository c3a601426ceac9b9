#include "ui/controls/JToggleRadioButton.h"

void CJToggleRadioButton::Click()
{
    PlayClickSound();
    SetChecked(IsChecked() ? 0 : 1);
    Execute();
}

void CJToggleRadioButton::PlayClickSound()
{
    BroadcastSound(kSwitchSound);
}
