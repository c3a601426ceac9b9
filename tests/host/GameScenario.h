#pragma once

// Scenarios of the running game: StartGame on the headless back ends in a forked child over a copy of the sample
// content, its window active and the test clock running, driven by steps that queue the player's input and look at
// what the game did. The child reports through its exit code and standard error.
#include "core/strings/Utf8Text.h"
#include "core/system/HostStartupRecord.h"
#include "object/commands/Command.h"
#include "graphics/frames/screen/ScreenFrame.h"
#include "ui/JWindow.h"
#include "ui/ScreenWindow.h"
#include "shell/Application.h"
#include "shell/GameBase.h"

#include "support/PngFile.h"
#include "support/SampleContentFolder.h"

#include "platform/gpu/software/SoftwareDevice.h"
#include "platform/system/Clock.h"
#include "platform/system/Process.h"
#include "platform/window/Window.h"

#include "IntroVideo.h"
#include "PreparedCache.h"
#include "QueuedMessages.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

// The buttons the input queued so far leaves held, which a move reports as a real window's moves do.
inline uint32_t g_QueuedButtonsHeld = 0;

// `button` is the index of the button pressed or released (0 left, 1 right); `held` the bits of those held after.
inline void QueueButton(platform::MessageKind kind, const CJWindow::CPoint& point, uint32_t held, int button = 0)
{
    platform::Message message = MakePointerMessage(kind, point.m_X, point.m_Y);
    message.button = button;
    message.buttons = held;
    platform::QueueHeadlessMessage(message);
    g_QueuedButtonsHeld = held;
}

// Moves the pointer, with the buttons pressed before it still held (a drag); a click is a press and a release
// queued in steps of their own, as a player's would be.
inline void QueuePointerTo(const CJWindow::CPoint& point)
{
    QueueButton(platform::MessageKind::MouseMove, point, g_QueuedButtonsHeld);
}

inline void QueueTyped(int character)
{
    platform::Message typed = MakeMessage(platform::MessageKind::Char);
    typed.character = character;
    platform::QueueHeadlessMessage(typed);
}

// Text longer than the keyboard's ring reaches the windows over the next passes: a step that reads what was typed
// comes a step later.
inline void QueueTypedText(const char* text)
{
    for (const char* c = text; *c; ++c)
        QueueTyped(static_cast<unsigned char>(*c));
}

constexpr int kLeftButton = 0, kRightButton = 1;

// The pointer moved to the point and the button pressed there; the release belongs in the next step.
inline void QueuePress(const CJWindow::CPoint& point, int button = kLeftButton)
{
    QueuePointerTo(point);
    QueueButton(platform::MessageKind::ButtonDown, point,
                button == kLeftButton ? platform::kButtonLeft : platform::kButtonRight, button);
}

inline void QueueRelease(const CJWindow::CPoint& point, int button = kLeftButton)
{
    QueueButton(platform::MessageKind::ButtonUp, point, 0, button);
}

// The first window of the class in the tree under the window, the window itself included.
template <class T>
T* FindInTree(CJWindow* window)
{
    if (!window)
        return nullptr;
    if (auto* const found = dynamic_cast<T*>(window))
        return found;
    for (CJWindow* child = window->GetFrontChild(); child; child = child->GetNextSibling())
        if (T* const found = FindInTree<T>(child))
            return found;
    return nullptr;
}

// The first window in the tree under the window whose text is the text (letter case aside).
inline CJWindow* FindByText(CJWindow* window, const CJString& text)
{
    if (!window)
        return nullptr;
    if (window->GetText().CompareNoCase(text) == 0)
        return window;
    for (CJWindow* child = window->GetFrontChild(); child; child = child->GetNextSibling())
        if (CJWindow* const found = FindByText(child, text))
            return found;
    return nullptr;
}

// The text written in UTF-8, as the captions with arrows are in the source.
inline CJWindow* FindByText(CJWindow* window, const char* text)
{
    return FindByText(window, JStringFromUtf8(text));
}

inline CJWindow::CPoint CentreOf(const CJWindow& window)
{
    const CRect& rect = window.GetScreenRect();
    return CJWindow::CPoint{(rect.m_Left + rect.m_Right) / 2, (rect.m_Top + rect.m_Bottom) / 2};
}

// Ends the child process with a code the test reads: 0 when every check held, else 1 after saying what failed.
[[noreturn]] inline void Finish(const std::string& failures)
{
    std::fputs(failures.empty() ? "all held\n" : failures.c_str(), stderr);
    std::fflush(stderr);
    std::_Exit(failures.empty() ? 0 : 1);
}

// The root's front window as a T; the scenario ends saying what was expected when it is not one.
template <class T>
T* FrontWindowAs(const char* what)
{
    auto* const window = dynamic_cast<T*>(CScreenWindow::Get()->GetFrontChild());
    if (!window)
        Finish(std::string("the front window is not ") + what + "\n");
    return window;
}

// test-output/<suite>.<test>/ beside the test programs' folder, made when missing.
inline std::filesystem::path TestOutputFolder()
{
    const testing::TestInfo* const test = testing::UnitTest::GetInstance()->current_test_info();
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe", error).parent_path()
                                             .parent_path() / "test-output" /
                                         (std::string(test ? test->test_suite_name() : "scenario") + "." +
                                          (test ? test->name() : "steps"));
    std::filesystem::create_directories(folder, error);
    return folder;
}

// Saves what the display shows now as <name>.png in the test's output folder, test-output/<suite>.<test>/ beside
// the test programs' folder. The scenarios run on the software device, so the picture is its last present: the one
// a window would show.
inline void SaveScreenshot(const char* name)
{
    const auto* const device = dynamic_cast<const platform::SoftwareDevice*>(GetScreenFrame().GetDevice());
    const int width = GetScreenFrame().GetWidth();
    if (!device || width <= 0 || device->GetPresentedPicture().size() % static_cast<size_t>(width) != 0) {
        std::fprintf(stderr, "no picture for the screenshot %s\n", name);
        return;
    }
    const std::filesystem::path folder = TestOutputFolder();
    const std::vector<uint32_t>& picture = device->GetPresentedPicture();
    const int height = static_cast<int>(picture.size() / static_cast<size_t>(width));
    if (!WritePngFile(folder / (std::string(name) + ".png"), picture.data(), width, height))
        std::fprintf(stderr, "the screenshot %s could not be written\n", name);
}

// The colour the display shows at the point of the 1024 x 768 screen, from the software device's last present.
inline uint32_t ShownPixel(int x, int y)
{
    const auto* const device = dynamic_cast<const platform::SoftwareDevice*>(GetScreenFrame().GetDevice());
    if (!device || device->GetPresentedPicture().size() != 1024u * 768u)
        Finish("the display is not 1024 x 768\n");
    return device->GetPresentedPicture()[static_cast<size_t>(y) * 1024 + static_cast<size_t>(x)] & 0xFFFFFF;
}

// Steps of a scenario, each run in a pass of the main loop after the game has updated and drawn since the step
// before, so that the input a step queues is handed to the windows, and shown, before the next step looks (a pump
// inside a draw, while a picture loads, runs no step). The first waits until the
// game has started (its main loop runs and draws) and the screen has faded in, so that what a step sees on the
// display is what the game drew.
class CScenario {
public:
    using CStep = std::function<void()>;

    explicit CScenario(std::vector<CStep> steps) : m_Steps(std::move(steps)) {}

    // Queues the first look; StartGame pumps it once the game runs.
    static void Start(std::vector<CStep> steps) { QueueNextLook(std::make_shared<CScenario>(std::move(steps))); }

    // From a step: the steps run next, before those that followed it, for a walk whose length only the game tells
    // (one hover for each control a window shows).
    static void InsertNext(const std::vector<CStep>& steps)
    {
        if (Running())
            Running()->m_Steps.insert(Running()->m_Steps.begin() + static_cast<std::ptrdiff_t>(Running()->m_Next),
                                      steps.begin(), steps.end());
    }

private:
    static void QueueNextLook(const std::shared_ptr<CScenario>& scenario)
    {
        QueueClockStep(17);
        platform::QueueHeadlessMessage(MakeMessage(platform::MessageKind::EndOfPass));
        platform::QueueHeadlessProbe([scenario] { scenario->Look(scenario); });
    }

    void Look(const std::shared_ptr<CScenario>& self)
    {
        const CGameBase* const game = GetGameBase();
        const uint32_t draws = game ? game->GetDrawCount() : 0;
        const bool shown =
            m_Next > 0 || (!GetApplication().m_StartingUp && GetScreenFrame().GetFadeState() == kFadeIdle);
        if (draws != m_DrawsSeen && draws != 0 && shown && m_Next < m_Steps.size()) {
            m_DrawsSeen = draws;
            // A copy runs, as the step may add steps to the list.
            const CStep step = m_Steps[m_Next++];
            Running() = this;
            step();
            Running() = nullptr;
        }
        QueueNextLook(self);
    }

    static constexpr int32_t kFadeIdle = 2;

    // The scenario whose step runs now.
    static CScenario*& Running()
    {
        static CScenario* running = nullptr;
        return running;
    }

    std::vector<CStep> m_Steps;
    size_t m_Next = 0;
    uint32_t m_DrawsSeen = 0;
};

// The steps of a scenario joined: the first's, then the next's.
inline std::vector<CScenario::CStep> Then(std::vector<CScenario::CStep> first,
                                          const std::vector<CScenario::CStep>& next)
{
    first.insert(first.end(), next.begin(), next.end());
    return first;
}

// Counts its runs in a variable of the forked game.
class CCountingCommand final : public CCommand {
public:
    explicit CCountingCommand(int& runs) : m_Runs(runs) {}
    void Execute() override { ++m_Runs; }

private:
    int& m_Runs;
};

// In the forked child: StartGame over the content in the folder (the working folder, the test clock running), with
// plenty of disk and its window active, then the scenario's steps; the game ending first is a failure.
[[noreturn]] inline void PlayScenarioIn(const std::filesystem::path& folder, std::vector<CScenario::CStep> steps)
{
    platform::SetFreeDiskBytesOverride(uint64_t{1} << 40);
    QueueActivation();
    CScenario::Start(std::move(steps));
    const std::string exePath = (folder / "tatterly").string();
    CHostStartupRecord record{"Tatterly", nullptr, const_cast<char*>(exePath.c_str())};
    StartGame(&record);
    Finish("the game ended before the scenario did\n");
}

// The game in a fork of this process over a copy of the sample content, its window active and the test clock
// running; the scenario's steps come after StartGame has built everything.
//
// The copy leaves out the intro video, which the game starts without as it does for content that has none: no
// scenario's steps begin before the main menu, and the video's pictures were a tenth of a scenario's time under the
// sanitizers. The tests of the start itself (StartGame's, WholeGame's among them) put it back.
class GameScenarioTest : public testing::Test {
protected:
    GameScenarioTest()
    {
        GTEST_FLAG_SET(death_test_style, "fast");
        CopyPreparedCacheInto(m_Folder.Path());
        LeaveOutTheIntroVideo(m_Folder.Path());
    }

    [[noreturn]] void Play(std::vector<CScenario::CStep> steps) { PlayScenarioIn(m_Folder.Path(), std::move(steps)); }

    SampleContentFolder m_Folder;
};

