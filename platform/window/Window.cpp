/*
 * Builds the process's single window on the first request, choosing the headless or SDL class by
 * what IsHeadless answers at that moment, and hands out the same object afterwards. The test
 * functions reach that window's record queue through FindTestQueue.
 */
#include "platform/window/Window.h"

#include "platform/Platform.h"
#include "platform/window/headless/HeadlessWindow.h"
#include "platform/window/sdl/SdlWindow.h"

namespace platform {
namespace {

// Never destroyed: the drawing device and late message boxes may still reach the window while static objects are
// torn down at exit.
Window* g_ProcessWindow = nullptr;

TestMessageQueue* FindTestQueue(Window* window)
{
    if (auto* const headless = dynamic_cast<HeadlessWindow*>(window))
        return &headless->GetTestQueue();
    if (auto* const sdl = dynamic_cast<SdlWindow*>(window))
        return &sdl->GetTestQueue();
    return nullptr;
}

} // namespace

Window& GetWindow()
{
    if (!g_ProcessWindow) {
        if (IsHeadless())
            g_ProcessWindow = new HeadlessWindow();
        else
            g_ProcessWindow = new SdlWindow();
    }
    return *g_ProcessWindow;
}

Window* GetWindowIfBuilt()
{
    return g_ProcessWindow;
}

void ChooseWindowBackEnd(bool headless)
{
    SetHeadless(headless);
    // Nothing is constructed here: the next GetWindow call builds the replacement from the flag
    // just set. References from an earlier GetWindow end with the deleted object.
    if (g_ProcessWindow && !g_ProcessWindow->IsCreated()) {
        delete g_ProcessWindow;
        g_ProcessWindow = nullptr;
    }
}

void QueueHeadlessMessage(const Message& message)
{
    if (TestMessageQueue* const queue = FindTestQueue(&GetWindow()))
        queue->Queue(message);
}

void QueueHeadlessProbe(std::function<void()> probe)
{
    if (TestMessageQueue* const queue = FindTestQueue(&GetWindow()))
        queue->QueueProbe(std::move(probe));
}

void ClearHeadlessMessages()
{
    // Passes the pointer as it is, so clearing builds no window; null matches neither cast.
    if (TestMessageQueue* const queue = FindTestQueue(g_ProcessWindow))
        queue->Clear();
}

} // namespace platform
