// The savings in the running game: whatever road leads into a day (the level editor's arrow, the town map, the
// store, F7's look, a day played again from its end or from the map), the net worth the map counts gains what the
// day's end said went into the savings.
#include "core/input/TypedKey.h"
#include "text/overlays/FrameOverlayOptions.h"
#include "text/overlays/FrameOverlayTextOverlay.h"
#include "text/overlays/TextSubstitutionList.h"
#include "ui/JMessageBox.h"
#include "ui/controls/JButton.h"
#include "game/framework/Game.h"
#include "game/shop/level/LevelOptions.h"
#include "game/progression/endoflevel/EndOfLevelWindow.h"
#include "game/progression/levels/CurrentLevelIndex.h"
#include "game/progression/menus/MainMenuWindow.h"
#include "game/progression/menus/MenuScreen.h"
#include "game/progression/profiles/PlayerStats.h"
#include "game/progression/profiles/PlayerStatsForLevel.h"
#include "game/progression/profiles/Stats.h"
#include "game/progression/rules/Rules.h"
#include "game/progression/state/GameState.h"
#include "game/progression/store/ShoppingScreen.h"
#include "game/progression/story/StoryWindow.h"
#include "game/progression/worldmap/WorldMapWindow.h"
#include "editor/level/LevelEditor.h"

#include "EditorMenuSteps.h"
#include "FirstLevelSteps.h"
#include "GameScenario.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// What the day's end has said went into the savings, day after day.
int g_Told = 0;

// The text the end-of-level screen shows under the name, with the screen's substitutions: the branch its conditions
// take. Empty when it shows no text of that name.
std::string EndOfLevelText(const char* name)
{
    CTextSubstitutionList substitutions;
    GetEndOfLevelWindow()->AddSubstitutions(substitutions);
    CRect::CPoint offset{0, 0};
    const auto* const text = dynamic_cast<const CFrameOverlayTextOverlay*>(
        CMenuScreen::GetLayoutAt(GetRules().m_EndOfLevelOverlay).FindOverlay(name, &substitutions, &offset));
    return text ? substitutions.Apply(text->m_Text.GetSource()).GetText() : "";
}

// The day in play ends with its customers having paid that share of its goal (a Kids mode day short of it is topped
// up); the step after it reads what its end says went into the savings.
std::vector<CScenario::CStep> EndTheDay(float shareOfTheGoal)
{
    return {
        [shareOfTheGoal] {
            CLevelOptions* const level = CLevelOptions::GetCurrent();
            StepExpect(level != nullptr && !GetEndOfLevelWindow(), "no day is in play");
            // Takings of whole and half dollars, as tips make them, so that the share saved is not whole.
            CGameState::Get().AddRevenue(std::floor(level->m_RequiredRevenue * shareOfTheGoal) + 0.5f);
            level->m_CustomersSpawned = static_cast<int32_t>(level->m_Customers);
            SendTheCustomersHome();
            for (int i = 0; i < 3000 && !GetEndOfLevelWindow(); ++i)
                GetGame()->Update(1.0f / 60.0f);
            StepExpect(GetEndOfLevelWindow() != nullptr, "the day showed no end-of-level screen");
        },
        [] {
            const std::string savings = EndOfLevelText("Savings");
            const std::string::size_type dollar = savings.find('$');
            StepExpect(savings.rfind("Into your savings: $", 0) == 0 && dollar != std::string::npos,
                       ("the day's end says \"" + savings + "\" of the savings").c_str());
            g_Told += std::atoi(savings.c_str() + dollar + 1);
        },
    };
}

// From the day's end on to the town map, past a chapter of the story the day may tell; the map's net worth is what
// the days' ends told.
std::vector<CScenario::CStep> OnToTheMap()
{
    return {
        [] { StepPress("Continue"); },
        StepRelease,
        [] {},
        [] { PressWhenFront<CStoryWindow>("Skip The Story"); },
        ReleaseWhenPressed,
        [] {},
        [] {
            FrontWindowAs<CWorldMapWindow>("the town map after the day");
            const float worth = CStats::Get().GetCurrentPlayer()->GetNetWorth();
            StepExpect(std::lround(worth) == g_Told, ("the map counts a net worth of " + std::to_string(worth) +
                                                      " where the days' ends told $" + std::to_string(g_Told))
                                                         .c_str());
        },
    };
}

// The map's button of the day (its index) is clicked; a day after the first two opens the store first, whose Open
// The Shop begins it.
std::vector<CScenario::CStep> FromTheMapInto(int32_t day)
{
    return {
        [day] {
            CJButton* const button = FrontWindowAs<CWorldMapWindow>("the town map")->GetLevelButton(day);
            StepExpect(button != nullptr, "the map has no button for the day");
            g_StepClick = CentreOf(*button);
            QueuePress(g_StepClick);
        },
        StepRelease,
        [] {},
        [] { PressWhenFront<CShoppingScreen>("Open The Shop"); },
        ReleaseWhenPressed,
        [] {},
        [day] {
            StepExpect(GetCurrentLevelIndex() == day && CLevelOptions::GetCurrent() && !StepFront(),
                       "the map's button did not begin the day");
        },
    };
}

// The question the level editor puts before it starts a day over, when it puts one.
void PressStartDayOverWhenAsked()
{
    auto* const box = FindInTree<CJMessageBox>(CScreenWindow::Get());
    CJWindow* const button = box ? FindByText(box, "Start Day Over") : nullptr;
    g_StepPressed = button != nullptr;
    if (g_StepPressed)
        PressEditorAt(CentreOf(*button));
}

using SavingsInTheGame = GameScenarioTest;

} // namespace

// A new Kids mode player moves on to the second day with the level editor's arrow and begins it there, then wins the
// first day from the map, the second (with a look at it in F7), the third through the store, the third again from
// its end's Play Again, and the first again once the days after it were played: after each the map's net worth has
// gained what the day's end told, topped up or not.
TEST_F(SavingsInTheGame, TheNetWorthGainsWhatEachDaysEndToldOnEveryRoadIntoADay)
{
    std::vector<CScenario::CStep> steps = IntoTheFirstLevel("Kids Mode");
    steps = Then(steps, {
        [] { QueueTyped(TypedF6); },
        [] {
            PressEditorCentreOf(FindByText(EditorWindow().GetPalette(), ">"), "the palette's arrow to the next day");
        },
        ReleaseEditorPress,
        [] {
            StepExpect(GetCurrentLevelIndex() == 1, "the editor's arrow did not move on to the second day");
            QueueTyped(TypedF6);
        },
        [] { PressStartDayOverWhenAsked(); },
        [] {
            if (g_StepPressed)
                ReleaseEditorPress();
        },
        [] {},
        [] {
            StepExpect(!CLevelEditor::IsOpen() && GetCurrentLevelIndex() == 1 && CLevelOptions::GetCurrent(),
                       "leaving the editor did not begin the second day");
            const CPlayerStatsForLevel* const second = CStats::Get().GetCurrentPlayer()->FindLevelStats(1);
            StepExpect(second && second->HasBeenPlayed() && !second->GetStartGameState(),
                       "the second day begun from the editor is not played from the game's start money");
        },
    });
    // The second day begun there was played from the start money of the game: winning the first hands it the first
    // day's savings all the same.
    steps = Then(steps, {
        [] { QueueTyped(TypedEscape); },
        [] { StepPress("Close Shop"); },
        StepRelease,
        [] {},
        [] {},
        [] { PressWhenFront<CMainMenuWindow>("Play"); },
        ReleaseWhenPressed,
        [] {},
    });
    steps = Then(steps, FromTheMapInto(0));
    steps = Then(steps, EndTheDay(0.6f));
    steps = Then(steps, OnToTheMap());
    steps = Then(steps, FromTheMapInto(1));
    // A look at the day in the editor over it changes nothing of the day.
    steps = Then(steps, {
        [] { QueueTyped(TypedF7); },
        [] {
            EditorWindow();
            QueueTyped(TypedF7);
        },
        [] {},
        [] {
            StepExpect(!CLevelEditor::IsOpen() && CLevelOptions::GetCurrent() && !StepFront(),
                       "the day did not go on after a look in F7");
        },
    });
    steps = Then(steps, EndTheDay(1.3f));
    steps = Then(steps, OnToTheMap());
    steps = Then(steps, FromTheMapInto(2));
    steps = Then(steps, EndTheDay(0.8f));
    steps = Then(steps, {
        [] { StepPress("Play Again"); },
        StepRelease,
        [] {},
        [] { PressWhenFront<CShoppingScreen>("Open The Shop"); },
        ReleaseWhenPressed,
        [] {},
        [] { StepExpect(GetCurrentLevelIndex() == 2 && !StepFront(), "Play Again did not begin the day again"); },
    });
    steps = Then(steps, EndTheDay(1.1f));
    steps = Then(steps, OnToTheMap());
    steps = Then(steps, FromTheMapInto(0));
    steps = Then(steps, EndTheDay(1.5f));
    steps = Then(steps, OnToTheMap());
    steps.push_back([] { Finish(""); });
    EXPECT_EXIT(Play(std::move(steps)), testing::ExitedWithCode(0), "all held");
}
