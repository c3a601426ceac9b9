// The story in the running game: a new player (who starts with the shop's wardrobe) hears the intro chapter page by
// page on Play, and turning its last page begins the first level.
#include "game/progression/profiles/PlayerStats.h"
#include "game/progression/profiles/Stats.h"
#include "game/progression/story/StoryOptions.h"
#include "game/progression/story/StoryWindow.h"

#include "FirstLevelSteps.h"

namespace {

CStoryWindow& FrontStory()
{
    auto* const story = dynamic_cast<CStoryWindow*>(StepFront());
    StepExpect(story != nullptr, "the story window is not in front");
    return *story;
}

using StoryInTheGame = GameScenarioTest;

} // namespace

TEST_F(StoryInTheGame, PlayTellsTheIntroChapterAndItsLastPageBeginsTheFirstLevel)
{
    std::vector<CScenario::CStep> steps = IntoTheIntroStory();
    const std::vector<CScenario::CStep> story = {
        [] {
            const CStoryWindow& window = FrontStory();
            StepExpect(window.GetChapter() == GetStoryOptions().m_IntroStoryChapter && window.GetPage() == 0 &&
                           window.GetPageCount() == 2,
                       "Play did not open the intro chapter at its first page");
            const CPlayerStats& player = *CStats::Get().GetCurrentPlayer();
            StepExpect(player.m_FirstStoryPageWasShown, "the story was not marked told");
            // A new player owns the shop's starting wardrobe: the mannequins' costumes and the street clothes.
            StepExpect(player.m_DiscoveredItems.GetCount() == 26 && player.m_Mannequin1Items.GetCount() == 4 &&
                           player.m_Mannequin4Items.GetCount() == 3,
                       "the new player did not get the starting wardrobe");
            StepExpect(!StepChild("Back") && StepChild("Skip The Story"), "the first page offers going back");
            StepPress("Turn The Page");
        },
        StepRelease,
        [] {
            StepExpect(FrontStory().GetPage() == 1 && StepChild("Back"), "the page did not turn");
            StepPress("Turn The Page");
        },
        StepRelease,
        [] {},
        [] {
            StepExpect(!GetStoryWindow() && StepFront() == nullptr,
                       "turning the last page did not close the story and begin the first level");
            Finish("");
        },
    };
    steps.insert(steps.end(), story.begin(), story.end());
    EXPECT_EXIT(Play(std::move(steps)), testing::ExitedWithCode(0), "all held");
}
