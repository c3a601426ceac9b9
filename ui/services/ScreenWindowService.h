#pragma once

#include "core/services/Service.h"
#include "ui/JWindow.h"

#include <cstdint>

class CJString;

// The screen window: the root of the window tree, which covers the screen, feeds the input to the windows and draws
// the one tool tip of the system.
class CScreenWindowService {
public:
    virtual ~CScreenWindowService() = default;
    // The root window, or null; windows without a parent keep their saved place on its area.
    virtual CJWindow* GetScreenWindow() = 0;
    // Shows the owner's tool tip, or hides it for an empty text. The point is in screen coordinates: the tip's
    // top-left, or the mouse when `atMouse` is set. The run of `underlineLength` characters from `underlineStart`
    // (-1: none) is underlined.
    virtual void ShowToolTip(CJWindow& owner, const CJString& text, const CJWindow::CPoint& point, bool atMouse,
                             int32_t kind, int32_t underlineStart, int32_t underlineLength) = 0;
};

// What the toolkit does while no screen window stands behind the service: there is no root, and no tip shows.
// A test derives from it to answer only what it needs.
class CNoScreenWindow : public CScreenWindowService {
public:
    CJWindow* GetScreenWindow() override { return nullptr; }
    void ShowToolTip(CJWindow&, const CJString&, const CJWindow::CPoint&, bool, int32_t, int32_t, int32_t) override {}
};

CService<CScreenWindowService>& GetScreenWindowService();
