#pragma once

#include "ui/JWindow.h"

#include <cstdint>

class CJString;

// Tool tips are shown by the input dispatch, which installs this; null shows nothing. The point is in screen
// coordinates: the tip's top-left, or the mouse when `atMouse` is set.
using ShowToolTipFunction = void (*)(CJWindow& owner, const CJString& text, const CJWindow::CPoint& point, bool atMouse,
                                     int32_t kind);

ShowToolTipFunction& GetShowToolTipHook();
