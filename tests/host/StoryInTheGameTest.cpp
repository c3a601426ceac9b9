// The story in the running game: a new player (who starts with the shop's wardrobe) hears the intro chapter page by
// page on Play, and Done on its last page begins the first level; a won day tells the chapter it unlocks, whose last
// page leads on to the map, and the last chapter leads on to the credits.
#include "game/framework/Game.h"
#include "game/shop/level/LevelOptions.h"
#include "game/progression/credits/CreditsWindow.h"
#include "game/progression/endoflevel/EndOfLevelWindow.h"
#include "game/progression/menus/ChangePlayerWindow.h"
#include "game/progression/profiles/PlayerStats.h"
#include "game/progression/state/GameState.h"
#include "game/progression/story/StoryChapter.h"
#include "game/progression/worldmap/WorldMapWindow.h"
#include "game/progression/profiles/Stats.h"
#include "game/progression/story/StoryOptions.h"
#include "game/progression/story/StoryWindow.h"

#include "ChangePlayerSteps.h"
#include "FirstLevelSteps.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

CStoryWindow& FrontStory()
{
    auto* const story = dynamic_cast<CStoryWindow*>(StepFront());
    StepExpect(story != nullptr, "the story window is not in front");
    return *story;
}

// Every caption on the story's buttons is filled in: no "%s[...]" left for the player to read.
void ExpectFilledCaptions(const CStoryWindow& window)
{
    for (CJWindow* child = window.GetFrontChild(); child; child = child->GetNextSibling())
        if (child->GetText().FindString("%s[") >= 0)
            Finish(std::string("a story button reads \"") + child->GetText().GetText() + "\"\n");
}

// The last page of a chapter offers no page to turn and nothing to skip: Done alone leads on.
void ExpectOnlyDoneLeadsOn()
{
    StepExpect(FrontStory().GetPage() == FrontStory().GetPageCount() - 1, "the story is not on its last page");
    StepExpect(!StepChild("Turn The Page") && !StepChild("Skip The Story") && StepChild("Done"),
               "the last page offers another way on than Done");
}

// The buttons a page offers stand in one row centred across the screen, whichever of them the page leaves out.
void ExpectButtonsCentred(const CStoryWindow& window)
{
    int32_t left = window.GetWidth();
    int32_t right = 0;
    int32_t top = -1;
    for (CJWindow* child = window.GetFrontChild(); child; child = child->GetNextSibling()) {
        const CRect& rect = child->GetRect();
        left = std::min(left, rect.m_Left);
        right = std::max(right, rect.m_Right);
        StepExpect(top < 0 || rect.m_Top == top, "the story's buttons do not stand in one row");
        top = rect.m_Top;
    }
    const std::string off = "the story's buttons stand off centre: " + std::to_string(left) +
                            " pixels free on the left and " + std::to_string(window.GetWidth() - right) +
                            " on the right";
    StepExpect(std::abs(left - (window.GetWidth() - right)) <= 1, off.c_str());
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
            ExpectFilledCaptions(window);
            ExpectButtonsCentred(window);
            // The page's picture shows inside its frame.
            StepExpect(ShownPixel(512, 260) != 0, "the page's picture is hidden");
            StepPress("Turn The Page");
        },
        StepRelease,
        [] {
            StepExpect(FrontStory().GetPage() == 1 && StepChild("Back"), "the page did not turn");
            ExpectOnlyDoneLeadsOn();
            ExpectButtonsCentred(FrontStory());
            StepPress("Done");
        },
        StepRelease,
        [] {},
        [] {
            StepExpect(!GetStoryWindow() && StepFront() == nullptr,
                       "Done on the last page did not close the story and begin the first level");
            Finish("");
        },
    };
    steps.insert(steps.end(), story.begin(), story.end());
    EXPECT_EXIT(Play(std::move(steps)), testing::ExitedWithCode(0), "all held");
}

namespace {

// Turns the pages of the chapter in front and, on its last page, presses Done.
void TurnToTheEnd()
{
    if (!GetStoryWindow() || StepFront() != GetStoryWindow())
        return;
    if (StepChild("Turn The Page")) {
        StepPress("Turn The Page");
        return;
    }
    ExpectOnlyDoneLeadsOn();
    StepPress("Done");
}

// Pages through the chapter in front, one step to each page and its release.
void AppendTurnsToTheEnd(std::vector<CScenario::CStep>& steps, int pages)
{
    for (int page = 0; page < pages; ++page) {
        steps.push_back(TurnToTheEnd);
        steps.push_back([] {
            if (GetStoryWindow())
                StepRelease();
        });
        steps.push_back([] {});
    }
}

} // namespace

TEST_F(StoryInTheGame, AWonDayTellsItsChapterBeforeTheMapAndTheLastChapterEndsInTheCredits)
{
    // The last day of the first week tells the chapter between the weeks; the last day of all, the ending.
    std::vector<CScenario::CStep> steps = IntoTheDay("Busy Saturday");
    const std::vector<CScenario::CStep> firstDay = WinTheDay();
    steps.insert(steps.end(), firstDay.begin(), firstDay.end());
    const std::vector<CScenario::CStep> afterFirstDay = {
        [] {
            StepExpect(GetEndOfLevelWindow()->IsStoryTime(), "the day's locked chapter is not story time");
            StepPress("Continue");
        },
        StepRelease,
        [] {},
        [] {
            // The day's own chapter, told over the hidden result.
            const CStoryWindow& window = FrontStory();
            StepExpect(window.GetChapter() == CLevelOptions::GetCurrent()->m_EndOfLevelStoryChapter,
                       "Continue did not tell the day's chapter");
            StepExpect(!GetEndOfLevelWindow()->IsVisible(), "the result shows under the story");
            ExpectFilledCaptions(window);
            StepExpect(CStats::Get().GetCurrentPlayer()->m_StoryChaptersUnlocked ==
                           static_cast<uint32_t>(window.GetChapter()),
                       "telling the chapter did not unlock it");
            StepExpect(StepChild("Turn The Page") && StepChild("Skip The Story"),
                       "the chapter's first page offers no page to turn or skip");
        },
    };
    steps.insert(steps.end(), afterFirstDay.begin(), afterFirstDay.end());
    // Done on the chapter's last page leads on to the map: the result does not come back for a second Continue.
    AppendTurnsToTheEnd(steps, 2);
    steps.push_back([] {
        StepExpect(!GetStoryWindow() && !GetEndOfLevelWindow() && GetWorldMapWindow() != nullptr &&
                       StepFront() == GetWorldMapWindow(),
                   "Done on the chapter's last page did not lead on to the map");
        // The map's story reads again what the player was told: the intro, and the chapter just unlocked by name.
        StepPress("The Story");
    });
    steps.push_back(StepRelease);
    steps.push_back([] {
        StepExpect(FrontStory().IsBrowser() && FrontStory().GetChapter() == GetStoryOptions().m_IntroStoryChapter,
                   "the map's story did not open on the intro");
        StepExpect(StepChild("The Grand Ball") == nullptr, "the story offers a chapter not told yet");
        StepPress("Carnival Coming");
    });
    steps.push_back(StepRelease);
    steps.push_back([] {
        StepExpect(static_cast<uint32_t>(FrontStory().GetChapter()) ==
                           CStats::Get().GetCurrentPlayer()->m_StoryChaptersUnlocked &&
                       FrontStory().GetPage() == 0,
                   "the chapter's button did not open the chapter unlocked");
        SaveScreenshot("the-story-read-again-from-the-map");
        FrontStory().RequestClose();
    });
    steps.push_back([] {
        GetWorldMapWindow()->RequestClose();
        StepExpect(StartLevelNamed("Grand Ball") && CLevelOptions::GetCurrent()->m_IsLastStandardLevel,
                   "the last day did not begin");
    });
    steps.push_back([] {});
    const std::vector<CScenario::CStep> secondDay = WinTheDay();
    steps.insert(steps.end(), secondDay.begin(), secondDay.end());
    steps.push_back([] { StepPress("Continue"); });
    steps.push_back(StepRelease);
    steps.push_back([] {});
    steps.push_back([] {
        const int32_t last = static_cast<int32_t>(GetStoryChapterArray()->GetCount()) - 1;
        StepExpect(FrontStory().GetChapter() == last, "the last day did not tell the last chapter");
        ExpectFilledCaptions(FrontStory());
        StepExpect(!StepChild("Skip The Story"), "the last chapter can be skipped past the credits");
    });
    // Every page, then Done on the last one ends the chapter.
    AppendTurnsToTheEnd(steps, 4);
    steps.push_back([] {
        StepExpect(!GetStoryWindow() && !GetEndOfLevelWindow(), "the last chapter did not close with the result");
        // The credits stand in for the main menu, which comes back when they close.
        StepExpect(dynamic_cast<CCreditsWindow*>(StepFront()) != nullptr && GetMainMenuWindow() != nullptr,
                   "the credits did not follow the last chapter over the main menu");
        Finish("");
    });
    EXPECT_EXIT(Play(std::move(steps)), testing::ExitedWithCode(0), "all held");
}

// The intro is told once to a player: skipped, it is not told again when she comes back to Play, nor after a game
// that ended without its last save (killed while the story showed), nor to a player made from Change Player.
TEST_F(StoryInTheGame, TheIntroIsToldOnceAndStaysToldAfterAGameEndedWhileItShowed)
{
    // Named, told the intro, and ended at once, as a killed game ends: no save on the way out.
    std::vector<CScenario::CStep> told = IntoTheIntroStory();
    told.push_back([] {
        StepExpect(FrontStory().GetChapter() == GetStoryOptions().m_IntroStoryChapter, "Play did not tell the intro");
        std::_Exit(7);
    });
    EXPECT_EXIT(Play(std::move(told)), testing::ExitedWithCode(7), "");

    // The next game: Play leads on without the story, and after the tutorial's Close Shop Play leads on again; a
    // player made from Change Player hears the intro on her first Play only.
    const auto playLeadsOnWithoutTheStory = [](const char* when) {
        return std::vector<CScenario::CStep>{
            [] { StepPress("Play"); },
            StepRelease,
            [] {},
            [when] {
                StepExpect(!GetStoryWindow(), (std::string("the intro was told again ") + when).c_str());
                StepExpect(GetWorldMapWindow() != nullptr, "Play did not open the town map");
                GetWorldMapWindow()->RequestClose();
                StartLevelNamed("First Fitting");
            },
            [] {},
        };
    };
    std::vector<CScenario::CStep> again = playLeadsOnWithoutTheStory("after a game that ended while it showed");
    again = Then(again, BackToTheMainMenu());
    again = Then(again, playLeadsOnWithoutTheStory("on Play after the tutorial's Close Shop"));
    again = Then(again, BackToTheMainMenu());
    again = Then(again, {
                            [] { StepPress("Change Player"); },
                            StepRelease,
                            [] {},
                            [] {
                                auto* const window = FindInTree<CChangePlayerWindow>(StepFront());
                                StepExpect(window != nullptr, "Change Player opened no change-player window");
                                g_StepClick = PlayerRowCentre(*window, "(New Player)");
                                QueuePress(g_StepClick);
                            },
                            StepRelease,
                            [] {},
                            [] { QueueTypedText("Wren"); },
                            [] { StepPress("Save"); },
                            StepRelease,
                            [] {},
                            [] {
                                StepExpect(!GetStoryWindow() && GetMainMenuWindow() == StepFront(),
                                           "saving a player made from Change Player did not lead back to the menu");
                                StepPress("Play");
                            },
                            StepRelease,
                            [] {},
                            [] {
                                StepExpect(GetStoryWindow() != nullptr,
                                           "the new player's first Play did not tell the intro");
                                StepPress("Skip The Story");
                            },
                            StepRelease,
                            [] {},
                        });
    again = Then(again, BackToTheMainMenu());
    again = Then(again, playLeadsOnWithoutTheStory("to the new player after she skipped it"));
    again.push_back([] { Finish(""); });
    EXPECT_EXIT(Play(std::move(again)), testing::ExitedWithCode(0), "all held");
}
