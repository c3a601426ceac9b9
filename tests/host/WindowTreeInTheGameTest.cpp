// The window toolkit in the running game: StartGame on the headless back ends builds the root screen window, and
// windows added to it take the queued mouse and keyboard input, close, and run their commands.
#include "core/input/MouseState.h"
#include "graphics/frames/sequences/SequenceList.h"
#include "sound/SoundList.h"
#include "ui/controls/JButton.h"
#include "ui/CursorTable.h"
#include "ui/JFrameWindow.h"
#include "ui/JMessageBox.h"
#include "ui/ScreenWindow.h"
#include "game/framework/services/LevelFlowService.h"

#include "GameScenario.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace {

using platform::MessageKind;

// The level is always in progress, so quitting asks first.
class CLevelInProgress final : public CNoLevelFlow {
public:
    bool IsLevelInProgress() const override { return true; }
};

using WindowTreeInTheGame = GameScenarioTest;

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
                        if (dynamic_cast<CJMessageBox*>(CScreenWindow::Get()->GetFrontChild()))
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
                        platform::QueueHeadlessMessage(MakeMessage(MessageKind::Close));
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
                        if (dynamic_cast<CJMessageBox*>(CScreenWindow::Get()->GetFrontChild()))
                            Finish("Esc left the quit box open\n");
                        platform::QueueHeadlessMessage(MakeMessage(MessageKind::Close));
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
