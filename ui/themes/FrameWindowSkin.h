#pragma once

#include "ui/themes/WindowSkin.h"

#include <cstdint>

class CFont;
class CFrameInterface;

// Draws a frame window: its background, bevel and title bar behind the children, and whatever lies over them.
class CFrameWindowSkin : public CWindowSkin {
public:
    using CWindowSkin::CWindowSkin;

    virtual void DrawBack(CFrameInterface& frame) = 0;
    virtual void DrawFront(CFrameInterface& frame) = 0;
    // The window's font.
    virtual CFont* GetTitleFont();
    // The height the title bar takes from the top of the window; 0 without a title.
    virtual int32_t GetTitleHeight() = 0;
};
