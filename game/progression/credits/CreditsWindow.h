#pragma once

#include "ui/MenuWindow.h"

class CJCreditsControl;

// The credits scrolling in a window of their own theme, with a button to close it.
class CCreditsWindow : public CMenuWindow {
public:
    // The theme and the credits object are named by the caller: the game's are both "Credits".
    CCreditsWindow(const char* themeName, const char* generalObjectName);
    ~CCreditsWindow() override;

    CJCreditsControl& GetControl() { return *m_Control; }

private:
    CJCreditsControl* m_Control;
};

// The open credits window, or null.
CCreditsWindow* GetCreditsWindow();
