#pragma once

#include "platform/window/Message.h"

#include <functional>
#include <memory>
#include <string>

// The one game window and its message queue. The SDL2 back end translates SDL events into Message records; the
// headless back end has no window, and its queue is filled by tests (QueueHeadlessMessage), which is how a test
// plays the game.
namespace platform {

class Window {
public:
    virtual ~Window() = default;

    // Creates the window, initially at 0,0 with an empty client area, titled. The icon is the image at iconPath
    // when it can be read. Answers false on failure.
    [[nodiscard]] virtual bool Create(const std::string& title, const std::string& iconPath) = 0;
    virtual bool IsCreated() const = 0;

    // Takes the next message (false when the queue is empty); never waits.
    virtual bool PeekMessage(Message& out) = 0;
    // Appends a message that the program posts to itself (the quit message).
    virtual void PostMessage(const Message& message) = 0;

    virtual bool IsMinimised() const = 0;

    // Borderless and topmost over the whole display, or a captioned, minimisable window; either shows the window.
    virtual void SetFullScreenStyle() = 0;
    virtual void SetWindowedStyle() = 0;
    virtual bool IsFullScreenStyle() const = 0;
    // Whether the window shows on the screen: a style shows it, and it is hidden from its creation until then.
    virtual bool IsShown() const = 0;
    // For a box of the game's own before a style is chosen: the window at the client size, centred on its display,
    // shown and given the keyboard; Hide puts it back out of sight until a style shows it.
    virtual void ShowCentred(int width, int height) = 0;
    virtual void Hide() = 0;
    virtual void SetClientSize(int width, int height) = 0;
    virtual void GetClientSize(int& width, int& height) const = 0;
    virtual void MoveToOrigin() = 0;
    // Leaves any display mode the program set and returns to the desktop's.
    virtual void RestoreDesktopMode() = 0;
    // The size of the desktop display.
    virtual void GetDisplaySize(int& width, int& height) const = 0;

    virtual void ShowSystemCursor(bool show) = 0;
    // Confines the pointer to a rectangle of client pixels (right and bottom excluded); an empty one releases it.
    virtual void ClipCursor(int left, int top, int right, int bottom) = 0;
    virtual void ReleaseCursorClip() = 0;
    // Moves the pointer to a point of the client area.
    virtual void WarpCursor(int x, int y) = 0;

    // The back end's own window object (an SDL_Window* for the SDL2 back end, null when headless), for the drawing
    // device that renders into it.
    virtual void* GetNativeHandle() const = 0;
};

// The window of the process, of the back end the platform runs on; built on first use and kept to the end of the
// process.
Window& GetWindow();
// The same window when it has been built, else null (message boxes look for an owner without building one).
Window* GetWindowIfBuilt();

// Chooses the back end of the process's window: the process's choice (headless or real) becomes `headless`, and a
// window object that was built but never created is replaced by one of that back end. For a test that starts the
// program on the real window in a process whose set-up built the headless one.
void ChooseWindowBackEnd(bool headless);

// Messages that PeekMessage will hand out, in order, after those queued before them and ahead of the window's own
// events: how tests play the game on the headless back end, and on the real window under a virtual display.
void QueueHeadlessMessage(const Message& message);
// A function that runs when the program under test pumps its place in the queue: how an end-to-end test looks at
// the running game between the inputs it queued.
void QueueHeadlessProbe(std::function<void()> probe);
void ClearHeadlessMessages();

// The desktop's key auto-repeat settings on the Windows scales the engine's timing is written for: delay 0..3
// (0.25 to 1 s before the first repeat) and speed 0..31 (slowest to fastest). Linux keeps no desktop-wide setting
// the program can read, so these are the usual defaults.
constexpr int kKeyRepeatDelaySetting = 1;
constexpr int kKeyRepeatSpeedSetting = 31;

} // namespace platform
