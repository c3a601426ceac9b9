#pragma once

#include "platform/window/sdl/SdlEventTranslator.h"
#include "platform/window/TestMessageQueue.h"
#include "platform/window/Window.h"

#include <deque>
#include <string>

struct SDL_Window;

// The game window on SDL2. It is made with OpenGL support so the drawing device can render into it, and stays
// hidden until a style is chosen, so the player never sees it at its first, empty size.
namespace platform {

class SdlWindow final : public Window {
public:
    SdlWindow() = default;
    ~SdlWindow() override;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    [[nodiscard]] bool Create(const std::string& title, const std::string& iconPath) override;
    bool IsCreated() const override { return m_Window != nullptr; }

    bool PeekMessage(Message& out) override;
    void PostMessage(const Message& message) override;

    bool IsMinimised() const override;

    void SetFullScreenStyle() override;
    void SetWindowedStyle() override;
    bool IsFullScreenStyle() const override { return m_FullScreen; }
    bool IsShown() const override;
    void ShowCentred(int width, int height) override;
    void Hide() override;
    void SetClientSize(int width, int height) override;
    void GetClientSize(int& width, int& height) const override;
    void MoveToOrigin() override;
    void RestoreDesktopMode() override;
    void GetDisplaySize(int& width, int& height) const override;

    void ShowSystemCursor(bool show) override;
    void ClipCursor(int left, int top, int right, int bottom) override;
    void ReleaseCursorClip() override;
    void WarpCursor(int x, int y) override;

    void* GetNativeHandle() const override { return m_Window; }

    // What a test queues for the program goes ahead of the window's own events.
    TestMessageQueue& GetTestQueue() { return m_TestQueue; }

private:
    // SDL's video is started on first need (the display size may be asked before the window exists), on the display
    // the player asked for, and stopped with the window object. A start that failed is not tried again.
    [[nodiscard]] bool StartVideo() const;
    int DisplayIndex() const;
    // Raises the shown window and gives it the keyboard, after each switch between full screen and a window, and when
    // a box shows it.
    void TakeInputFocus();

    SDL_Window* m_Window = nullptr;
    mutable bool m_VideoStarted = false;
    mutable bool m_VideoFailed = false;
    bool m_FullScreen = false;
    SdlEventTranslator m_Translator;
    std::deque<Message> m_Pending;
    TestMessageQueue m_TestQueue;
};

} // namespace platform
