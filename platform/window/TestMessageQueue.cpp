/*
 * Hands out queued messages first in, first out, carrying out clock steps and probes as they are
 * taken; probe functions wait in a second queue, paired with their Probe messages by order alone.
 */
#include "platform/window/TestMessageQueue.h"

#include "platform/system/Clock.h"

#include <utility>

namespace platform {

void TestMessageQueue::QueueProbe(std::function<void()> probe)
{
    Message message;
    message.kind = MessageKind::Probe;
    m_Queue.push_back(message);
    m_Probes.push_back(std::move(probe));
}

void TestMessageQueue::Clear()
{
    m_Queue.clear();
    m_Probes.clear();
}

TestMessageQueue::Taken TestMessageQueue::Take(Message& out)
{
    if (m_Queue.empty())
        return Taken::Nothing;
    out = m_Queue.front();
    m_Queue.pop_front();
    switch (out.kind) {
    case MessageKind::EndOfPass: return Taken::EndOfPass;
    case MessageKind::AdvanceClock: AdvanceTestClock(out.milliseconds); break;
    case MessageKind::Probe:
        if (!m_Probes.empty()) {
            // Moved out and popped before the call, so the probe may itself queue more or call
            // Clear.
            const std::function<void()> probe = std::move(m_Probes.front());
            m_Probes.pop_front();
            probe();
        }
        break;
    default: break;
    }
    return Taken::Message;
}

} // namespace platform
