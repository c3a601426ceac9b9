#pragma once

#include "core/input/MouseState.h"

#include <deque>

// The game's ear on the mouse: while enabled, it keeps the mouse events that belong to the shop floor (those made
// while no window but the main menu holds the screen, or while the store is open) until the game's update takes
// them. Other events are the windows' alone, and the toolkit hands them on by itself.
class CGameInputListener final : public CMouseEventListenerMixin {
public:
    void OnMouseEvent(const CMouseEvent& event) override;

    void SetEnabled(bool enabled) { m_Enabled = enabled; }
    bool IsEnabled() const { return m_Enabled; }
    bool IsEmpty() const { return m_Queue.empty(); }
    // The oldest event; the queue must not be empty.
    const CMouseEvent& GetFirst() const { return m_Queue.front(); }
    void RemoveFirst() { m_Queue.pop_front(); }

private:
    bool m_Enabled = false;
    std::deque<CMouseEvent> m_Queue;
};

// Whether the shop floor has the player's input now: no window is open, the main menu is the front window, or the
// store is open.
bool DoesGameHaveInput();
