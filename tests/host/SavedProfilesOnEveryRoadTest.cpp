// The players' file the game saves reads back whole on every road a player takes through the running game: days won
// and lost, a day played again before and after the next one, the store's purchases, sales, retraining and Back, the
// level editor's arrows forward and back, a story chapter told at the end of a lost day, and the last chapter with the
// credits, by a player of each mode. After every save "Stats.dat" is read into fresh statistics by the game's own
// reader, which must name no data problem, and written again by the game's own writer, which must give the text that
// was saved; and a second start of the game reads it with no data problem either.
#include "core/files/File.h"
#include "core/services/DataProblemReports.h"
#include "core/services/Service.h"
#include "game/progression/credits/CreditsWindow.h"

#include "support/DataProblemRecorder.h"
#include "support/TempFolder.h"

#include "SavingsSteps.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

std::string g_CheckedBytes;
int g_SavesChecked = 0;

// The text a compressed players' file holds.
std::string TextOf(const char* path)
{
    CFile file;
    if (!file.Open(path, kOpenCompressed | kOpenRead))
        Finish(std::string("cannot read ") + path + "\n");
    std::string text(file.GetSize(), '\0');
    text.resize(file.Read(text.data(), static_cast<uint32_t>(text.size())));
    return text;
}

std::string FirstDifference(const std::string& saved, const std::string& again)
{
    std::istringstream a(saved), b(again);
    for (int line = 1; a || b; ++line) {
        std::string lineA, lineB;
        std::getline(a, lineA);
        std::getline(b, lineB);
        if (lineA != lineB)
            return "line " + std::to_string(line) + " was saved as \"" + lineA + "\" and reads back as \"" + lineB +
                   "\"";
    }
    return "";
}

// When the game has saved "Stats.dat" since the last look, a copy of it is read by the game's reader into fresh
// statistics and saved by its writer: no data problem may be named, and the text must come back as it was saved.
void CheckTheSavedFile()
{
    const std::string bytes = ReadWholeFile(CStats::kFileName);
    if (bytes.empty() || bytes == g_CheckedBytes)
        return;
    g_CheckedBytes = bytes;
    ++g_SavesChecked;
    const char* const copy = "Stats.reread.dat";
    std::filesystem::copy_file(CStats::kFileName, copy, std::filesystem::copy_options::overwrite_existing);
    CDataProblemRecorder reports;
    {
        const CServiceBinding<CDataProblemReporter> binding(GetDataProblemReporterService(), reports);
        CStats reread(copy);
        if (!reread.Read() || reread.LeftSomethingOut() || !reread.Save())
            reports.m_Reports.emplace_back("the saved file does not read back and save whole");
    }
    std::string problems;
    for (const std::string& report : reports.m_Reports)
        problems += "  " + report + "\n";
    if (!problems.empty())
        Finish("save " + std::to_string(g_SavesChecked) + " of the players' file reads back with:\n" + problems);
    const std::string difference = FirstDifference(TextOf(CStats::kFileName), TextOf(copy));
    if (!difference.empty())
        Finish("save " + std::to_string(g_SavesChecked) + " of the players' file: " + difference + "\n");
    std::filesystem::remove(copy);
}

// Each step with a look at the file before and after it, and the days ended with a look after every frame.
std::vector<CScenario::CStep> Checked(const std::vector<CScenario::CStep>& steps)
{
    std::vector<CScenario::CStep> checked;
    for (const CScenario::CStep& step : steps)
        checked.push_back([step] {
            CheckTheSavedFile();
            step();
            CheckTheSavedFile();
        });
    return checked;
}

std::vector<CScenario::CStep> WinTheDayChecked(EDaySavings savings, float share = 1.2f)
{
    std::vector<CScenario::CStep> steps = WinTheDayTelling(savings, share);
    steps.front() = [share] { EndTheDayNow(share, CheckTheSavedFile); };
    return steps;
}

std::vector<CScenario::CStep> LoseTheDayChecked()
{
    std::vector<CScenario::CStep> steps = LoseTheDay();
    steps.front() = [] { EndTheDayNow(0.5f, CheckTheSavedFile); };
    return steps;
}

// The day won by a Kids Mode player, lost and then won again through its end's Play Again by a standard one; from
// the third day on through the store, which `storeDay` says.
std::vector<CScenario::CStep> WinTheDayAfterALossForAStandardPlayer(bool kids, bool storeDay, EDaySavings savings)
{
    if (kids)
        return WinTheDayChecked(savings);
    std::vector<CScenario::CStep> steps = LoseTheDayChecked();
    steps = Then(steps, PlayAgain());
    if (storeDay)
        steps = Then(steps, OpenTheShop());
    return Then(steps, WinTheDayChecked(savings));
}

// The chapter in front is paged through to its end.
std::vector<CScenario::CStep> ToTheStorysEnd()
{
    std::vector<CScenario::CStep> steps;
    for (int page = 0; page < 8; ++page) {
        steps.push_back([] {
            g_StepPressed = GetStoryWindow() && StepFront() == GetStoryWindow();
            if (g_StepPressed)
                StepPress(StepChild("Turn The Page") ? "Turn The Page" : "Done");
        });
        steps.push_back(ReleaseWhenPressed);
        steps.push_back([] {});
    }
    return steps;
}

// The roads of the campaign for a player of the mode: `kids` for Kids Mode.
std::vector<CScenario::CStep> EveryRoad(bool kids)
{
    std::vector<CScenario::CStep> steps = IntoTheFirstLevel(kids ? "Kids Mode" : nullptr);
    steps.push_back([] { g_Book = CSavingsBook(); });
    // The first day, won again before the second is played.
    if (kids) {
        steps = Then(steps, WinTheDayChecked(EDaySavings::Added, 0.6f));
        steps = Then(steps, PlayAgain());
        steps = Then(steps, WinTheDayChecked(EDaySavings::InPlaceOfEarlier));
    } else {
        steps = Then(steps, WinTheDayAfterALossForAStandardPlayer(false, false, EDaySavings::Added));
    }
    steps = Then(steps, OnToTheMap());
    steps = Then(steps, FromTheMapInto(1));
    steps = Then(steps, WinTheDayChecked(EDaySavings::Added));
    steps = Then(steps, OnToTheMap());
    // The third day's store: a purchase sold back, another kept; the day won, played again from its end with the
    // store left by Back, and from the map.
    steps = Then(steps, FromTheMapInto(2));
    steps = Then(steps, BuyAt("Fitting Room"));
    steps = Then(steps, SellAt("Fitting Room", "Velvet Curtain"));
    steps = Then(steps, BuyAt("Cookie Plate"));
    steps = Then(steps, OpenTheShop());
    steps = Then(steps, WinTheDayChecked(EDaySavings::Added));
    steps = Then(steps, PlayAgain());
    steps.insert(steps.end(), {[] { StepPress("Back"); }, StepRelease, [] {}});
    steps = Then(steps, FromTheMapInto(2));
    steps = Then(steps, OpenTheShop());
    steps = Then(steps, WinTheDayChecked(EDaySavings::InPlaceOfEarlier, 1.3f));
    steps = Then(steps, OnToTheMap());
    steps = Then(steps, FromTheMapInto(3));
    steps = Then(steps, OpenTheShop());
    steps = Then(steps, WinTheDayAfterALossForAStandardPlayer(kids, true, EDaySavings::Added));
    steps = Then(steps, OnToTheMap());
    // The second day again, after the days after it.
    steps = Then(steps, FromTheMapInto(1));
    steps = Then(steps, WinTheDayChecked(EDaySavings::NotReached));
    steps = Then(steps, OnToTheMap());
    // The fifth day's store: an assistant hired and retrained; then the arrow on to the sixth day, which tells its
    // chapter at its end, won or lost.
    steps = Then(steps, FromTheMapInto(4));
    steps = Then(steps, BuyAt("Hair Assistant"));
    steps.insert(steps.end(), {
                                  [] { PressStation("Make-Up Assistant"); },
                                  StepRelease,
                                  [] {},
                                  [] { StepPress("Move Hair Assistant"); },
                                  StepRelease,
                                  [] {},
                              });
    steps = Then(steps, OpenTheShop());
    steps = Then(steps, ArrowTo(5));
    if (kids)
        steps = Then(steps, WinTheDayChecked(EDaySavings::Added));
    else
        steps = Then(steps, LoseTheDayChecked());
    steps.push_back([] {
        StepExpect(GetEndOfLevelWindow()->IsStoryTime(), "the sixth day's end tells no chapter");
        StepPress("Continue");
    });
    steps.push_back(StepRelease);
    steps.push_back([] {});
    steps = Then(steps, ToTheStorysEnd());
    steps.push_back([] { FrontWindowAs<CWorldMapWindow>("the town map after the chapter"); });
    // The fifth day from the map, won behind the sixth and played again; the arrow back from its store to the
    // fourth.
    steps = Then(steps, FromTheMapInto(4));
    steps = Then(steps, OpenTheShop());
    steps = Then(steps, WinTheDayChecked(EDaySavings::NotReached));
    steps = Then(steps, PlayAgain());
    steps = Then(steps, ArrowTo(3));
    steps = Then(steps, WinTheDayChecked(EDaySavings::NotReached));
    steps = Then(steps, OnToTheMap());
    // The arrow from the sixth day's store to the last day, won: its chapter, the story's last, ends in the credits.
    steps = Then(steps, FromTheMapInto(5));
    steps = Then(steps, ArrowTo(9));
    steps = Then(steps, WinTheDayChecked(EDaySavings::Added));
    steps.insert(steps.end(), {[] { StepPress("Continue"); }, StepRelease, [] {}});
    steps = Then(steps, ToTheStorysEnd());
    steps.push_back([] {
        StepExpect(dynamic_cast<CCreditsWindow*>(StepFront()) != nullptr,
                   "the last chapter did not end in the credits");
        QueueTyped(TypedEscape);
    });
    steps.insert(steps.end(), {[] {}, [] {}});
    steps = Checked(steps);
    steps.push_back([] {
        CheckTheSavedFile();
        StepExpect(g_SavesChecked > 0, "the game saved no players' file");
        Finish("");
    });
    return steps;
}

// A second start of the game over the same folder reads the file the first left and saves it again on the map.
std::vector<CScenario::CStep> StartAgain()
{
    return Checked({
        [] { PressWhenFront<CMainMenuWindow>("Play"); },
        ReleaseWhenPressed,
        [] {},
        [] {
            FrontWindowAs<CWorldMapWindow>("the town map after a second start");
            CheckTheSavedFile();
            Finish("");
        },
    });
}

using SavedProfilesOnEveryRoad = GameScenarioTest;

const auto kReadWhole =
    testing::AllOf(testing::HasSubstr("all held"), testing::Not(testing::HasSubstr("Data problem")));

} // namespace

TEST_F(SavedProfilesOnEveryRoad, AStandardPlayersFileReadsBackWholeAfterEverySave)
{
    EXPECT_EXIT(Play(EveryRoad(false)), testing::ExitedWithCode(0), kReadWhole);
    EXPECT_EXIT(Play(StartAgain()), testing::ExitedWithCode(0), kReadWhole);
}

TEST_F(SavedProfilesOnEveryRoad, AKidsModePlayersFileReadsBackWholeAfterEverySave)
{
    EXPECT_EXIT(Play(EveryRoad(true)), testing::ExitedWithCode(0), kReadWhole);
    EXPECT_EXIT(Play(StartAgain()), testing::ExitedWithCode(0), kReadWhole);
}
