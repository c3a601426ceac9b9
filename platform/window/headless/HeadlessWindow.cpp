/*
 * Stands in for a real window by remembering what it is told, so that tests can read it back.
 * PeekMessage draws on one queue that both tests and PostMessage fill.
 */
#include "platform/window/headless/HeadlessWindow.h"


namespace platform {

bool HeadlessWindow::Create(const std::string& title, const std::string& /*iconPath*/)
{
    m_Title = title;
    m_Created = true;
    return true;
}

bool HeadlessWindow::PeekMessage(Message& out)
{
    if (m_Queue.Take(out) != TestMessageQueue::Taken::Message)
        return false;
    // The minimised state follows the records the shell is handed, as a real window's follows its events.
    if (out.kind == MessageKind::Size || out.kind == MessageKind::Activate)
        m_Minimised = out.minimised;
    return true;
}

void HeadlessWindow::PostMessage(const Message& message)
{
    // A posted message waits behind the records already queued.
    m_Queue.Queue(message);
}

void HeadlessWindow::SetClientSize(int width, int height)
{
    m_ClientWidth = width;
    m_ClientHeight = height;
}

void HeadlessWindow::ShowCentred(int width, int height)
{
    // Left on, the flag would make GetClientSize keep answering 1024 by 768.
    m_FullScreen = false;
    SetClientSize(width, height);
    m_Shown = true;
}

void HeadlessWindow::GetClientSize(int& width, int& height) const
{
    // The stored size is untouched, so a 640 by 480 window reports that again after full screen.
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
    // Releasing the clip clears only its flag, so this may be an old rectangle; IsCursorClipped
    // tells.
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
