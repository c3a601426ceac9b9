#pragma once

// Steps of the plays that follow the player's savings through the running game: a day ended with a share of its goal
// taken and what its end says reached the savings, the purchases and sales of the store, the level editor's arrows
// between days, and the one check of them all: the town map's net worth, Change Player's money and the money of the
// next day's store agree with the money the player started with, plus what the days' ends said reached the savings,
// less what was paid for what is held; and whatever was bought on the way is in the next store, with its "Sell" tag
// where the store sells it back.
#include "core/input/TypedKey.h"
#include "object/libraries/ObjectArrayTemplate.h"
#include "text/overlays/FrameOverlayOptions.h"
#include "text/overlays/FrameOverlayTextOverlay.h"
#include "text/overlays/TextSubstitutionList.h"
#include "ui/JMessageBox.h"
#include "ui/controls/JButton.h"
#include "game/framework/Game.h"
#include "game/shop/level/LevelOptions.h"
#include "game/progression/endoflevel/EndOfLevelWindow.h"
#include "game/progression/levels/CurrentLevelIndex.h"
#include "game/progression/menus/ChangePlayerWindow.h"
#include "game/progression/menus/MainMenuWindow.h"
#include "game/progression/menus/MenuScreen.h"
#include "game/progression/profiles/DaySavings.h"
#include "game/progression/profiles/PlayerStats.h"
#include "game/progression/profiles/PlayerStatsForLevel.h"
#include "game/progression/profiles/Stats.h"
#include "game/progression/rules/Rules.h"
#include "game/progression/state/GameState.h"
#include "game/progression/state/PurchasedUpgradeInfo.h"
#include "game/progression/store/ShoppingScreen.h"
#include "game/progression/store/ShoppingUpgradeButton.h"
#include "game/progression/story/StoryWindow.h"
#include "game/progression/upgrades/Upgrade.h"
#include "game/progression/worldmap/WorldMapWindow.h"
#include "editor/level/LevelEditor.h"

#include "EditorMenuSteps.h"
#include "FirstLevelSteps.h"
#include "GameScenario.h"
#include "ScreenLayoutCheck.h"
#include "StoreSteps.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

// What the player was told of her money on the way: the money she started with, the figure each day's end said
// reached the savings (a day won again before the next one was played puts its figure in place of the earlier one),
// and what she bought and still holds, by the upgrade's name with the price paid. What she bought in a day played
// again after the next one stays with that day and is in no later store.
struct CSavingsBook {
    int m_Start = 0;
    std::map<int32_t, int> m_Told;
    std::map<std::string, int> m_Bought;
    std::set<std::string> m_LeftBehind;
    // The furthest day won, whose next day is the one the player goes on with.
    int32_t m_Furthest = -1;

    int Money() const
    {
        int money = m_Start;
        for (const auto& [day, told] : m_Told)
            money += told;
        for (const auto& [name, price] : m_Bought)
            money -= price;
        return money;
    }

    // Kept in the working folder across a start of the game.
    void Save() const
    {
        std::ofstream file("savings-book.txt");
        file << m_Start << ' ' << m_Furthest << '\n';
        for (const auto& [day, told] : m_Told)
            file << "told " << day << ' ' << told << '\n';
        for (const auto& [name, price] : m_Bought)
            file << "bought " << price << ' ' << name << '\n';
        for (const std::string& name : m_LeftBehind)
            file << "behind 0 " << name << '\n';
    }
    void Load()
    {
        std::ifstream file("savings-book.txt");
        file >> m_Start >> m_Furthest;
        std::string kind;
        int a = 0;
        while (file >> kind >> a) {
            std::string rest;
            std::getline(file, rest);
            rest = rest.substr(rest.find_first_not_of(' '));
            if (kind == "told")
                m_Told[a] = std::atoi(rest.c_str());
            else if (kind == "bought")
                m_Bought[rest] = a;
            else
                m_LeftBehind.insert(rest);
        }
    }
};

inline CSavingsBook g_Book;

// What the day's end says of the savings: its kind and figure; `m_Said` is false when it says nothing of them.
struct STold {
    EDaySavings m_Kind = EDaySavings::Added;
    int m_Figure = 0;
    bool m_Said = false;
};

inline STold ReadSavingsLine(const std::string& line)
{
    if (line == "Won after a later day was played: nothing goes into your savings.")
        return {EDaySavings::NotReached, 0, true};
    const std::string lead = "Into your savings: $";
    if (line.rfind(lead, 0) != 0)
        return {};
    const bool inPlace = line.find(", in place of this day's earlier share") != std::string::npos;
    return {inPlace ? EDaySavings::InPlaceOfEarlier : EDaySavings::Added, std::atoi(line.c_str() + lead.size()), true};
}

inline const char* SavingsKindName(EDaySavings kind)
{
    switch (kind) {
    case EDaySavings::Added:
        return "added";
    case EDaySavings::InPlaceOfEarlier:
        return "in place of the day's earlier share";
    case EDaySavings::NotReached:
        return "nothing";
    }
    return "?";
}

// The text the end-of-level screen shows under the name, with the screen's substitutions: the branch its conditions
// take. Empty when it shows no text of that name.
inline std::string EndOfLevelText(const char* name)
{
    CTextSubstitutionList substitutions;
    GetEndOfLevelWindow()->AddSubstitutions(substitutions);
    CRect::CPoint offset{0, 0};
    const auto* const text = dynamic_cast<const CFrameOverlayTextOverlay*>(
        CMenuScreen::GetLayoutAt(GetRules().m_EndOfLevelOverlay).FindOverlay(name, &substitutions, &offset));
    return text ? substitutions.Apply(text->m_Text.GetSource()).GetText() : "";
}

// The day in play ends with its customers having paid that share of its goal, in whole dollars as prices and tips
// come (a Kids Mode day short of it is won and topped up; a standard one is lost); the share of it saved may end in
// half a dollar. The game runs until the day's end shows, calling `eachFrame` after every frame.
inline void EndTheDayNow(float shareOfTheGoal, void (*eachFrame)() = nullptr)
{
    CLevelOptions* const level = CLevelOptions::GetCurrent();
    StepExpect(level != nullptr && !GetEndOfLevelWindow(), "no day is in play");
    CGameState::Get().AddRevenue(std::floor(level->m_RequiredRevenue * shareOfTheGoal));
    level->m_CustomersSpawned = static_cast<int32_t>(level->m_Customers);
    SendTheCustomersHome();
    for (int i = 0; i < 3000 && !GetEndOfLevelWindow(); ++i) {
        GetGame()->Update(1.0f / 60.0f);
        if (eachFrame)
            eachFrame();
    }
    StepExpect(GetEndOfLevelWindow() != nullptr, "the day showed no end-of-level screen");
}

// Whether each day's end is measured, once it says what reached the savings, for a text that spills its box (the
// layout probes installed first, InstallLayoutProbes).
inline bool g_MeasureTheDaysEnd = false;

// The day in play is won; its end must say what the scenario expects of the savings, which the book takes.
inline std::vector<CScenario::CStep> WinTheDayTelling(EDaySavings expected, float shareOfTheGoal = 1.2f)
{
    return {
        [shareOfTheGoal] { EndTheDayNow(shareOfTheGoal); },
        [expected] {
            const int32_t day = GetCurrentLevelIndex();
            StepExpect(GetEndOfLevelWindow()->HasWon(), ("day " + std::to_string(day + 1) + " was lost").c_str());
            const std::string line = EndOfLevelText("Savings");
            const STold told = ReadSavingsLine(line);
            StepExpect(told.m_Said && told.m_Kind == expected,
                       ("day " + std::to_string(day + 1) + "'s end says \"" + line + "\" of the savings, not " +
                        SavingsKindName(expected))
                           .c_str());
            if (told.m_Kind == EDaySavings::Added) {
                StepExpect(!g_Book.m_Told.count(day), "a day's end adds its savings a second time");
                g_Book.m_Told[day] = told.m_Figure;
            } else if (told.m_Kind == EDaySavings::InPlaceOfEarlier) {
                StepExpect(g_Book.m_Told.count(day) == 1, "a day's end puts its savings in place of none");
                g_Book.m_Told[day] = told.m_Figure;
            }
            g_Book.m_Furthest = std::max(g_Book.m_Furthest, day);
            if (g_MeasureTheDaysEnd) {
                const std::string faults = CheckScreenLayout("the end of day " + std::to_string(day + 1));
                StepExpect(faults.empty(), faults.c_str());
            }
        },
    };
}

// The day in play (a standard player's) is lost: its end says a missed day adds nothing.
inline std::vector<CScenario::CStep> LoseTheDay()
{
    return {
        [] { EndTheDayNow(0.5f); },
        [] {
            StepExpect(!GetEndOfLevelWindow()->HasWon(), "a day short of its goal was won");
            const std::string goal = EndOfLevelText("Goal");
            StepExpect(goal.find("A missed day adds nothing to your savings.") != std::string::npos &&
                           EndOfLevelText("Savings").empty(),
                       ("a lost day's end says \"" + goal + "\"").c_str());
        },
    };
}

// From the day's end on to the town map, past a chapter of the story the day may tell.
inline std::vector<CScenario::CStep> OnToTheMap()
{
    return {
        [] { StepPress("Continue"); },
        StepRelease,
        [] {},
        [] { PressWhenFront<CStoryWindow>("Skip The Story"); },
        ReleaseWhenPressed,
        [] {},
        [] { FrontWindowAs<CWorldMapWindow>("the town map after the day"); },
    };
}

// The day's end's Play Again: the day begins again, through its store from the third day on.
inline std::vector<CScenario::CStep> PlayAgain()
{
    return {
        [] { StepPress("Play Again"); },
        StepRelease,
        [] {},
    };
}

// The store's Open The Shop: the day begins.
inline std::vector<CScenario::CStep> OpenTheShop()
{
    return {
        [] { PressWhenFront<CShoppingScreen>("Open The Shop"); },
        ReleaseWhenPressed,
        [] {},
        [] { StepExpect(CLevelOptions::GetCurrent() && !StepFront(), "Open The Shop did not begin the day"); },
    };
}

// The map's button of the day is clicked: a day after the first two opens its store, else it begins.
inline std::vector<CScenario::CStep> FromTheMapInto(int32_t day)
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
        [day] {
            StepExpect(GetCurrentLevelIndex() == day && (day < 2 ? !StepFront() : GetShoppingScreen() == StepFront()),
                       ("the map's button did not lead into day " + std::to_string(day + 1)).c_str());
        },
    };
}

// The worth the player holds in the state's purchases, as the net worth counts them.
inline float WorthOfPurchases(const CGameState& state)
{
    return state.GetNetWorth() - state.m_SpendableMoney;
}

inline int32_t UpgradeIndexNamed(const std::string& name)
{
    return GetUpgradeArray()->Find(name.c_str(), -1);
}

inline bool HoldsUpgrade(const CGameState& state, const std::string& name)
{
    const int32_t upgrade = UpgradeIndexNamed(name);
    for (int32_t i = 0; i < state.m_UpgradesPurchased.GetCount(); ++i)
        if (state.m_UpgradesPurchased[i] && state.m_UpgradesPurchased[i]->m_Upgrade == upgrade)
            return true;
    return false;
}

inline int g_MapNetWorth = 0;

// At the town map: its net worth, Change Player's money and the money of the next day's store (the day after the
// furthest won) agree with the book, and what was bought on the way is in that store, with its "Sell" tag where the
// store sells it back. The next day's store is left open (its day begun, for the first two days).
inline std::vector<CScenario::CStep> TheSavingsAgree()
{
    return {
        [] {
            CWorldMapWindow* const map = FrontWindowAs<CWorldMapWindow>("the town map");
            CTextSubstitutionList substitutions;
            map->AddScreenSubstitutions(substitutions);
            g_MapNetWorth = std::atoi(substitutions.Apply(CJString("%s[NetWorth]")).GetText());
            const int32_t next = g_Book.m_Furthest + 1;
            const CPlayerStatsForLevel* const record = CStats::Get().GetCurrentPlayer()->FindLevelStats(next);
            const CGameState* const state = record ? record->GetStartGameState() : nullptr;
            StepExpect(state != nullptr, ("day " + std::to_string(next + 1) + " has nothing to start from").c_str());
            const float expected = static_cast<float>(g_Book.Money()) + WorthOfPurchases(*state);
            StepExpect(g_MapNetWorth == std::lround(expected),
                       ("the map's net worth is $" + std::to_string(g_MapNetWorth) + " where the days' ends told $" +
                        std::to_string(g_Book.Money()) + " to spend beside $" +
                        std::to_string(std::lround(WorthOfPurchases(*state))) + " of purchases")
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
            const CDynamicList& rows = window->GetRows();
            const std::string row = rows.GetCount() > 1 ? rows.GetItemName(1) : "";
            const std::string::size_type dollar = row.rfind('$');
            std::string money = dollar == std::string::npos ? "" : row.substr(dollar + 1);
            money.erase(std::remove(money.begin(), money.end(), ','), money.end());
            StepExpect(dollar != std::string::npos && std::atoi(money.c_str()) == g_MapNetWorth,
                       ("Change Player's row reads \"" + row + "\" where the map counts $" +
                        std::to_string(g_MapNetWorth))
                           .c_str());
            QueueTyped(TypedEscape);
        },
        [] {},
        [] { StepPress("Play"); },
        StepRelease,
        [] {},
        [] {
            const int32_t next = g_Book.m_Furthest + 1;
            CJButton* const button = FrontWindowAs<CWorldMapWindow>("the map again")->GetLevelButton(next);
            StepExpect(button != nullptr, "the map has no button for the next day");
            g_StepClick = CentreOf(*button);
            QueuePress(g_StepClick);
        },
        StepRelease,
        [] {},
        [] {
            const int32_t next = g_Book.m_Furthest + 1;
            StepExpect(GetCurrentLevelIndex() == next, "the map's button began another day");
            CTextSubstitutionList substitutions;
            int money = std::lround(CGameState::Get().m_SpendableMoney);
            if (CShoppingScreen* const store = GetShoppingScreen()) {
                store->AddPanelSubstitutions(substitutions);
                money = std::atoi(substitutions.Apply(CJString("%s[Spendable]")).GetText());
            }
            StepExpect(money == g_Book.Money(),
                       ("day " + std::to_string(next + 1) + " opens with $" + std::to_string(money) +
                        " to spend where the days' ends told $" + std::to_string(g_Book.Money()))
                           .c_str());
            const CGameState& state = CGameState::Get();
            for (const auto& [name, price] : g_Book.m_Bought) {
                StepExpect(HoldsUpgrade(state, name), ("the " + name + " bought on the way is gone").c_str());
                const CUpgrade& upgrade = *GetUpgradeArray()->GetAt(UpgradeIndexNamed(name));
                // The store takes back what is not free from this day on.
                if (!GetShoppingScreen() || static_cast<uint32_t>(next + 1) >= upgrade.m_FreeOnLevel)
                    continue;
                bool tagged = false;
                for (const CShoppingScreen::SPlace& place : GetShoppingScreen()->GetPlaces())
                    if (state.GetSlotUpgrade(place.m_Slot, place.m_Instance) == UpgradeIndexNamed(name))
                        if (CShoppingUpgradeButton* const button = CShoppingScreen::FindPlaceButton(place))
                            tagged = tagged ||
                                     HasSellButtonUnder(button->GetOwner()->GetScriptingName().GetText());
                StepExpect(tagged, ("the " + name + " bought on the way has no Sell tag").c_str());
            }
            for (const std::string& name : g_Book.m_LeftBehind)
                StepExpect(!HoldsUpgrade(state, name),
                           ("the " + name + " bought in a day played after the next one reached it").c_str());
        },
    };
}

// The offer of the store's place on the station is bought; on the road (a store whose day's win reaches the
// savings) it joins the book's purchases, off it (a day played again after the next one) it stays behind.
inline std::vector<CScenario::CStep> BuyAt(const char* station, bool onTheRoad = true)
{
    static std::string s_Offer;
    static int s_Price = 0;
    return {
        [station] { PressStation(station); },
        StepRelease,
        [] {},
        [station] {
            CShoppingScreen* const store = GetShoppingScreen();
            StepExpect(store != nullptr, "no store is open");
            const CShoppingScreen::SPlace place = store->GetSelectedPlace();
            const int32_t offer = CShoppingScreen::GetOfferedUpgrade(place);
            StepExpect(offer > 0, (std::string("the ") + station + " has nothing on offer").c_str());
            const CUpgrade& upgrade = *GetUpgradeArray()->GetAt(offer);
            s_Offer = upgrade.m_Name.GetTranslated().GetText();
            s_Price = std::lround(CShoppingScreen::GetOfferCost(upgrade, place));
            StepPress("Buy");
        },
        StepRelease,
        [] {},
        [onTheRoad] {
            StepExpect(HoldsUpgrade(CGameState::Get(), s_Offer), ("the " + s_Offer + " was not bought").c_str());
            if (onTheRoad)
                g_Book.m_Bought[s_Offer] = s_Price;
            else
                g_Book.m_LeftBehind.insert(s_Offer);
        },
    };
}

// What stands on the station is sold back through its "Sell" tag, for the price paid; on the road it leaves the
// book's purchases, off it (in a day played again after the next one) the book keeps it.
inline std::vector<CScenario::CStep> SellAt(const char* station, const char* upgrade, bool onTheRoad = true)
{
    return {
        [station] {
            const int32_t left = static_cast<int32_t>(FloorSprite(station).GetPosition().m_X) +
                                 PlaceButtonOn(station).GetSpriteBounds().m_Left + 15;
            CJWindow* tag = nullptr;
            for (CJWindow* child = StepFront()->GetFrontChild(); child; child = child->GetNextSibling())
                if (child->GetText().Compare("Sell") == 0 && child->GetScreenRect().m_Left == left)
                    tag = child;
            StepExpect(tag != nullptr, (std::string("the ") + station + " has no Sell tag").c_str());
            g_StepClick = CentreOf(*tag);
            QueuePress(g_StepClick);
        },
        StepRelease,
        [] {},
        [] {
            CJWindow* sell = nullptr;
            for (CJWindow* child = StepFront()->GetFrontChild(); child; child = child->GetNextSibling())
                if (std::string(child->GetText().GetText()).rfind("Sell for $", 0) == 0)
                    sell = child;
            StepExpect(sell != nullptr, "the store offers no sale");
            g_StepClick = CentreOf(*sell);
            QueuePress(g_StepClick);
        },
        StepRelease,
        [] {},
        [upgrade, onTheRoad] {
            StepExpect(!HoldsUpgrade(CGameState::Get(), upgrade),
                       (std::string("the ") + upgrade + " was not sold").c_str());
            if (onTheRoad)
                g_Book.m_Bought.erase(upgrade);
        },
    };
}

// The question the level editor puts before it starts a day over, when it puts one.
inline void PressStartDayOverWhenAsked()
{
    auto* const box = FindInTree<CJMessageBox>(CScreenWindow::Get());
    CJWindow* const button = box ? FindByText(box, "Start Day Over") : nullptr;
    g_StepPressed = button != nullptr;
    if (g_StepPressed)
        PressEditorAt(CentreOf(*button));
}

// F6 opens the level editor over the day or the store, its palette's arrow moves that many days on (back for a
// negative count), and F6 again begins the day it shows.
inline std::vector<CScenario::CStep> ArrowTo(int32_t day)
{
    std::vector<CScenario::CStep> steps = {
        [] { QueueTyped(TypedF6); },
        [] { EditorWindow(); },
    };
    for (int32_t i = 0; i < 12; ++i) {
        steps.push_back([day] {
            g_StepPressed = GetCurrentLevelIndex() != day;
            if (g_StepPressed)
                PressEditorCentreOf(FindByText(EditorWindow().GetPalette(), GetCurrentLevelIndex() < day ? ">" : "<"),
                                    "the palette's arrow");
        });
        steps.push_back([] {
            if (g_StepPressed)
                ReleaseEditorPress();
        });
    }
    steps.insert(steps.end(), {
        [day] {
            StepExpect(GetCurrentLevelIndex() == day, "the editor's arrows did not reach the day");
            QueueTyped(TypedF6);
        },
        [] { PressStartDayOverWhenAsked(); },
        [] {
            if (g_StepPressed)
                ReleaseEditorPress();
        },
        [] {},
        [day] {
            StepExpect(!CLevelEditor::IsOpen() && GetCurrentLevelIndex() == day && CLevelOptions::GetCurrent() &&
                           !StepFront(),
                       "leaving the editor did not begin the day");
        },
    });
    return steps;
}
