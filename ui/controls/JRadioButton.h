#pragma once

#include "ui/controls/JButton.h"

// A member of a group of which one is checked: clicking the checked member changes nothing. Outside a group it
// toggles.
class CJRadioButton : public CJButton {
public:
    using CJButton::CJButton;

    // Takes the key only while unchecked and enabled.
    bool OnHotKey() override;
    void Click() override;
    void PlayClickSound() override;
};
