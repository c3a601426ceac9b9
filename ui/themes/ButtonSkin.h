#pragma once

#include "ui/themes/WindowSkin.h"

class CFrameInterface;

// Draws a button, a check box or a radio button with its images and caption.
class CButtonSkin : public CWindowSkin {
public:
    using CWindowSkin::CWindowSkin;

    virtual void Draw(CFrameInterface& frame) = 0;
    // Sizes the button to its caption.
    virtual void FitSize() = 0;
};
