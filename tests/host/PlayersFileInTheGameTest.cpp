// A players' file "Stats.dat" written by another build or beside other content, in the running game: a name the
// content lacks leaves out only what it names, every player and day is kept, and the game's own save keeps the file as
// it was beside the one it writes; numbers at their edges show as sane values on every screen that shows them.
#include "core/input/TypedKey.h"
#include "text/overlays/FrameOverlayOptions.h"
#include "text/overlays/FrameOverlayTextOverlay.h"
#include "text/overlays/TextSubstitutionList.h"
#include "ui/controls/JButton.h"
#include "game/shop/customers/CustomerStyleSheetArray.h"
#include "game/shop/goods/Item.h"
#include "game/progression/dressup/DressUpSubject.h"
#include "game/progression/levels/CurrentLevelIndex.h"
#include "game/progression/levels/LevelSet.h"
#include "game/progression/menus/ChangePlayerWindow.h"
#include "game/progression/menus/MenuScreen.h"
#include "game/progression/profiles/PlayerStats.h"
#include "game/progression/profiles/PlayerStatsForLevel.h"
#include "game/progression/profiles/Stats.h"
#include "game/progression/rules/Rules.h"
#include "game/progression/state/GameState.h"
#include "game/progression/state/PurchasedUpgradeInfo.h"
#include "game/progression/store/ShoppingScreen.h"
#include "game/progression/story/StoryChapter.h"
#include "game/progression/story/StoryWindow.h"
#include "game/progression/tutorials/Tutorial.h"
#include "game/progression/tutorials/TutorialHistory.h"
#include "game/progression/upgrades/Upgrade.h"
#include "game/progression/upgrades/UpgradeSlot.h"
#include "game/progression/worldmap/WorldMapWindow.h"

#include "platform/window/MessageBox.h"

#include "ChangePlayerSteps.h"
#include "FirstLevelSteps.h"
#include "StoreSteps.h"

#include <gmock/gmock.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// The file, in the plain text form the game reads beside its own compressed one.

// A day's record, won or not, with the lines given.
std::string DayRecord(bool won, const std::string& lines = "")
{
    const std::string flag = won ? "1" : "0";
    return "Stats For Level=CPlayerStatsForLevel\r\n{\r\nHas Been Played=" + flag + "\r\nHas Been Completed=" + flag +
           "\r\nHas Been Marked As Completed On World Map=" + flag + "\r\nTimes Completed=" + flag + "\r\n" + lines +
           "}\r\n";
}

// A day's start state of the class, with the lines given.
std::string StartState(const std::string& lines, const char* className = "CGameState")
{
    return std::string("GameState Before Level Started=") + className + "\r\n{\r\n" + lines + "}\r\n";
}

// A player of the running channel who has heard the story's start, with the lines given and the days' records.
std::string PlayerRecord(const char* name, const std::string& lines, const std::string& days)
{
    return std::string("Player=CPlayerStats\r\n{\r\nName=") + name +
           "\r\nChannel=Corvane\r\nFirst Story Page Was Shown=1\r\nIs First Time Playing=0\r\n"
           "Mannequin Defaults Applied=1\r\n" +
           lines + "Stats For Level List=Array\r\n{\r\n" + days + "}\r\n}\r\n";
}

// Ann won the first four of her five days; the fifth is the one she plays next.
constexpr int32_t kAnnsDays = 5, kAnnsDaysWon = 4;

// Bob, who won the first of two days, then Ann, the current player, with the lines given; each of her days from the
// second begins with the start state `startState` gives for it.
std::string TwoPlayers(const std::string& annLines, const std::function<std::string(int32_t day)>& startState)
{
    std::string annsDays;
    for (int32_t day = 0; day < kAnnsDays; ++day)
        annsDays += DayRecord(day < kAnnsDaysWon, day > 0 ? startState(day) : "");
    return "CStats\r\n{\r\nPlayers=Array\r\n{\r\n" + PlayerRecord("Bob", "", DayRecord(true) + DayRecord(false)) +
           PlayerRecord("Ann", annLines, annsDays) + "}\r\nCurrent Player=1\r\n}\r\n";
}

// The boxes the game showed, as "caption: text".
std::vector<std::string> g_Boxes;

void RecordBoxes()
{
    platform::SetMessageBoxAnswerer([](const std::string& caption, const std::string& text, platform::MessageBoxButtons) {
        g_Boxes.push_back(caption + ": " + text);
        return platform::MessageBoxAnswer::Ok;
    });
}

std::string BoxesShown()
{
    std::string boxes;
    for (const std::string& box : g_Boxes)
        boxes += "a box was shown: " + box + "\n";
    return boxes;
}

// The text the layout's text of that ID shows with the substitutions; empty when it shows none.
std::string ShownText(CFrameOverlayOptions& layout, const char* id, CTextSubstitutionList& substitutions)
{
    const auto* const text = dynamic_cast<const CFrameOverlayTextOverlay*>(layout.FindOverlay(id, &substitutions, nullptr));
    return text ? substitutions.Apply(text->m_Text.GetTranslated()).GetText() : "";
}

// Standard error holds each of the texts, the makers' report's lines among them.
MATCHER_P(HoldsEach, texts, "holds each of the texts")
{
    for (const std::string& text : texts)
        if (arg.find(text) == std::string::npos) {
            *result_listener << "lacks \"" << text << "\"";
            return false;
        }
    return true;
}

// The main menu, where `atMenu` looks; Play, the map's Main Menu and Play again, whose map saves the file as the
// game does; then `atSecondMap` looks at that map.
std::vector<CScenario::CStep> MenuMapMenuMap(CScenario::CStep atMenu, CScenario::CStep atSecondMap)
{
    return {
        [atMenu] {
            FrontWindowAs<CMainMenuWindow>("the main menu");
            atMenu();
            StepPress("Play");
        },
        StepRelease,
        [] {},
        [] {
            FrontWindowAs<CWorldMapWindow>("the map after Play");
            StepPress("Main Menu");
        },
        StepRelease,
        [] {},
        [] { StepPress("Play"); },
        StepRelease,
        [] {},
        [atSecondMap] {
            FrontWindowAs<CWorldMapWindow>("the map after the second Play");
            atSecondMap();
        },
    };
}

// 1. Names the content lacks.

int32_t Tutorial(const char* name) { return GetTutorialArray()->Find(name, -1); }
int32_t Item(const char* name) { return GetItemArray()->Find(name, -1); }
int32_t Upgrade(const char* name) { return GetUpgradeArray()->Find(name, -1); }

std::vector<int32_t> Entries(const CPropertyArray<int32_t>& list)
{
    std::vector<int32_t> entries;
    for (int32_t i = 0; i < list.GetCount(); ++i)
        entries.push_back(list[i]);
    return entries;
}

const CGameState* StartStateOf(const CPlayerStats& player, int32_t day)
{
    const CPlayerStatsForLevel* const record = player.FindLevelStats(day);
    return record ? record->GetStartGameState() : nullptr;
}

// One kind of name: the lines of Ann's profile and of her fifth day's start state that name one thing this content
// lacks beside others of its kind it has, the class of her third day's start state, what the makers' report names
// as left out, and what Ann keeps (a text of what is wrong, empty when all is kept).
struct SUnknownNameCase {
    const char* m_Name;
    const char* m_AnnLines;
    const char* m_FifthDayLines;
    const char* m_ThirdDayClass;
    const char* m_Reported;
    std::string (*m_Kept)(const CPlayerStats& ann);

    std::string File() const
    {
        const std::string annLines = m_AnnLines, fifthDayLines = m_FifthDayLines;
        const char* const thirdDayClass = m_ThirdDayClass;
        return TwoPlayers(annLines, [&](int32_t day) {
            return StartState("Spendable Money=" + std::to_string(100 * day) + "\r\n" +
                                  (day == kAnnsDays - 1 ? fifthDayLines : ""),
                              day == 2 ? thirdDayClass : "CGameState");
        });
    }
};

void PrintTo(const SUnknownNameCase& c, std::ostream* out)
{
    *out << c.m_Name;
}

const SUnknownNameCase kUnknownNameCases[] = {
    {"ATutorialInTheHintHistory",
     "Tutorial History=CTutorialHistory\r\n{\r\nHave Been Displayed=Array\r\n{\r\nHas Been Displayed=Fitting Game\r\n"
     "Has Been Displayed=Renamed Tutorial\r\nHas Been Displayed=Shopping Tutorial\r\n}\r\n}\r\n",
     "", "CGameState", "the entry \"Renamed Tutorial\"",
     [](const CPlayerStats& ann) {
         const CTutorialHistory* const history = CTutorialHistory::ForPlayer(const_cast<CPlayerStats*>(&ann));
         std::vector<int32_t> shown;
         for (int32_t i = 0; i < history->GetCount(); ++i)
             shown.push_back(history->GetAt(i));
         return shown == std::vector<int32_t>{Tutorial("Fitting Game"), Tutorial("Shopping Tutorial")}
                    ? std::string()
                    : std::string("the hint history does not keep the tutorials the game has\n");
     }},
    {"ADiscoveredItem",
     "Discovered Items=Array\r\n{\r\nDiscovered Item=NoseBone\r\nDiscovered Item=Pirate Hat\r\n"
     "Discovered Item=Butterfly_Tatoo\r\n}\r\n",
     "", "CGameState", "the entry \"Pirate Hat\"",
     [](const CPlayerStats& ann) {
         return Entries(ann.m_DiscoveredItems) == std::vector<int32_t>{Item("NoseBone"), Item("Butterfly_Tatoo")}
                    ? std::string()
                    : std::string("the discovered items are not those the game has\n");
     }},
    {"AMannequinsItem",
     "Mannequin 2 Items=Array\r\n{\r\nItem=Pirate Hat\r\nItem=Female_Hula\r\n}\r\n", "", "CGameState",
     "the entry \"Pirate Hat\"",
     [](const CPlayerStats& ann) {
         return Entries(*ann.GetMannequinItems(2)) == std::vector<int32_t>{Item("Female_Hula")}
                    ? std::string()
                    : std::string("the second mannequin does not keep the item the game has\n");
     }},
    {"AMannequinsCustomer", "Mannequin 2 Customer=Pirate_Mannequin\r\nMannequin 4 Customer=Matilda\r\n", "",
     "CGameState", "the entry \"Pirate_Mannequin\"",
     [](const CPlayerStats& ann) {
         CCustomerStyleSheetArray& customers = *GetCustomerStyleSheetArray();
         return ann.GetMannequinCustomer(2) == customers.Find("Female_Mannequin", -1) &&
                        ann.GetMannequinCustomer(4) == customers.Find("Matilda", -1)
                    ? std::string()
                    : std::string("the unknown customer did not take the default, or the known one was lost\n");
     }},
    {"AnUpgradeBought", "",
     "Upgrades Purchased List=Array\r\n{\r\nUpgrades Purchased=CPurchasedUpgradeInfo\r\n{\r\nUpgrade=Gilded Mirror\r\n"
     "Station Instance=0\r\n}\r\nUpgrades Purchased=CPurchasedUpgradeInfo\r\n{\r\nUpgrade=Velvet Curtain\r\n"
     "Station Instance=0\r\n}\r\n}\r\n",
     "CGameState", "the entry \"Gilded Mirror\"",
     [](const CPlayerStats& ann) {
         const CGameState& state = *StartStateOf(ann, kAnnsDays - 1);
         const CPurchasedUpgradeInfo* const kept =
             state.m_UpgradesPurchased.GetCount() == 1 ? state.m_UpgradesPurchased[0] : nullptr;
         return kept && kept->m_Upgrade == Upgrade("Velvet Curtain") && kept->m_StationInstance == 0
                    ? std::string()
                    : std::string("the purchases kept are not the one of the upgrade the game has\n");
     }},
    {"AnUpgradeShown", "",
     "Upgrades Shown List=Array\r\n{\r\nUpgrade Shown=Gilded Mirror\r\nUpgrade Shown=Velvet Curtain\r\n}\r\n",
     "CGameState", "the entry \"Gilded Mirror\"",
     [](const CPlayerStats& ann) {
         return Entries(StartStateOf(ann, kAnnsDays - 1)->m_UpgradesShownBefore) ==
                        std::vector<int32_t>{Upgrade("Velvet Curtain")}
                    ? std::string()
                    : std::string("the upgrades shown are not the one the game has\n");
     }},
    // Each upgrade of a slot's list stands for its station: the unknown one leaves its station with none, and the
    // next keeps its own.
    {"AnUpgradeInstalled", "",
     "Slot State List=Array\r\n{\r\nSewing Table=CSlotState\r\n{\r\nUpgrades List=Array\r\n{\r\n"
     "Upgrade=Gilded Sewing Machine\r\nUpgrade=Treadle Sewing Machine\r\n}\r\n}\r\n}\r\n",
     "CGameState", "the entry \"Gilded Sewing Machine\"",
     [](const CPlayerStats& ann) {
         const CGameState& state = *StartStateOf(ann, kAnnsDays - 1);
         const int32_t table = GetUpgradeSlotArray()->Find("Sewing Table", -1);
         return state.GetSlotUpgrade(table, 0) == 0 &&
                        state.GetSlotUpgrade(table, 1) == Upgrade("Treadle Sewing Machine")
                    ? std::string()
                    : std::string("the sewing tables do not keep their places' upgrades\n");
     }},
    {"AnObjectOfAnUnknownClass", "", "", "CGameStateOfLater", "the class \"CGameStateOfLater\"",
     [](const CPlayerStats& ann) {
         // Read as the game state its place holds, with the money a game state knows.
         const CGameState* const state = StartStateOf(ann, 2);
         return state && state->m_SpendableMoney == 200.0f
                    ? std::string()
                    : std::string("the start state of an unknown class was not read as a game state\n");
     }},
};

// What every file of the table keeps, whatever it names: Bob, then Ann as the current player, each with every day's
// record (the game adds those of the days the file has none for) and the days won, and each of Ann's days from the
// second its start state with its money (a state of a class this build lacks read as a game state).
std::string PlayersAndDaysKept(const CStats& stats, const SUnknownNameCase& c)
{
    if (stats.GetPlayerCount() != 2 || stats.GetCurrentPlayerIndex() != 1)
        return "the players are not the two of the file, the second current\n";
    struct Player {
        const char* name;
        int32_t days;
        int32_t won;
    } const players[] = {{"Bob", 2, 1}, {"Ann", kAnnsDays, kAnnsDaysWon}};
    std::string failures;
    for (int32_t p = 0; p < 2; ++p) {
        const CPlayerStats& player = *stats.GetPlayer(p);
        if (player.m_Name.Compare(players[p].name) != 0 || player.GetLevelStatsCount() < players[p].days) {
            failures += std::string("player ") + std::to_string(p + 1) + " is not " + players[p].name + " with " +
                        std::to_string(players[p].days) + " days\n";
            continue;
        }
        for (int32_t day = 0; day < player.GetLevelStatsCount(); ++day) {
            const CPlayerStatsForLevel* const record = player.FindLevelStats(day);
            if (!record || record->HasBeenCompleted() != (day < players[p].won))
                failures += std::string(players[p].name) + "'s day " + std::to_string(day + 1) + " is not as won\n";
        }
    }
    const CPlayerStats& ann = *stats.GetPlayer(1);
    for (int32_t day = 1; day < kAnnsDays; ++day) {
        const CGameState* const state = StartStateOf(ann, day);
        if (!state || state->m_SpendableMoney != static_cast<float>(100 * day))
            failures += "Ann's day " + std::to_string(day + 1) + " lost its start state\n";
    }
    return failures + c.m_Kept(ann);
}

class PlayersFileNamingWhatTheGameLacks : public GameScenarioTest,
                                          public testing::WithParamInterface<SUnknownNameCase> {};

// 2. Numbers at their edges.

// Every number of the file at one edge: the unsigned ones written as `whole`, the floats as `real`; and what the
// game reads: the day the map chooses, the story's chapters unlocked (each of which its browser offers) and the money
// each of Ann's days begins with.
struct SEdgeCase {
    const char* m_Name;
    const char* m_Whole;
    const char* m_Real;
    int32_t m_SelectedDay;
    uint32_t m_Chapters;
    float m_Money;

    std::string File() const
    {
        const std::string whole = m_Whole, real = m_Real;
        std::string ann = "Selected Level=" + whole + "\r\nStory Chapters Unlocked=" + whole +
                          "\r\nSeconds Playing=" + real + "\r\nSeconds Program Running=" + real + "\r\n";
        for (int mannequin = 1; mannequin <= 4; ++mannequin)
            ann += "Mannequin " + std::to_string(mannequin) + " Mood=" + whole + "\r\n";
        // The same purchase twice, at a sewing table: the fitting room's offer, which the store weighs the money
        // against, stays the same whichever purchase is kept.
        const std::string purchase = "Upgrades Purchased=CPurchasedUpgradeInfo\r\n{\r\nUpgrade=Treadle Sewing Machine"
                                     "\r\nStation Instance=" + whole + "\r\n}\r\n";
        return TwoPlayers(ann, [&](int32_t) {
            return StartState("Upgrades Purchased List=Array\r\n{\r\n" + purchase + purchase + "}\r\nRevenue=" + real +
                              "\r\nSpendable Money=" + real + "\r\n");
        });
    }
};

void PrintTo(const SEdgeCase& c, std::ostream* out)
{
    *out << c.m_Name;
}

// The most money a profile keeps; the furthest day Ann may choose is the fifth, the one after her last won, and the
// days she won tell no chapter after the intro.
constexpr float kMostMoney = 9999999.0f;
const SEdgeCase kEdgeCases[] = {
    {"Zero", "0", "0", 0, 0, 0.0f},
    {"Largest", "4294967295", "3.4e38", kAnnsDaysWon, 0, kMostMoney},
    {"MinusOne", "-1", "-1", kAnnsDaysWon, 0, 0.0f},
    {"NotANumber", "nan", "nan", 0, 0, 0.0f},
    {"Infinite", "inf", "inf", 0, 0, kMostMoney},
};

// Money as a screen shows it: digits, with commas between their groups, and nothing else.
bool IsShownMoney(const std::string& text)
{
    return !text.empty() && text.find_first_not_of("0123456789,") == std::string::npos;
}

std::string MannequinMoodsOutOfRange()
{
    std::string failures;
    for (const char* name : {"M1", "M2", "M3", "M4"})
        if (Mannequin(name).m_Mood < CCustomer::kNeutral || Mannequin(name).m_Mood > CCustomer::kSad)
            failures += std::string(name) + "'s mood is " + std::to_string(Mannequin(name).m_Mood) + "\n";
    return failures;
}

// The chapter buttons the story's browser offers: every button but those that turn its pages and close it.
int32_t ChapterButtons(const CStoryWindow& story)
{
    int32_t buttons = 0;
    for (CJWindow* child = story.GetFrontChild(); child; child = child->GetNextSibling()) {
        const std::string caption = child->GetText().GetText();
        if (dynamic_cast<CJButton*>(child) && caption != "Back" && caption != "Turn The Page" &&
            caption != "Skip The Story" && caption != "Done")
            ++buttons;
    }
    return buttons;
}

class PlayersFileAtItsEdges : public GameScenarioTest, public testing::WithParamInterface<SEdgeCase> {};

} // namespace

// Each file is read by the game as it starts: the main menu shows Ann as the current player with every player's days,
// the map opens with Play, and the save that follows its Main Menu (the next map's) keeps the file as it was beside
// the one it writes, which reads back whole.
TEST_P(PlayersFileNamingWhatTheGameLacks, KeepsEveryPlayerAndDayAndTheFileAsItWasBesideTheSave)
{
    static SUnknownNameCase c;
    c = GetParam();
    const std::string written = c.File();
    m_Folder.Write("Stats.dat", written);
    EXPECT_EXIT(
        {
            RecordBoxes();
            Play(MenuMapMenuMap(
                [] {
                    const std::string failures = BoxesShown() + PlayersAndDaysKept(CStats::Get(), c);
                    if (!failures.empty())
                        Finish(failures);
                },
                [] {
                    std::string failures = BoxesShown();
                    if (!std::filesystem::exists(std::string(CStats::kFileName) + CStats::kKeptSuffix))
                        failures += "the map saved no kept copy beside the file\n";
                    CStats saved(CStats::kFileName);
                    if (!saved.Read() || saved.LeftSomethingOut())
                        failures += "the file saved does not read back whole\n";
                    else
                        failures += PlayersAndDaysKept(saved, c);
                    Finish(failures);
                }));
        },
        testing::ExitedWithCode(0),
        HoldsEach(std::vector<std::string>{
            "Data problem: The players' file \"Stats.dat\" names " + std::string(c.m_Reported),
            "Data problem: The players' file \"Stats.dat\" as it was", "is kept as \"Stats.dat.kept\"",
            "all held"}));
    EXPECT_EQ(ReadWholeFile(m_Folder.Path() / "Stats.dat.kept"), written);
    EXPECT_NE(ReadWholeFile(m_Folder.Path() / "Stats.dat"), written);
    EXPECT_FALSE(std::filesystem::exists(m_Folder.Path() / "Stats.dat.bad"));
}

INSTANTIATE_TEST_SUITE_P(EachKindOfName, PlayersFileNamingWhatTheGameLacks, testing::ValuesIn(kUnknownNameCases),
                         [](const testing::TestParamInfo<SUnknownNameCase>& info) { return info.param.m_Name; });

// Every number of the file at one edge: Change Player, Dress Up, the map, the story's browser and the store each open
// at once and show a sane value, and the map starts only a day Ann may play.
TEST_P(PlayersFileAtItsEdges, EveryScreenThatShowsTheNumbersShowsThemSane)
{
    static SEdgeCase c;
    c = GetParam();
    m_Folder.Write("Stats.dat", c.File());
    EXPECT_EXIT(
        {
            RecordBoxes();
            Play({
                [] {
                    FrontWindowAs<CMainMenuWindow>("the main menu");
                    const std::string failures = BoxesShown() + MannequinMoodsOutOfRange();
                    if (!failures.empty())
                        Finish(failures);
                    StepPress("Change Player");
                },
                StepRelease,
                [] {},
                [] {
                    auto* const window = FindInTree<CChangePlayerWindow>(StepFront());
                    StepExpect(window != nullptr, "Change Player opened no change-player window");
                    // "Ann (Day 5 - $1,234)": the day after her last won, and her money.
                    const CDynamicList& rows = window->GetRows();
                    const std::string row = rows.GetCount() > 2 ? rows.GetItemName(2) : "";
                    const std::string day = "Ann (Day " + std::to_string(kAnnsDaysWon + 1) + " - $";
                    StepExpect(row.rfind(day, 0) == 0 && row.back() == ')' &&
                                   IsShownMoney(row.substr(day.size(), row.size() - day.size() - 1)),
                               ("Ann's row reads \"" + row + "\"").c_str());
                    QueueTyped(TypedEscape);
                },
                [] {},
                [] { StepPress("Dress Up"); },
                StepRelease,
                [] {},
                [] {
                    StepExpect(GetDressUpSubject() == &Mannequin("M1"), "Dress Up did not choose the first mannequin");
                    const std::string failures = MannequinMoodsOutOfRange();
                    if (!failures.empty())
                        Finish(failures);
                    StepPress("Done Dressing");
                },
                StepRelease,
                [] {},
                [] { StepPress("Play"); },
                StepRelease,
                [] {},
                [] {
                    const CWorldMapWindow* const map = FrontWindowAs<CWorldMapWindow>("the map after Play");
                    StepExpect(map->GetSelectedLevel() == c.m_SelectedDay,
                               ("the map chose day " + std::to_string(map->GetSelectedLevel() + 1)).c_str());
                    CTextSubstitutionList substitutions;
                    map->AddScreenSubstitutions(substitutions);
                    const std::string worth = ShownText(*GetRules().GetLevelSelectLayout(), "NetWorth", substitutions);
                    const std::string shown = "Net worth: $";
                    StepExpect(worth.rfind(shown, 0) == 0 && IsShownMoney(worth.substr(shown.size())),
                               ("the map reads \"" + worth + "\"").c_str());
                    StepPress("The Story");
                },
                StepRelease,
                [] {
                    const auto* const story = dynamic_cast<CStoryWindow*>(StepFront());
                    StepExpect(story && story->IsBrowser(), "the map's story did not open");
                    // The intro and each chapter unlocked; nothing to choose with the intro alone.
                    const int32_t offered = ChapterButtons(*story);
                    StepExpect(offered == (c.m_Chapters > 0 ? static_cast<int32_t>(c.m_Chapters) + 1 : 0),
                               ("the story offers " + std::to_string(offered) + " chapters").c_str());
                    GetStoryWindow()->RequestClose();
                },
                [] {
                    // Play starts the day the map chose when the store opens for it; another day's button opens it
                    // for the day after the last won.
                    CWorldMapWindow* const map = FrontWindowAs<CWorldMapWindow>("the map after the story");
                    if (c.m_SelectedDay >= 2) {
                        StepPress("Play");
                    } else {
                        g_StepClick = CentreOf(*map->GetLevelButton(kAnnsDaysWon));
                        QueuePress(g_StepClick);
                    }
                },
                StepRelease,
                [] {},
                [] {
                    StepExpect(GetCurrentLevelIndex() == kAnnsDaysWon, "the store is not for the day after the last won");
                    StepExpect(GetShoppingScreen() && StepFront() == GetShoppingScreen(), "the store did not open");
                    const float money = CGameState::Get().m_SpendableMoney;
                    StepExpect(money == c.m_Money, ("the store has " + std::to_string(money) + " to spend").c_str());
                    CTextSubstitutionList substitutions;
                    GetShoppingScreen()->AddPanelSubstitutions(substitutions);
                    const std::string spend = ShownText(CMenuScreen::GetLayoutAt(GetRules().m_ShoppingOverlay),
                                                        "Spendable", substitutions);
                    const std::string shown = "You can spend $";
                    StepExpect(spend.rfind(shown, 0) == 0 && IsShownMoney(spend.substr(shown.size())),
                               ("the store reads \"" + spend + "\"").c_str());
                    auto* const place = dynamic_cast<CShoppingUpgradeButton*>(FloorSprite("Fitting Room").GetAI());
                    StepExpect(place != nullptr, "the store put no button on the fitting room");
                    g_StepClick = MiddleOfPlace(*place);
                    QueuePress(g_StepClick);
                },
                StepRelease,
                [] {
                    // The fitting room's offer costs more than nothing.
                    const CJWindow* const buy = StepChild("Buy");
                    StepExpect(buy != nullptr, "the fitting room's offer shows no Buy");
                    StepExpect(buy->IsEnabled() == (c.m_Money > 0.0f),
                               buy->IsEnabled() ? "Buy is on without the money" : "Buy is off with the money");
                    Finish(BoxesShown());
                },
            });
        },
        testing::ExitedWithCode(0), "all held");
}

INSTANTIATE_TEST_SUITE_P(EachEdge, PlayersFileAtItsEdges, testing::ValuesIn(kEdgeCases),
                         [](const testing::TestParamInfo<SEdgeCase>& info) { return info.param.m_Name; });

// A profile kept beside content of more days than this one's: the map chooses the latest of its own days that the
// player may play, and its Play starts that day.
namespace {

// The last day the map has a button for.
int32_t g_LastMapDay = -1;

} // namespace

TEST_F(PlayersFileNamingWhatTheGameLacks, ADayChosenBeyondTheMapsDaysGivesWayToTheLatestTheMapHas)
{
    constexpr int32_t kDaysOfOtherContent = 14;
    std::string days;
    for (int32_t day = 0; day < kDaysOfOtherContent; ++day)
        days += DayRecord(day < kDaysOfOtherContent - 1,
                          day > 0 ? StartState("Spendable Money=" + std::to_string(10 * day) + "\r\n") : "");
    m_Folder.Write("Stats.dat", "CStats\r\n{\r\nPlayers=Array\r\n{\r\n" +
                                    PlayerRecord("Ann", "Selected Level=12\r\n", days) + "}\r\nCurrent Player=0\r\n}\r\n");
    EXPECT_EXIT(Play({
                    [] { StepPress("Play"); },
                    StepRelease,
                    [] {},
                    [] {
                        const CWorldMapWindow* const map = FrontWindowAs<CWorldMapWindow>("the map after Play");
                        g_LastMapDay = GetLevelSet().GetCount() - 1;
                        while (g_LastMapDay > 0 && !map->GetLevelButton(g_LastMapDay))
                            --g_LastMapDay;
                        StepExpect(map->GetSelectedLevel() == g_LastMapDay,
                                   ("the map chose day " + std::to_string(map->GetSelectedLevel() + 1)).c_str());
                        // The day was won: its Play reads "Replay".
                        StepPress("Replay");
                    },
                    StepRelease,
                    [] {},
                    [] {
                        StepExpect(GetCurrentLevelIndex() == g_LastMapDay, "Play did not start the map's last day");
                        StepExpect(GetShoppingScreen() && StepFront() == GetShoppingScreen(),
                                   "the store did not open for it");
                        Finish("");
                    },
                }),
                testing::ExitedWithCode(0), "all held");
}

// A file cut short in Ann's last day keeps both players and every day written before the cut: the main menu opens on
// them, the cut is named, and the first save keeps the file as it was beside players written whole.
TEST_F(PlayersFileNamingWhatTheGameLacks, AFileCutShortKeepsThePlayersAndDaysWrittenBeforeTheCut)
{
    const std::string whole = TwoPlayers("", [](int32_t) { return StartState("Spendable Money=5\r\n"); });
    const std::string cut = whole.substr(0, whole.rfind("Has Been Completed=0"));
    m_Folder.Write("Stats.dat", cut);
    EXPECT_EXIT(
        {
            RecordBoxes();
            Play(MenuMapMenuMap(
                [] {
                    std::string failures = BoxesShown();
                    const CStats& stats = CStats::Get();
                    if (stats.GetPlayerCount() != 2 || stats.GetPlayer(0)->m_Name.Compare("Bob") != 0 ||
                        stats.GetPlayer(1)->m_Name.Compare("Ann") != 0)
                        failures += "the players are not Bob and Ann\n";
                    else if (stats.GetPlayer(1)->GetLastCompletedLevel() != kAnnsDaysWon - 1)
                        failures += "Ann lost the days she won\n";
                    if (!failures.empty())
                        Finish(failures);
                },
                [] {
                    CStats saved(CStats::kFileName);
                    Finish(saved.Read() && !saved.LeftSomethingOut() && saved.GetPlayerCount() == 2
                               ? ""
                               : "the file saved does not read back whole with both players\n");
                }));
        },
        testing::ExitedWithCode(0),
        HoldsEach(std::vector<std::string>{"as a file cut short does", "is kept as \"Stats.dat.kept\"", "all held"}));
    EXPECT_EQ(ReadWholeFile(m_Folder.Path() / "Stats.dat.kept"), cut);
    EXPECT_FALSE(std::filesystem::exists(m_Folder.Path() / "Stats.dat.bad"));
}

// 3. The file as people and tools edit it.
namespace {

// Ann's lines of both players' files below: she keeps her money, so that a day lost shows.
std::string TwoPlayersAsWritten()
{
    return TwoPlayers("Mannequin 2 Mood=1\r\n",
                      [](int32_t day) { return StartState("Spendable Money=" + std::to_string(100 * day) + "\r\n"); });
}

// Every "\r\n" of the text as `lineEnd`, each line through `edit` first.
std::string EditedLines(const std::string& text, const std::function<std::string(const std::string& line)>& edit,
                        const std::string& lineEnd = "\r\n")
{
    std::string edited;
    for (size_t start = 0, end = text.find("\r\n"); end != std::string::npos;
         start = end + 2, end = text.find("\r\n", start))
        edited += edit(text.substr(start, end - start)) + lineEnd;
    return edited;
}

std::string Utf16WithItsMark(const std::string& text)
{
    std::string units = "\xFF\xFE";
    for (const char c : text) {
        units += c;
        units += '\0';
    }
    return units;
}

// One edit of the file, what the makers' report says of it (empty: nothing, and no copy is kept), and what Bob and
// Ann keep beyond what every edit keeps (a text of what is wrong, empty when all is kept).
struct SEditedFileCase {
    const char* m_Name;
    std::string (*m_File)();
    const char* m_Told;
    std::string (*m_Kept)(const CStats& stats);
};

void PrintTo(const SEditedFileCase& c, std::ostream* out)
{
    *out << c.m_Name;
}

// Bob with his two days, and Ann, the current player, with her five and each day's money.
std::string EveryPlayerDayAndTheCurrentPlayer(const CStats& stats)
{
    SUnknownNameCase whole{};
    whole.m_Kept = [](const CPlayerStats&) { return std::string(); };
    return PlayersAndDaysKept(stats, whole);
}

const SEditedFileCase kEditedFileCases[] = {
    // Saved as UTF-16 by an editor of another system, with a blank line before each player and blanks after the
    // lines: read whole, with nothing to tell.
    {"AnEditorOfAnotherSystem",
     [] {
         return Utf16WithItsMark(EditedLines(TwoPlayersAsWritten(), [](const std::string& line) {
             if (line.starts_with("Player="))
                 return "\r\n" + line;
             // A text's blanks would be its own characters, read without them and named.
             return line.starts_with("Name=") || line.starts_with("Channel=") ? line : line + "  ";
         }));
     },
     "", &EveryPlayerDayAndTheCurrentPlayer},
    // A UTF-8 mark, line feeds alone, a closing brace too many in Ann and a flag written as a word: all read, each
    // named, the file kept.
    {"AHandEditInUtf8",
     [] {
         std::string text = "\xEF\xBB\xBF" + EditedLines(TwoPlayersAsWritten(), [](const std::string& line) {
             return line == "Name=Ann" ? line + "\n}" : line == "Has Been Completed=1" ? "Has Been Completed=true" : line;
         }, "\n");
         return text;
     },
     "closes a \"CPlayerStats\" with a brace too many", &EveryPlayerDayAndTheCurrentPlayer},
    // A hand merge's marks around Ann's name from both sides: the later is read, and each mark named.
    {"AHandMerge",
     [] {
         std::string text = TwoPlayersAsWritten();
         text.replace(text.find("Name=Ann\r\n"), 10, "<<<<<<< ours\r\nName=Ann\r\n=======\r\nName=Anna\r\n>>>>>>> theirs\r\n");
         return text;
     },
     "holds a line that is no part of a player (line",
     [](const CStats& stats) {
         return stats.GetPlayerCount() == 2 && stats.GetPlayer(1)->m_Name.Compare("Anna") == 0 &&
                        stats.GetCurrentPlayerIndex() == 1 && stats.GetPlayer(1)->GetLastCompletedLevel() == kAnnsDaysWon - 1
                    ? std::string()
                    : std::string("Anna is not the current player with her days\n");
     }},
    // A sync tool's work: zero bytes where it stopped before Ann, and a second copy appended after the end.
    {"ASyncToolsCopy",
     [] {
         std::string text = TwoPlayersAsWritten();
         text.insert(text.find("Player=CPlayerStats\r\n{\r\nName=Ann"), std::string(64, '\0'));
         return text + TwoPlayersAsWritten();
     },
     "goes on after its end", &EveryPlayerDayAndTheCurrentPlayer},
    // A merge that lost the first two lines of Ann's block: she is read from her name on, after Bob, who keeps his
    // own, and stays the current player.
    {"AMergeThatLostAPlayersFirstLines",
     [] {
         std::string text = TwoPlayersAsWritten();
         const std::string lost = "Player=CPlayerStats\r\n{\r\n";
         return text.erase(text.find(lost + "Name=Ann"), lost.size());
     },
     "holds the lines of a \"CPlayerStats\" without its first lines", &EveryPlayerDayAndTheCurrentPlayer},
    // A merge that lost the closing braces of Bob's days and of Bob: Ann's line ends both, and her days stay hers.
    {"AMergeThatLostTwoClosingBraces",
     [] {
         std::string text = TwoPlayersAsWritten();
         return text.erase(text.find("}\r\n}\r\nPlayer=CPlayerStats\r\n{\r\nName=Ann"), 6);
     },
     "leaves a \"Stats For Level List\" without its closing brace", &EveryPlayerDayAndTheCurrentPlayer},
    // A formatter's layout: blanks around each "=", and each block opened at the end of the line that names it. It
    // reads whole, with nothing to tell.
    {"AFormattersLayout",
     [] {
         std::string text = EditedLines(TwoPlayersAsWritten(), [](std::string line) {
             const size_t equals = line.find('=');
             return equals == std::string::npos ? line : line.replace(equals, 1, " = ");
         });
         for (size_t brace = text.find("\r\n{\r\n"); brace != std::string::npos; brace = text.find("\r\n{\r\n"))
             text.replace(brace, 3, " {");
         return text;
     },
     "", &EveryPlayerDayAndTheCurrentPlayer},
    // A name longer than the game reads, pasted into Bob's: only the name is left out.
    {"ANameTooLong",
     [] {
         std::string text = TwoPlayersAsWritten();
         text.insert(text.find("Name=Bob") + 5, std::string(70000, 'B'));
         return text;
     },
     "holds a \"Name\" longer than the game reads",
     [](const CStats& stats) {
         return stats.GetPlayerCount() == 2 && stats.GetPlayer(0)->m_Name.IsEmpty() &&
                        stats.GetPlayer(0)->GetLastCompletedLevel() == 0 && stats.GetCurrentPlayerIndex() == 1
                    ? std::string()
                    : std::string("Bob lost more than his name, or Ann is not current\n");
     }},
};

class PlayersFileAsPeopleAndToolsEditIt : public GameScenarioTest,
                                          public testing::WithParamInterface<SEditedFileCase> {};

} // namespace

// Each edited file is read by the game as it starts: the main menu shows every player, day and the current player
// (or what the case says is lost, named), the map's save keeps the file as it was beside its own when anything was
// named, and what it saved reads back whole.
TEST_P(PlayersFileAsPeopleAndToolsEditIt, KeepsEveryPlayerOrNamesTheLossAndKeepsTheFileAsItWas)
{
    static SEditedFileCase c;
    c = GetParam();
    const std::string written = c.m_File();
    m_Folder.Write("Stats.dat", written);
    const bool told = c.m_Told[0] != '\0';
    EXPECT_EXIT(
        {
            RecordBoxes();
            Play(MenuMapMenuMap(
                [] {
                    const std::string failures = BoxesShown() + c.m_Kept(CStats::Get());
                    if (!failures.empty())
                        Finish(failures);
                },
                                [] {
                                    std::string failures = BoxesShown();
                                    CStats saved(CStats::kFileName);
                                    if (!saved.Read() || saved.LeftSomethingOut())
                                        failures += "the file saved does not read back whole\n";
                                    else
                                        failures += c.m_Kept(saved);
                                    Finish(failures);
                                }));
        },
        testing::ExitedWithCode(0),
        told ? testing::Matcher<const std::string&>(HoldsEach(std::vector<std::string>{
                   std::string("Data problem: The players' file \"Stats.dat\" ") + c.m_Told,
                   "is kept as \"Stats.dat.kept\"", "all held"}))
             : testing::Matcher<const std::string&>(
                   testing::AllOf(testing::HasSubstr("all held"), testing::Not(testing::HasSubstr("The players' file")))));
    EXPECT_EQ(std::filesystem::exists(m_Folder.Path() / "Stats.dat.kept"), told);
    if (told)
        EXPECT_EQ(ReadWholeFile(m_Folder.Path() / "Stats.dat.kept"), written);
    EXPECT_FALSE(std::filesystem::exists(m_Folder.Path() / "Stats.dat.kept2"));
    EXPECT_FALSE(std::filesystem::exists(m_Folder.Path() / "Stats.dat.bad"));
}

INSTANTIATE_TEST_SUITE_P(EachEdit, PlayersFileAsPeopleAndToolsEditIt, testing::ValuesIn(kEditedFileCases),
                         [](const testing::TestParamInfo<SEditedFileCase>& info) { return info.param.m_Name; });

// 4. A file the game cannot write.
namespace {

class PlayersFileThatCannotBeSaved : public GameScenarioTest {};

} // namespace

// A players' file linked into a folder that is gone: the first save of the session (the new player's) fails and a
// box says so at once, with the reason and that the game goes on and tries again; later saves of the session fail
// without another box, and nothing claims a progress saved before.
TEST_F(PlayersFileThatCannotBeSaved, TheFirstFailedSaveOfTheSessionIsToldAtOnceAndOnlyOnce)
{
    std::filesystem::create_symlink(m_Folder.Path() / "gone" / "Stats.dat", m_Folder.Path() / "Stats.dat");
    EXPECT_EXIT(
        {
            RecordBoxes();
            Play(Then(IntoTheIntroStory(), {
                                               [] { StepPress("Skip The Story"); },
                                               StepRelease,
                                               [] {},
                                               [] {
                                                   // The day's start saves the players again.
                                                   (void)CStats::Get().SaveIfDirty();
                                                   CStats::Get().SetDirty();
                                                   (void)CStats::Get().Save();
                                                   const bool told =
                                                       g_Boxes.size() == 1 &&
                                                       g_Boxes[0].starts_with("Progress Not Saved: Your progress could "
                                                                              "not be saved") &&
                                                       g_Boxes[0].find("whose folder is missing") != std::string::npos &&
                                                       g_Boxes[0].find("The game goes on") != std::string::npos &&
                                                       g_Boxes[0].find("saved before") == std::string::npos;
                                                   Finish(told ? "" : BoxesShown() + "not the one box told\n");
                                               },
                                           }));
        },
        testing::ExitedWithCode(0),
        HoldsEach(std::vector<std::string>{"Could not save the players' progress in \"Stats.dat\"", "all held"}));
}
