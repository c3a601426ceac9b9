#pragma once

#include "ui/JFrameWindow.h"

// "Tinker Options": every registered tinker option under its category's heading, each with its own control. The
// options read their stored values as the window opens; a change applies at once and is stored.
class CTinkerOptionsWindow : public CJFrameWindow {
public:
    explicit CTinkerOptionsWindow(CJWindow* parent);

    int32_t OnChildCommand(CJWindow* child, int32_t code) override;
};
