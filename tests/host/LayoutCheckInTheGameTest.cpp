// The layout check of every screen the game shows, reached as a player reaches them in the running game at 1024 x
// 768: no text wider or taller than its box, or cut; no control outside its parent or off the screen; no two buttons
// over each other (ScreenLayoutCheck.h says how each is measured). Each test walks one part of the game and fails
// with every fault it found, naming the screen, the window or layout, the element and the sizes.
#include "core/input/TypedKey.h"
#include "ui/ScreenWindow.h"
#include "game/progression/profiles/PlayerStats.h"
#include "game/progression/profiles/Stats.h"

#include "FirstLevelSteps.h"
#include "ScreenLayoutCheck.h"

#include <algorithm>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

std::string g_Faults;

// The steps' press: on the control that reads the caption anywhere in the front window's tree.
void PressText(const char* caption)
{
    CJWindow* const control = FindByText(StepFront(), caption);
    if (!control)
        Finish(g_Faults + "nothing in the front window (" + (StepFront() ? typeid(*StepFront()).name() : "none") +
               ") reads \"" + caption + "\"\n");
    g_StepClick = CentreOf(*control);
    QueuePress(g_StepClick);
}

// A press, its release, and a pass for the screen it opens to settle.
std::vector<CScenario::CStep> Press(const char* caption)
{
    return {[caption] { PressText(caption); }, StepRelease, [] {}, [] {}};
}

std::vector<CScenario::CStep> Key(int key)
{
    return {[key] { QueueTyped(key); }, [] {}, [] {}};
}

// Checks the screen and keeps its picture, named after it, in the test's output folder.
CScenario::CStep Check(const char* screen)
{
    return [screen] {
        g_Faults += CheckScreenLayout(screen);
        std::string name = screen;
        std::replace_if(name.begin(), name.end(), [](char c) { return c == ' ' || c == ','; }, '-');
        SaveScreenshot(name.c_str());
    };
}

CScenario::CStep Report()
{
    return [] { Finish(g_Faults); };
}

using LayoutCheckInTheGame = GameScenarioTest;

} // namespace

TEST_F(LayoutCheckInTheGame, TheMenusOptionsAndHelpFitTheirBoxes)
{
    std::vector<CScenario::CStep> steps = {
        [] {
            InstallLayoutProbes();
            // The longest name a player may type, so the welcome line shows at its widest.
            CStats::Get().GetCurrentPlayer()->m_Name = CJString("Maximilianaaa");
        },
        [] {},
        Check("the main menu"),
    };
    steps = Then(steps, Press("Options"));
    steps.push_back(Check("the options menu"));
    steps = Then(steps, Press("Sound"));
    steps.push_back(Check("the sound window"));
    steps = Then(steps, Key(TypedEscape));
    steps = Then(steps, Press("Display"));
    steps.push_back(Check("the display window"));
    steps = Then(steps, Key(TypedEscape));
    steps = Then(steps, Press("Help"));
    steps.push_back(Check("the help, page 1"));
    steps = Then(steps, Press("Next Page"));
    steps.push_back(Check("the help, page 2"));
    steps = Then(steps, Press("Next Page"));
    steps.push_back(Check("the help, page 3"));
    steps = Then(steps, Press("Continue"));
    steps = Then(steps, Press("Credits"));
    steps.push_back(Check("the credits"));
    steps.push_back(Report());
    EXPECT_EXIT(Play(std::move(steps)), testing::ExitedWithCode(0), "all held");
}
