#include "platform/window/headless/HeadlessWindow.h"

#include "platform/system/Clock.h"

namespace platform {

bool HeadlessWindow::Create(const std::string& title, const std::string& /*iconPath*/)
{
    m_Title = title;
    m_Created = true;
    return true;
}

bool HeadlessWindow::PeekMessage(Message& out)
{
    if (m_Queue.empty())
        return false;
    out = m_Queue.front();
    m_Queue.pop_front();
    if (out.kind == MessageKind::EndOfPass)
        return false;
    switch (out.kind) {
    case MessageKind::AdvanceClock: AdvanceTestClock(out.milliseconds); break;
    case MessageKind::Probe:
        if (!m_Probes.empty()) {
            const std::function<void()> probe = std::move(m_Probes.front());
            m_Probes.pop_front();
            probe();
        }
        break;
    // The minimised state follows the records the shell is handed, as a real window's follows its events.
    case MessageKind::Size:
    case MessageKind::Activate: m_Minimised = out.minimised; break;
    default: break;
    }
    return true;
}

void HeadlessWindow::QueueProbe(std::function<void()> probe)
{
    Message message;
    message.kind = MessageKind::Probe;
    m_Queue.push_back(message);
    m_Probes.push_back(std::move(probe));
}

void HeadlessWindow::ClearQueue()
{
    m_Queue.clear();
    m_Probes.clear();
}

void HeadlessWindow::PostMessage(const Message& message)
{
    m_Queue.push_back(message);
}

void HeadlessWindow::SetClientSize(int width, int height)
{
    m_ClientWidth = width;
    m_ClientHeight = height;
}

void HeadlessWindow::GetClientSize(int& width, int& height) const
{
    if (m_FullScreen) {
        GetDisplaySize(width, height);
        return;
    }
    width = m_ClientWidth;
    height = m_ClientHeight;
}

void HeadlessWindow::GetDisplaySize(int& width, int& height) const
{
    width = kDisplayWidth;
    height = kDisplayHeight;
}

void HeadlessWindow::ClipCursor(int left, int top, int right, int bottom)
{
    m_CursorClipped = true;
    m_ClipLeft = left;
    m_ClipTop = top;
    m_ClipRight = right;
    m_ClipBottom = bottom;
}

void HeadlessWindow::WarpCursor(int x, int y)
{
    m_CursorX = x;
    m_CursorY = y;
}

void HeadlessWindow::GetCursorClip(int& left, int& top, int& right, int& bottom) const
{
    left = m_ClipLeft;
    top = m_ClipTop;
    right = m_ClipRight;
    bottom = m_ClipBottom;
}

void HeadlessWindow::GetCursorPosition(int& x, int& y) const
{
    x = m_CursorX;
    y = m_CursorY;
}

} // namespace platform
