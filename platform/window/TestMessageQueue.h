#pragma once

#include "platform/window/Message.h"

#include <deque>
#include <functional>

// The messages and probes a test queues for the program under test, handed out ahead of the window's own events.
// An AdvanceClock record moves the test clock as it is taken; a Probe record runs its function then, inside the
// pump of the program; an EndOfPass record ends the pump's pass, so the records after it reach the next one.
namespace platform {

class TestMessageQueue {
public:
    enum class Taken { Nothing, EndOfPass, Message };

    void Queue(const Message& message) { m_Queue.push_back(message); }
    void QueueProbe(std::function<void()> probe);
    void Clear();
    bool IsEmpty() const { return m_Queue.empty(); }

    // The next record, after doing what a clock or probe record asks; those are handed out too.
    Taken Take(Message& out);

private:
    std::deque<Message> m_Queue;
    // The functions of the Probe records in m_Queue, in the same order.
    std::deque<std::function<void()>> m_Probes;
};

} // namespace platform
