/*
 * Stores accepted mouse events in arrival order, so a reader can replay them at its own pace.
 * Events enter at the back and leave at the front; the double-click query only looks.
 */
#include "core/input/MouseEventQueue.h"

void CMouseEventQueue::OnMouseEvent(const CMouseEvent& event)
{
    if (!Accepts(event))
        return;
    // Only neighbouring moves merge, so a press keeps its place: move, move, press, move leaves
    // three events.
    if (m_MergeMoves && event.m_Kind == CMouseEvent::kMove && !m_Queue.empty() &&
        m_Queue.back().m_Kind == CMouseEvent::kMove)
        m_Queue.back() = event;
    else
        m_Queue.push_back(event);
}

bool CMouseEventQueue::TakeFirst(CMouseEvent& event)
{
    if (m_Queue.empty())
        return false;
    event = m_Queue.front();
    m_Queue.pop_front();
    return true;
}

bool CMouseEventQueue::TakeAnyPress()
{
    bool pressed = false;
    CMouseEvent event;
    // The loop runs on after a press is found, because the whole queue must be emptied.
    while (TakeFirst(event))
        if (event.m_Kind == CMouseEvent::kDoubleClick ||
            (event.m_Kind == CMouseEvent::kPress && (event.m_ChangedButtons & event.m_Buttons) != 0))
            pressed = true;
    return pressed;
}

bool CMouseEventQueue::HoldsDoubleClickBeforeRelease(int32_t buttons) const
{
    // The first release or double click that involves one of the buttons decides; presses are
    // passed over.
    for (const CMouseEvent& event : m_Queue) {
        if ((event.m_ChangedButtons & buttons) == 0)
            continue;
        if (event.m_Kind == CMouseEvent::kDoubleClick)
            return true;
        if (event.m_Kind == CMouseEvent::kRelease)
            return false;
    }
    return false;
}

bool CMouseEventQueue::Accepts(const CMouseEvent&)
{
    return true;
}
