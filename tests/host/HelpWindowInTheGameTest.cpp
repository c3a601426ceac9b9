// The help window in the running game: opened from the options menu in its place, paged with Next and Back, and
// closed with Continue back to the options menu; a page shows the picture of every wish a customer's bubble shows
// (each station's, the bell of a customer waiting to be served, the register's coin), a page tells how each
// station's game is played, a page shows the picture of every special return a customer's check-out may drop into the
// washing machine's bin beside its words, and the money page quotes the coin, hearts and reward figures of the
// game's tuning.
#include "game/progression/help/HelpWindow.h"
#include "game/progression/help/HelpWindowOptions.h"
#include "game/progression/menus/OptionsMenuWindow.h"
#include "text/overlays/FrameOverlayOptions.h"
#include "text/overlays/FrameOverlaySequenceOverlay.h"
#include "text/overlays/FrameOverlayTextOverlay.h"
#include "text/overlays/TextSubstitutionList.h"
#include "game/shop/stations/StationType.h"
#include "game/shop/tiles/BoardPowerUpTiles.h"
#include "game/shop/tiles/GridGameOptions.h"
#include "game/shop/tiles/TileStyleSheet.h"

#include <cctype>
#include <set>
#include <string>

#include "FirstLevelSteps.h"

namespace {

CHelpWindow& FrontHelp()
{
    auto* const help = dynamic_cast<CHelpWindow*>(StepFront());
    StepExpect(help != nullptr, "the help window is not in front");
    return *help;
}

// The text the current page shows, all its texts one after another with the figures the window offers put in, and
// the pictures it shows.
std::string HelpPageShown(const CHelpWindow& help, std::set<int32_t>* pictures = nullptr)
{
    CFrameOverlayOptions& page =
        CMenuScreen::GetLayoutAt(GetHelpWindowOptions().m_PageFrameOverlays[help.GetPage()]);
    CTextSubstitutionList substitutions;
    CHelpWindow::AddFigures(substitutions);
    std::string shown;
    for (int32_t i = 0; i < page.GetOverlayCount(); ++i) {
        if (const auto* const text = dynamic_cast<const CFrameOverlayTextOverlay*>(page.GetOverlay(i)))
            shown += substitutions.Apply(text->m_Text.GetTranslated()).GetText() + std::string("\n");
        else if (const auto* const picture = dynamic_cast<const CFrameOverlaySequenceOverlay*>(page.GetOverlay(i));
                 picture && pictures)
            pictures->insert(picture->m_Sequence);
    }
    StepExpect(!shown.empty(), "the help page has no text");
    return shown;
}

std::string Lower(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Turns to the page of the heading, as a player reads on with Next Page; the step fails past the last page.
void TurnTo(const char* heading)
{
    const CHelpWindow& help = FrontHelp();
    if (HelpPageShown(help).rfind(heading, 0) == 0)
        return;
    StepExpect(StepChild("Next Page") != nullptr, (std::string("help has no page \"") + heading + "\"").c_str());
    StepPress("Next Page");
}

using HelpWindowInTheGame = GameScenarioTest;

} // namespace

TEST_F(HelpWindowInTheGame, PagesOnAndBackAndReturnsToTheOptionsMenu)
{
    std::vector<CScenario::CStep> steps = {
        [] { StepPress("Options"); },
        StepRelease,
        [] {},
        [] { StepPress("Help"); },
        StepRelease,
        [] {},
        [] {
            const CHelpWindow& help = FrontHelp();
            StepExpect(help.GetPage() == 0 && help.GetPageCount() == 6, "help did not open on the first of its pages");
            StepExpect(!StepChild("Back A Page") && StepChild("Next Page"), "the first page offers going back");
        },
    };
    // Each page in turn, looked at when it shows.
    const auto turnTo = [&steps](const char* heading, CScenario::CStep look) {
        for (int page = 0; page < 6; ++page) {
            steps.push_back([heading] { TurnTo(heading); });
            // Where no page was turned, the release lands where the last press did, on nothing pressed.
            steps.push_back(StepRelease);
            steps.push_back([] {});
        }
        steps.push_back(std::move(look));
    };
    turnTo("What Customers Want", [] {
        // Every picture a customer's bubble shows: each station's wish, and the wishes to be served and to pay.
        std::set<int32_t> pictures;
        HelpPageShown(FrontHelp(), &pictures);
        CObjectArrayTemplate<CStationType>& types = *GetStationTypeArray();
        for (int32_t i = 1; i < static_cast<int32_t>(types.GetCount()); ++i)
            for (const int32_t icon : {types.GetAt(i)->m_GoToIconFrameIndex, types.GetAt(i)->m_HelpMeIconFrameIndex})
                StepExpect(icon <= 0 || pictures.count(icon) == 1,
                           (std::string("the wishes page does not show the bubble of the ") +
                            types.GetAt(i)->m_Name.GetText())
                               .c_str());
    });
    turnTo("The Stations' Games", [] {
        // Every station with a game says how it is played, and the washing machine's bin too.
        const std::string shown = Lower(HelpPageShown(FrontHelp()));
        CObjectArrayTemplate<CStationType>& types = *GetStationTypeArray();
        for (int32_t i = 1; i < static_cast<int32_t>(types.GetCount()); ++i)
            if (types.GetAt(i)->m_MicroGame)
                StepExpect(shown.find(Lower(types.GetAt(i)->m_Name.GetText()) + ":") != std::string::npos,
                           (std::string("the games page does not tell the game of the ") +
                            types.GetAt(i)->m_Name.GetText())
                               .c_str());
        StepExpect(shown.find("washing machine:") != std::string::npos,
                   "the games page does not tell the washing machine's game");
    });
    turnTo("Special Returns", [] {
        // Every special return the check-outs deal, in its picture, and the coins' worth put in.
        std::set<int32_t> pictures;
        const std::string shown = HelpPageShown(FrontHelp(), &pictures);
        StepExpect(shown.find("%s[") == std::string::npos, "the special returns' page left a figure as written");
        const CGridGameOptions& grid = *GetGridGameOptions();
        CObjectArrayTemplate<CTileStyleSheet>& styles = *GetTileStyleSheetArray();
        // The stars differ only in the colour they wash away: one of them stands for all.
        const auto shownStar = [&] {
            for (int32_t i = 1; i < static_cast<int32_t>(styles.GetCount()); ++i)
                if (dynamic_cast<const CRemoveColorPowerUpTile*>(styles.GetAt(i)) &&
                    pictures.count(styles.GetAt(i)->m_Appearance) == 1)
                    return true;
            return false;
        };
        for (int32_t i = 0; i < grid.m_PowerUpTiles.GetCount(); ++i) {
            const CTileStyleSheet* const style = styles.GetAt(grid.m_PowerUpTiles[i]);
            const bool pictured = style && (pictures.count(style->m_Appearance) == 1 ||
                                            (dynamic_cast<const CRemoveColorPowerUpTile*>(style) && shownStar()));
            StepExpect(pictured, (std::string("the special returns' page does not show ") +
                                  styles.GetItemName(grid.m_PowerUpTiles[i]))
                                     .c_str());
        }
        for (const char* figure : {"A coin pays $5.", "A super coin pays $25,"})
            StepExpect(shown.find(figure) != std::string::npos,
                       (std::string("the special returns' page does not say \"") + figure + "\"").c_str());
    });
    turnTo("Money", [] {
        const std::string shown = HelpPageShown(FrontHelp());
        StepExpect(shown.find("%s[") == std::string::npos, "the money page left a figure as written");
        for (const char* figure : {"with 4 hearts", "coin is worth $5 ", "super coin $25;", "the first reward, $60,",
                                   "the second, $150.", "50% of a won day's takings goes into your savings",
                                   "in Kids Mode at least that share of the day's goal", "a missed day adds nothing",
                                   "before the next day is played puts its share in place of its earlier one",
                                   "won after, it adds nothing"})
            StepExpect(shown.find(figure) != std::string::npos,
                       (std::string("the money page does not say \"") + figure + "\"").c_str());
        StepExpect(StepChild("Back A Page") && StepChild("Next Page"), "the money page lacks a way on or back");
    });
    turnTo("The Store", [] {
        StepExpect(FrontHelp().GetPage() == 5 && !StepChild("Next Page"), "the last page offers a next one");
        // What the store does with a purchase sold back: its full price, at any store after the one it was bought in.
        const std::string shown = HelpPageShown(FrontHelp());
        for (const char* words : {"sells back for the full price you paid, in this store or any later one",
                                  "A gift of the store does not sell"})
            StepExpect(shown.find(words) != std::string::npos,
                       (std::string("the store's page does not say \"") + words + "\"").c_str());
        StepPress("Back A Page");
    });
    const std::vector<CScenario::CStep> back = {
        StepRelease,
        [] {
            StepExpect(FrontHelp().GetPage() == 4, "Back did not turn back a page");
            StepPress("Continue");
        },
        StepRelease,
        [] {},
        [] {
            StepExpect(dynamic_cast<COptionsMenuWindow*>(StepFront()) != nullptr,
                       "Continue did not return to the options menu");
            Finish("");
        },
    };
    steps.insert(steps.end(), back.begin(), back.end());
    EXPECT_EXIT(Play(std::move(steps)), testing::ExitedWithCode(0), "all held");
}
