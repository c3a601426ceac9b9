// A quick click in the running game: its press and release come in one pass of the message pump, as a touchpad's
// tap or an input tool's click does, and the window under it still takes the click.
#include "ui/ScreenWindow.h"
#include "game/progression/menus/PlayerProfileDialog.h"

#include "GameScenario.h"

#include <string>

namespace {

CJWindow* FrontOfScreen()
{
    return CScreenWindow::Get()->GetFrontChild();
}

// The press and the release of a click on the control with that caption, queued in one step.
void QuickClickCaption(const char* caption)
{
    CJWindow* const control = FindByText(FrontOfScreen(), caption);
    if (!control)
        Finish(std::string("nothing in the front window reads \"") + caption + "\"\n");
    const CJWindow::CPoint point = CentreOf(*control);
    QueuePress(point);
    QueueRelease(point);
}

using QuickClickInTheGame = GameScenarioTest;

} // namespace

TEST_F(QuickClickInTheGame, APressAndItsReleaseInOnePassClickTheMenusButtons)
{
    EXPECT_EXIT(Play({
                    [] { QuickClickCaption("Play"); },
                    [] {},
                    [] {
                        // The profile made at start-up has no name: Play asks for it.
                        if (!FindInTree<CPlayerProfileDialog>(FrontOfScreen()))
                            Finish("a quick click on Play did not open the player's dialog\n");
                        QueueTypedText("Quin");
                    },
                    [] { QuickClickCaption("Save"); },
                    [] {},
                    [] {},
                    [] {
                        if (FindInTree<CPlayerProfileDialog>(FrontOfScreen()))
                            Finish("a quick click on Save left the player's dialog open\n");
                        if (!FindByText(FrontOfScreen(), "Skip The Story"))
                            Finish("the named player did not go on to the story\n");
                        Finish("");
                    },
                }),
                testing::ExitedWithCode(0), "all held");
}
