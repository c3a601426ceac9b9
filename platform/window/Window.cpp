#include "platform/window/Window.h"

#include "platform/Platform.h"
#include "platform/window/headless/HeadlessWindow.h"
#include "platform/window/sdl/SdlWindow.h"

namespace platform {
namespace {

// Never destroyed: the drawing device and late message boxes may still reach the window while static objects are
// torn down at exit.
Window* g_ProcessWindow = nullptr;

HeadlessWindow* ProcessHeadlessWindow()
{
    return IsHeadless() ? dynamic_cast<HeadlessWindow*>(&GetWindow()) : nullptr;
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

void QueueHeadlessMessage(const Message& message)
{
    if (HeadlessWindow* window = ProcessHeadlessWindow())
        window->Queue(message);
}

void QueueHeadlessProbe(std::function<void()> probe)
{
    if (HeadlessWindow* window = ProcessHeadlessWindow())
        window->QueueProbe(std::move(probe));
}

void ClearHeadlessMessages()
{
    if (HeadlessWindow* window = ProcessHeadlessWindow())
        window->ClearQueue();
}

} // namespace platform
