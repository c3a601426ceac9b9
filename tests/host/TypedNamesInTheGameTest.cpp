// Players' names as they were typed, in the running game: a players' file that holds names in the game's own 8-bit
// form beside names an editor saved in UTF-8 (with its mark or without), a byte sequence that is no UTF-8, and a
// character no font of the game draws. Each name reads as it was typed on every screen that shows it and in the file
// the game saves; only the character no font draws is named, with its line and player.
#include "core/strings/Utf8Text.h"
#include "text/fonts/Font.h"
#include "text/overlays/FrameOverlayOptions.h"
#include "text/overlays/FrameOverlayOptionsList.h"
#include "text/overlays/FrameOverlayTextOverlay.h"
#include "text/overlays/TextSubstitutionList.h"
#include "ui/controls/JListBox.h"
#include "game/progression/menus/ChangePlayerWindow.h"
#include "game/progression/menus/MainMenuWindow.h"
#include "game/progression/profiles/PlayerStats.h"
#include "game/progression/profiles/Stats.h"
#include "game/progression/worldmap/WorldMapWindow.h"

#include "FirstLevelSteps.h"
#include "GameScenario.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace {

// A player of the running channel who has won the first day, with the name's bytes as the file holds them.
std::string PlayerTyped(const std::string& name)
{
    return "Player=CPlayerStats\r\n{\r\nName=" + name +
           "\r\nChannel=Corvane\r\nFirst Story Page Was Shown=1\r\nIs First Time Playing=0\r\n"
           "Mannequin Defaults Applied=1\r\nStats For Level List=Array\r\n{\r\n"
           "Stats For Level=CPlayerStatsForLevel\r\n{\r\nHas Been Played=1\r\nHas Been Completed=1\r\n}\r\n}\r\n}\r\n";
}

// The first player, then the second, who is current; the file begins with the bytes given (a UTF-8 mark, say).
std::string TwoPlayersTyped(const std::string& start, const std::string& first, const std::string& second)
{
    return start + "CStats\r\n{\r\nCurrent Player=1\r\nPlayers=Array\r\n{\r\n" + PlayerTyped(first) +
           PlayerTyped(second) + "}\r\n}\r\n";
}

const std::string kTypedUtf8Mark = "\xEF\xBB\xBF";

// A file, the two names as they were typed (in UTF-8 here), and what the makers' report says of them (empty: nothing).
struct STypedNamesCase {
    const char* m_Name;
    std::string m_File;
    std::string m_First;
    std::string m_Second;
    std::string m_Told;
};

void PrintTo(const STypedNamesCase& c, std::ostream* out)
{
    *out << c.m_Name;
}

const STypedNamesCase kTypedNamesCases[] = {
    // "Zoë" as the game writes it, one byte for the "ë"; "Renée" as an editor saves UTF-8.
    {"AnEightBitNameBesideAUtf8One", TwoPlayersTyped("", "Zo\xEB", "Ren\xC3\xA9" "e"), "Zo\xC3\xAB", "Ren\xC3\xA9" "e", ""},
    {"BothInAFileWithAUtf8Mark", TwoPlayersTyped(kTypedUtf8Mark, "Zo\xEB", "Ren\xC3\xA9" "e"), "Zo\xC3\xAB", "Ren\xC3\xA9" "e",
     ""},
    // Bytes that look like the start of a UTF-8 sequence of a zero: each byte reads as the 8-bit character it is.
    {"ASequenceThatIsNoUtf8", TwoPlayersTyped(kTypedUtf8Mark, "Zo\xC3\xAB", "An\xC0\x80na"), "Zo\xC3\xAB",
     "An\xC3\x80\xC2\x80na", ""},
    // The grinning face: kept as written, and named.
    {"ACharacterNoFontDraws", TwoPlayersTyped("", "Zo\xC3\xAB", "Ann\xF0\x9F\x98\x80"), "Zo\xC3\xAB",
     "Ann\xF0\x9F\x98\x80",
     "Data problem: The players' file \"Stats.dat\" holds the text \"Ann\xF0\x9F\x98\x80\" (line 24, the player "
     "\"Ann\xF0\x9F\x98\x80\", in Player:Name), whose character U+1F600 no font of the game draws: the text "
     "is kept as written, and shows a mark in that character's place."},
};

class TypedNamesInTheGame : public GameScenarioTest, public testing::WithParamInterface<STypedNamesCase> {};

STypedNamesCase g_TypedNamesCase;
std::string g_TypedNamesFaults;

// What is wrong with the two players' names in the statistics, as the faults put it.
void ExpectTheNamesAsTyped(const CStats& stats, const std::string& where)
{
    const CPlayerStats* const first = stats.GetPlayer(0);
    const CPlayerStats* const second = stats.GetPlayer(1);
    if (stats.GetPlayerCount() != 2 || !first || !second || stats.GetCurrentPlayerIndex() != 1) {
        g_TypedNamesFaults += where + ": not the two players, the second current\n";
        return;
    }
    for (const auto& [player, typed] : {std::pair{first, g_TypedNamesCase.m_First}, std::pair{second, g_TypedNamesCase.m_Second}})
        if (Utf8FromJString(player->m_Name) != typed)
            g_TypedNamesFaults += where + " names \"" + Utf8FromJString(player->m_Name) + "\" where \"" + typed + "\" was typed\n";
}

// The text of the layout's overlay of that identifier as the main menu shows it.
std::string MainMenuShowsTyped(const char* layout, const char* id)
{
    CTextSubstitutionList substitutions;
    FrontWindowAs<CMainMenuWindow>("the main menu")->AddScreenSubstitutions(substitutions);
    CFrameOverlayOptionsList& layouts = GetFrameOverlayOptionsList();
    CFrameOverlayOptions* const options = layouts.GetAt(layouts.Find(layout, -1));
    const auto* const text =
        options ? dynamic_cast<const CFrameOverlayTextOverlay*>(options->FindOverlay(id, &substitutions, nullptr))
                : nullptr;
    return text ? Utf8FromJString(substitutions.Apply(text->m_Text.GetTranslated())) : std::string();
}

} // namespace

// The main menu greets the current player by her name, Change Player lists both names, and the town map's save
// writes them in the game's own form, which reads back as typed.
TEST_P(TypedNamesInTheGame, ReadAsTypedOnEveryScreenAndInTheFileSaved)
{
    g_TypedNamesCase = GetParam();
    m_Folder.Write("Stats.dat", g_TypedNamesCase.m_File);
    EXPECT_EXIT(
        Play({
            [] {
                ExpectTheNamesAsTyped(CStats::Get(), "the game");
                if (const std::string greeting = MainMenuShowsTyped("Main Menu Title", "Welcome");
                    greeting != "Welcome back, " + g_TypedNamesCase.m_Second + "!")
                    g_TypedNamesFaults += "the main menu greets \"" + greeting + "\"\n";
                StepPress("Change Player");
            },
            StepRelease,
            [] {},
            [] {
                const auto* const window = FindInTree<CChangePlayerWindow>(StepFront());
                if (!window)
                    Finish(g_TypedNamesFaults + "Change Player opened no change-player window\n");
                CFont* const font = window->GetList()->GetFont();
                std::vector<std::string> rows;
                for (int32_t row = 1; row < static_cast<int32_t>(window->GetRows().GetCount()); ++row) {
                    const CJString& text = window->GetRows().GetEntry(row)->m_Name;
                    rows.push_back(Utf8FromJString(text));
                    // A character no font draws shows as one mark, the replacement character, as wide as it is.
                    const CJString oneMark = JStringFromUtf8(rows.back().c_str());
                    if (!font || font->GetStringWidth(text) != font->GetStringWidth(oneMark))
                        g_TypedNamesFaults += "Change Player's row \"" + rows.back() + "\" does not show one mark for each "
                                    "character no font draws\n";
                }
                if (rows.size() != 2 || !rows[0].starts_with(g_TypedNamesCase.m_First + " (") ||
                    !rows[1].starts_with(g_TypedNamesCase.m_Second + " ("))
                    g_TypedNamesFaults += "Change Player lists other names\n";
                StepPress("Cancel");
            },
            StepRelease,
            [] {},
            [] { StepPress("Play"); },
            StepRelease,
            [] {},
            [] {
                FrontWindowAs<CWorldMapWindow>("the town map");
                CStats::Get().SetDirty();
                if (!CStats::Get().SaveIfDirty())
                    g_TypedNamesFaults += "the town map's save failed\n";
                CStats saved(CStats::kFileName);
                if (!saved.Read() || saved.LeftSomethingOut())
                    g_TypedNamesFaults += "the file saved does not read back whole\n";
                else
                    ExpectTheNamesAsTyped(saved, "the file saved");
                Finish(g_TypedNamesFaults);
            },
        }),
        testing::ExitedWithCode(0),
        g_TypedNamesCase.m_Told.empty()
            ? testing::Matcher<const std::string&>(
                  testing::AllOf(testing::HasSubstr("all held"), testing::Not(testing::HasSubstr("players' file"))))
            : testing::Matcher<const std::string&>(
                  testing::AllOf(testing::HasSubstr(g_TypedNamesCase.m_Told), testing::HasSubstr("all held"))));
    // Nothing was left out, so nothing is kept beside the file.
    EXPECT_FALSE(std::filesystem::exists(m_Folder.Path() / "Stats.dat.kept"));
}

INSTANTIATE_TEST_SUITE_P(EachFile, TypedNamesInTheGame, testing::ValuesIn(kTypedNamesCases),
                         [](const testing::TestParamInfo<STypedNamesCase>& info) { return info.param.m_Name; });
