#pragma once

#include "core/services/WindowReportBox.h"
#include "graphics/frames/screen/ReportBoxLayout.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class GpuDevice;
class Window;
struct Message;
}

// A report box drawn straight into a drawing device's back buffer, over a dimmed copy of what the game last drew,
// and answered from the window's own messages: what the game shows when the system's dialog cannot show. It draws
// and reads nothing of the game's, so it serves wherever the game stopped, a fatal report in the middle of a frame
// included.
class CReportBoxInWindow {
public:
    CReportBoxInWindow(platform::Window& window, platform::GpuDevice& device);

    // Draws the box and shows it; false when the device has no back buffer to draw it in.
    [[nodiscard]] bool Open(const std::string& caption, const std::string& text);
    // Takes the window's messages until Return, Space or Escape, or a click that presses and releases OK, answers
    // the box (or the window is closed); the back buffer then holds what it held before the box, so a frame being
    // drawn goes on as it was.
    void WaitForAnswer();

    const CReportBoxLayout& GetLayout() const { return m_Layout; }

private:
    // Handles one message; true when it answers the box.
    bool Answers(const platform::Message& message);
    // Where a point of the window lies on the back buffer, through the bars and scaling of the present.
    void WindowToBackBuffer(int& x, int& y) const;
    void Draw();
    void Show();

    platform::Window& m_Window;
    platform::GpuDevice& m_Device;
    CReportBoxLayout m_Layout;
    std::vector<uint32_t> m_Saved;       // the back buffer as the box found it
    std::vector<uint32_t> m_Backdrop;    // the same, dimmed
    std::vector<uint32_t> m_Picture;     // the backdrop with the box
    int m_Width = 0, m_Height = 0;
    bool m_OkPressed = false;
};

// The box on the game's screen: the screen frame's device and the game window, on the real back ends only. Before a
// style has shown the game's window (a start refused or stopped early), the window shows for the box alone, small and
// centred on the display, with a drawing device of the box's own, and hides again once the box is answered. Headless
// runs answer every box through standard error and the tests' answerer instead.
class CScreenReportBox final : public CWindowReportBox {
public:
    CScreenReportBox();
    ~CScreenReportBox() override;
    CScreenReportBox(const CScreenReportBox&) = delete;
    CScreenReportBox& operator=(const CScreenReportBox&) = delete;

    [[nodiscard]] bool Open(const char* caption, const char* text) override;
    void WaitForAnswer() override;

private:
    // The window shown for the box alone; false, with the window hidden again, when no device could draw in it.
    [[nodiscard]] bool OpenInAWindowOfItsOwn(platform::Window& window, const std::string& caption,
                                             const std::string& text);

    std::unique_ptr<platform::GpuDevice> m_OwnDevice;   // while the box stands in a window of its own
    std::unique_ptr<CReportBoxInWindow> m_Box;
};

CScreenReportBox& GetScreenReportBox();
