// The story in the running game: a new player's Play tells the intro chapter page by page, and turning its last page
// begins the first level; the player is not told it again.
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
            StepExpect(CStats::Get().GetCurrentPlayer()->m_FirstStoryPageWasShown, "the story was not marked told");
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
