// The help window in the running game: opened from the options menu in its place, paged with Next and Back, and
// closed with Continue back to the options menu.
#include "game/progression/help/HelpWindow.h"
#include "game/progression/menus/OptionsMenuWindow.h"

#include "FirstLevelSteps.h"

namespace {

CHelpWindow& FrontHelp()
{
    auto* const help = dynamic_cast<CHelpWindow*>(StepFront());
    StepExpect(help != nullptr, "the help window is not in front");
    return *help;
}

using HelpWindowInTheGame = GameScenarioTest;

} // namespace

TEST_F(HelpWindowInTheGame, PagesOnAndBackAndReturnsToTheOptionsMenu)
{
    EXPECT_EXIT(
        Play({
            [] { StepPress("Options"); },
            StepRelease,
            [] {},
            [] { StepPress("Help"); },
            StepRelease,
            [] {},
            [] {
                const CHelpWindow& help = FrontHelp();
                StepExpect(help.GetPage() == 0 && help.GetPageCount() == 3, "help did not open on its first page");
                StepExpect(!StepChild("Back A Page") && StepChild("Next Page"), "the first page offers going back");
                StepPress("Next Page");
            },
            StepRelease,
            [] {
                StepExpect(FrontHelp().GetPage() == 1 && StepChild("Back A Page") && StepChild("Next Page"),
                           "the middle page lacks a way on or back");
                StepPress("Next Page");
            },
            StepRelease,
            [] {
                StepExpect(FrontHelp().GetPage() == 2 && !StepChild("Next Page"), "the last page offers a next one");
                StepPress("Back A Page");
            },
            StepRelease,
            [] {
                StepExpect(FrontHelp().GetPage() == 1, "Back did not turn back a page");
                StepPress("Continue");
            },
            StepRelease,
            [] {},
            [] {
                StepExpect(dynamic_cast<COptionsMenuWindow*>(StepFront()) != nullptr,
                           "Continue did not return to the options menu");
                Finish("");
            },
        }),
        testing::ExitedWithCode(0), "all held");
}
