// The days' own scripts in the running game, each day begun as the world map begins it: the first batch of a cookie
// plate bought on Market Day's morning, Rainy Wednesday's gentle first day of the washing machine, with the plate
// ready as the day opens, and Busy Saturday's noon crowd, told on the notice board stitch by stitch before it comes
// in at once.
#include "core/strings/JString.h"
#include "game/framework/display/PrintPowerUpTextAI.h"
#include "game/framework/playfield/CurrentPlayfield.h"
#include "game/framework/playfield/Playfield.h"
#include "game/framework/playfield/PlayfieldLayer.h"
#include "game/framework/script/variables/LocalVariables.h"
#include "game/framework/script/ExpressionValue.h"
#include "game/shop/customers/Customer.h"
#include "game/shop/level/LevelOptions.h"
#include "game/shop/returns/ReturnsGame.h"
#include "game/shop/tiles/TileStyleSheet.h"

#include "GameScenario.h"
#include "PlaySteps.h"
#include "ReturnsBinSteps.h"
#include "ShopFloorSteps.h"

#include <cstdint>
#include <string>

namespace {

int32_t TileStyleNamed(const char* name)
{
    const int32_t style = GetTileStyleSheetArray()->Find(name, -1);
    if (style < 0)
        FailGame(std::string("there is no tile style ") + name);
    return style;
}

int32_t CountBinTilesOf(int32_t style)
{
    const CReturnsGame* const returns = FindReturnsGame();
    const CGridGameBoard* const bin = returns ? returns->GetBoard() : nullptr;
    int32_t count = 0;
    for (int32_t row = 0; bin && row < bin->GetHeight(); ++row)
        for (int32_t column = 0; column < bin->GetWidth(); ++column)
            count += bin->GetTile(column, row)->m_TileStyle == style;
    return count;
}

// Whether a floating text of those words rises over the floor.
bool FloatsText(const char* words)
{
    const CPlayfieldLayer* const effects = GetCurrentPlayfield()->FindLayer("Effects");
    for (int32_t i = 0; effects && i < effects->GetSprites().GetCount(); ++i)
        if (const auto* const text = dynamic_cast<const CPrintPowerUpTextAI*>(effects->GetSprites().At(i)->GetAI()))
            if (text->m_PowerUpName.Compare(words) == 0)
                return true;
    return false;
}

int32_t CountCustomers()
{
    const CPlayfieldLayer* const layer = GetCurrentPlayfield()->FindLayer("Customers");
    return layer ? layer->GetSprites().GetCount() : 0;
}

CSprite& NoticeBoard()
{
    CSprite* const board = FindFloorSprite("Notice Board");
    if (!board)
        FailGame("the floor has no notice board");
    return *board;
}

std::string Headline()
{
    CExpressionValue value;
    ReadLocalVariable(&NoticeBoard(), CJString("Headline"), value);
    return value.GetText().GetText();
}

float SecondsPlayed()
{
    return CLevelOptions::GetCurrent()->m_SecondsPlayed;
}

// How many pixels of the stretch of floor above the cookie plate (its width and 80 pixels either side, from 75 to
// 14 pixels above its middle) the display shows in a colour that the test says.
int CountOverThePlate(bool (*colour)(int r, int g, int b))
{
    CSprite* const plate = FindFloorSprite("Cookie Plate");
    if (!plate)
        FailGame("the floor has no cookie plate");
    const int x = static_cast<int>(plate->GetPosition().m_X), y = static_cast<int>(plate->GetPosition().m_Y);
    int count = 0;
    for (int row = y - 75; row < y - 14; ++row)
        for (int column = x - 80; column < x + 80; ++column) {
            const uint32_t shown = ShownPixel(column, row);
            count += colour(static_cast<int>(shown >> 16 & 0xFFu), static_cast<int>(shown >> 8 & 0xFFu),
                            static_cast<int>(shown & 0xFFu));
        }
    return count;
}

// A twinkle's gold, over the plate while its cookies bake.
bool TwinklesOverThePlate()
{
    return CountOverThePlate([](int r, int g, int b) { return r > 240 && g > 190 && g < 210 && b < 60; }) > 0;
}

// The dark plate of the words said over the cookie plate.
bool WordsOverThePlate()
{
    return CountOverThePlate([](int r, int g, int b) { return r < 75 && g < 35 && b < 40 && r > g + 20; }) > 400;
}

int32_t g_TilesAtStart = 0;
int32_t g_CapesBeforeTheSale = 0;
int32_t g_CustomersBeforeTheCrowd = 0;

} // namespace

// The plate bought the day before (or given this day) stands as every bought thing does: it may be carried from the
// day's first moment, with nothing drawn over it that no word explains.
TEST_F(StartGameWithContent, RainyWednesdaysWashingMachineStartsGentlyAndItsCookiesAreReadyAtOnce)
{
    EXPECT_EXIT(
        Play([] {
            RunSteps({
                BeginLevelNamed("Rainy Wednesday", {"Cookie Plate"}),
                Settle(3),
                Once([] {
                    const CLevelOptions& level = *CLevelOptions::GetCurrent();
                    const CReturnsGame* const returns = FindReturnsGame();
                    if (!returns || !returns->GetBoard())
                        FailGame("the day has no washing machine");
                    if (!level.m_ReturnBinFullDisabled || !returns->IsBinFillingDisabled() ||
                        !returns->IsCoinTimeOutDisabled() ||
                        returns->GetNextPowerUpStyle() != TileStyleNamed("PowerUp Coin"))
                        FailGame("the machine's first day does not start gently");
                    if (level.m_PacifierPickupDisabled || TwinklesOverThePlate() || WordsOverThePlate())
                        FailGame("the cookie plate is not ready as the day opens");
                    g_TilesAtStart = CountBinTiles(*returns->GetBoard());
                    Say("the machine waits for the first sale, coins wait and the cookies are ready");
                }),
                [] { return SecondsPlayed() > 10.5f; },
                Once([] {
                    if (CLevelOptions::GetCurrent()->m_PacifierPickupDisabled || TwinklesOverThePlate())
                        FailGame("the cookie plate is not ready ten seconds into the day");
                    if (CountBinTiles(*FindReturnsGame()->GetBoard()) != g_TilesAtStart)
                        FailGame("returns came in before the first sale");
                    Say("no returns came in yet");
                }),
                [] { return FindCustomerNamed("Customer1") != nullptr; },
                Once([] {
                    g_CapesBeforeTheSale = CountBinTilesOf(TileStyleNamed("Returned Cape"));
                    CCustomer* const customer = FindCustomerNamed("Customer1");
                    customer->m_Revenue = 50.0f;
                    customer->CheckOut();
                }),
                Settle(20),
                Once([] {
                    const CReturnsGame& returns = *FindReturnsGame();
                    if (CountBinTilesOf(TileStyleNamed("PowerUp Coin")) < 1 || returns.GetNextPowerUpStyle() != -1)
                        FailGame("the first sale did not drop a coin");
                    if (CountBinTilesOf(TileStyleNamed("Returned Cape")) != g_CapesBeforeTheSale + 3)
                        FailGame("the first sale did not bring three capes back");
                    if (returns.IsBinFillingDisabled() || !FloatsText("The returns are coming back!"))
                        FailGame("the returns do not start coming after the first sale");
                    Say("the first sale drops a coin and three capes, and the returns start coming");
                }),
            });
        }),
        testing::ExitedWithCode(0),
        "the cookies are ready\n(.|\n)*no returns came in yet\n(.|\n)*the returns start coming\n(.|\n)*the play is over");
}

// A cookie plate bought in the store on the morning of Market Day bakes its first batch: ten seconds under a row of
// twinkles, with words over the plate that say what they count down; a player who bought none sees nothing of it.
TEST_F(StartGameWithContent, MarketDaysCookiePlateBoughtThatMorningBakesUnderWordsThatSaySo)
{
    EXPECT_EXIT(
        Play([] {
            RunSteps({
                BeginLevelNamed("Market Day", {"Cookie Plate"}),
                Settle(3),
                Once([] {
                    SaveScreenshot("market-day-baking");
                    if (!CLevelOptions::GetCurrent()->m_PacifierPickupDisabled || !TwinklesOverThePlate() ||
                        !WordsOverThePlate())
                        FailGame("the plate bought this morning does not bake under words that say so");
                    Say("the plate bought this morning bakes, and the words say so");
                }),
                [] { return SecondsPlayed() > 10.5f; },
                Settle(3),
                Once([] {
                    SaveScreenshot("market-day-baked");
                    if (CLevelOptions::GetCurrent()->m_PacifierPickupDisabled || !FloatsText("Fresh cookies!") ||
                        TwinklesOverThePlate() || WordsOverThePlate())
                        FailGame("the cookies do not come out of the oven after ten seconds");
                    Say("the cookies are ready");
                }),
                BeginLevelNamed("Market Day"),
                Settle(3),
                Once([] {
                    if (CLevelOptions::GetCurrent()->m_PacifierPickupDisabled || FindFloorSprite("Cookie Plate"))
                        FailGame("a day without the plate bakes cookies, or shows the plate");
                    Say("without the plate nothing bakes");
                }),
            });
        }),
        testing::ExitedWithCode(0),
        "bakes, and the words say so\n(.|\n)*the cookies are ready\n(.|\n)*nothing bakes\n(.|\n)*the play is over");
}

TEST_F(StartGameWithContent, BusySaturdaysNoonCrowdIsWrittenOnTheNoticeBoardAndComesInAtOnce)
{
    EXPECT_EXIT(
        Play([] {
            RunSteps({
                BeginLevelNamed("Busy Saturday"),
                [] { return FindCustomerNamed("Customer1") != nullptr; },
                Once([] {
                    // The waiting chairs are left free for the crowd: the early customer goes, and nobody else comes.
                    CLevelOptions::GetCurrent()->m_CustomerSpawningDisabled = true;
                    FindCustomerNamed("Customer1")->Leave();
                    if (NoticeBoard().GetFlags() & SpriteVisible)
                        FailGame("the notice board shows before anything is written on it");
                }),
                [] { return SecondsPlayed() > 46.0f && CountCustomers() == 0; },
                Once([] {
                    if (Headline() != "Day 6: the noon crowd is at the door!" ||
                        !(NoticeBoard().GetFlags() & SpriteVisible))
                        FailGame("at noon the notice board reads \"" + Headline() + "\"");
                    g_CustomersBeforeTheCrowd = CLevelOptions::GetCurrent()->m_CustomersSpawned;
                    Say("at noon the notice board writes of the crowd");
                }),
                [] { return !(NoticeBoard().GetFlags() & SpriteVisible); },
                Settle(10),
                Once([] {
                    if (CLevelOptions::GetCurrent()->m_CustomersSpawned != g_CustomersBeforeTheCrowd + 2 ||
                        CountCustomers() != 2)
                        FailGame("the crowd did not come in two at once once the notice was read");
                    if (!FloatsText("The gramophone keeps the crowd patient") &&
                        !FloatsText("A gramophone from the store would calm a crowd"))
                        FailGame("nothing is said of the gramophone as the crowd comes in");
                    Say("the crowd comes in two at once");
                }),
            });
        }),
        testing::ExitedWithCode(0), "writes of the crowd\n(.|\n)*comes in two at once\n(.|\n)*the play is over");
}
