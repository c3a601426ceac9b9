// The world map in the running game: the level buttons laid around their town at start, a day that the player
// finished showing the stars it earned in full and glowing behind its stars with its tip telling the stars still to
// earn once the pointer rests on it, and a new profile's days shown from the first frame the map draws for it.
#include "core/input/TypedKey.h"
#include "text/overlays/FrameOverlayOptions.h"
#include "text/overlays/FrameOverlayPositionMarker.h"
#include "text/overlays/FrameOverlayTextOverlay.h"
#include "text/overlays/TextSubstitutionList.h"
#include "ui/controls/JButton.h"
#include "ui/ScreenWindow.h"
#include "game/framework/Game.h"
#include "game/shop/level/LevelOptions.h"
#include "game/progression/endoflevel/EndOfLevelWindow.h"
#include "game/progression/menus/ChangePlayerWindow.h"
#include "game/progression/menus/MenuScreen.h"
#include "game/progression/profiles/PlayerStats.h"
#include "game/progression/profiles/Stats.h"
#include "game/progression/rules/Rules.h"
#include "game/progression/state/GameState.h"
#include "game/progression/story/StoryWindow.h"
#include "game/progression/worldmap/FrameOverlayStarOverlay.h"
#include "game/progression/worldmap/WorldMapWindow.h"
#include "graphics/frames/sequences/Sequence.h"
#include "graphics/frames/sequences/SequenceList.h"

#include "CampaignDays.h"
#include "FirstLevelSteps.h"
#include "ShownPicture.h"
#include "GameScenario.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace {

// The first day of trade's master star, which a day at its expert goal has not earned: only the glow shows there.
constexpr int kMasterStarX = 390, kMasterStarY = 487;
uint32_t g_MasterStarBefore = 0;
// The days the map has buttons for (the main menu's level has none), and what the middle of each showed.
constexpr int32_t kMapDays = 10;
uint32_t g_DayCentreBefore[kMapDays] = {};

void RunFrames(int frames)
{
    for (int i = 0; i < frames; ++i)
        GetGame()->Update(1.0f / 60.0f);
}

using WorldMapInTheGame = GameScenarioTest;

} // namespace

TEST_F(WorldMapInTheGame, LaysTheDaysAroundTheirTownTellsAFinishedDaysStarsAndShowsANewProfilesDaysAtOnce)
{
    std::vector<CScenario::CStep> steps = {
        [] {
            // Once at start each period's days stand on its town's circle: the first east of it, the next the rules'
            // angle on (whole pixels toward the town).
            CFrameOverlayOptions* const layout = GetRules().GetLevelSelectLayout();
            struct Case { const char* name; int x; int y; } const cases[] = {
                {"Level000", 440, 300}, {"Level001", 365, 429}, {"Level006", 885, 300},
            };
            std::string failures;
            for (const Case& c : cases) {
                const auto* const button =
                    layout ? dynamic_cast<const CFrameOverlayPositionMarker*>(layout->FindPositionMarker(c.name))
                           : nullptr;
                if (!button || button->m_Position.m_X != c.x || button->m_Position.m_Y != c.y)
                    failures += std::string(c.name) + " is not where its town places it\n";
            }
            if (layout && layout->FindPositionMarker("Level010"))
                failures += "the main menu's level, whose period has no town on the map, got a button\n";
            if (!failures.empty())
                Finish(failures);
        },
    };
    for (const CScenario::CStep& step : IntoTheDay("Opening Day"))
        steps.push_back(step);
    steps.insert(steps.end(), {
        [] {
            // The day's customers paid its expert goal, not its master goal, and have all come and gone.
            CLevelOptions* const level = CLevelOptions::GetCurrent();
            CGameState::Get().AddRevenue(level->m_ExpertGoal);
            level->m_CustomersSpawned = static_cast<int32_t>(level->m_Customers);
            SendTheCustomersHome();
            for (int i = 0; i < 3000 && !GetEndOfLevelWindow(); ++i)
                RunFrames(1);
            StepExpect(GetEndOfLevelWindow() != nullptr, "the day's end showed no end-of-level screen");
        },
        [] {},
        [] { StepPress("Continue"); },
        StepRelease,
        [] {},
        // A chapter the day unlocks may be told before the map: skipped, the result leads on to the map.
        [] { PressWhenFront<CStoryWindow>("Skip The Story"); },
        ReleaseWhenPressed,
        [] {},
        [] { PressWhenFront<CEndOfLevelWindow>("Continue"); },
        ReleaseWhenPressed,
        [] {},
        [] {
            auto* const map = FrontWindowAs<CWorldMapWindow>("the world map after the day");
            CJButton* const first = map->GetLevelButton(1);
            CJButton* const second = map->GetLevelButton(2);
            if (!first || !second)
                Finish("the map has no button for each day\n");
            // The buttons stand where the layout's moved places put them: the next day the rules' angle on from the
            // day played, within the pixels the map's scaling rounds.
            const CJWindow::CPoint east = CentreOf(*first);
            const CJWindow::CPoint next = CentreOf(*second);
            if (std::abs((next.m_X - east.m_X) - (216 - 365)) > 3 || std::abs(next.m_Y - east.m_Y) > 3)
                Finish("the days' buttons stand at " + std::to_string(east.m_X) + "," + std::to_string(east.m_Y) +
                       " and " + std::to_string(next.m_X) + "," + std::to_string(next.m_Y) +
                       ", not where their town places them\n");
            if (map->GetHoveredLevel() != -1)
                Finish("the map hovers a day before the pointer came\n");
            g_MasterStarBefore = ShownPixel(kMasterStarX, kMasterStarY);
            // The newly unlocked day's button sparkles once the rules' half second has passed.
            if (map->GetNewLevel() != 2 || map->IsUnlockEffectPlaying())
                Finish("the second day is not newly unlocked, or its sparkle came at once\n");
            RunFrames(36);
            if (!map->IsUnlockEffectPlaying())
                Finish("the newly unlocked day's button does not sparkle\n");
            QueuePointerTo(CentreOf(*first));
        },
        [] {
            const CWorldMapWindow* const map = GetWorldMapWindow();
            if (!map || map->GetHoveredLevel() != 1)
                Finish("the pointer on the first day does not hover it\n");
            // Less than the rules' delay: the button keeps its plain name.
            RunFrames(30);
            if (map->GetLevelButton(1)->GetToolTip().Compare("Opening Day") != 0)
                Finish("the day's tip told more before the delay\n");
            RunFrames(40);
        },
        [] {},
        [] {
            const CWorldMapWindow* const map = GetWorldMapWindow();
            std::string failures;
            const char* const info = "Opening Day\n1 more star to earn";
            if (map->GetLevelButton(1)->GetToolTip().Compare(info) != 0)
                failures += std::string("the day's tip reads \"") + map->GetLevelButton(1)->GetToolTip().GetText() +
                            "\"\n";
            if (CScreenWindow::Get()->GetToolTipText().Compare(info) != 0)
                failures += "the tip is not shown at the pointer\n";
            if (ShownPixel(kMasterStarX, kMasterStarY) == g_MasterStarBefore)
                failures += "no glow shows where the hovered day's unearned star would be\n";
            SaveScreenshot("world-map-hovered-day");
            if (!failures.empty())
                Finish(failures);
            // Off the button the tip goes back to the plain name and the glow goes.
            QueuePointerTo(CJWindow::CPoint{512, 150});
        },
        [] {},
        [] {
            const CWorldMapWindow* const map = GetWorldMapWindow();
            std::string failures;
            if (map->GetHoveredLevel() != -1 || map->GetLevelButton(1)->GetToolTip().Compare("Opening Day") != 0)
                failures += "leaving the day did not give its button back its name\n";
            if (ShownPixel(kMasterStarX, kMasterStarY) != g_MasterStarBefore)
                failures += "the glow stayed after the pointer left\n";
            // Its button has its medal now: the day's star and its expert goal's show whole, clear of it and of each
            // other.
            CFrameOverlayStarOverlay* stars = nullptr;
            CFrameOverlayOptions* const layout = GetRules().GetLevelSelectLayout();
            for (int32_t i = 0; layout && i < layout->GetOverlayCount(); ++i)
                if (auto* const overlay = dynamic_cast<CFrameOverlayStarOverlay*>(layout->GetOverlay(i));
                    overlay && overlay->m_LevelIndex == 1)
                    stars = overlay;
            const int32_t sequence = GetSequenceList().Find("WorldMap_Star", -1);
            CFrame* const star = sequence > 0 ? GetSequenceList().GetAt(sequence)->GetFrame(0) : nullptr;
            if (!stars || !star)
                Finish("the map has no stars for the first day of trade\n");
            const int x = stars->m_Position[0];
            const int y = stars->m_Position[1];
            if (ShownShareOf(*star, x, y) < 0.9 ||
                ShownShareOf(*star, x + stars->m_ExpertOffset[0], y + stars->m_ExpertOffset[1]) < 0.9)
                failures += "the day's star or its expert star is hidden\n";
            if (!failures.empty())
                Finish(failures);
            // The days not yet open show the layout's empty outline; the word that opens every day makes a profile
            // that has won them all, and the map shows it at once.
            for (int32_t level = 0; level < kMapDays; ++level) {
                const CJWindow::CPoint centre = CentreOf(*map->GetLevelButton(level));
                g_DayCentreBefore[level] = ShownPixel(centre.m_X, centre.m_Y);
            }
            QueueTypedText("vixtorpanemulq");
        },
        // The word is longer than the keyboard's ring, which no window of the map reads: its last letters reach the
        // game in the pass of this step, and the map is drawn after it.
        [] {
            StepExpect(CStats::Get().GetCurrentPlayer()->m_Name.Compare("Cheater") == 0,
                       "the word made no new profile");
        },
        [] {
            const CWorldMapWindow* const map = FrontWindowAs<CWorldMapWindow>("the map after the word");
            std::string failures;
            if (map->GetNewLevel() != -1 || map->IsMovingHighlight())
                failures += "with every day won the map still opens a day\n";
            // The frame drawn right after the word: every day with its medal, and those that were still to open no
            // longer an outline.
            for (int32_t level = 0; level < kMapDays; ++level) {
                const CJButton& button = *map->GetLevelButton(level);
                const CJWindow::CPoint centre = CentreOf(button);
                if (button.GetImage() != FindMenuPicture(GetLevelMedalFrameName(level)))
                    failures += "day " + std::to_string(level + 1) + " does not show its medal\n";
                else if (level >= 3 && ShownPixel(centre.m_X, centre.m_Y) == g_DayCentreBefore[level])
                    failures += "day " + std::to_string(level + 1) + " is drawn as it was before the word\n";
            }
            // A won day's tip tells the returns bin's award on the days whose floor has the bin alone: not the
            // third day's, whose floor has none yet, but the fourth's.
            const auto tellsTheAward = [](const char* day) {
                return DescribeLevelForMap(LevelIndexNamed(day)).FindString("Return Bin Award") >= 0;
            };
            if (tellsTheAward("Market Day") || !tellsTheAward("Rainy Wednesday"))
                failures += "a won day's tip tells the returns bin's award on a floor without the bin, or not on "
                            "one with it\n";
            SaveScreenshot("world-map-after-the-word");
            Finish(failures);
        },
    });
    EXPECT_EXIT(Play(std::move(steps)), testing::ExitedWithCode(0), "all held");
}

// The first day won, the map counts the money its end banked, the next day begins with it, and the change-player
// window names the day the player plays next by the number that day's screen shows.
TEST_F(WorldMapInTheGame, AfterTheFirstDayTheMapAndTheChangePlayerWindowTellTheMoneyAndTheDayAlike)
{
    static float banked = 0.0f;
    std::vector<CScenario::CStep> steps = IntoTheFirstLevel();
    steps = Then(steps, WinTheDay());
    steps = Then(steps, {
        [] {
            banked = CGameState::Get().m_SpendableMoney;
            StepExpect(banked > 0.0f, "the first day's end banked no money");
            StepPress("Continue");
        },
        StepRelease,
        [] {},
        [] { PressWhenFront<CStoryWindow>("Skip The Story"); },
        ReleaseWhenPressed,
        [] {},
        [] {
            FrontWindowAs<CWorldMapWindow>("the world map after the first day");
            const float worth = CStats::Get().GetCurrentPlayer()->GetNetWorth();
            StepExpect(std::lround(worth) == std::lround(banked),
                       ("the map counts a net worth of " + std::to_string(worth) + " after banking " +
                        std::to_string(banked))
                           .c_str());
            StepPress("Main Menu");
        },
        StepRelease,
        [] {},
        [] { StepPress("Change Player"); },
        StepRelease,
        [] {},
        [] {
            auto* const window = FindInTree<CChangePlayerWindow>(StepFront());
            StepExpect(window != nullptr, "Change Player opened no change-player window");
            CJString expected;
            expected.Format("Bramble (Day 2 - $%d)", static_cast<int>(std::lround(banked)));
            const CDynamicList& rows = window->GetRows();
            StepExpect(rows.GetCount() == 2 && expected.Compare(rows.GetItemName(1)) == 0,
                       (std::string("the player's row reads \"") + (rows.GetCount() > 1 ? rows.GetItemName(1) : "") +
                        "\", not \"" + expected.GetText() + "\"")
                           .c_str());
            QueueTyped(TypedEscape);
        },
        [] {},
        [] { StepPress("Play"); },
        StepRelease,
        [] {},
        [] {
            StepExpect(GetWorldMapWindow() != nullptr, "Play did not open the map");
            StepPress("Play");
        },
        StepRelease,
        [] {},
        [] {
            const CLevelOptions* const level = CLevelOptions::GetCurrent();
            StepExpect(level && level->m_DisplayName.Compare("Opening Day") == 0, "the map did not begin the next day");
            StepExpect(std::lround(CGameState::Get().m_SpendableMoney) == std::lround(banked),
                       "the next day did not begin with the money banked");
            Finish("");
        },
    });
    EXPECT_EXIT(Play(std::move(steps)), testing::ExitedWithCode(0), "all held");
}

// A day won and the game left on the map that followed it: the next start's map has the next day chosen, with
// Play, as the map had it in the sitting the day was won, and Play begins that day.
TEST_F(WorldMapInTheGame, AfterARestartTheMapChoosesTheDayAfterTheOneWon)
{
    std::vector<CScenario::CStep> steps = IntoTheFirstLevel();
    steps = Then(steps, WinTheDay());
    steps = Then(steps, {
        [] { StepPress("Continue"); },
        StepRelease,
        [] {},
        [] { PressWhenFront<CStoryWindow>("Skip The Story"); },
        ReleaseWhenPressed,
        [] {},
        [] {
            const CWorldMapWindow* const map = FrontWindowAs<CWorldMapWindow>("the world map after the first day");
            StepExpect(map->GetNewLevel() == 1 && map->GetSelectedLevel() == 1,
                       "the map did not choose the day the first one opened");
            StepExpect(StepChild("Play") != nullptr, "the map does not offer to play the next day");
            // The map is where the player first meets the net worth, half the takings: it says why, in the rules'
            // figure.
            CTextSubstitutionList substitutions;
            map->AddScreenSubstitutions(substitutions);
            const auto* const meaning = dynamic_cast<const CFrameOverlayTextOverlay*>(
                GetRules().GetLevelSelectLayout()->FindOverlay("NetWorthMeaning", &substitutions, nullptr));
            const std::string said = meaning ? substitutions.Apply(meaning->m_Text.GetTranslated()).GetText() : "";
            StepExpect(said == "Your savings (50% of each won day's takings) and the price of what you bought",
                       ("under the net worth the map says \"" + said + "\"").c_str());
            SaveScreenshot("world-map-net-worth");
        },
        // The map has drawn and saved the profile; the process ends as a closed window would end it.
        [] { Finish(""); },
    });
    EXPECT_EXIT(Play(std::move(steps)), testing::ExitedWithCode(0), "all held");

    EXPECT_EXIT(Play({
                    [] { StepPress("Play"); },
                    StepRelease,
                    [] {},
                    [] {
                        const CWorldMapWindow* const map = FrontWindowAs<CWorldMapWindow>("the map after a restart");
                        StepExpect(map->GetNewLevel() == -1, "the day won counts as newly won again");
                        StepExpect(map->GetSelectedLevel() == 1,
                                   ("the map chose day " + std::to_string(map->GetSelectedLevel() + 1) +
                                    " after a restart, not the day after the one won")
                                       .c_str());
                        StepExpect(StepChild("Play") != nullptr && StepChild("Replay") == nullptr,
                                   "the map offers to replay rather than to play on");
                        SaveScreenshot("world-map-after-a-restart");
                        StepPress("Play");
                    },
                    StepRelease,
                    [] {},
                    [] {
                        const CLevelOptions* const level = CLevelOptions::GetCurrent();
                        StepExpect(level && level->m_DisplayName.Compare("Opening Day") == 0,
                                   "Play did not begin the day after the one won");
                        Finish("");
                    },
                }),
                testing::ExitedWithCode(0), "all held");
}

// Whichever won day the pointer rests on, on either town's ring, its tip stands clear of that day's stars, which it
// tells of: the three places under the button (the star of the day and those of its goals, earned or glowing) stay
// in view beside the tip.
TEST_F(WorldMapInTheGame, ARestingPointersTipStandsClearOfTheStarsItTellsOf)
{
    static std::string failures;
    // The word makes a profile that has won every day; Play shows its map.
    std::vector<CScenario::CStep> steps = {
        [] { QueueTypedText("vixtorpanemulq"); }, [] {}, [] {}, [] { StepPress("Play"); }, StepRelease, [] {}, [] {},
    };
    for (const char* day : {"First Fitting", "Rainy Wednesday", "Dress Rehearsal", "Busy Saturday", "Carnival Eve",
                            "Grand Ball"}) {
        steps = Then(steps, {
            [day] {
                const CWorldMapWindow* const map = FrontWindowAs<CWorldMapWindow>("the map of every day won");
                const CJButton* const button = map->GetLevelButton(LevelIndexNamed(day));
                StepExpect(button != nullptr, "the map has no button for the day");
                QueuePointerTo(CentreOf(*button));
            },
            // The rules' delay passes with the pointer at rest.
            [] { RunFrames(70); },
            [] {},
            [day] {
                const int32_t level = LevelIndexNamed(day);
                if (CScreenWindow::Get()->GetToolTipText().Compare(DescribeLevelForMap(level)) != 0) {
                    failures += std::string(day) + ": the tip telling its stars did not show\n";
                    return;
                }
                const CRect tip = CScreenWindow::Get()->GetToolTipBounds();
                const int32_t sequence = GetSequenceList().Find("WorldMap_Star", -1);
                CFrame* const star = sequence > 0 ? GetSequenceList().GetAt(sequence)->GetFrame(0) : nullptr;
                CFrameOverlayOptions* const layout = GetRules().GetLevelSelectLayout();
                for (int32_t i = 0; star && layout && i < layout->GetOverlayCount(); ++i) {
                    const auto* const stars = dynamic_cast<const CFrameOverlayStarOverlay*>(layout->GetOverlay(i));
                    if (!stars || static_cast<int32_t>(stars->m_LevelIndex) != level)
                        continue;
                    const int32_t places[3][2] = {
                        {stars->m_Position[0], stars->m_Position[1]},
                        {stars->m_Position[0] + stars->m_ExpertOffset[0], stars->m_Position[1] + stars->m_ExpertOffset[1]},
                        {stars->m_Position[0] + stars->m_MasterOffset[0], stars->m_Position[1] + stars->m_MasterOffset[1]},
                    };
                    for (const auto& place : places) {
                        const CRect shown{place[0] + star->GetLeft(), place[1] + star->GetTop(),
                                          place[0] + star->GetLeft() + star->GetWidth(),
                                          place[1] + star->GetTop() + star->GetHeight()};
                        if (tip.m_Left < shown.m_Right && shown.m_Left < tip.m_Right && tip.m_Top < shown.m_Bottom &&
                            shown.m_Top < tip.m_Bottom) {
                            failures += std::string(day) + ": the tip covers a star it tells of\n";
                            SaveScreenshot((std::string("tip over the stars of ") + day).c_str());
                            break;
                        }
                    }
                }
            },
        });
    }
    steps.push_back([] { Finish(failures); });
    EXPECT_EXIT(Play(std::move(steps)), testing::ExitedWithCode(0), "all held");
}
