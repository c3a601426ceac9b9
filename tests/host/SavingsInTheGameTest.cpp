// The savings in the running game, on every road into a day: the town map, the store with its purchases, sales and
// Back, a day's Play Again, a day played again from the map before and after the next one, the level editor's arrows
// forward and back, F7's look, and a game ended in the store. After each, the map's net worth, Change Player's money
// and the next day's store agree with what the days' ends said reached the savings, less what was paid for what is
// held; and what was bought on the way is in that store.
#include "object/libraries/ObjectArrayTemplate.h"
#include "game/progression/state/GameState.h"

#include "SavingsSteps.h"

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {

// The book starts from the money of the "Initial" game state, which a new player begins with; every day's end is
// measured for a text that spills its box.
void OpenTheBook()
{
    InstallLayoutProbes();
    g_MeasureTheDaysEnd = true;
    CObjectArrayTemplate<CGameState>& states = *GetGameStateArray();
    const int32_t initial = states.Find("Initial", -1);
    StepExpect(initial >= 0, "the content has no \"Initial\" game state");
    g_Book = CSavingsBook();
    g_Book.m_Start = static_cast<int>(std::lround(states.GetAt(initial)->m_SpendableMoney));
}

// The money and purchases of the road as the book stood at a day, which a day the arrows lead to begins with.
int g_MoneyThen = 0;
std::map<std::string, int> g_BoughtThen;

void NoteTheSavingsNow()
{
    g_MoneyThen = g_Book.Money();
    g_BoughtThen = g_Book.m_Bought;
}

// The day in play began with that money to spend and those purchases.
void TheDayBeganWith(int money, const std::map<std::string, int>& bought)
{
    const CGameState& state = CGameState::Get();
    StepExpect(std::lround(state.m_SpendableMoney) == money,
               ("day " + std::to_string(GetCurrentLevelIndex() + 1) + " began with $" +
                std::to_string(std::lround(state.m_SpendableMoney)) + " where the days' ends told $" +
                std::to_string(money))
                   .c_str());
    for (const auto& [name, price] : bought)
        StepExpect(HoldsUpgrade(state, name), ("the day began without the " + name + " bought on the way").c_str());
}

// The day in play began with the book's money and purchases.
CScenario::CStep TheDayBeganWithTheSavings()
{
    return [] { TheDayBeganWith(g_Book.Money(), g_Book.m_Bought); };
}

std::vector<CScenario::CStep> BackToTheMap()
{
    return {
        [] { StepPress("Back"); },
        StepRelease,
        [] {},
        [] { FrontWindowAs<CWorldMapWindow>("the town map after the store's Back"); },
    };
}

using SavingsInTheGame = GameScenarioTest;

} // namespace

// In order, a day's win hands its savings on; won again before the next day is played (its end's Play Again, with a
// purchase in its store) it puts its share in place of the earlier one, and what it bought reaches the next day; won
// again after the next day was played (the first day twice from the map, the third with a sale in its store) it adds
// nothing, and what its store changed stays with it. A sale and the store's Back keep what they changed; a game ended
// in the store comes back with what was bought there; and F7's look changes nothing.
TEST_F(SavingsInTheGame, ADayWonAgainBeforeTheNextTakesThePlaceOfItsEarlierShareAndAfterItAddsNothing)
{
    std::vector<CScenario::CStep> steps = IntoTheFirstLevel("Kids Mode");
    steps.push_back(OpenTheBook);
    steps = Then(steps, WinTheDayTelling(EDaySavings::Added, 0.9f));
    steps = Then(steps, OnToTheMap());
    steps = Then(steps, TheSavingsAgree());
    steps = Then(steps, WinTheDayTelling(EDaySavings::Added, 1.3f));
    steps = Then(steps, OnToTheMap());
    steps = Then(steps, TheSavingsAgree());
    steps = Then(steps, BackToTheMap());
    for (int again = 0; again < 2; ++again) {
        steps = Then(steps, FromTheMapInto(0));
        steps = Then(steps, WinTheDayTelling(EDaySavings::NotReached, 1.5f));
        steps = Then(steps, OnToTheMap());
    }
    steps = Then(steps, TheSavingsAgree());
    steps = Then(steps, BuyAt("Fitting Room"));
    steps = Then(steps, OpenTheShop());
    steps = Then(steps, WinTheDayTelling(EDaySavings::Added));
    steps = Then(steps, PlayAgain());
    steps = Then(steps, BuyAt("Cookie Plate"));
    steps = Then(steps, OpenTheShop());
    steps = Then(steps, WinTheDayTelling(EDaySavings::InPlaceOfEarlier, 1.1f));
    steps = Then(steps, OnToTheMap());
    steps = Then(steps, TheSavingsAgree());
    steps = Then(steps, BackToTheMap());
    steps = Then(steps, FromTheMapInto(2));
    steps = Then(steps, SellAt("Fitting Room", "Velvet Curtain", false));
    steps = Then(steps, OpenTheShop());
    steps = Then(steps, WinTheDayTelling(EDaySavings::NotReached, 1.4f));
    steps = Then(steps, OnToTheMap());
    steps = Then(steps, TheSavingsAgree());
    steps = Then(steps, SellAt("Fitting Room", "Velvet Curtain"));
    steps = Then(steps, BackToTheMap());
    steps = Then(steps, TheSavingsAgree());
    steps = Then(steps, BuyAt("Gramophone"));
    // The game ends here as a closed window or a lost power ends it: nothing more is saved.
    steps.push_back([] {
        g_Book.Save();
        Finish("");
    });
    EXPECT_EXIT(Play(std::move(steps)), testing::ExitedWithCode(0), "all held");

    steps = {
        [] { g_Book.Load(); },
        [] { StepPress("Play"); },
        StepRelease,
        [] {},
    };
    steps = Then(steps, TheSavingsAgree());
    steps = Then(steps, OpenTheShop());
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
    steps = Then(steps, WinTheDayTelling(EDaySavings::Added));
    steps = Then(steps, OnToTheMap());
    steps = Then(steps, TheSavingsAgree());
    steps.push_back([] { Finish(""); });
    EXPECT_EXIT(Play(std::move(steps)), testing::ExitedWithCode(0), "all held");
}

// The level editor's arrow from the third day's store (after a purchase there) to the fifth, a day never begun: it
// begins with the money and purchases the player has, and its win reaches the savings. The arrow back from the sixth
// day's store to the fourth, never begun either, begins it from the third day's start, the nearest earlier day that
// has one; its win, behind a day won already, adds nothing.
TEST_F(SavingsInTheGame, TheLevelEditorsArrowsBeginADayWithTheSavingsAndPurchasesThePlayerHas)
{
    std::vector<CScenario::CStep> steps = IntoTheFirstLevel("Kids Mode");
    steps.push_back(OpenTheBook);
    steps = Then(steps, WinTheDayTelling(EDaySavings::Added, 1.43f));
    steps = Then(steps, OnToTheMap());
    steps = Then(steps, FromTheMapInto(1));
    steps = Then(steps, WinTheDayTelling(EDaySavings::Added, 1.41f));
    steps = Then(steps, OnToTheMap());
    steps = Then(steps, TheSavingsAgree());
    steps = Then(steps, BuyAt("Cookie Plate"));
    steps.push_back(NoteTheSavingsNow);
    steps = Then(steps, ArrowTo(4));
    steps.push_back(TheDayBeganWithTheSavings());
    steps = Then(steps, WinTheDayTelling(EDaySavings::Added, 1.32f));
    steps = Then(steps, OnToTheMap());
    steps = Then(steps, TheSavingsAgree());
    steps = Then(steps, ArrowTo(3));
    steps.push_back([] { TheDayBeganWith(g_MoneyThen, g_BoughtThen); });
    steps = Then(steps, WinTheDayTelling(EDaySavings::NotReached));
    steps = Then(steps, OnToTheMap());
    steps = Then(steps, TheSavingsAgree());
    steps.push_back([] { Finish(""); });
    EXPECT_EXIT(Play(std::move(steps)), testing::ExitedWithCode(0), "all held");
}

// A standard player wins the first day, moves on from the second with the arrow and wins the third; the second, won
// afterwards from the map, adds nothing.
TEST_F(SavingsInTheGame, ADayWonAfterALaterDayWasPlayedAddsNothingOnTheArrowsRoadsToo)
{
    std::vector<CScenario::CStep> steps = IntoTheFirstLevel();
    steps.push_back(OpenTheBook);
    steps = Then(steps, WinTheDayTelling(EDaySavings::Added));
    steps = Then(steps, OnToTheMap());
    steps = Then(steps, FromTheMapInto(1));
    steps = Then(steps, ArrowTo(2));
    steps.push_back(TheDayBeganWithTheSavings());
    steps = Then(steps, WinTheDayTelling(EDaySavings::Added, 1.4f));
    steps = Then(steps, OnToTheMap());
    steps = Then(steps, TheSavingsAgree());
    steps = Then(steps, BackToTheMap());
    steps = Then(steps, FromTheMapInto(1));
    steps = Then(steps, WinTheDayTelling(EDaySavings::NotReached, 1.3f));
    steps = Then(steps, OnToTheMap());
    steps = Then(steps, TheSavingsAgree());
    steps.push_back([] { Finish(""); });
    EXPECT_EXIT(Play(std::move(steps)), testing::ExitedWithCode(0), "all held");
}

// The arrow from the first day to the second begins the second from the money the game starts with, and back to the
// first: its win, after the second day was played, adds nothing, and the second day goes on from what it began with.
TEST_F(SavingsInTheGame, AnArrowFromTheFirstDayToTheSecondAndBackLeavesTheSecondItsOwnStart)
{
    std::vector<CScenario::CStep> steps = IntoTheFirstLevel();
    steps.push_back(OpenTheBook);
    steps = Then(steps, ArrowTo(1));
    steps.push_back(TheDayBeganWithTheSavings());
    steps = Then(steps, ArrowTo(0));
    steps = Then(steps, WinTheDayTelling(EDaySavings::NotReached));
    steps = Then(steps, OnToTheMap());
    steps = Then(steps, TheSavingsAgree());
    steps.push_back(TheDayBeganWithTheSavings());
    steps = Then(steps, WinTheDayTelling(EDaySavings::Added));
    steps = Then(steps, OnToTheMap());
    steps = Then(steps, TheSavingsAgree());
    steps.push_back([] { Finish(""); });
    EXPECT_EXIT(Play(std::move(steps)), testing::ExitedWithCode(0), "all held");
}
