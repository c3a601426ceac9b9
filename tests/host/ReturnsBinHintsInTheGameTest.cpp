// The washing machine's hints as a new player meets them on its first day, Rainy Wednesday, begun as the world map
// begins it: the machine's hint stands from the day's first moment, where the bin already holds returns, and stays
// until she washes a group after it has stood long enough to be read; a click on a return with too few alike
// touching it then says once, through a hint of its own, what a wash takes.
#include "game/framework/playfield/CurrentPlayfield.h"
#include "game/shop/level/LevelOptions.h"
#include "game/shop/level/LevelPlayStats.h"
#include "game/shop/returns/ReturnsGame.h"

#include "GameScenario.h"
#include "HintSteps.h"
#include "PlaySteps.h"
#include "ReturnsBinSteps.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr const char* kMachineHint = "Washing Machine";
constexpr const char* kTooFewHint = "Too Few To Wash";

CGridGameBoard& WasherBin()
{
    CReturnsGame* const returns = FindReturnsGame();
    if (!returns || !returns->GetBoard())
        FailGame("the day has no washing machine with a bin");
    return *returns->GetBoard();
}

CLevelPlayStats& DayPlayStats()
{
    return CLevelOptions::GetCurrent()->GetPlayStats();
}

// The hints standing on the floor, one after another.
std::string FloorHints()
{
    std::string shown;
    for (const std::string& name : HintsStandingOn(GetCurrentPlayfield()))
        shown += (shown.empty() ? "" : ", ") + name;
    return shown.empty() ? "none" : shown;
}

void ExpectFloorHints(const char* expected, const std::string& when)
{
    if (FloorHints() != expected)
        FailGame(when + ", the floor shows the hints " + FloorHints() + ", not " + expected);
}

// The bottom half of the bin laid with returns of which no two alike touch, but for three rows of three capes: groups
// enough for every wash of the play, with lone returns all about them.
void LayTheBin()
{
    const int32_t rows = WasherBin().GetHeight();
    LayBinTiles(WasherBin(), [rows](int32_t column, int32_t row) {
        if (row < rows / 2)
            return 0;
        if ((rows - 1 - row) % 2 == 0 && column < 3)
            return 1;
        return 2 + (column + row * 2) % 3;
    });
}

int32_t g_TilesBeforeTheClick = 0;

// The player clicks a return whose group of alike returns touching it counts `least` to `most`.
void ClickAGroupOf(int32_t least, int32_t most)
{
    const CCell cell = FindBinGroup(WasherBin(), least, most);
    if (cell.row < 0)
        FailGame("the bin holds no group of " + std::to_string(least) + " to " + std::to_string(most) + " returns");
    g_TilesBeforeTheClick = CountBinTiles(WasherBin());
    QueueClickOnBinCell(WasherBin(), cell);
}

// A return with fewer than three alike touching it.
void ClickALoneReturn()
{
    ClickAGroupOf(1, 2);
}

void ClickAGroup()
{
    ClickAGroupOf(3, 1000);
}

void ExpectNothingWashed(const std::string& when)
{
    if (CountBinTiles(WasherBin()) != g_TilesBeforeTheClick)
        FailGame(when + " washed returns away");
}

void ExpectWashed(const std::string& when)
{
    if (CountBinTiles(WasherBin()) > g_TilesBeforeTheClick - 3)
        FailGame(when + " washed nothing away");
}

float DaySecondsPlayed()
{
    return CLevelOptions::GetCurrent()->m_SecondsPlayed;
}

// Steps until the bin's tiles have come to rest after a wash.
CStep BinAtRest()
{
    return [] { return IsBinSettled(WasherBin()); };
}

} // namespace

TEST_F(StartGameWithContent, TellsANewPlayerHowTheBinWashesAndThatALoneReturnWashesNothing)
{
    EXPECT_EXIT(
        Play([] {
            RunSteps({
                Once([] {
                    if (HasSeenHint(kMachineHint) || HasSeenHint(kTooFewHint))
                        FailGame("the new player has seen the bin's hints before");
                }),
                BeginLevelNamed("Rainy Wednesday"),
                Once([] {
                    // The player washes; nobody comes in to be served.
                    CLevelOptions::GetCurrent()->m_CustomerSpawningDisabled = true;
                    LayTheBin();
                }),
                Settle(2),
                Once([] {
                    ExpectFloorHints(kMachineHint, "as the day opens");
                    if (FloorHud().IsLevelTipShown())
                        FailGame("the day's tip shows over the machine's hint");
                    if (!HasSeenHint(kMachineHint))
                        FailGame("the machine's hint is not kept in the player's history");
                    SaveScreenshot("the-washing-machines-hint");
                    Say("the machine's hint stands as the day opens, and the day's tip waits");
                    ClickALoneReturn();
                }),
                Settle(3),
                Once([] {
                    ExpectNothingWashed("a lone return clicked");
                    if (DayPlayStats().m_ReturnInvalidClicks != 1)
                        FailGame("the lone return's click was not counted invalid");
                    ExpectFloorHints(kMachineHint, "with the machine's hint standing, a lone return clicked");
                    if (HasSeenHint(kTooFewHint))
                        FailGame("the hint for too few counts as seen without showing");
                    Say("a lone return clicked under the machine's hint shows no second hint");
                    ClickAGroup();
                }),
                Settle(3),
                Once([] {
                    ExpectWashed("a group clicked");
                    if (!(DaySecondsPlayed() < 8.0f))
                        FailGame("the play came past the hint's reading time too early to tell");
                    ExpectFloorHints(kMachineHint, "a group washed before the hint could be read");
                    Say("a group washed as the hint has just come leaves it standing to be read");
                }),
                BinAtRest(),
                [] { return DaySecondsPlayed() > 8.5f; },
                Once(ClickAGroup),
                Settle(3),
                Once([] {
                    ExpectWashed("a group clicked after the reading time");
                    ExpectFloorHints("none", "a group washed after the hint had stood eight seconds");
                    Say("a group washed once the hint has been read takes it away");
                }),
                [] { return FloorHud().IsLevelTipShown(); },
                BinAtRest(),
                Once([] {
                    Say("the day's tip shows once the machine's hint has gone");
                    ClickALoneReturn();
                }),
                Settle(3),
                Once([] {
                    ExpectNothingWashed("a lone return clicked");
                    ExpectFloorHints(kTooFewHint, "a lone return clicked with no hint standing");
                    if (!HasSeenHint(kTooFewHint))
                        FailGame("the hint for too few is not kept in the player's history");
                    if (FloorHud().IsLevelTipShown())
                        FailGame("the day's tip shows over the hint for too few");
                    SaveScreenshot("the-hint-for-too-few-to-wash");
                    Say("a lone return clicked says what a wash takes");
                    ClickAGroup();
                }),
                Settle(3),
                BinAtRest(),
                Once([] {
                    ExpectWashed("a group clicked under the hint for too few");
                    ExpectFloorHints("none", "a group washed under the hint for too few");
                    ClickALoneReturn();
                }),
                Settle(3),
                Once([] {
                    ExpectNothingWashed("a lone return clicked again");
                    ExpectFloorHints("none", "a lone return clicked once more");
                    if (DayPlayStats().m_ReturnInvalidClicks != 3)
                        FailGame("the lone returns' clicks were not all counted invalid");
                    Say("the hint for too few goes at the next wash and never shows again");
                }),
            });
        }),
        testing::ExitedWithCode(0),
        "the day's tip waits\n(.|\n)*shows no second hint\n(.|\n)*leaves it standing to be read\n(.|\n)*takes it "
        "away\n(.|\n)*the day's tip shows once the machine's hint has gone\n(.|\n)*says what a wash takes\n(.|\n)*never "
        "shows again\n(.|\n)*the play is over");
}
