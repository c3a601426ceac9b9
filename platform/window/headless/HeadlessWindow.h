#pragma once

#include "platform/window/TestMessageQueue.h"
#include "platform/window/Window.h"

#include <string>

// The window of headless runs: nothing on screen, a queue that tests fill, and styles, sizes and cursor settings
// that are only remembered, so the shell behaves as it would over a real window.
namespace platform {

class HeadlessWindow final : public Window {
public:
    static constexpr int kDisplayWidth = 1024, kDisplayHeight = 768;

    [[nodiscard]] bool Create(const std::string& title, const std::string& iconPath) override;
    bool IsCreated() const override { return m_Created; }

    // Hands out queued and posted messages in order. An AdvanceClock record moves the test clock as it is taken; a
    // Probe record runs its function then, inside the pump of the program under test; an EndOfPass record is taken
    // and answers that nothing is pending, so the records after it reach the program's next pass of its pump.
    bool PeekMessage(Message& out) override;
    void PostMessage(const Message& message) override;

    bool IsMinimised() const override { return m_Minimised; }

    void SetFullScreenStyle() override
    {
        m_FullScreen = true;
        m_Shown = true;
    }
    void SetWindowedStyle() override
    {
        m_FullScreen = false;
        m_Shown = true;
    }
    bool IsFullScreenStyle() const override { return m_FullScreen; }
    bool IsShown() const override { return m_Shown; }
    void ShowCentred(int width, int height) override;
    void Hide() override { m_Shown = false; }
    void SetClientSize(int width, int height) override;
    // Full screen covers the display, as the real window does.
    void GetClientSize(int& width, int& height) const override;
    void MoveToOrigin() override {}
    void RestoreDesktopMode() override {}
    void GetDisplaySize(int& width, int& height) const override;

    void ShowSystemCursor(bool show) override { m_CursorShown = show; }
    void ClipCursor(int left, int top, int right, int bottom) override;
    void ReleaseCursorClip() override { m_CursorClipped = false; }
    void WarpCursor(int x, int y) override;

    void* GetNativeHandle() const override { return nullptr; }

    TestMessageQueue& GetTestQueue() { return m_Queue; }

    // What the program asked of the cursor, for tests.
    const std::string& GetTitle() const { return m_Title; }
    bool IsSystemCursorShown() const { return m_CursorShown; }
    bool IsCursorClipped() const { return m_CursorClipped; }
    void GetCursorClip(int& left, int& top, int& right, int& bottom) const;
    void GetCursorPosition(int& x, int& y) const;

private:
    TestMessageQueue m_Queue;
    std::string m_Title;
    bool m_Created = false;
    bool m_Minimised = false;
    bool m_FullScreen = false;
    bool m_Shown = false;
    int m_ClientWidth = 0, m_ClientHeight = 0;
    bool m_CursorShown = true;
    bool m_CursorClipped = false;
    int m_ClipLeft = 0, m_ClipTop = 0, m_ClipRight = 0, m_ClipBottom = 0;
    int m_CursorX = 0, m_CursorY = 0;
};

} // namespace platform
