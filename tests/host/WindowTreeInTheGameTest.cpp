// The window toolkit in the running game: StartGame on the headless back ends builds the root screen window, and
// windows added to it take the queued mouse and keyboard input, close, and run their commands.
#include "core/input/MouseState.h"
#include "graphics/frames/sequences/SequenceList.h"
#include "sound/SoundList.h"
#include "ui/controls/JButton.h"
#include "ui/CursorTable.h"
#include "ui/JFrameWindow.h"
#include "ui/JMessageBox.h"
#include "ui/JWindowPointer.h"
#include "ui/ScreenWindow.h"
#include "game/framework/services/LevelFlowService.h"

#include "GameScenario.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using platform::MessageKind;

// The level is always in progress, so quitting asks first.
class CLevelInProgress final : public CNoLevelFlow {
public:
    bool IsLevelInProgress() const override { return true; }
};

using WindowTreeInTheGame = GameScenarioTest;

} // namespace

// The scenario runs in the child process that EXPECT_EXIT makes, one lambda per pass of the game.
// Input queued in one step is looked at in a later one, so the press, the release and the checks
// each have their own step.
TEST_F(WindowTreeInTheGame, AMessageBoxTakesAClickOnItsButtonRunsTheCommandAndCloses)
{
    // Static, because the lambdas capture nothing and still have to share these from one pass to
    // the next. The command counts its runs into the first, and the later release needs the point
    // where the press landed.
    static int runs = 0;
    static CJWindow::CPoint button;
    EXPECT_EXIT(Play({
                    [] {
                        CScreenWindow* const root = CScreenWindow::Get();
                        // The lines below use root with no further check, so they rely on Finish
                        // ending the process here.
                        if (!root)
                            Finish("the game built no screen window\n");
                        auto* const box = new CJMessageBox(root, CJString("Fitting Room"), CJString("All booked."),
                                                           nullptr, new CCountingCommand(runs), true, 500);
                        root->AddChildOnTop(box, CJWindow::PlaceCentred);
                        // The centre is read only once the box has been added and placed. Taken
                        // earlier it could name a spot the button has since left, and the click
                        // would miss.
                        button = CentreOf(*box->GetFirstButton());
                        QueuePointerTo(button);
                        QueueButton(MessageKind::ButtonDown, button, platform::kButtonLeft);
                    },
                    [] { QueueButton(MessageKind::ButtonUp, button, 0); },
                    [] {
                        std::string failures;
                        // Exactly one run is wanted: a count of 0 means the click was lost, a
                        // count of 2 that press and release each ran the command.
                        if (runs != 1)
                            failures += "the command ran " + std::to_string(runs) + " times\n";
                        // The cast gives null both for no front child and for a front child of
                        // another kind, so either counts as the box having closed.
                        if (dynamic_cast<CJMessageBox*>(CScreenWindow::Get()->GetFrontChild()))
                            failures += "the box is still open\n";
                        // The click played the button's sound, which loads on its first play.
                        const int32_t click = GetSoundList().Find("UI/Button Action.wav", -1);
                        // The index is tested first, because Find hands back the given -1 for a
                        // missing sound and that must not be used to look up an item.
                        if (click < 0 || !GetSoundList().IsItemLoaded(click))
                            failures += "the click played no sound\n";
                        Finish(failures);
                    },
                }),
                testing::ExitedWithCode(0), "all held");
}

// Closes the game twice: the first question is answered with Escape, the second with the Quit
// button. Here success is the game ending by itself with code 0, so the expected output is left
// open and a marker file shows how far the run came.
TEST_F(WindowTreeInTheGame, QuittingDuringALevelAsksFirstAndEscapeKeepsPlaying)
{
    static CLevelInProgress level;
    // Static so that the binding outlives the step that makes it. A local one would be destroyed
    // when that lambda returned, before the game had handled the queued close message.
    static std::unique_ptr<CServiceBinding<CLevelFlowService>> binding;
    static CJWindow::CPoint quit;
    EXPECT_EXIT(Play({
                    [] {
                        binding = std::make_unique<CServiceBinding<CLevelFlowService>>(GetLevelFlowService(), level);
                        platform::QueueHeadlessMessage(MakeMessage(MessageKind::Close));
                    },
                    [] {
                        auto* const box = dynamic_cast<CJMessageBox*>(CScreenWindow::Get()->GetFrontChild());
                        // The null test comes first, so a front window of another kind is reported
                        // as a missing confirmation instead of being dereferenced.
                        if (!box || box->GetText().Compare("Quit Confirmation") != 0)
                            Finish("closing the window showed no quit confirmation\n");
                        if (box->GetDefaultButton()->GetText().Compare("Keep Playing") != 0)
                            Finish("the box's first button is not Keep Playing\n");
                        QueueTyped(27);
                    },
                    [] {
                        // With the first box known to be gone, a box found after the next close
                        // must be a new question and not the old one left standing.
                        if (dynamic_cast<CJMessageBox*>(CScreenWindow::Get()->GetFrontChild()))
                            Finish("Esc left the quit box open\n");
                        platform::QueueHeadlessMessage(MakeMessage(MessageKind::Close));
                    },
                    [] {
                        auto* const box = dynamic_cast<CJMessageBox*>(CScreenWindow::Get()->GetFrontChild());
                        if (!box)
                            Finish("the second close asked nothing\n");
                        // Walks the box's children from the front one through their siblings until
                        // a text equals Quit exactly. The pointer ends as null when none matches,
                        // which the check after the loop reports.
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
    // Checked in the parent, after the child has ended. Code 0 alone would also fit a game that
    // quit at the first close without asking; the marker is written only after the second box and
    // its Quit button were found.
    EXPECT_TRUE(std::filesystem::exists(m_Folder / "Quit Asked Twice"));
}

TEST_F(WindowTreeInTheGame, TheWindowUnderThePointerChoosesTheCursorAndShowsItsTip)
{
    // Static, as the window made in the first step is only reached again through this pointer when
    // the lambdas share it.
    static CJFrameWindow* window = nullptr;
    // The name of the sequence the mouse shows.
    static const auto cursorName = [] {
        // Finds the name by identity: the entry whose object is the very one the mouse now uses as
        // its cursor image. A cursor that is not in the list gives "none", which then appears in
        // the failure text.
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
                        // The window spans x from 100 to 400 and y from 100 to 300. The later
                        // point 101,200 is therefore one pixel inside the left edge and halfway
                        // down, on the border and away from the corners.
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
                        // The pointer moves on only if the first checks held; otherwise the
                        // scenario ends here with what went wrong over the button.
                        if (failures.empty())
                            QueuePointerTo(CJWindow::CPoint{101, 200});
                        else
                            Finish(failures);
                    },
                    [] {
                        std::string failures;
                        if (cursorName() != "Can Move X Cursor")
                            failures += "over the left border the cursor is " + cursorName() + "\n";
                        // The pointer is still inside the window but no longer on its close
                        // button, so the button's tip must have been cleared by the move.
                        if (!CScreenWindow::Get()->GetToolTipText().IsEmpty())
                            failures += "the tip stayed over the bare window\n";
                        Finish(failures);
                    },
                }),
                testing::ExitedWithCode(0), "all held");
}

namespace {

// What the window under the pointer heard, in order.
std::vector<std::string> g_Heard;

// A window that takes every press, release and double click on it and writes them down.
class CListeningWindow final : public CJWindow {
public:
    explicit CListeningWindow(CJWindow* parent) : CJWindow(parent, CJString("Listening")) {}
    bool OnMouseDown(int32_t, const CPoint&) override { return Heard("press"); }
    bool OnMouseUp(int32_t, const CPoint&) override { return Heard("release"); }
    bool OnDoubleClick(int32_t, const CPoint&, bool&) override { return Heard("double click"); }

private:
    // Static and writing to a global list, so the record can still be read whatever becomes of the
    // window. It returns true on behalf of the three handlers, which is how they take the event.
    static bool Heard(const char* what)
    {
        g_Heard.emplace_back(what);
        return true;
    }
};

// The messages of a double click at the point, in the passes they come in: each inner list is one pass.
using CPasses = std::vector<std::vector<platform::Message>>;

struct CDoubleClickCase {
    const char* m_What;
    CPasses m_Passes;
};

// The point 300,300 is the middle of the listening window, which starts at 200,200 and is 200 wide
// and high. The single button is cleared, so a message tells only which buttons are held after it:
// left for a press, 0 for a release.
platform::Message Pointer(MessageKind kind, uint32_t held)
{
    platform::Message message = MakePointerMessage(kind, 300, 300);
    message.button = 0;
    message.buttons = held;
    return message;
}

} // namespace

// A double click through the game's pump, however its messages come: the window under the pointer hears the first
// click's press and release, then the second press as the double click alone, then its release. A move that reports
// the button held ahead of the double click's message brings the press of the same second press into the pump first.
TEST_F(WindowTreeInTheGame, TheSecondPressOfADoubleClickReachesTheWindowAsTheDoubleClickAlone)
{
    const uint32_t left = platform::kButtonLeft;
    // The steps below keep references to these cases and their passes, so the table must stay in
    // place and unchanged until Play has run them.
    static const std::vector<CDoubleClickCase> s_Cases = {
        {"a double click in one pass",
         {{Pointer(MessageKind::MouseMove, 0), Pointer(MessageKind::ButtonDown, left),
           Pointer(MessageKind::ButtonUp, 0), Pointer(MessageKind::ButtonDoubleClick, left),
           Pointer(MessageKind::ButtonUp, 0)}}},
        {"a double click whose second press a move reports first",
         {{Pointer(MessageKind::MouseMove, 0), Pointer(MessageKind::ButtonDown, left),
           Pointer(MessageKind::ButtonUp, 0), Pointer(MessageKind::MouseMove, left),
           Pointer(MessageKind::ButtonDoubleClick, left), Pointer(MessageKind::ButtonUp, 0)}}},
        {"the same over three passes",
         {{Pointer(MessageKind::MouseMove, 0), Pointer(MessageKind::ButtonDown, left),
           Pointer(MessageKind::ButtonUp, 0)},
          {Pointer(MessageKind::MouseMove, left), Pointer(MessageKind::ButtonDoubleClick, left)},
          {Pointer(MessageKind::ButtonUp, 0)}}},
    };
    static CJWindowPointer s_Window;
    // Each case adds one step to open its window, one for each pass and one to check, so the three
    // cases give 3, 3 and 5 steps, and the closing step makes 12.
    std::vector<CScenario::CStep> steps;
    // The loop variable must be a reference: the steps capture it and the inner pass by reference,
    // and a copy would be gone before they run.
    for (const CDoubleClickCase& c : s_Cases) {
        steps.push_back([] {
            // Emptied for each case, or what the previous window heard would count against this
            // one.
            g_Heard.clear();
            CScreenWindow* const root = CScreenWindow::Get();
            auto* const window = new CListeningWindow(root);
            window->SetRectXYWH(200, 200, 200, 200);
            root->AddChildOnTop(window);
            s_Window.Set(window);
        });
        for (const std::vector<platform::Message>& pass : c.m_Passes)
            steps.push_back([&pass] {
                for (const platform::Message& message : pass)
                    platform::QueueHeadlessMessage(message);
            });
        steps.push_back([&c] {
            // Compared whole, so order and count both matter. If the press reported by the early
            // move also reached the window, the list would be press, release, press, double click,
            // release: five entries instead of four.
            const std::vector<std::string> expected = {"press", "release", "double click", "release"};
            std::string heard;
            for (const std::string& what : g_Heard)
                heard += (heard.empty() ? "" : ", ") + what;
            if (g_Heard != expected)
                Finish(std::string(c.m_What) + ": the window heard " + heard + "\n");
            // Printed by the child for the parent to match: the expected output below asks for
            // each case's line, in the order of the table.
            std::fprintf(stderr, "%s: %s\n", c.m_What, heard.c_str());
            // Closes this case's window so that the next case starts without it. The pointer is
            // asked again and checked, as the window may no longer be there.
            if (CJWindow* const window = s_Window.Get())
                window->RequestClose();
        });
    }
    steps.push_back([] { Finish(""); });
    // The gaps in the pattern let other output of the game stand between the lines of the cases
    // and before the final "all held".
    EXPECT_EXIT(Play(std::move(steps)), testing::ExitedWithCode(0),
                "a double click in one pass: press, release, double click, release\n(.|\n)*"
                "a double click whose second press a move reports first: press, release, double click, release\n"
                "(.|\n)*the same over three passes: press, release, double click, release\n(.|\n)*all held");
}
