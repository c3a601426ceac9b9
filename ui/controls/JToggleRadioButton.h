#pragma once

#include "ui/controls/JButton.h"

// A group member that every click toggles, so a group of them may have no member checked.
class CJToggleRadioButton : public CJButton {
public:
    using CJButton::CJButton;

    void Click() override;
    void PlayClickSound() override;
};
