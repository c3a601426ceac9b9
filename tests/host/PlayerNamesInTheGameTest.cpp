// A player's name on every screen that shows it, in the running game at 1024 x 768: the widest name the New Player
// dialog takes (thirteen W's) and a far longer one, such as a players' file edited by hand may hold. The main menu's
// greeting, the town map's heading, Change Player's rows, its box that asks before a player is deleted and its
// Edit Player dialog each keep their text within their boxes (ScreenLayoutCheck.h measures them); the widest legal
// name shows whole everywhere, the longer one ends in "..." where its box has no more room, and every row of Change
// Player still tells its player's day and money. What the players' file holds is left as it was.
#include "core/input/TypedKey.h"
#include "text/fonts/Font.h"
#include "text/overlays/FrameOverlayLookups.h"
#include "text/overlays/FrameOverlayOptions.h"
#include "text/overlays/FrameOverlayOptionsList.h"
#include "text/overlays/FrameOverlayTextOverlay.h"
#include "text/overlays/TextSubstitutionList.h"
#include "ui/JMessageBox.h"
#include "ui/controls/JEdit.h"
#include "ui/controls/JListBox.h"
#include "ui/controls/JStatic.h"
#include "ui/ScreenWindow.h"
#include "game/framework/game/BoardMessageBox.h"
#include "game/progression/menus/ChangePlayerWindow.h"
#include "game/progression/menus/MainMenuWindow.h"
#include "game/progression/menus/PlayerProfileDialog.h"
#include "game/progression/profiles/PlayerStats.h"
#include "game/progression/profiles/Stats.h"
#include "game/progression/worldmap/WorldMapWindow.h"

#include "FirstLevelSteps.h"
#include "GameScenario.h"
#include "ScreenLayoutCheck.h"

#include <cctype>
#include <memory>
#include <string>
#include <vector>

namespace {

// The widest name the New Player dialog takes: its thirteen characters, of the widest letter.
const std::string kWidestLegalName(13, 'W');

// 330 letters, as a players' file edited by hand may hold.
std::string HandEditedLongName()
{
    std::string name;
    while (name.size() < 330)
        name += "Wilhelmina";
    return name.substr(0, 330);
}

// A player of the running channel who has won the first `won` days, the next one begun with the money given; with
// none won, one who has not played yet.
std::string NamedPlayerRecord(const std::string& name, int won, int money)
{
    std::string days;
    for (int day = 0; day <= won; ++day) {
        const std::string flag = day < won ? "1" : "0";
        days += "Stats For Level=CPlayerStatsForLevel\n{\nHas Been Played=" + flag + "\nHas Been Completed=" + flag +
                "\nHas Been Marked As Completed On World Map=" + flag + "\nTimes Completed=" + flag + "\n";
        if (day == won && won > 0)
            days += "GameState Before Level Started=CGameState\n{\nSpendable Money=" + std::to_string(money) + "\n}\n";
        days += "}\n";
    }
    return "Player=CPlayerStats\n{\nName=" + name +
           "\nChannel=Corvane\nFirst Story Page Was Shown=1\nIs First Time Playing=0\nMannequin Defaults Applied=1\n"
           "Selected Level=" +
           std::to_string(won) + "\nStats For Level List=Array\n{\n" + days + "}\n}\n";
}

// The widest legal name has won three days and has $1,234, or has not played yet (and is greeted as new to the
// shop, the longer greeting); the long one has won one day and has $56,789. The current player is the one given.
std::string TwoNamedPlayersFile(int current, bool widestHasPlayed)
{
    return "CStats\n{\nPlayers=Array\n{\n" + NamedPlayerRecord(kWidestLegalName, widestHasPlayed ? 3 : 0, 1234) +
           NamedPlayerRecord(HandEditedLongName(), 1, 56789) + "}\nCurrent Player=" + std::to_string(current) + "\n}\n";
}

// What each player's row of Change Player tells after the name.
std::string g_WidestNameRowEnd;
const char* const kLongNameRowEnd = " (Day 2 - $56,789)";

std::string g_NameFaults;
std::string g_ShownName;

// The name as a screen may show it: whole, or its first letters (ten at least) and "...".
std::string HowTheNameShows(const std::string& shown, const std::string& name)
{
    if (shown == name)
        return "whole";
    if (shown.size() > 3 && shown.compare(shown.size() - 3, 3, "...") == 0 && shown.size() - 3 >= 10 &&
        name.compare(0, shown.size() - 3, shown, 0, shown.size() - 3) == 0)
        return "shortened";
    return "as \"" + shown + "\"";
}

// The name in the text between the prefix and the suffix, checked as the screen shows it: the widest legal name
// whole, a longer one whole or shortened.
void ExpectTheName(const std::string& where, const std::string& text, const std::string& prefix, const std::string& suffix)
{
    if (text.size() < prefix.size() + suffix.size() || text.compare(0, prefix.size(), prefix) != 0 ||
        text.compare(text.size() - suffix.size(), suffix.size(), suffix) != 0) {
        g_NameFaults += where + " reads \"" + text + "\"\n";
        return;
    }
    const std::string shown = text.substr(prefix.size(), text.size() - prefix.size() - suffix.size());
    const std::string how = HowTheNameShows(shown, g_ShownName);
    if (how != "whole" && (g_ShownName == kWidestLegalName || how != "shortened"))
        g_NameFaults += where + " shows the name " + how + "\n";
}

// The layout's text overlay of that identifier with the screen's substitutions: the name in it is checked as
// ExpectTheName checks it, and the whole line reads on one line of the overlay's box, in its font.
template <class TScreen>
void ExpectTheNameInALine(const std::string& where, const TScreen& screen, const char* layout, const char* id,
                          const std::string& prefix, const std::string& suffix)
{
    CTextSubstitutionList substitutions;
    screen.AddScreenSubstitutions(substitutions);
    CFrameOverlayOptionsList& layouts = GetFrameOverlayOptionsList();
    CFrameOverlayOptions* const options = layouts.GetAt(layouts.Find(layout, -1));
    auto* const text =
        options ? dynamic_cast<CFrameOverlayTextOverlay*>(options->FindOverlay(id, &substitutions, nullptr)) : nullptr;
    CFont* const font = text ? FindOverlayFont(text->m_Font != 0 ? text->m_Font : options->m_TextFont) : nullptr;
    if (!font) {
        g_NameFaults += where + ": the layout " + layout + " has no text \"" + id + "\" with a font\n";
        return;
    }
    const CJString line = substitutions.Apply(text->m_Text.GetTranslated());
    ExpectTheName(where, line.GetText(), prefix, suffix);
    if (font->GetStringWidth(line) >= text->GetFirstLineWidth())
        g_NameFaults += where + " is " + std::to_string(font->GetStringWidth(line)) + " wide, more than the line of " +
                        std::to_string(text->GetFirstLineWidth()) + " its box holds\n";
}

// Checks the screen's layout and keeps its picture.
CScenario::CStep CheckNameScreen(const char* screen)
{
    return [screen] {
        g_NameFaults += CheckScreenLayout(screen);
        SaveScreenshot((std::string(screen) + (g_ShownName == kWidestLegalName ? " widest" : " long")).c_str());
    };
}

void PressOnNameScreen(const char* caption)
{
    CJWindow* const control = FindByText(StepFront(), caption);
    if (!control)
        Finish(g_NameFaults + "nothing in the front window reads \"" + caption + "\"\n");
    g_StepClick = CentreOf(*control);
    QueuePress(g_StepClick);
}

std::vector<CScenario::CStep> PressThrough(const char* caption)
{
    return {[caption] { PressOnNameScreen(caption); }, StepRelease, [] {}, [] {}};
}

// Each row of Change Player stands within the room its list gives a row's text, and tells its player's day and
// money after the name.
void CheckNamedPlayerRows()
{
    auto* const window = FindInTree<CChangePlayerWindow>(StepFront());
    if (!window)
        Finish(g_NameFaults + "Change Player opened no change-player window\n");
    CJListBox& list = *window->GetList();
    CFont* const font = list.GetFont();
    const CDynamicList& rows = window->GetRows();
    bool widest = false, longer = false;
    for (int32_t row = 1; row < static_cast<int32_t>(rows.GetCount()); ++row) {
        const std::string text = rows.GetItemName(row);
        const int32_t room = list.GetRowTextRoom(row);
        if (!font || font->GetStringWidth(CJString(text.c_str())) > room)
            g_NameFaults += "Change Player's row \"" + text + "\" is " +
                        std::to_string(font ? font->GetStringWidth(CJString(text.c_str())) : -1) +
                        " wide, its room " + std::to_string(room) + "\n";
        const std::string* const name = text.rfind(kWidestLegalName + " (", 0) == 0 ? &kWidestLegalName : nullptr;
        const std::string end = name ? g_WidestNameRowEnd : kLongNameRowEnd;
        if (name) {
            widest = true;
            if (text != kWidestLegalName + end)
                g_NameFaults += "the widest legal name's row reads \"" + text + "\"\n";
            continue;
        }
        longer = true;
        const std::string kept = g_ShownName;
        g_ShownName = HandEditedLongName();
        ExpectTheName("the long name's row", text, "", end);
        g_ShownName = kept;
    }
    if (!widest || !longer)
        g_NameFaults += "Change Player does not list both players\n";
}

// Both players' rows, then the box that asks before the current player is deleted and the Edit Player dialog on
// that player.
std::vector<CScenario::CStep> ThroughChangePlayerWithTheName()
{
    std::vector<CScenario::CStep> steps = PressThrough("Change Player");
    steps.push_back([] { CheckNamedPlayerRows(); });
    steps.push_back(CheckNameScreen("Change Player"));
    steps = Then(steps, PressThrough("Delete"));
    steps.push_back([] {
        auto* const box = FindInTree<CJMessageBox>(StepFront());
        const CJStatic* const message = box ? FindInTree<CJStatic>(box) : nullptr;
        if (!message)
            Finish(g_NameFaults + "Delete asked nothing\n");
        // The question as it reads, its lines joined again.
        std::string question;
        for (const char* c = message->GetTextCStr(); *c; ++c)
            if (!std::isspace(static_cast<unsigned char>(*c)) || (!question.empty() && question.back() != ' '))
                question += std::isspace(static_cast<unsigned char>(*c)) ? ' ' : *c;
        const std::string::size_type from = question.find("delete ");
        const std::string::size_type to = question.find("? ");
        if (from == std::string::npos || to == std::string::npos || to < from)
            g_NameFaults += "the box before a delete asks \"" + question + "\"\n";
        else
            ExpectTheName("the box before a delete", question.substr(from, to + 1 - from), "delete ", "?");
        // Nor is the name broken over the box's lines.
        const std::string name = question.substr(from + 7, to - from - 7);
        if (CFont* const font = message->GetFont(); font && font->GetStringWidth(CJString(name.c_str())) >= kBoardMessageWidth)
            g_NameFaults += "the box before a delete breaks the name over its lines\n";
    });
    steps.push_back(CheckNameScreen("the box before a delete"));
    steps = Then(steps, PressThrough("Cancel"));
    steps = Then(steps, PressThrough("Edit"));
    steps.push_back([] {
        auto* const dialog = FindInTree<CPlayerProfileDialog>(StepFront());
        if (!dialog)
            Finish(g_NameFaults + "Edit opened no player dialog\n");
        CJEdit& edit = *dialog->GetNameEdit();
        if (edit.GetText().Compare(g_ShownName.c_str()) != 0)
            g_NameFaults += "the Edit Player dialog holds another name\n";
        // The widest legal name shows whole, the caret after it, without the edit scrolling.
        const int32_t room = edit.GetWidth() - 2 * edit.GetBevelWidth() - 1;
        if (CFont* const font = edit.GetFont();
            g_ShownName == kWidestLegalName && font && font->GetStringWidth(edit.GetText()) + 1 > room)
            g_NameFaults += "the Edit Player dialog's name is " + std::to_string(font->GetStringWidth(edit.GetText())) +
                            " wide in an edit with room for " + std::to_string(room) + "\n";
    });
    steps.push_back(CheckNameScreen("Edit Player"));
    steps = Then(steps, PressThrough("Cancel"));
    steps = Then(steps, PressThrough("Cancel"));
    return steps;
}

// The main menu's greeting, Change Player, then the town map's heading.
std::vector<CScenario::CStep> EveryScreenOfTheName()
{
    std::vector<CScenario::CStep> steps = {
        [] {
            InstallLayoutProbes();
        },
        [] {},
        [] {
            const CPlayerStats* const player = CStats::Get().GetCurrentPlayer();
            ExpectTheNameInALine("the main menu's greeting", *FrontWindowAs<CMainMenuWindow>("the main menu"),
                                 "Main Menu Title", "Welcome",
                                 player && player->HasPlayedAnyLevel() ? "Welcome back, " : "Welcome to the shop, ",
                                 "!");
        },
        CheckNameScreen("the main menu"),
    };
    steps = Then(steps, ThroughChangePlayerWithTheName());
    steps = Then(steps, PressThrough("Play"));
    steps.push_back([] {
        ExpectTheNameInALine("the town map's heading", *FrontWindowAs<CWorldMapWindow>("the town map"),
                             "Level Select Overlay", "Player", "", "");
    });
    steps.push_back(CheckNameScreen("the town map"));
    steps.push_back([] {
        const CPlayerStats* const player = CStats::Get().GetCurrentPlayer();
        if (!player || player->m_Name.Compare(g_ShownName.c_str()) != 0)
            g_NameFaults += "the current player's name is no longer the one the file holds\n";
        Finish(g_NameFaults);
    });
    return steps;
}

struct SShownNameCase {
    const char* m_What;
    int m_Current;
    bool m_WidestHasPlayed;
};

class PlayerNamesInTheGame : public GameScenarioTest, public testing::WithParamInterface<SShownNameCase> {};

} // namespace

TEST_P(PlayerNamesInTheGame, ShowOnEveryScreenWithinTheirBoxes)
{
    m_Folder.Write("Stats.dat", TwoNamedPlayersFile(GetParam().m_Current, GetParam().m_WidestHasPlayed));
    g_ShownName = GetParam().m_Current == 0 ? kWidestLegalName : HandEditedLongName();
    g_WidestNameRowEnd = GetParam().m_WidestHasPlayed ? " (Day 4 - $1,234)" : " (Day 1 - $0)";
    EXPECT_EXIT(Play(EveryScreenOfTheName()), testing::ExitedWithCode(0), "all held");
}

INSTANTIATE_TEST_SUITE_P(EachName, PlayerNamesInTheGame,
                         testing::Values(SShownNameCase{"TheWidestLegalNameNewToTheShop", 0, false},
                                         SShownNameCase{"TheWidestLegalNameBackInTheShop", 0, true},
                                         SShownNameCase{"AThreeHundredAndThirtyLetterName", 1, true}),
                         [](const testing::TestParamInfo<SShownNameCase>& info) { return info.param.m_What; });
