// The level editor's clipboard window in the running game: "View Clipboard" opens it once, its line follows what
// the editor copies, and its close button closes it.
#include "core/input/TypedKey.h"
#include "core/strings/JString.h"
#include "game/framework/Game.h"
#include "editor/level/LevelEditor.h"
#include "editor/scrapbook/ClipboardLine.h"
#include "editor/scrapbook/ClipboardWindow.h"
#include "ui/controls/JButton.h"

#include "GameScenario.h"
#include "LevelEditorSteps.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Queued as a typed character, with no Ctrl key held down at either place the test copies.
constexpr int32_t kCopyTyped = 3;
// If this point misses the hat stand, the description check after the first copy ends the run. A
// miss at the fabric bolts shows up only in the count of two.
const CJWindow::CPoint kHatStandAt{830, 440};
const CJWindow::CPoint kFabricBoltsAt{520, 640};

// Needs both a window of this type in the screen's tree and the class's own open flag. The
// dereference relies on Finish ending the run when either is missing.
CClipboardWindow& ClipboardWindow()
{
    auto* const window = FindInTree<CClipboardWindow>(CScreenWindow::Get());
    if (!window || !CClipboardWindow::IsOpen())
        Finish("no clipboard window is open\n");
    return *window;
}

std::string ClipboardLineText()
{
    return ClipboardWindow().GetLine()->GetTextCStr();
}

// Counts the window itself, then recurses through its children, so a screen holding one clipboard
// window gives 0 + 1 = 1. The window passed in must not be null.
int32_t CountClipboardWindows(CJWindow* window)
{
    int32_t count = dynamic_cast<CClipboardWindow*>(window) ? 1 : 0;
    for (CJWindow* child = window->GetFrontChild(); child; child = child->GetNextSibling())
        count += CountClipboardWindows(child);
    return count;
}

void OpenEditMenu()
{
    OpenEditorMenu("Edit");
}

void PressViewClipboard()
{
    PressEditorMenuItem("View Clipboard");
}

} // namespace

using LevelEditorClipboardInTheGame = GameScenarioTest;

// EXPECT_EXIT runs the steps in a child process, so the game started here leaves nothing behind
// for other tests.
TEST_F(LevelEditorClipboardInTheGame, ViewClipboardShowsWhatTheEditorCopiesInOneWindow)
{
    EXPECT_EXIT(
        Play({
            [] {
                GetGame()->StartFirstLevel();
                QueueTyped(TypedF7);
            },
            OpenEditMenu,
            ReleaseEditorPress,
            PressViewClipboard,
            ReleaseEditorPress,
            [] {
                // Called only for its check that the menu item opened a window; the result is
                // dropped.
                ClipboardWindow();
                PressEditorAt(kHatStandAt);
            },
            [] {
                ReleaseEditorPress();
                QueueTyped(kCopyTyped);
            },
            // One sprite reads as its own description.
            [] {
                CJString described;
                FloorSprite("Hat Stand").GetDescription(described, nullptr);
                // An empty description is refused first, since an empty line would otherwise match
                // it.
                if (described.IsEmpty() || ClipboardLineText() != described.GetText())
                    Finish("after copying the hat stand the clipboard window reads \"" + ClipboardLineText() +
                           "\", not \"" + described.GetText() + "\"\n");
                // Ctrl goes down before the press so that the click adds to the selection.
                QueueCtrlKey(true);
                PressEditorAt(kFabricBoltsAt);
            },
            [] {
                ReleaseEditorPress();
                QueueCtrlKey(false);
            },
            [] { QueueTyped(kCopyTyped); },
            // Two read as their count, the first one's description and three dots.
            [] {
                const std::string line = ClipboardLineText();
                // Searching back from position 0 matches only a line that starts with the prefix.
                if (line.rfind("2 Objects: ", 0) != 0 || line.size() < 3 || line.substr(line.size() - 3) != "...")
                    Finish("after copying two sprites the clipboard window reads \"" + line + "\"\n");
                OpenEditMenu();
            },
            ReleaseEditorPress,
            PressViewClipboard,
            ReleaseEditorPress,
            [] {
                // Counts the whole tree, because a lookup that returns one window would hide a
                // second.
                if (CountClipboardWindows(CScreenWindow::Get()) != 1)
                    Finish("a second \"View Clipboard\" opened another window\n");
                PressEditorCentreOf(ClipboardWindow().GetCloseButton(), "close button on the clipboard window");
            },
            ReleaseEditorPress,
            [] {
                if (CClipboardWindow::IsOpen() || CountClipboardWindows(CScreenWindow::Get()) != 0)
                    Finish("the close button left the clipboard window open\n");
                Finish("");
            },
        }),
        testing::ExitedWithCode(0), "all held");
}
