// The end-of-level screen in the running game: the day's script counts the money up with its sparkle, brings the
// day's customers in one by one into the layout's rows, counts who paid and who left, and shows the costumes found.
#include "object/classes/ClassInfo.h"
#include "object/properties/PropertyArrayProperty.h"
#include "text/overlays/TextSubstitutionList.h"
#include "game/framework/Game.h"
#include "game/framework/sprites/Sprite.h"
#include "game/shop/customers/Customer.h"
#include "game/shop/customers/CustomerStyleSheetArray.h"
#include "game/shop/customers/HiddenItems.h"
#include "game/shop/goods/Item.h"
#include "game/shop/level/LevelOptions.h"
#include "game/progression/endoflevel/EndOfLevelWindow.h"
#include "game/progression/state/GameState.h"

#include "FirstLevelSteps.h"
#include "GameScenario.h"

#include <cmath>
#include <string>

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

// Three customers who paid 100 each and one who left unpaid, taken off the floor in that order, and a costume found.
void FinishTheDayWithFourCustomers()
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
        if (i < 3)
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

using EndOfLevelInTheGame = GameScenarioTest;

} // namespace

TEST_F(EndOfLevelInTheGame, CountsTheMoneyUpBringsTheCustomersInByRowsAndShowsTheCostumesFound)
{
    std::vector<CScenario::CStep> steps = IntoTheDay("Opening Day");
    steps.insert(steps.end(), {
        FinishTheDayWithFourCustomers,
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
            if (screen->GetRevealedCount() != 4 || Shown("%s[CustomersServed]/%s[CustomersLost]") != "3/1")
                failures += "the customers shown read " + Shown("%s[CustomersServed]/%s[CustomersLost]") + "\n";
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
