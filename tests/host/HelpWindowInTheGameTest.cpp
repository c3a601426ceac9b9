// The help window in the running game: opened from the options menu in its place, paged with Next and Back, and
// closed with Continue back to the options menu; the money page quotes the coin, hearts and reward figures of the
// game's tuning.
#include "game/progression/help/HelpWindow.h"
#include "game/progression/help/HelpWindowOptions.h"
#include "game/progression/menus/OptionsMenuWindow.h"
#include "text/overlays/FrameOverlayOptions.h"
#include "text/overlays/FrameOverlayTextOverlay.h"
#include "text/overlays/TextSubstitutionList.h"

#include <string>

#include "FirstLevelSteps.h"

namespace {

CHelpWindow& FrontHelp()
{
    auto* const help = dynamic_cast<CHelpWindow*>(StepFront());
    StepExpect(help != nullptr, "the help window is not in front");
    return *help;
}

// The text the current page shows, with the figures the window offers put in.
std::string HelpPageShown(const CHelpWindow& help)
{
    CFrameOverlayOptions& page =
        CMenuScreen::GetLayoutAt(GetHelpWindowOptions().m_PageFrameOverlays[help.GetPage()]);
    const auto* const text = dynamic_cast<const CFrameOverlayTextOverlay*>(page.FindOverlay("Page", nullptr, nullptr));
    StepExpect(text != nullptr, "the help page has no text");
    CTextSubstitutionList substitutions;
    CHelpWindow::AddFigures(substitutions);
    return substitutions.Apply(text->m_Text.GetTranslated()).GetText();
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
                const std::string shown = HelpPageShown(FrontHelp());
                StepExpect(shown.find("%s[") == std::string::npos, "the money page left a figure as written");
                for (const char* figure : {"with 4 hearts", "coin is worth 5 ", "super coin 25;", "sort 60 worth",
                                           "and 150 for", "50% of each day's takings goes into your savings"})
                    StepExpect(shown.find(figure) != std::string::npos,
                               (std::string("the money page does not say \"") + figure + "\"").c_str());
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
