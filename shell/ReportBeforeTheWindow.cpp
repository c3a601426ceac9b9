#include "shell/ReportBeforeTheWindow.h"

#include "graphics/frames/screen/ScreenReportBox.h"

#include "platform/gpu/GpuDevice.h"
#include "platform/Platform.h"
#include "platform/window/MessageBox.h"
#include "platform/window/Window.h"

#include <memory>

namespace {

// Room for the widest report box the layout makes, and small enough for any display.
constexpr int kWindowWidth = 640;
constexpr int kWindowHeight = 480;

// The box in a window of its own; false when no window or device could be made for it.
bool ShowInOwnWindow(const std::string& caption, const std::string& text)
{
    if (platform::IsHeadless())
        return false;
    platform::Window& window = platform::GetWindow();
    if (!window.IsCreated() && !window.Create(caption, std::string()))
        return false;
    window.SetClientSize(kWindowWidth, kWindowHeight);
    const std::unique_ptr<platform::GpuDevice> device = platform::CreateGpuDevice();
    std::string error;
    if (!device || !device->Create(window, kWindowWidth, kWindowHeight, false, error))
        return false;
    device->BeginScene();
    CReportBoxInWindow box(window, *device);
    if (!box.Open(caption, text))
        return false;
    // Written once the box is up, so that whoever reads the terminal finds the box on the screen.
    platform::PrintMessageBox(caption, text);
    box.WaitForAnswer();
    return true;
}

} // namespace

void ShowReportBeforeTheWindow(const std::string& caption, const std::string& text)
{
    platform::MessageBoxAnswer answer = platform::MessageBoxAnswer::Ok;
    if (platform::ShowSystemMessageBox(caption, text, platform::MessageBoxButtons::Ok, answer))
        return;
    if (ShowInOwnWindow(caption, text))
        return;
    platform::AnswerUnshownMessageBox(caption, text, platform::MessageBoxButtons::Ok);
}
