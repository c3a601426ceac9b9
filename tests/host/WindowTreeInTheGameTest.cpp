// The window toolkit in the running game: StartGame on the headless back ends builds the root screen window, and
// windows added to it take the queued mouse and keyboard input, close, and run their commands.
#include "core/input/MouseState.h"
#include "core/system/HostStartupRecord.h"
#include "object/commands/Command.h"
#include "graphics/frames/sequences/SequenceList.h"
#include "sound/SoundList.h"
#include "ui/controls/JButton.h"
#include "ui/CursorTable.h"
#include "ui/JFrameWindow.h"
#include "ui/JMessageBox.h"
#include "ui/ScreenWindow.h"
#include "shell/GameBase.h"
#include "game/framework/services/LevelFlowService.h"

#include "support/SampleContentFolder.h"

#include "platform/system/Clock.h"
#include "platform/system/Process.h"
#include "platform/window/Window.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using platform::MessageKind;

platform::Message MakeRecord(MessageKind kind)
{
    platform::Message message;
    message.kind = kind;
    return message;
}

void QueueButton(MessageKind kind, const CJWindow::CPoint& point, uint32_t held)
{
    platform::Message message = MakeRecord(kind);
    message.x = point.m_X;
    message.y = point.m_Y;
    message.button = 0;
    message.buttons = held;
    platform::QueueHeadlessMessage(message);
}

// A click of the left button, the press and the release in passes of their own as a player's would be.
void QueuePointerTo(const CJWindow::CPoint& point)
{
    QueueButton(MessageKind::MouseMove, point, 0);
}

void QueueTyped(int character)
{
    platform::Message typed = MakeRecord(MessageKind::Char);
    typed.character = character;
    platform::QueueHeadlessMessage(typed);
}

CJWindow::CPoint CentreOf(const CJWindow& window)
{
    const CRect& rect = window.GetScreenRect();
    return CJWindow::CPoint{(rect.m_Left + rect.m_Right) / 2, (rect.m_Top + rect.m_Bottom) / 2};
}

// Ends the child process with a code the test reads: 0 when every check held, else 1 after saying what failed.
[[noreturn]] void Finish(const std::string& failures)
{
    std::fputs(failures.empty() ? "all held\n" : failures.c_str(), stderr);
    std::fflush(stderr);
    std::_Exit(failures.empty() ? 0 : 1);
}

// Steps of a scenario, each run in a pass of the main loop after the game has updated since the step before, so
// that the input a step queues is handed to the windows before the next step looks.
class CScenario {
public:
    using CStep = std::function<void()>;

    explicit CScenario(std::vector<CStep> steps) : m_Steps(std::move(steps)) {}

    // Queues the first look; StartGame pumps it once the game runs.
    static void Start(std::vector<CStep> steps) { QueueNextLook(std::make_shared<CScenario>(std::move(steps))); }

private:
    static void QueueNextLook(const std::shared_ptr<CScenario>& scenario)
    {
        platform::Message step = MakeRecord(MessageKind::AdvanceClock);
        step.milliseconds = 17;
        platform::QueueHeadlessMessage(step);
        platform::QueueHeadlessMessage(MakeRecord(MessageKind::EndOfPass));
        platform::QueueHeadlessProbe([scenario] { scenario->Look(scenario); });
    }

    void Look(const std::shared_ptr<CScenario>& self)
    {
        const CGameBase* const game = GetGameBase();
        const uint32_t updates = game ? game->GetUpdateCount() : 0;
        if (updates != m_UpdatesSeen && updates != 0 && m_Next < m_Steps.size()) {
            m_UpdatesSeen = updates;
            m_Steps[m_Next++]();
        }
        QueueNextLook(self);
    }

    std::vector<CStep> m_Steps;
    size_t m_Next = 0;
    uint32_t m_UpdatesSeen = 0;
};

// Counts its runs in a variable of the forked game.
class CCountingCommand final : public CCommand {
public:
    explicit CCountingCommand(int& runs) : m_Runs(runs) {}
    void Execute() override { ++m_Runs; }

private:
    int& m_Runs;
};

// The level is always in progress, so quitting asks first.
class CLevelInProgress final : public CLevelFlowService {
public:
    void Update(float, bool) override {}
    bool IsLevelInProgress() const override { return true; }
    void DrawDebugLines(CFrameInterface&) override {}
};

// The game in a fork of this process over a copy of the sample content, its window active and the test clock
// running; the scenario's steps come after StartGame has built everything.
class WindowTreeInTheGame : public testing::Test {
protected:
    WindowTreeInTheGame() { GTEST_FLAG_SET(death_test_style, "fast"); }

    [[noreturn]] void Play(std::vector<CScenario::CStep> steps)
    {
        platform::SetFreeDiskBytesOverride(uint64_t{1} << 40);
        platform::Message activate = MakeRecord(MessageKind::Activate);
        activate.activeState = 1;
        platform::QueueHeadlessMessage(activate);
        CScenario::Start(std::move(steps));
        const std::string exePath = (m_Folder.Path() / "tatterly").string();
        CHostStartupRecord record{"Tatterly", nullptr, const_cast<char*>(exePath.c_str())};
        StartGame(&record);
        Finish("the game ended before the scenario did\n");
    }

    SampleContentFolder m_Folder;
};

} // namespace

TEST_F(WindowTreeInTheGame, AMessageBoxTakesAClickOnItsButtonRunsTheCommandAndCloses)
{
    static int runs = 0;
    static CJWindow::CPoint button;
    EXPECT_EXIT(Play({
                    [] {
                        CScreenWindow* const root = CScreenWindow::Get();
                        if (!root)
                            Finish("the game built no screen window\n");
                        auto* const box = new CJMessageBox(root, CJString("Fitting Room"), CJString("All booked."),
                                                           root, nullptr, new CCountingCommand(runs), true, 500);
                        button = CentreOf(*box->GetFirstButton());
                        QueuePointerTo(button);
                        QueueButton(MessageKind::ButtonDown, button, platform::kButtonLeft);
                    },
                    [] { QueueButton(MessageKind::ButtonUp, button, 0); },
                    [] {
                        std::string failures;
                        if (runs != 1)
                            failures += "the command ran " + std::to_string(runs) + " times\n";
                        if (CScreenWindow::Get()->GetFrontChild())
                            failures += "the box is still open\n";
                        // The click played the button's sound, which loads on its first play.
                        const int32_t click = GetSoundList().Find("UI/Button Action.wav", -1);
                        if (click < 0 || !GetSoundList().IsItemLoaded(click))
                            failures += "the click played no sound\n";
                        Finish(failures);
                    },
                }),
                testing::ExitedWithCode(0), "all held");
}

TEST_F(WindowTreeInTheGame, QuittingDuringALevelAsksFirstAndEscapeKeepsPlaying)
{
    static CLevelInProgress level;
    static std::unique_ptr<CServiceBinding<CLevelFlowService>> binding;
    static CJWindow::CPoint quit;
    EXPECT_EXIT(Play({
                    [] {
                        binding = std::make_unique<CServiceBinding<CLevelFlowService>>(GetLevelFlowService(), level);
                        platform::QueueHeadlessMessage(MakeRecord(MessageKind::Close));
                    },
                    [] {
                        auto* const box = dynamic_cast<CJMessageBox*>(CScreenWindow::Get()->GetFrontChild());
                        if (!box || box->GetText().Compare("Quit Confirmation") != 0)
                            Finish("closing the window showed no quit confirmation\n");
                        if (box->GetDefaultButton()->GetText().Compare("Keep Playing") != 0)
                            Finish("the box's first button is not Keep Playing\n");
                        QueueTyped(27);
                    },
                    [] {
                        if (CScreenWindow::Get()->GetFrontChild())
                            Finish("Esc left the quit box open\n");
                        platform::QueueHeadlessMessage(MakeRecord(MessageKind::Close));
                    },
                    [] {
                        auto* const box = dynamic_cast<CJMessageBox*>(CScreenWindow::Get()->GetFrontChild());
                        if (!box)
                            Finish("the second close asked nothing\n");
                        CJWindow* quitButton = box->GetFrontChild();
                        while (quitButton && quitButton->GetText().Compare("Quit") != 0)
                            quitButton = quitButton->GetNextSibling();
                        if (!quitButton)
                            Finish("the box has no Quit button\n");
                        // The parent process sees that the game got this far before it ended.
                        std::fclose(std::fopen("Quit Asked Twice", "w"));
                        quit = CentreOf(*quitButton);
                        QueuePointerTo(quit);
                        QueueButton(MessageKind::ButtonDown, quit, platform::kButtonLeft);
                    },
                    [] { QueueButton(MessageKind::ButtonUp, quit, 0); },
                    // The quit message the click posts comes after this pass's look.
                    [] {},
                    [] { Finish("Quit did not end the game\n"); },
                }),
                testing::ExitedWithCode(0), "");
    EXPECT_TRUE(std::filesystem::exists(m_Folder / "Quit Asked Twice"));
}

TEST_F(WindowTreeInTheGame, TheWindowUnderThePointerChoosesTheCursorAndShowsItsTip)
{
    static CJFrameWindow* window = nullptr;
    // The name of the sequence the mouse shows.
    static const auto cursorName = [] {
        CSequenceList& sequences = GetSequenceList();
        for (uint32_t i = 0; i < sequences.GetCount(); ++i)
            if (sequences.GetObjectAt(static_cast<int32_t>(i)) == GetMouseState().GetCursorImage())
                return std::string(sequences.GetItemName(static_cast<int32_t>(i)));
        return std::string("none");
    };
    EXPECT_EXIT(Play({
                    [] {
                        CScreenWindow* const root = CScreenWindow::Get();
                        window = new CJFrameWindow(root, CJString("Fitting Room"));
                        window->SetRectXYWH(100, 100, 300, 200);
                        window->CreateCloseButton();
                        window->CreateResizeHandle();
                        root->AddChildOnTop(window);
                        QueuePointerTo(CentreOf(*window->GetCloseButton()));
                    },
                    [] {
                        std::string failures;
                        if (std::string(CScreenWindow::Get()->GetToolTipText().GetText()) != "Close")
                            failures += "the close button showed no tip\n";
                        if (cursorName() != "Mouse Cursor")
                            failures += "over a button the cursor is " + cursorName() + "\n";
                        if (failures.empty())
                            QueuePointerTo(CJWindow::CPoint{101, 200});
                        else
                            Finish(failures);
                    },
                    [] {
                        std::string failures;
                        if (cursorName() != "Can Move X Cursor")
                            failures += "over the left border the cursor is " + cursorName() + "\n";
                        if (!CScreenWindow::Get()->GetToolTipText().IsEmpty())
                            failures += "the tip stayed over the bare window\n";
                        Finish(failures);
                    },
                }),
                testing::ExitedWithCode(0), "all held");
}
