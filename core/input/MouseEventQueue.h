#pragma once

#include "core/input/MouseState.h"

#include <deque>

// A mouse listener that keeps the events it hears, in order, until its owner takes them. Input comes in the message
// pump, where a quick click's press and release may arrive together and where several passes may go by without an
// update; a reader that takes the events in its update sees every press and release, each at its own point, and
// never misses a click by looking only at the buttons held now.
class CMouseEventQueue : public CMouseEventListenerMixin {
public:
    // With `mergeMoves`, a move that follows a move takes its place: a reader that cares only where the pointer was
    // at each press and release keeps a short queue however long it goes without reading (a window left in the
    // background while the pointer crosses it).
    explicit CMouseEventQueue(bool mergeMoves = false) : m_MergeMoves(mergeMoves) {}

    void OnMouseEvent(const CMouseEvent& event) override;
    void ForgetPendingEvents() override { m_Queue.clear(); }

    bool IsEmpty() const { return m_Queue.empty(); }
    // The oldest event; the queue must not be empty.
    const CMouseEvent& GetFirst() const { return m_Queue.front(); }
    void RemoveFirst() { m_Queue.pop_front(); }
    // Takes the oldest event into `event`; false when none is kept.
    bool TakeFirst(CMouseEvent& event);
    // Whether any button was pressed (or double-clicked) among the events kept; takes them all.
    bool TakeAnyPress();
    // Whether a double click of the buttons is kept before any release of them: a press taken now is then that double
    // click's own second press.
    bool HoldsDoubleClickBeforeRelease(int32_t buttons) const;

protected:
    // Whether the event is kept; every event by default.
    virtual bool Accepts(const CMouseEvent& event);

private:
    std::deque<CMouseEvent> m_Queue;
    bool m_MergeMoves;
};
