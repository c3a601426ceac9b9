#pragma once

#include "core/input/MouseEventQueue.h"

// The game's ear on the mouse: while enabled, it keeps the mouse events that belong to the shop floor (those made
// while no window but the main menu holds the screen, or while the store is open) until the game's update takes
// them. Other events are the windows' alone, and the toolkit hands them on by itself.
class CGameInputListener final : public CMouseEventQueue {
public:
    void SetEnabled(bool enabled) { m_Enabled = enabled; }
    bool IsEnabled() const { return m_Enabled; }

protected:
    bool Accepts(const CMouseEvent& event) override;

private:
    bool m_Enabled = false;
};

// Whether the shop floor has the player's input now: no window is open, the main menu is the front window, or the
// store is open.
bool DoesGameHaveInput();
