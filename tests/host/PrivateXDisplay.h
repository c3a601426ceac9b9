#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A virtual X display of the test's own (Xvfb, 1024 x 768), with the X core fonts on its font path or with the
// server's built-in fonts alone, as on a machine without Debian's xfonts-base; and a client of it that looks at the
// screen and gives input as a person would, through the XTEST extension as xdotool does. Xlib and XTEST are loaded
// when the display starts, so the tests link neither. Waits are bounded by a number of seconds and fail the wait
// rather than hang.
class PrivateXDisplay {
public:
    enum class Fonts { Core, BuiltInOnly };
    struct Area {
        int x = 0, y = 0, width = 0, height = 0;
    };
    static constexpr int kWidth = 1024, kHeight = 768;

    explicit PrivateXDisplay(Fonts fonts);
    ~PrivateXDisplay();
    PrivateXDisplay(const PrivateXDisplay&) = delete;
    PrivateXDisplay& operator=(const PrivateXDisplay&) = delete;

    // ":N" once the display runs; empty, with the reason in GetFailure, when it could not start.
    const std::string& GetName() const { return m_Name; }
    const std::string& GetFailure() const { return m_Failure; }

    // What the screen shows, 0xFFRRGGBB pixels, rows top to bottom.
    std::vector<uint32_t> Capture();
    // Waits for a top-level window of the name to be mapped and answers where it lies; false after the seconds.
    bool WaitForWindowNamed(const std::string& name, int seconds, Area& area);
    // Waits until no top-level window is mapped on the screen (every client's windows are gone or hidden); false
    // after the seconds.
    bool WaitUntilNoWindowShows(int seconds);
    // A pointer move to the point, then a press and a release of the left button there at once, as xdotool's click.
    void Click(int x, int y);

private:
    struct Xlib;

    void Start(Fonts fonts);

    std::string m_Name;
    std::string m_Failure;
    int m_ServerPid = -1;
    Xlib* m_X = nullptr;
};
