// The end-of-level screen in the running game: the day's script counts the money up with its sparkle, brings the
// day's customers in one by one into the layout's rows, counts who paid and who walked out, and shows the costumes
// found; a day of Kids mode, which has no goal to meet, is told without one, on the HUD and at its end.
#include "object/classes/ClassInfo.h"
#include "object/properties/PropertyArrayProperty.h"
#include "text/fonts/FontBitmap.h"
#include "text/fonts/FontList.h"
#include "text/overlays/BoxFrameOverlay.h"
#include "text/overlays/FrameOverlayOptions.h"
#include "text/overlays/FrameOverlayTextOverlay.h"
#include "text/overlays/TextSubstitutionList.h"
#include "ui/controls/JButton.h"
#include "game/framework/Game.h"
#include "game/framework/sprites/Sprite.h"
#include "game/shop/customers/Customer.h"
#include "game/shop/customers/CustomerStyleSheetArray.h"
#include "game/shop/customers/HiddenItems.h"
#include "game/shop/goods/Item.h"
#include "game/shop/level/LevelOptions.h"
#include "game/progression/endoflevel/EndOfLevelWindow.h"
#include "game/progression/profiles/PlayerStats.h"
#include "game/progression/profiles/PlayerStatsForLevel.h"
#include "game/progression/profiles/Stats.h"
#include "game/progression/store/ShoppingScreen.h"
#include "game/progression/worldmap/FrameOverlayStarOverlay.h"
#include "game/progression/worldmap/WorldMapWindow.h"
#include "game/progression/menus/MenuScreen.h"
#include "game/progression/rules/Rules.h"
#include "game/progression/state/GameState.h"

#include "CampaignDays.h"
#include "FirstLevelSteps.h"
#include "GameScenario.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace {

void RunGameFrames(int frames)
{
    for (int i = 0; i < frames; ++i)
        GetGame()->Update(1.0f / 60.0f);
}

// Appends to an array property of the level, as the shop floor's scripts do when a customer leaves the floor.
template <class T>
void AppendToLevel(CLevelOptions& level, const char* property, CPropertyArray<T>& array, T value)
{
    auto* const list = static_cast<CPropertyArrayProperty*>(CLevelOptions::SGetClassInfo()->FindProperty(property));
    const int32_t count = array.GetCount();
    list->SetCount(&level, count + 1);
    array[count] = value;
}

// Three customers who paid 100 each (none, for a day short of its goal) and one who walked out without paying, taken
// off the floor in that order, and a costume found.
void FinishTheDayWithFourCustomers(int paying = 3)
{
    CLevelOptions& level = *CLevelOptions::GetCurrent();
    const int32_t style = GetCustomerStyleSheetArray()->Find("Horace", -1);
    for (int i = 0; i < 4; ++i) {
        auto* const sprite = new CSprite;
        auto* const customer = new CCustomer;
        customer->m_CustomerStyleSheet = style;
        customer->m_Hearts = 4.0f;
        customer->m_Revenue = 100.0f;
        sprite->AddAI(customer);
        customer->SetTakenOffFloor(true);
        if (i < paying)
            customer->CheckOut();
        AppendToLevel(level, "Customers Served Or Lost", level.m_CustomersServedOrLost, sprite);
    }
    AppendToLevel(level, "Discovered Items This Level", level.m_DiscoveredItemsThisLevel,
                  GetItemArray()->Find("Cutlass", -1));
    level.m_CustomersSpawned = static_cast<int32_t>(level.m_Customers);
    for (int i = 0; i < 600 && !GetEndOfLevelWindow(); ++i)
        RunGameFrames(1);
    StepExpect(GetEndOfLevelWindow() != nullptr, "the day's end showed no end-of-level screen");
}

std::string Shown(const char* text)
{
    CTextSubstitutionList substitutions;
    GetEndOfLevelWindow()->AddSubstitutions(substitutions);
    return substitutions.Apply(CJString(text)).GetText();
}

bool g_SeenFoundItemsHidden = false;
bool g_SeenFoundItemsShown = false;

// What the last draw of the screen did with the costume found: hid it from the customers, or showed it.
void NoteTheFlashBeat()
{
    const int32_t cutlass = GetItemArray()->Find("Cutlass", -1);
    const bool hidden = IsItemHidden(cutlass);
    if (hidden != GetEndOfLevelWindow()->AreNewItemsHidden() ||
        Shown("%s[NewItemsAreHidden]") != (hidden ? "1" : "0"))
        Finish("the screen's word on the hidden costumes is not what the customers are drawn with\n");
    (hidden ? g_SeenFoundItemsHidden : g_SeenFoundItemsShown) = true;
}

// The shown pixels of the layout's title line that are the sequins' gold.
int CountGoldInTheTitle()
{
    int gold = 0;
    for (int y = 134; y < 180; ++y)
        for (int x = 232; x < 792; ++x) {
            const uint32_t c = ShownPixel(x, y);
            const int r = static_cast<int>((c >> 16) & 0xFF), g = static_cast<int>((c >> 8) & 0xFF);
            const int b = static_cast<int>(c & 0xFF);
            gold += r > 140 && g > 90 && r > b + 60 && g > b + 20;
        }
    return gold;
}

// The text the layout shows under the name, with the substitutions in it: the branch its conditions take. Empty when
// the layout shows no text of that name.
std::string TextShownIn(int32_t layout, const char* name, const CTextSubstitutionList& substitutions)
{
    CRect::CPoint offset{0, 0};
    const auto* const text = dynamic_cast<const CFrameOverlayTextOverlay*>(
        CMenuScreen::GetLayoutAt(layout).FindOverlay(name, &substitutions, &offset));
    return text ? substitutions.Apply(text->m_Text.GetSource()).GetText() : "";
}

// The same on the end-of-level screen, with the screen's substitutions.
std::string ShownTextOf(const char* name)
{
    CTextSubstitutionList substitutions;
    GetEndOfLevelWindow()->AddSubstitutions(substitutions);
    return TextShownIn(GetRules().m_EndOfLevelOverlay, name, substitutions);
}

// The same on the day's HUD, with the HUD's substitutions.
std::string ShownHudText(const char* name)
{
    CTextSubstitutionList substitutions;
    CGameState::Get().AddHudSubstitutions(substitutions);
    return TextShownIn(GetRules().m_GameplayOverlay1, name, substitutions);
}

// The HUD of a day in play: the goal and the expert and master goals, with the goal's bar, for a player who must meet
// it; for a player of Kids mode, that every day is won and the takings that earn more stars, without a bar.
CScenario::CStep TheHudStep(bool kids)
{
    return [kids] {
        const CLevelOptions& level = *CLevelOptions::GetCurrent();
        const std::string expert = std::to_string(std::lround(level.m_ExpertGoal));
        const std::string master = std::to_string(std::lround(level.m_MasterGoal));
        CTextSubstitutionList substitutions;
        CGameState::Get().AddHudSubstitutions(substitutions);
        CRect::CPoint offset{0, 0};
        const bool bar =
            CMenuScreen::GetLayoutAt(GetRules().m_GameplayOverlay1).FindOverlay("GoalBar", &substitutions, &offset);
        struct Line { const char* name; std::string text; } const lines[] = {
            {"Goal", kids ? "" : "Goal: $" + std::to_string(std::lround(level.m_RequiredRevenue))},
            {"Goals", kids ? "" : "Expert: $" + expert + "   Master: $" + master},
            {"KidsMode", kids ? "Kids Mode: every day is won" : ""},
            {"Stars", kids ? "More stars at $" + expert + " and $" + master : ""},
        };
        std::string failures;
        for (const Line& line : lines)
            if (ShownHudText(line.name) != line.text)
                failures += std::string("the HUD's ") + line.name + " reads \"" + ShownHudText(line.name) + "\"\n";
        if (bar == kids)
            failures += kids ? "the HUD shows the goal's bar in Kids mode\n" : "the HUD shows no goal's bar\n";
        SaveScreenshot(kids ? "hud-kids" : "hud-standard");
        if (!failures.empty())
            Finish(failures);
    };
}

int g_GoldBeforeTheVerdict = 0;

// The day's result, once the money has counted up: its title in the sequin capitals, and a win celebrated.
std::vector<CScenario::CStep> TheVerdictSteps(bool won)
{
    return {
        TheHudStep(false),
        [won] { FinishTheDayWithFourCustomers(won ? 3 : 0); },
        [] {},
        [] {
            // While the money counts, the title line is still empty.
            g_GoldBeforeTheVerdict = CountGoldInTheTitle();
            RunGameFrames(240);
        },
        [] {},
        [won] {
            std::string failures;
            const CEndOfLevelWindow* const screen = GetEndOfLevelWindow();
            if (Shown("%s[WonLevel] %s[FailedLevel]") != (won ? "1 0" : "0 1"))
                failures += "the screen's result reads " + Shown("%s[WonLevel] %s[FailedLevel]") + "\n";
            const std::string title = ShownTextOf("Result");
            if (title != (won ? "GOAL REACHED!" : "GOAL MISSED"))
                failures += "the title reads \"" + title + "\"\n";
            // A day short of its goal banks none of its takings, whatever share of them Help and the map speak of;
            // a won day says under its goal what goes into the savings.
            const float required = CLevelOptions::GetCurrent()->m_RequiredRevenue;
            const std::string goal = "Goal: $" + std::to_string(std::lround(required));
            if (ShownTextOf("Goal") != (won ? goal : goal + ". A missed day adds nothing to your savings."))
                failures += "the goal's line reads \"" + ShownTextOf("Goal") + "\"\n";
            const std::string savings =
                won ? "Into your savings: $" +
                          std::to_string(std::lround(CGameState::Get().m_Revenue * GetRules().m_SpendableProfit))
                    : "";
            if (ShownTextOf("Savings") != savings)
                failures += "the savings read \"" + ShownTextOf("Savings") + "\", not \"" + savings + "\"\n";
            const int gold = CountGoldInTheTitle();
            if (gold < g_GoldBeforeTheVerdict + 1500)
                failures += "the title does not show in sequins: " + std::to_string(g_GoldBeforeTheVerdict) +
                            " gold pixels before it, " + std::to_string(gold) + " after\n";
            const auto* const sequins = dynamic_cast<const CFontBitmap*>(
                GetFontList().GetAt(GetFontList().Find("Sequin Capitals", -1)));
            if (!sequins || !sequins->IsCut())
                failures += "the title's bitmap font has not cut its strip\n";
            // The panel runs on into the advice box: no strip of the floor shows between them.
            CRect::CPoint offset{0, 0};
            CFrameOverlayOptions& layout = CMenuScreen::GetLayoutAt(GetRules().m_EndOfLevelOverlay);
            const auto* const panel = dynamic_cast<const CBoxFrameOverlay*>(layout.FindOverlay("Panel", nullptr, &offset));
            const auto* const advice =
                dynamic_cast<const CBoxFrameOverlay*>(layout.FindOverlay("Advice Panel", nullptr, &offset));
            if (!panel || !advice || panel->m_Position.m_Y + panel->m_Size.m_Y < advice->m_Position.m_Y)
                failures += "the floor shows between the panel and the advice box\n";
            SaveScreenshot(won ? "end-of-level-won" : "end-of-level-missed");
            if (screen->HasWon() != won)
                failures += "the screen was opened for the other result\n";
            Finish(failures);
        },
    };
}

// The end of a Kids mode day, whatever its takings: a celebration in the sequin capitals in place of the goal's
// verdict, and what goes into the player's savings in place of the goal, topped up to the goal's share when the
// takings fell short of it.
std::vector<CScenario::CStep> TheKidsDaySteps(int paying)
{
    return {
        TheHudStep(true),
        [paying] { FinishTheDayWithFourCustomers(paying); },
        [] {},
        [] {
            g_GoldBeforeTheVerdict = CountGoldInTheTitle();
            RunGameFrames(240);
        },
        [] {},
        [] {
            const CGameState& state = CGameState::Get();
            const float required = CLevelOptions::GetCurrent()->m_RequiredRevenue;
            const bool topUp = state.m_Revenue < required;
            const std::string savings =
                "Into your savings: $" +
                std::to_string(std::lround(std::max(state.m_Revenue, required) * GetRules().m_SpendableProfit)) +
                (topUp ? ", with a Kids Mode top-up" : "");
            std::string failures;
            if (ShownTextOf("Result") != "WELL DONE!")
                failures += "the title reads \"" + ShownTextOf("Result") + "\"\n";
            if (CountGoldInTheTitle() < g_GoldBeforeTheVerdict + 1500)
                failures += "the title does not show in sequins\n";
            if (ShownTextOf("Savings") != savings)
                failures += "the savings read \"" + ShownTextOf("Savings") + "\", not \"" + savings + "\"\n";
            if (!ShownTextOf("Goal").empty())
                failures += "the screen shows the goal: \"" + ShownTextOf("Goal") + "\"\n";
            SaveScreenshot(topUp ? "end-of-level-kids-short" : "end-of-level-kids");
            if (!GetEndOfLevelWindow()->HasWon())
                failures += "a Kids mode day was lost\n";
            Finish(failures);
        },
    };
}

// Whether the display shows a star's gold at the point: the middle of a star the board or the map draws there.
bool ShowsAStarAt(int x, int y)
{
    const uint32_t colour = ShownPixel(x, y);
    const int r = static_cast<int>(colour >> 16 & 0xFFu), g = static_cast<int>(colour >> 8 & 0xFFu),
              b = static_cast<int>(colour & 0xFFu);
    return std::abs(r - 240) < 30 && std::abs(g - 201) < 30 && std::abs(b - 102) < 40;
}

// The stars the end of the day shows beside its title: the day's own, then one for each goal beyond it.
int CountTheBoardsStars()
{
    int stars = 0;
    for (const int x : {736, 764, 792})
        stars += ShowsAStarAt(x, 150);
    return stars;
}

// The stars the town map shows under the day's button.
int CountTheMapsStars(int32_t day)
{
    const CFrameOverlayOptions& layout = *GetRules().GetLevelSelectLayout();
    for (int32_t i = 0; i < layout.GetOverlayCount(); ++i)
        if (const auto* const stars = dynamic_cast<const CFrameOverlayStarOverlay*>(layout.GetOverlay(i));
            stars && stars->m_LevelIndex == static_cast<uint32_t>(day)) {
            const int x = stars->m_Position[0], y = stars->m_Position[1];
            return int{ShowsAStarAt(x, y)} +
                   int{ShowsAStarAt(x + stars->m_ExpertOffset[0], y + stars->m_ExpertOffset[1])} +
                   int{ShowsAStarAt(x + stars->m_MasterOffset[0], y + stars->m_MasterOffset[1])};
        }
    Finish("the map has no stars for the day\n");
}

// Takings a day ends with, and the stars they earn.
struct SStarsCase {
    float m_Takings;
    int m_Stars;
};
int g_BoardsStars = 0;

// The day in play ends with exactly those takings, once its record keeps no goal reached by an earlier play; the
// money is counted up and the title has sprung up with its stars.
std::vector<CScenario::CStep> EndTheDayWithTakings(float takings)
{
    return {
        [takings] {
            CPlayerStatsForLevel* const record = CStats::Get().GetCurrentLevelStats();
            record->m_ExpertGoalAchieved = record->m_MasterGoalAchieved = false;
            CLevelOptions& level = *CLevelOptions::GetCurrent();
            CGameState::Get().AddRevenue(takings);
            level.m_CustomersSpawned = static_cast<int32_t>(level.m_Customers);
            SendTheCustomersHome();
            for (int i = 0; i < 3000 && !GetEndOfLevelWindow(); ++i)
                RunGameFrames(1);
            StepExpect(GetEndOfLevelWindow() != nullptr, "the day showed no end-of-level screen");
            for (int i = 0; i < 100 && Shown("%s[DoneCountingMoney]") != "1"; ++i)
                RunGameFrames(60);
            RunGameFrames(300);
            QueuePointerTo(CJWindow::CPoint{1020, 760});
        },
        [] {},
    };
}

// The day again from the map: its store, then Open The Shop.
std::vector<CScenario::CStep> TheDayAgainFromTheMap()
{
    return {
        [] {
            auto* const map = FrontWindowAs<CWorldMapWindow>("the town map");
            CJButton* const button = map->GetLevelButton(LevelIndexNamed("Dress Rehearsal"));
            StepExpect(button != nullptr, "the map has no button for the day");
            g_StepClick = CentreOf(*button);
            QueuePress(g_StepClick);
        },
        StepRelease,
        [] {},
        [] { PressWhenFront<CShoppingScreen>("Open The Shop"); },
        ReleaseWhenPressed,
        [] {},
    };
}

// The stars the day's end shows, then those the map shows for the day and those its record keeps: each the count
// the goals give the takings.
std::vector<CScenario::CStep> TheStarsAgree(size_t which, SStarsCase c)
{
    return {
        [which] {
            g_BoardsStars = CountTheBoardsStars();
            SaveScreenshot(("stars-board-" + std::to_string(which)).c_str());
            StepPress("Continue");
        },
        StepRelease,
        [] { QueuePointerTo(CJWindow::CPoint{1020, 760}); },
        [] {},
        [which, c] {
            FrontWindowAs<CWorldMapWindow>("the town map after the day");
            const int32_t day = LevelIndexNamed("Dress Rehearsal");
            const int map = CountTheMapsStars(day);
            const CPlayerStatsForLevel* const record = CStats::Get().GetCurrentPlayer()->FindLevelStats(day);
            const int kept = int{record->HasBeenCompleted()} + int{record->IsExpertGoalAchieved()} +
                             int{record->IsMasterGoalAchieved()};
            SaveScreenshot(("stars-map-" + std::to_string(which)).c_str());
            StepExpect(g_BoardsStars == c.m_Stars && map == c.m_Stars && kept == c.m_Stars,
                       ("takings of $" + std::to_string(std::lround(c.m_Takings)) + ": the day's end shows " +
                        std::to_string(g_BoardsStars) + " stars, the map " + std::to_string(map) +
                        ", the record keeps " + std::to_string(kept) + ", where the goals give " +
                        std::to_string(c.m_Stars))
                           .c_str());
        },
    };
}

// The day played with each case's takings in turn, from its first play on.
std::vector<CScenario::CStep> TheStarsSteps(const std::vector<SStarsCase>& cases)
{
    std::vector<CScenario::CStep> steps;
    for (size_t i = 0; i < cases.size(); ++i) {
        if (i > 0)
            steps = Then(steps, TheDayAgainFromTheMap());
        steps = Then(steps, EndTheDayWithTakings(cases[i].m_Takings));
        steps = Then(steps, TheStarsAgree(i, cases[i]));
    }
    steps.push_back([] { Finish(""); });
    return steps;
}

using EndOfLevelInTheGame = GameScenarioTest;

} // namespace

TEST_F(EndOfLevelInTheGame, CountsTheMoneyUpBringsTheCustomersInByRowsAndShowsTheCostumesFound)
{
    std::vector<CScenario::CStep> steps = IntoTheDay("Opening Day");
    steps.insert(steps.end(), {
        [] { FinishTheDayWithFourCustomers(); },
        [] {},
        [] {
            // The script has started counting from nothing, with its sparkle; no customer shows yet.
            const CEndOfLevelWindow* const screen = GetEndOfLevelWindow();
            std::string failures;
            if (!screen->IsCountingEffectPlaying())
                failures += "the counting shows no sparkle\n";
            if (Shown("%s[StartedCountingMoney] %s[DoneCountingMoney]") != "1 0")
                failures += "the counting is not under way: " + Shown("%s[StartedCountingMoney] %s[DoneCountingMoney]") + "\n";
            const CEndOfLevelWindow::CCountedMoney money = screen->GetCountedMoney();
            if (money.m_Total >= static_cast<int32_t>(std::lround(CGameState::Get().m_Revenue)))
                failures += "the money did not count up: it shows " + std::to_string(money.m_Total) + " at once\n";
            if (screen->GetRevealedCount() > 1)
                failures += "the customers all came in at once\n";
            SaveScreenshot("end-of-level-counting");
            if (!failures.empty())
                Finish(failures);
            RunGameFrames(200);
        },
        [] {},
        [] {
            const CEndOfLevelWindow* const screen = GetEndOfLevelWindow();
            const CLevelOptions& level = *CLevelOptions::GetCurrent();
            std::string failures;
            const int32_t revenue = static_cast<int32_t>(std::lround(CGameState::Get().m_Revenue));
            const CEndOfLevelWindow::CCountedMoney money = screen->GetCountedMoney();
            if (money.m_Total != revenue || money.m_Base != 300 || money.m_Bonus != revenue - 300)
                failures += "the counted money is " + std::to_string(money.m_Base) + " + " +
                            std::to_string(money.m_Bonus) + ", not the day's " + std::to_string(revenue) + "\n";
            if (Shown("%s[DoneCountingMoney] $%s[TotalRevenue] $%s[BaseRevenue]") !=
                "1 $" + std::to_string(revenue) + " $300")
                failures += "the screen reads " + Shown("%s[DoneCountingMoney] $%s[TotalRevenue] $%s[BaseRevenue]") + "\n";
            if (screen->GetRevealedCount() != 4 || ShownTextOf("Customers") != "Served: 3    Walked out: 1")
                failures += "the customers shown read \"" + ShownTextOf("Customers") + "\"\n";
            // Four in a row of six stand one space in, centred under a full row.
            struct Case { int index; float x; } const places[] = {{0, 302 + 84}, {3, 302 + 84 + 3 * 84}};
            for (const Case& place : places) {
                const CFPoint at = level.m_CustomersServedOrLost[place.index]->GetPosition();
                if (at.m_X != place.x || at.m_Y != 400.0f)
                    failures += "customer " + std::to_string(place.index) + " stands at " +
                                std::to_string(at.m_X) + "," + std::to_string(at.m_Y) + "\n";
            }
            // Once counted, the costumes found burst into view and flash.
            if (!screen->IsFoundItemsEffectPlaying() || screen->GetNewItemsFlashCountdown() <= 0.0f ||
                Shown("%s[ShowItemsFound] %s[FlashingNewItems] %s[WindowItemsDiscovered]") != "1 1 1")
                failures += "the costumes found do not show: " +
                            Shown("%s[ShowItemsFound] %s[FlashingNewItems] %s[WindowItemsDiscovered]") + "\n";
            SaveScreenshot("end-of-level-counted");
            if (!failures.empty())
                Finish(failures);
        },
    });
    // While the costumes found flash, every other beat draws the customers without them.
    for (int pass = 0; pass < 40; ++pass)
        steps.push_back([] { NoteTheFlashBeat(); });
    steps.insert(steps.end(), {
        [] {
            if (!g_SeenFoundItemsHidden || !g_SeenFoundItemsShown)
                Finish("the flash of the costumes found does not hide them from the customers every other beat\n");
            // Once the flash is over, the costumes flash again only while the pointer rests on their region.
            RunGameFrames(150);
            QueuePointerTo(CJWindow::CPoint{100, 100});
        },
        [] {
            if (Shown("%s[FlashingNewItems]") != "0" || IsItemHidden(GetItemArray()->Find("Cutlass", -1)))
                Finish("the costumes found flash on, or stay hidden, after their time\n");
            QueuePointerTo(CJWindow::CPoint{512, 420});
        },
        [] { Finish(Shown("%s[FlashingNewItems]") == "1" ? "" : "the costumes found do not flash under the pointer\n"); },
    });
    EXPECT_EXIT(Play(std::move(steps)), testing::ExitedWithCode(0), "all held");
}

// A won day's screen says so under a title of gold sequins that springs up once the money has counted past the
// goal; a day short of its goal says that it was missed, and that nothing of it goes into the savings.
TEST_F(EndOfLevelInTheGame, SaysTheGoalWasReachedAndCelebratesTheWin)
{
    std::vector<CScenario::CStep> steps = IntoTheDay("Opening Day");
    for (CScenario::CStep& step : TheVerdictSteps(true))
        steps.push_back(std::move(step));
    EXPECT_EXIT(Play(std::move(steps)), testing::ExitedWithCode(0), "all held");
}

TEST_F(EndOfLevelInTheGame, SaysTheGoalWasMissed)
{
    std::vector<CScenario::CStep> steps = IntoTheDay("Opening Day");
    for (CScenario::CStep& step : TheVerdictSteps(false))
        steps.push_back(std::move(step));
    EXPECT_EXIT(Play(std::move(steps)), testing::ExitedWithCode(0), "all held");
}

// A player of Kids mode is told no goal, on the HUD or at the day's end, whether the takings reached it or not.
TEST_F(EndOfLevelInTheGame, TellsAKidsModeDayWithoutAGoal)
{
    for (const int paying : {0, 3}) {
        // Each day is played by a new player, named afresh.
        std::filesystem::remove(m_Folder.Path() / "Stats.dat");
        std::vector<CScenario::CStep> steps = IntoTheDay("Opening Day", "Kids Mode");
        for (CScenario::CStep& step : TheKidsDaySteps(paying))
            steps.push_back(std::move(step));
        EXPECT_EXIT(Play(std::move(steps)), testing::ExitedWithCode(0), "all held") << paying << " customers paid";
    }
}

// The stars of a won day (Dress Rehearsal: goal $605, expert $830, master $990) are counted by one rule on the end of
// the day and on the map, the takings that come to a goal, a dollar short of each goal and at it (takings are whole
// dollars, as prices and tips come): a standard day short of its goal has none; a Kids Mode day is won whatever its
// takings.
TEST_F(EndOfLevelInTheGame, TheWonDaysStarsAreTheMapsAtEachSideOfTheGoals)
{
    struct SMode {
        const char* m_Mode;
        std::vector<SStarsCase> m_Cases;
    };
    const SMode modes[] = {
        {nullptr, {{604.0f, 0}, {605.0f, 1}, {829.0f, 1}, {830.0f, 2}, {989.0f, 2}, {990.0f, 3}}},
        {"Kids Mode", {{400.0f, 1}, {829.0f, 1}, {830.0f, 2}, {989.0f, 2}, {990.0f, 3}}},
    };
    for (const SMode& mode : modes) {
        std::filesystem::remove(m_Folder.Path() / "Stats.dat");
        std::vector<CScenario::CStep> steps = IntoTheDay("Dress Rehearsal", mode.m_Mode);
        // The days before it count as won, so that the map leads into it again.
        steps.push_back([] {
            for (int32_t day = 0; day < LevelIndexNamed("Dress Rehearsal"); ++day) {
                CPlayerStatsForLevel* const record = CStats::Get().GetCurrentPlayer()->GetLevelStats(day);
                record->m_HasBeenCompleted = true;
                record->MarkOnWorldMap();
            }
        });
        steps = Then(steps, TheStarsSteps(mode.m_Cases));
        EXPECT_EXIT(Play(std::move(steps)), testing::ExitedWithCode(0), "all held")
            << (mode.m_Mode ? mode.m_Mode : "Standard Mode");
    }
}
