// A fatal report on the real window, under a virtual display of the test's own, with the content lacking the main
// menu's layout: with the X core fonts SDL's dialog shows the report, narrower than the screen; without them the
// game draws the report in its own window and writes it to standard error as well, and a click on its OK ends the
// game as the dialog's button would. A game killed while SDL's dialog is up takes the dialog with it. The boxes a
// start shows before the game's window is up stand whole and centred on the screen, with the fonts or without.
#include "GameInAFork.h"
#include "GameScenario.h"
#include "PrivateXDisplay.h"

#include "support/LockHolderProcess.h"
#include "support/PngFile.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr const char* kCaption = "Fatal Not Found Error";
constexpr uint32_t kCard = 0xFFF5EBD6u;
constexpr uint32_t kButtonFace = 0xFF7A2130u;

uint32_t PixelAt(const std::vector<uint32_t>& screen, int x, int y)
{
    return screen[static_cast<size_t>(y) * PrivateXDisplay::kWidth + static_cast<size_t>(x)];
}

// The game's own box: its cream card across the middle of the screen (a quarter of a band there at least), under a
// burgundy title bar and over a burgundy OK; where that OK is, the first burgundy pixel up the middle column from the
// bottom.
bool FindReportBox(const std::vector<uint32_t>& screen, int& okX, int& okY)
{
    if (screen.empty())
        return false;
    const int middle = PrivateXDisplay::kWidth / 2;
    // A band rather than a row, which a line of the text may cross.
    int card = 0;
    for (int y = PrivateXDisplay::kHeight / 2 - 10; y <= PrivateXDisplay::kHeight / 2 + 10; ++y)
        for (int x = middle - 100; x < middle + 100; ++x)
            card += PixelAt(screen, x, y) == kCard;
    int title = -1;
    for (int y = 0; y < PrivateXDisplay::kHeight && title < 0; ++y)
        if (PixelAt(screen, middle + 150, y) == kButtonFace)
            title = y;
    okY = -1;
    for (int y = PrivateXDisplay::kHeight - 1; y > title && okY < 0; --y)
        if (PixelAt(screen, middle - 30, y) == kButtonFace)
            okY = y - 5;
    okX = middle - 30;
    return card > 1000 && title >= 0 && okY > PrivateXDisplay::kHeight / 2;
}

// SDL's dialog in its own colours: its background, and its text and button drawn on it.
constexpr uint32_t kDialogBackground = 0xFF383635u, kDialogText = 0xFFD1CFCDu, kDialogButton = 0xFF696663u;

// Whether the dialog has drawn itself: its background in a corner and its text; and then where its button is, the
// first button pixel up its middle column from the bottom.
bool FindSdlButton(const std::vector<uint32_t>& screen, const PrivateXDisplay::Area& dialog, int& buttonX,
                   int& buttonY)
{
    const int left = std::max(dialog.x, 0), top = std::max(dialog.y, 0);
    const int right = std::min(dialog.x + dialog.width, PrivateXDisplay::kWidth);
    const int bottom = std::min(dialog.y + dialog.height, PrivateXDisplay::kHeight);
    if (screen.empty() || left + 2 >= right || top + 2 >= bottom || PixelAt(screen, left + 2, top + 2) != kDialogBackground)
        return false;
    int text = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            text += PixelAt(screen, x, y) == kDialogText;
    buttonX = (left + right) / 2;
    buttonY = -1;
    for (int y = bottom - 1; y > top && buttonY < 0; --y)
        if (PixelAt(screen, buttonX, y) == kDialogButton)
            buttonY = y - 3;
    return text > 100 && buttonY > top;
}

// Whether the area lies whole on the screen, with as much room on its left as on its right (a pixel either way), and
// in the screen's upper middle: above it at least a quarter of the room the screen leaves it, and at most half (SDL
// leaves a third above its dialog, the game's own window half).
testing::AssertionResult StandsWholeAndCentred(const PrivateXDisplay::Area& area)
{
    const int left = area.x, right = PrivateXDisplay::kWidth - area.x - area.width;
    const int above = area.y, room = PrivateXDisplay::kHeight - area.height;
    if (left >= 0 && right >= 0 && above >= 0 && above <= room && std::abs(left - right) <= 1 && 4 * above >= room &&
        2 * above <= room)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << area.width << " x " << area.height << " at " << area.x << ", " << area.y
                                       << " on the screen of " << PrivateXDisplay::kWidth << " x "
                                       << PrivateXDisplay::kHeight;
}

size_t CountOf(const std::string& text, const std::string& part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// The processes whose parent is the process, from each one's /proc/<id>/stat ("id (name) state parent ...").
std::vector<pid_t> ChildrenOf(pid_t parent)
{
    std::vector<pid_t> children;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        std::ifstream file(entry.path() / "stat");
        std::string stat;
        std::getline(file, stat);
        const size_t nameEnd = stat.rfind(')');
        if (nameEnd == std::string::npos)
            continue;
        std::istringstream rest(stat.substr(nameEnd + 1));
        std::string state;
        pid_t itsParent = 0;
        if (rest >> state >> itsParent && itsParent == parent)
            children.push_back(static_cast<pid_t>(std::stoi(name)));
    }
    return children;
}

// Reaps the child once it has ended, within the seconds; false, with the child left, when it is still running.
bool ReapWithin(pid_t child, int seconds)
{
    // Through syscall: Debian 12's <sys/pidfd.h> declares pidfd_open without C linkage.
    const int ending = static_cast<int>(syscall(SYS_pidfd_open, child, 0));
    if (ending < 0)
        return false;
    // The descriptor reads once the process has ended.
    pollfd request{ending, POLLIN, 0};
    const bool ended = poll(&request, 1, seconds * 1000) > 0;
    close(ending);
    return ended && waitpid(child, nullptr, 0) == child;
}

// The game started in a fork on the real window of the display, over its content less the main menu's layout,
// with the real clock; its standard error comes back through a pipe.
class ReportBoxOnTheRealWindow : public StartGameWithContent {
protected:
    ReportBoxOnTheRealWindow()
    {
        std::filesystem::remove(m_Folder.Path() / "Data/Resources/Main Menu Overlay.FOO");
    }
    ~ReportBoxOnTheRealWindow() override
    {
        if (m_Child > 0) {
            kill(m_Child, SIGKILL);
            waitpid(m_Child, nullptr, 0);
        }
        if (m_Errors >= 0)
            close(m_Errors);
    }

    void StartOn(const PrivateXDisplay& display) { StartOn(display, m_Host); }

    // The game of the host, whose folder is the working folder.
    void StartOn(const PrivateXDisplay& display, FakeHost& host)
    {
        if (m_Errors >= 0)
            close(m_Errors);
        m_Errors = -1;
        m_ErrorText.clear();
        m_ErrorsEnded = false;
        int errors[2];
        ASSERT_EQ(pipe(errors), 0);
        m_Child = fork();
        ASSERT_GE(m_Child, 0);
        if (m_Child == 0) {
            close(errors[0]);
            dup2(errors[1], STDERR_FILENO);
            const int nothing = open("/dev/null", O_WRONLY);
            dup2(nothing, STDOUT_FILENO);
            setenv("DISPLAY", display.GetName().c_str(), 1);
            setenv("SDL_VIDEODRIVER", "x11", 1);
            platform::ChooseWindowBackEnd(false);
            platform::SetFreeDiskBytesOverride(uint64_t{1} << 40);
            platform::UseRealClock();
            StartAndExitWithResult(host.Record());
        }
        close(errors[1]);
        m_Errors = errors[0];
    }

    // Starts the game on the display and waits for SDL's dialog of the report; false, with the game ended, when the
    // dialog does not show.
    bool StartAndWaitForSdlsDialog(PrivateXDisplay& display, PrivateXDisplay::Area& dialog)
    {
        StartOn(display);
        return WaitForWindow(display, kCaption, dialog);
    }

    // Waits for the game's window of the name; false, with the game ended, when it does not show.
    bool WaitForWindow(PrivateXDisplay& display, const std::string& name, PrivateXDisplay::Area& window)
    {
        if (m_Child <= 0)
            return false;
        if (display.WaitForWindowNamed(name, 240, window))
            return true;
        WaitForEnd(0);
        return false;
    }

    std::string NoSdlsDialog() const
    {
        return "SDL's dialog did not show (are Debian's xfonts-base installed?); the game wrote:\n" + m_ErrorText;
    }

    // Reads the game's standard error until the text has come; false when the game ends or the seconds pass first.
    bool ReadErrorsUntil(const std::string& text, int seconds)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (m_ErrorText.find(text) == std::string::npos) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            pollfd request{m_Errors, POLLIN, 0};
            if (left.count() <= 0 || poll(&request, 1, static_cast<int>(left.count())) <= 0)
                return false;
            char buffer[4096];
            const ssize_t got = read(m_Errors, buffer, sizeof buffer);
            if (got <= 0) {
                m_ErrorsEnded = true;
                return false;
            }
            m_ErrorText.append(buffer, static_cast<size_t>(got));
        }
        return true;
    }

    // Waits for the game to end, within the seconds (else ends it), with the rest of what it wrote; its exit code.
    int WaitForEnd(int seconds)
    {
        ReadErrorsUntil(std::string(1, '\0'), seconds);
        if (!m_ErrorsEnded) {
            kill(m_Child, SIGKILL);
            ReadErrorsUntil(std::string(1, '\0'), 10);
        }
        int status = 0;
        waitpid(m_Child, &status, 0);
        m_Child = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string m_ErrorText;
    bool m_ErrorsEnded = false;
    int m_Errors = -1;
    pid_t m_Child = -1;
};

// The boxes a start shows before the game's window is up: a second copy's, refused before it makes a window, and
// that of a working folder the game cannot write, once its window is made but still hidden, 1 x 1 in the corner.
struct BoxBeforeTheWindow {
    const char* what;
    bool secondCopy;           // else the working folder cannot be written
    const char* caption;       // of the box, and of SDL's dialog showing it
    const char* gameWindow;    // the name of the game's window that shows its own box
    int exitCode;
};
const BoxBeforeTheWindow kBoxesBeforeTheWindow[] = {
    {"a second copy", true, "Program Already Running", "Program Already Running", 100},
    {"a folder the game cannot write", false, "Error", "Tatterly", 101},
};

class BoxBeforeTheWindowOnTheRealWindow : public ReportBoxOnTheRealWindow {
protected:
    // Starts the game on the display as the case has it. Nobody may create files in /proc/self, not even root.
    void StartBefore(const PrivateXDisplay& display, const BoxBeforeTheWindow& box)
    {
        m_OtherCopy.reset();
        if (box.secondCopy) {
            m_OtherCopy.emplace("Tatterly Running");
            ASSERT_TRUE(m_OtherCopy->TookTheLock());
        }
        StartOn(display, box.secondCopy ? m_Host : m_UnwritableHost);
    }

    std::optional<LockHolderProcess> m_OtherCopy;
    FakeHost m_UnwritableHost{"/proc/self"};
};

} // namespace

TEST_F(ReportBoxOnTheRealWindow, WithoutTheXCoreFontsTheGameDrawsItInItsWindowAndAClickOnOkEndsIt)
{
    PrivateXDisplay display(PrivateXDisplay::Fonts::BuiltInOnly);
    if (display.GetName().empty())
        GTEST_SKIP() << display.GetFailure();
    StartOn(display);
    ASSERT_TRUE(ReadErrorsUntil(std::string(kCaption) + ": ", 240))
        << "the report did not reach standard error; the game wrote:\n" << m_ErrorText;

    // The box was shown before its text was written; its picture may still be on its way to the server.
    std::vector<uint32_t> screen;
    int okX = 0, okY = 0;
    for (int look = 0; look < 1000 && !FindReportBox(screen, okX, okY); ++look)
        screen = display.Capture();
    if (!screen.empty()) {
        EXPECT_TRUE(WritePngFile(TestOutputFolder() / "report-in-the-game-window.png", screen.data(),
                                 PrivateXDisplay::kWidth, PrivateXDisplay::kHeight));
    }
    ASSERT_TRUE(FindReportBox(screen, okX, okY)) << "the game's window shows no report box";

    display.Click(okX, okY);
    EXPECT_EQ(WaitForEnd(120), 255) << m_ErrorText;
    EXPECT_EQ(CountOf(m_ErrorText, std::string(kCaption) + ": The game is looking for some data"), 1u)
        << m_ErrorText;
}

TEST_F(ReportBoxOnTheRealWindow, WithTheXCoreFontsSdlsDialogShowsItWithinTheScreen)
{
    PrivateXDisplay display(PrivateXDisplay::Fonts::Core);
    if (display.GetName().empty())
        GTEST_SKIP() << display.GetFailure();
    PrivateXDisplay::Area dialog;
    ASSERT_TRUE(StartAndWaitForSdlsDialog(display, dialog)) << NoSdlsDialog();
    EXPECT_TRUE(dialog.x >= 0 && dialog.y >= 0 && dialog.x + dialog.width <= PrivateXDisplay::kWidth &&
                dialog.y + dialog.height <= PrivateXDisplay::kHeight)
        << "the dialog runs past the screen: " << dialog.width << " x " << dialog.height << " at " << dialog.x
        << ", " << dialog.y;

    // The dialog draws itself once it is mapped.
    std::vector<uint32_t> screen;
    int buttonX = 0, buttonY = 0;
    for (int look = 0; look < 1000 && !FindSdlButton(screen, dialog, buttonX, buttonY); ++look)
        screen = display.Capture();
    if (!screen.empty()) {
        EXPECT_TRUE(WritePngFile(TestOutputFolder() / "report-in-sdl-dialog.png", screen.data(),
                                 PrivateXDisplay::kWidth, PrivateXDisplay::kHeight));
    }
    ASSERT_TRUE(FindSdlButton(screen, dialog, buttonX, buttonY)) << "SDL's dialog shows no text or button";

    display.Click(buttonX, buttonY);
    EXPECT_EQ(WaitForEnd(120), 255) << m_ErrorText;
    EXPECT_EQ(m_ErrorText.find(std::string(kCaption) + ": "), std::string::npos)
        << "the game drew its own box although SDL's dialog showed the report:\n" << m_ErrorText;
}

// SDL shows its dialog from a child it forks. Killed, the game must not leave that child behind: it would keep the
// box, and the game's X connection with the game's window, on the screen over whatever runs next. This process takes
// the orphans of its descendants, so the dialog's process comes back to it to be seen ending.
TEST_F(ReportBoxOnTheRealWindow, AGameKilledWithSdlsDialogUpTakesTheDialogWithIt)
{
    PrivateXDisplay display(PrivateXDisplay::Fonts::Core);
    if (display.GetName().empty())
        GTEST_SKIP() << display.GetFailure();
    ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    PrivateXDisplay::Area dialog;
    ASSERT_TRUE(StartAndWaitForSdlsDialog(display, dialog)) << NoSdlsDialog();
    const std::vector<pid_t> dialogs = ChildrenOf(m_Child);
    EXPECT_FALSE(dialogs.empty()) << "the game shows the dialog from no child of its own";

    kill(m_Child, SIGKILL);
    waitpid(m_Child, nullptr, 0);
    m_Child = -1;
    for (const pid_t child : dialogs) {
        const bool ended = ReapWithin(child, 5);
        EXPECT_TRUE(ended) << "the dialog's process outlived the game";
        if (!ended) {
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
        }
    }
    EXPECT_TRUE(display.WaitUntilNoWindowShows(5)) << "a window of the killed game is still on the screen";
    prctl(PR_SET_CHILD_SUBREAPER, 0);
}

TEST_F(BoxBeforeTheWindowOnTheRealWindow, SdlsDialogStandsWholeAndCentredOnTheScreenAndItsButtonEndsTheStart)
{
    for (const BoxBeforeTheWindow& box : kBoxesBeforeTheWindow) {
        SCOPED_TRACE(box.what);
        PrivateXDisplay display(PrivateXDisplay::Fonts::Core);
        if (display.GetName().empty())
            GTEST_SKIP() << display.GetFailure();
        StartBefore(display, box);
        PrivateXDisplay::Area dialog;
        ASSERT_TRUE(WaitForWindow(display, box.caption, dialog)) << NoSdlsDialog();
        EXPECT_TRUE(StandsWholeAndCentred(dialog));

        std::vector<uint32_t> screen;
        int buttonX = 0, buttonY = 0;
        for (int look = 0; look < 1000 && !FindSdlButton(screen, dialog, buttonX, buttonY); ++look)
            screen = display.Capture();
        if (!screen.empty()) {
            EXPECT_TRUE(WritePngFile(TestOutputFolder() / (std::string("before-the-window-sdl-") + box.caption + ".png"),
                                     screen.data(), PrivateXDisplay::kWidth, PrivateXDisplay::kHeight));
        }
        ASSERT_TRUE(FindSdlButton(screen, dialog, buttonX, buttonY)) << "SDL's dialog shows no text or button";
        display.Click(buttonX, buttonY);
        EXPECT_EQ(WaitForEnd(120), box.exitCode) << m_ErrorText;
    }
}

TEST_F(BoxBeforeTheWindowOnTheRealWindow, WithoutTheXCoreFontsTheGamesOwnBoxStandsCentredOnTheScreenAndItsOkEndsTheStart)
{
    for (const BoxBeforeTheWindow& box : kBoxesBeforeTheWindow) {
        SCOPED_TRACE(box.what);
        PrivateXDisplay display(PrivateXDisplay::Fonts::BuiltInOnly);
        if (display.GetName().empty())
            GTEST_SKIP() << display.GetFailure();
        StartBefore(display, box);
        PrivateXDisplay::Area window;
        ASSERT_TRUE(WaitForWindow(display, box.gameWindow, window))
            << "the game's window never showed; the game wrote:\n" << m_ErrorText;
        EXPECT_TRUE(StandsWholeAndCentred(window));
        ASSERT_TRUE(ReadErrorsUntil(std::string(box.caption) + ": ", 240))
            << "the box did not reach standard error; the game wrote:\n" << m_ErrorText;

        std::vector<uint32_t> screen;
        int okX = 0, okY = 0;
        for (int look = 0; look < 1000 && !FindReportBox(screen, okX, okY); ++look)
            screen = display.Capture();
        if (!screen.empty()) {
            EXPECT_TRUE(WritePngFile(TestOutputFolder() / (std::string("before-the-window-own-") + box.caption + ".png"),
                                     screen.data(), PrivateXDisplay::kWidth, PrivateXDisplay::kHeight));
        }
        ASSERT_TRUE(FindReportBox(screen, okX, okY)) << "the screen shows no report box";
        display.Click(okX, okY);
        EXPECT_EQ(WaitForEnd(120), box.exitCode) << m_ErrorText;
        EXPECT_EQ(CountOf(m_ErrorText, std::string(box.caption) + ": "), 1u) << m_ErrorText;
    }
}
