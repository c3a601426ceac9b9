#pragma once

#include "core/services/Service.h"

// A report box drawn in the game's own window, for where the system's dialog cannot show (on X11 without the core
// fonts that SDL's dialogs are drawn with): the screen floor draws it with the status font and reads the window's
// input for its answer. The message boxes of core/system/SystemServices.h turn to it.
class CWindowReportBox {
public:
    virtual ~CWindowReportBox() = default;
    // Draws the box, with its caption, its text and an OK button, over the game window and shows it (before the game
    // window shows, in that window shown small in the middle of the display for the box alone); false when there is
    // no real window and drawing device to show it on.
    [[nodiscard]] virtual bool Open(const char* caption, const char* text) = 0;
    // Waits until the player answers the open box, with a key or a click on its OK, and takes the box away.
    virtual void WaitForAnswer() = 0;
};

CService<CWindowReportBox>& GetWindowReportBoxService();
