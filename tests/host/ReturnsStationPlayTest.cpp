// The returns station played end to end: StartGame on the headless back ends, the second day begun on the shop floor
// with the washing machine, a customer served at the cash register whose check-out drops a power-up into the bin, the
// player's queued clicks washing a group away, missing a pair, firing the power-ups and taking a coin, the level's
// scripts switching the bin's drops off, and the end of the day's reward check paying both rewards into the play
// record; a torso game that waits for a full bin until the player has washed some of it away; and a hired laundry
// assistant who washes the bin down to half full by itself.
#include "core/input/TypedKey.h"
#include "core/lists/VirtualArray.h"
#include "graphics/frames/frame/BlitXParams.h"
#include "graphics/frames/frame/Rect.h"
#include "graphics/frames/screen/ScreenFrame.h"
#include "text/fonts/Font.h"
#include "text/overlays/BoxFrameOverlay.h"
#include "text/overlays/FrameOverlayLookups.h"
#include "text/overlays/FrameOverlayOptions.h"
#include "text/overlays/FrameOverlayOptionsList.h"
#include "text/overlays/FrameOverlayTextOverlay.h"
#include "text/overlays/TextSubstitutionList.h"
#include "ui/ScreenWindow.h"
#include "game/framework/display/ScoreBalloonAI.h"
#include "game/framework/playfield/CurrentPlayfield.h"
#include "game/framework/playfield/Playfield.h"
#include "game/framework/playfield/PlayfieldLayer.h"
#include "game/framework/plugins/flow/SpritePlugInDeleteSelf.h"
#include "game/framework/sprites/Sprite.h"
#include "game/shop/customers/Customer.h"
#include "game/shop/customers/CustomerOptions.h"
#include "game/shop/customers/CustomerStyleSheetArray.h"
#include "game/shop/goods/Character.h"
#include "game/shop/level/LevelOptions.h"
#include "game/shop/level/LevelPlayStats.h"
#include "game/shop/level/LevelRun.h"
#include "game/shop/microgames/MicroGame.h"
#include "game/shop/microgames/TorsoMicroGame.h"
#include "game/shop/returns/ReturnsGame.h"
#include "game/shop/returns/ReturnsGamePlugIns.h"
#include "game/shop/returns/ReturnsUpgrade.h"
#include "game/shop/stations/Station.h"
#include "game/shop/stations/StationType.h"
#include "game/shop/stations/StationUpgrade.h"
#include "game/shop/tiles/GridGameBoard.h"
#include "game/shop/tiles/GridGameOptions.h"
#include "game/shop/tiles/PowerUpDeck.h"
#include "game/shop/tiles/PowerUpTile.h"
#include "game/shop/tiles/Tile.h"
#include "game/shop/tiles/TileStyleSheet.h"
#include "game/shop/workers/Assistant.h"
#include "game/shop/workers/AssistantUpgrade.h"
#include "game/shop/workers/PlayerCharacter.h"
#include "game/progression/endoflevel/EndOfLevelWindow.h"
#include "game/progression/menus/MenuScreen.h"
#include "game/progression/profiles/PlayerStatsForLevel.h"
#include "game/progression/profiles/Stats.h"
#include "game/progression/rules/Rules.h"
#include "game/progression/state/GameState.h"
#include "game/progression/tutorials/TutorialPopUpSpriteAI.h"

#include "DimmedScreen.h"
#include "GameScenario.h"
#include "HintSteps.h"
#include "MicroGamePlay.h"
#include "PlaySteps.h"
#include "ReturnsBinSteps.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace {

// The day whose shop floor holds the washing machine.
constexpr const char* kLaundryDay = "Busy Saturday";

CReturnsGame& Returns()
{
    CReturnsGame* const returns = FindReturnsGame();
    if (!returns || !returns->GetBoard())
        FailGame("the shop floor has no returns station with a bin");
    return *returns;
}

CGridGameBoard& Bin()
{
    return *Returns().GetBoard();
}

CLevelPlayStats& Stats()
{
    return CLevelOptions::GetCurrent()->GetPlayStats();
}

int32_t ReturnsTileStyleNamed(const char* name)
{
    return BinTileStyleNamed(name);
}

int32_t CountTiles()
{
    return CountBinTiles(Bin());
}

bool Settled()
{
    return IsBinSettled(Bin());
}

CCell FindGroup(int32_t least, int32_t most)
{
    return FindBinGroup(Bin(), least, most);
}

CCell FindStyle(int32_t style)
{
    return FindBinStyle(Bin(), style);
}

void QueueClickOnCell(const CCell& cell)
{
    QueueClickOnBinCell(Bin(), cell);
}

// A sprite of the level's scripts running one plug-in, as a level's tutorial script would; it goes once the plug-in
// has had its update, since a plug-in updated again does its work again.
void RunScript(CSpritePlugIn* plugIn)
{
    auto* const sprite = new CSprite;
    sprite->ResetToDefaults();
    sprite->AddPlugIn(plugIn);
    sprite->AddPlugIn(new CSpritePlugInDeleteSelf);
    CLevelOptions::GetCurrent()->GetPlayfield()->AddSpriteToLayer(sprite, "UI");
}

int32_t StationTypeNamed(const char* name)
{
    const int32_t index = GetStationTypeArray()->Find(name, -1);
    if (index <= 0)
        FailGame(std::string("the content lacks the station type ") + name);
    return index;
}

// A customer of the style "Matilda" on the floor at the point, with the script every customer carries, which takes
// her off the floor once she has paid or left.
CCustomer* PutScriptedCustomer(const char* name, float x, float y, float hearts)
{
    auto* const sprite = new CSprite;
    if (const CSpritePlugIn* const script = GetCustomerOptions()->m_CustomerScript)
        sprite->AddPlugIn(static_cast<CSpritePlugIn*>(script->Clone()));
    auto* const customer = new CCustomer;
    customer->ResetToDefaults();
    sprite->AddAI(customer);
    sprite->SetScriptingName(CJString(name));
    sprite->SetPosition(x, y);
    customer->m_CustomerStyleSheet = GetCustomerStyleSheetArray()->Find("Matilda", -1);
    customer->m_Hearts = hearts;
    return customer;
}

CStation& StationOnTheFloor(const char* type)
{
    CStation* const station = CStation::FindByType(StationTypeNamed(type));
    if (!station)
        FailGame(std::string("the day's floor has no ") + type);
    return *station;
}

// A scripted customer, wanting the costume (none for null), stands where the station serves its customer and is
// taken by it, as the player's drag would leave her there.
CCustomer* SeatScriptedCustomer(CStation& station, const char* costume)
{
    float x = 0.0f;
    float y = 0.0f;
    station.GetCustomerSpot(x, y);
    CCustomer* const customer = PutScriptedCustomer("Customer1", x, y, 4.0f);
    if (costume)
        customer->SetCharacterWanted(GetCharacterArray()->Find(costume, -1));
    customer->m_WantsToGoToStation = station.m_StationType;
    CLevelOptions::GetCurrent()->GetPlayfield()->AddSpriteToLayer(customer->GetOwner(), "Customers");
    if (!station.AcceptCustomer(customer, 0.0f))
        FailGame("the station refuses the customer");
    return customer;
}

// A customer who has been everywhere else waits at the cash register to pay.
CCustomer* SeatCustomerAtRegister()
{
    CCustomer* const customer = SeatScriptedCustomer(StationOnTheFloor("Cash Register"), nullptr);
    customer->m_Revenue = 100.0f;
    return customer;
}

std::string PlayRecordValue(const char* key)
{
    CTextSubstitutionList record;
    CGameState::Get().AddEndOfLevelSubstitutions(record);
    return record.Apply(CJString(key)).GetText();
}

// A customer at the door whose patience is all but gone: she leaves unpaid at her next update.
void SendImpatientCustomer()
{
    CCustomer* const customer = PutScriptedCustomer("Impatient", 300.0f, 500.0f, 0.01f);
    CLevelOptions::GetCurrent()->GetPlayfield()->AddSpriteToLayer(customer->GetOwner(), "Customers");
}

std::string EndOfLevelShows(const char* text)
{
    CTextSubstitutionList substitutions;
    GetEndOfLevelWindow()->AddSubstitutions(substitutions);
    return substitutions.Apply(CJString(text)).GetText();
}

// What the end-of-level rows show wrong: each kept customer of the day must stand in the first row of six at its
// place, a short row centred, and the screen must count those who paid and those who did not.
std::string MisplacedInTheRows()
{
    const CLevelOptions& level = *CLevelOptions::GetCurrent();
    const int32_t kept = level.m_CustomersServedOrLost.GetCount();
    const int32_t shift = static_cast<int32_t>(std::lround((6 - kept) * 84 / 2.0));
    std::string wrong;
    int32_t paid = 0;
    for (int32_t i = 0; i < kept; ++i) {
        const CSprite* const sprite = level.m_CustomersServedOrLost[i];
        const auto* const customer = dynamic_cast<const CCustomer*>(sprite->GetAI());
        paid += customer && customer->HasCheckedOut() ? 1 : 0;
        const CFPoint at = sprite->GetPosition();
        if (std::lround(at.m_X) != 302 + shift + i * 84 || std::lround(at.m_Y) != 400)
            wrong += std::string(sprite->GetScriptingName().GetText()) + " stands at " +
                     std::to_string(std::lround(at.m_X)) + "," + std::to_string(std::lround(at.m_Y)) + "; ";
    }
    const std::string counted = EndOfLevelShows("%s[CustomersServed]/%s[CustomersLost]");
    if (counted != std::to_string(paid) + "/" + std::to_string(kept - paid))
        wrong += "the screen counts " + counted + " of " + std::to_string(kept) + " kept; ";
    return wrong;
}

} // namespace

// The bin of the second day from its first drop to its reward check, every step by the player's queued mouse or the
// shop's own flow.
TEST_F(StartGameWithContent, PlaysTheReturnsBinFromACheckOutToBothRewardsOfTheDay)
{
    EXPECT_EXIT(
        Play([] {
            static CCustomer* s_Customer = nullptr;
            static int32_t s_TilesBefore = 0;
            static float s_RevenueBefore = 0.0f;
            static CCell s_Target;
            RunSteps({
                BeginLevelNamed(kLaundryDay),
                Once([] {
                    // The shop sends no customers of its own: the play stands in for them.
                    CLevelOptions::GetCurrent()->m_CustomerSpawningDisabled = true;
                }),
                Settle(2),
                Once([] {
                    if (Bin().GetWidth() != 7 || Bin().GetHeight() != 12 || CountTiles() != 35)
                        FailGame("the day's bin does not start with 35 returns in its 7 x 12 cells");
                    Say("the washing machine's bin starts with 35 returns");
                    // The level's script chooses the power-up the next check-out brings.
                    auto* const next = new CPowerUpStyleForNextCustomerCheckedOutSpritePlugIn;
                    next->m_TileStyle = ReturnsTileStyleNamed("PowerUp Large Bomb");
                    RunScript(next);
                    s_Customer = SeatCustomerAtRegister();
                }),
                Settle(2),
                Once([] {
                    if (Returns().GetNextPowerUpStyle() != ReturnsTileStyleNamed("PowerUp Large Bomb"))
                        FailGame("the script did not choose the next check-out's power-up");
                    // A press on the customer at the register calls the shopkeeper to take her money.
                    const CFPoint at = s_Customer->GetOwner()->GetPosition();
                    QueueGameClick(at.m_X, at.m_Y);
                }),
                [] { return s_Customer->HasCheckedOut(); },
                Once([] {
                    if (Bin().CountPowerUps() != 1 || FindStyle(ReturnsTileStyleNamed("PowerUp Large Bomb")).row < 0 ||
                        Returns().GetNextPowerUpStyle() != -1)
                        FailGame("the check-out dropped no large bomb into the bin");
                    Say("the customer's check-out drops the chosen power-up into the bin");
                }),
                [] { return Settled(); },
                Once([] {
                    SaveScreenshot("returns-bin-after-check-out");
                    s_Target = FindGroup(3, 1000);
                    if (s_Target.row < 0)
                        FailGame("the bin holds no group of three to wash");
                    s_TilesBefore = CountTiles();
                    QueueClickOnCell(s_Target);
                }),
                Settle(3),
                Once([] {
                    if (CountTiles() >= s_TilesBefore - 2 || Stats().m_ReturnClicks != 1 ||
                        Stats().m_ReturnInvalidClicks != 0 || Bin().m_SecondsSinceTileRemoved > 1.0f)
                        FailGame("a click on a group of three did not wash it away");
                    Say("a click on a group of three or more washes it away");
                }),
                [] { return Settled(); },
                Once([] {
                    s_Target = FindGroup(1, 2);
                    if (s_Target.row < 0)
                        FailGame("the bin holds no single tile or pair");
                    s_TilesBefore = CountTiles();
                    QueueClickOnCell(s_Target);
                }),
                Settle(3),
                Once([] {
                    if (CountTiles() < s_TilesBefore || Stats().m_ReturnClicks != 2 ||
                        Stats().m_ReturnInvalidClicks != 1)
                        FailGame("a click on fewer than three tiles removed them or was not counted invalid");
                    Say("a click on fewer than three counts as an invalid click");
                    // The level's script stops the drops, so that nothing comes after the bomb.
                    auto* const stop = new CControlReturnGameBinFillingSpritePlugIn;
                    stop->m_AllowBinToFill = false;
                    RunScript(stop);
                }),
                Settle(2),
                [] { return Settled(); },
                Once([] {
                    if (!Returns().IsBinFillingDisabled())
                        FailGame("the script did not stop the bin's drops");
                    QueueClickOnCell(FindStyle(ReturnsTileStyleNamed("PowerUp Large Bomb")));
                }),
                Settle(3),
                Once([] {
                    if (CountTiles() != 0 || Bin().CountPowerUps() != 0)
                        FailGame("the large bomb left " + std::to_string(CountTiles()) + " tiles in the bin");
                    Say("the large bomb empties the bin");
                    // The level's script drops a coin, which the player takes before it fades.
                    auto* const coin = new CSpawnReturnGameItemSpritePlugIn;
                    coin->m_TileStyle = ReturnsTileStyleNamed("PowerUp Coin");
                    RunScript(coin);
                }),
                Settle(2),
                [] { return Settled() && CountTiles() == 1; },
                Once([] {
                    s_RevenueBefore = CGameState::Get().m_Revenue;
                    SaveScreenshot("returns-bin-with-coin");
                    QueueClickOnCell(FindStyle(ReturnsTileStyleNamed("PowerUp Coin")));
                }),
                Settle(3),
                Once([] {
                    if (CountTiles() != 0 || CGameState::Get().m_Revenue != s_RevenueBefore + 5.0f ||
                        Stats().m_ReturnCoinRevenue != 5)
                        FailGame("the coin did not pay its five dollars");
                    Say("the coin pays its value");
                    SendImpatientCustomer();
                }),
                [] {
                    const CLevelOptions& level = *CLevelOptions::GetCurrent();
                    return level.m_CustomersServedOrLost.GetCount() == 2;
                },
                Once([] {
                    Say("the customer who paid and the one who walked out are kept for the end of the day");
                    // Every customer of the day has come and gone: the player's part ends and the check begins.
                    CLevelOptions* const level = CLevelOptions::GetCurrent();
                    level->m_CustomersSpawned = static_cast<int32_t>(level->m_Customers);
                    s_RevenueBefore = CGameState::Get().m_Revenue;
                }),
                [] { return Returns().GetRewardState() != CReturnsGame::kNoReward; },
                Once([] { Say("the day's end starts the bin's reward check"); }),
                [] {
                    return Returns().GetRewardState() >= CReturnsGame::kChecking && Returns().GetLinePosition() > 150.0f;
                },
                Once([] { SaveScreenshot("returns-reward-check"); }),
                [] { return Returns().GetRewardState() == CReturnsGame::kSecondRewardReached; },
                Once([] {
                    const CPlayerStatsForLevel* const record = CStats::Get().GetCurrentLevelStats();
                    if (!Returns().HasFirstReward() || !Returns().HasSecondReward() || !record ||
                        !record->IsFirstReturnRewardAchieved() || !record->IsSecondReturnRewardAchieved())
                        FailGame("the empty bin did not earn both rewards");
                    if (CGameState::Get().m_Revenue != s_RevenueBefore + 210.0f)
                        FailGame("the rewards did not pay 60 and 150 dollars");
                    Say("the empty bin earns both rewards");
                }),
                [] { return GetEndOfLevelWindow() != nullptr; },
                Once([] {
                    if (PlayRecordValue("Return Reward") != "2")
                        FailGame("the play record's Return Reward is " + PlayRecordValue("Return Reward"));
                    if (Returns().AreClicksAllowed())
                        FailGame("the bin still takes clicks after its check");
                    Say("the play record holds Return Reward 2");
                }),
                [] {
                    return GetEndOfLevelWindow()->GetRevealedCount() >=
                           CLevelOptions::GetCurrent()->m_CustomersServedOrLost.GetCount();
                },
                Settle(2),
                Once([] {
                    const CLevelOptions& level = *CLevelOptions::GetCurrent();
                    const int32_t kept = level.m_CustomersServedOrLost.GetCount();
                    if (kept < 2 || level.m_CustomersServedOrLost[0] != s_Customer->GetOwner() ||
                        level.m_CustomersServedOrLost[1]->GetScriptingName().Compare("Impatient") != 0)
                        FailGame("the end-of-level rows do not begin with the customer who paid and the one who left");
                    if (const std::string wrong = MisplacedInTheRows(); !wrong.empty())
                        FailGame("the end-of-level rows: " + wrong);
                    if (EndOfLevelShows("%s[HasReturnGame] %s[GotFirstReturn] %s[GotSecondReturn]") != "1 1 1")
                        FailGame("the screen's returns read " +
                                 EndOfLevelShows("%s[HasReturnGame] %s[GotFirstReturn] %s[GotSecondReturn]"));
                    SaveScreenshot("returns-day-end-of-level");
                    Say("the end-of-level rows show the day's customers and the bin's two rewards");
                }),
            });
        }),
        testing::ExitedWithCode(0),
        "starts with 35 returns\n(.|\n)*drops the chosen power-up into the bin\n(.|\n)*washes it away\n(.|\n)*counts "
        "as an invalid click\n(.|\n)*the large bomb empties the bin\n(.|\n)*the coin pays its value\n(.|\n)*kept "
        "for the end of the day\n(.|\n)*starts "
        "the bin's reward check\n(.|\n)*earns both rewards\n(.|\n)*Return Reward 2\n(.|\n)*rows show the day's customers and the bin's two rewards\n(.|\n)*the play is "
        "over");
}

namespace {

template <typename Pattern>
void LayTiles(const Pattern& styleAt)
{
    LayBinTiles(Bin(), styleAt);
}

// Fills the bin to its top row with tiles of no group, as a busy day would, and lets the next drop find it full.
void FillTheBin()
{
    // A pattern in which no cell has a neighbour of its style, except the three cells of the bottom row's start,
    // which make the one group the player can wash away.
    const int32_t bottom = Bin().GetHeight() - 1;
    LayTiles([bottom](int32_t column, int32_t row) {
        return row == bottom && column < 3 ? 1 : 2 + (column + row * 2) % 3;
    });
    Bin().SpawnTile(-1);
}

} // namespace

// The fitting room's racks are fed from the washing machine: a torso game that starts on a full bin (the shopkeeper
// never starts one so, see below) keeps its racks empty and waits; once the bin has room the racks fill with a fresh
// game.
TEST_F(StartGameWithContent, ATorsoGameStartedOnAFullBinWaitsUntilTheBinHasRoom)
{
    EXPECT_EXIT(Play([] {
                    static CStation* s_FittingRoom = nullptr;
                    static CMicroGame* s_Waiting = nullptr;
                    RunSteps({
                        BeginLevelNamed(kLaundryDay),
                        Once([] {
                            CLevelOptions::GetCurrent()->m_CustomerSpawningDisabled = true;
                            Returns().SetBinFillingDisabled(true);
                        }),
                        Settle(2),
                        Once(FillTheBin),
                        Settle(2),
                        Once([] {
                            if (!IsReturnsBinFull())
                                FailGame("the filled bin is not full");
                            s_FittingRoom = &StationOnTheFloor("Fitting Room");
                            CCustomer* const customer = SeatScriptedCustomer(*s_FittingRoom, "Pirate");
                            customer->StartService();
                            auto* const game = static_cast<CMicroGame*>(
                                s_FittingRoom->GetStationType()->m_MicroGame->Clone());
                            CLevelOptions::GetCurrent()->SetActiveMicroGame(game);
                            game->Start(*s_FittingRoom, *customer, 0, 0);
                            s_Waiting = game;
                        }),
                        Settle(2),
                        Once([] {
                            auto* const torso = dynamic_cast<CTorsoMicroGame*>(GetActiveMicroGame());
                            if (!torso || !torso->IsWaitingForReturns() || !Returns().IsWaitingForBin())
                                FailGame("the torso game does not wait for the full bin");
                            for (const CTorsoMicroGame::COption& option : torso->GetOptions())
                                if (option.m_Hover)
                                    FailGame("the empty racks offer a costume");
                            SaveScreenshot("torso-game-waiting-for-the-bin");
                            Say("the torso game's racks stay empty while the bin is full");
                            // The game covers the bin: it is washed under it, as the laundry assistant would.
                            CCell group = FindGroup(3, 1000);
                            if (group.row < 0)
                                FailGame("the full bin has no group to wash");
                            Bin().ClickCell(group.column, group.row);
                        }),
                        Settle(3),
                        Once([] {
                            auto* const torso = dynamic_cast<CTorsoMicroGame*>(GetActiveMicroGame());
                            if (IsReturnsBinFull() || !torso || torso == s_Waiting || torso->IsWaitingForReturns() ||
                                Returns().IsWaitingForBin() || torso->GetOptions().empty() ||
                                !torso->GetOptions().front().m_Hover)
                                FailGame("the racks did not fill with a fresh game once the bin had room");
                            Say("once the bin has room the racks fill with a fresh game");
                        }),
                    });
                }),
                testing::ExitedWithCode(0),
                "racks stay empty while the bin is full\n(.|\n)*the racks fill with a fresh game\n(.|\n)*the play "
                "is over");
}

namespace {

// The first day with the washing machine, whose fitting room plays the torso game.
constexpr const char* kFirstLaundryDay = "Rainy Wednesday";

CPlayerCharacter& Shopkeeper()
{
    CPlayerCharacter* const player = FindPlayerCharacter();
    if (!player)
        FailGame("the shop floor has no shopkeeper");
    return *player;
}

// The tip the floor shows, when one stands there.
const CTutorialPopUpSpriteAI* FloorTip()
{
    const CSprite* const sprite = CLevelOptions::GetCurrent()->GetPlayfield()->FindSpriteIf([](const CSprite& each) {
        return !each.HasFlags(SpriteDeleted) && dynamic_cast<const CTutorialPopUpSpriteAI*>(each.GetAI()) != nullptr;
    });
    return sprite ? static_cast<const CTutorialPopUpSpriteAI*>(sprite->GetAI()) : nullptr;
}

} // namespace

// A player who serves a fitting-room customer while the washing machine's bin is full is never stuck: no game opens
// over the bin with empty racks; the shopkeeper waits by the fitting room, the full bin shakes and a tip says to wash
// it; the player's clicks on the bin wash a group away, the fitting game then opens with its racks filled, the
// player dresses the customer, and the day goes on.
TEST_F(StartGameWithContent, ServingTheFittingRoomWhileTheBinIsFullWaitsOnTheFloorUntilThePlayerWashesIt)
{
    EXPECT_EXIT(
        Play([] {
            static CStation* s_FittingRoom = nullptr;
            static CCustomer* s_Customer = nullptr;
            static int s_WaitedPasses = 0;
            RunSteps({
                BeginLevelNamed(kFirstLaundryDay),
                Once([] {
                    // The day's own customers stay away: the play seats the one it serves.
                    CLevelOptions::GetCurrent()->m_CustomerSpawningDisabled = true;
                }),
                Settle(2),
                Once(FillTheBin),
                Settle(2),
                Once([] {
                    if (!IsReturnsBinFull())
                        FailGame("the filled bin is not full");
                    // She stands in the fitting room as the player's drag leaves her, wanting to be served.
                    s_FittingRoom = &StationOnTheFloor("Fitting Room");
                    s_Customer = SeatScriptedCustomer(*s_FittingRoom, "Princess");
                }),
                Settle(2),
                Once([] {
                    // A click on her calls the shopkeeper to serve her.
                    const CFPoint at = s_Customer->GetOwner()->GetPosition();
                    QueueGameClick(at.m_X, at.m_Y - 60.0f);
                }),
                [] { return Shopkeeper().IsWaitingForBin(); },
                [] {
                    if (GetActiveMicroGame())
                        FailGame("the fitting game opened over the full bin");
                    // Three seconds (each pass plays 50 ms): past the tip's delay.
                    return ++s_WaitedPasses >= 60;
                },
                Once([] {
                    if (!Shopkeeper().IsWaitingForBin() || !Returns().IsWaitingForBin() || !IsReturnsBinFull())
                        FailGame("the shopkeeper does not wait at the fitting room for the full bin");
                    // The machine's own hint of the day gives way to it: one hint stands at a time.
                    if (HintsStandingOn(GetCurrentPlayfield()) != std::vector<std::string>{"Bin Full"})
                        FailGame("the bin-full tip does not stand alone to tell the player to wash the full bin");
                    Say("with the bin full the shopkeeper waits by the fitting room and no game covers the bin");
                    SaveScreenshot("fitting-room-waits-for-the-bin");
                    // The bin lies open on the floor: the player washes a group away.
                    const CCell group = FindGroup(3, 1000);
                    if (group.row < 0)
                        FailGame("the full bin has no group to wash");
                    QueueClickOnCell(group);
                }),
                [] { return GetActiveMicroGame() != nullptr; },
                Once([] {
                    const auto* const torso = dynamic_cast<const CTorsoMicroGame*>(GetActiveMicroGame());
                    if (!torso || torso->IsWaitingForReturns() || torso->GetOptions().size() < 2 ||
                        !torso->GetOptions().front().m_Hover)
                        FailGame("the fitting game did not open with its racks filled once the bin had room");
                    if (Stats().m_ReturnClicks != 1 || Shopkeeper().IsWaitingForBin())
                        FailGame("the game opened without the player's wash");
                    Say("a click on the bin washes a group and the fitting game opens with its racks filled");
                }),
                [] {
                    // The tip goes with the full bin.
                    return FloorTip() == nullptr;
                },
                Once([] {
                    if (CLevelOptions::GetCurrent()->m_CustomerHeartRateDisabled)
                        FailGame("the customers' hearts stay frozen after the tip");
                    Say("the tip goes once the bin has room");
                }),
                [] {
                    // The player picks her costume and confirms it.
                    CMicroGame* const game = GetActiveMicroGame();
                    if (!game)
                        return true;
                    static int s_Wait = 0;
                    if (s_Wait > 0) {
                        --s_Wait;
                        return false;
                    }
                    s_Wait = QueueWinningMove(*game).m_Passes;
                    return false;
                },
                [] { return s_Customer->GetOwner() && s_FittingRoom->GetCustomer() != s_Customer; },
                Once([] {
                    if (s_Customer->m_WantsToGoToStation == s_FittingRoom->m_StationType)
                        FailGame("the customer still wants the fitting room after her fitting");
                    Say("the customer is dressed and leaves the fitting room for her next station");
                }),
            });
        }),
        testing::ExitedWithCode(0),
        "no game covers the bin\n(.|\n)*the fitting game opens with its racks filled\n(.|\n)*the tip goes once the "
        "bin has room\n(.|\n)*leaves the fitting room for her next station\n(.|\n)*the play is over");
}

namespace {

// A carnival day, whose returns come fast and fill the bin while the fitting room's game covers it.
constexpr const char* kCarnivalDay = "Masked Parade";

} // namespace

// The fitting room's game always offers a way to finish: on a carnival day whose bin fills up under the open game, a
// player who does not know the answer tries each hanging place in turn with OK (the first wrong choice showing its
// tip, after which a wrong OK gives no verdict) and reaches the costume she wants, which ends the game.
TEST_F(StartGameWithContent, TryingEachCostumeEndsTheFittingGameWhileTheBinFillsUnderIt)
{
    EXPECT_EXIT(
        Play([] {
            static CStation* s_FittingRoom = nullptr;
            static CCustomer* s_Customer = nullptr;
            static int s_Tries = 0;
            static int s_Wait = 0;
            static int s_FirstPlace = 0;
            static bool s_SawTip = false;
            RunSteps({
                BeginLevelNamed(kCarnivalDay),
                Once([] {
                    CLevelOptions::GetCurrent()->m_CustomerSpawningDisabled = true;
                    // Nearly full: the top row is left for the drops that come while the game is open.
                    LayTiles([](int32_t column, int32_t row) { return row == 0 ? 0 : 1 + (column + row * 2) % 4; });
                    s_FittingRoom = &StationOnTheFloor("Fitting Room");
                    s_Customer = SeatScriptedCustomer(*s_FittingRoom, "Witch");
                }),
                Settle(2),
                Once([] {
                    const CFPoint at = s_Customer->GetOwner()->GetPosition();
                    QueueGameClick(at.m_X, at.m_Y - 60.0f);
                }),
                [] { return GetActiveMicroGame() != nullptr; },
                [] {
                    // The returns go on falling into the covered bin until it is full.
                    if (!GetActiveMicroGame())
                        FailGame("the fitting game closed on its own");
                    return IsReturnsBinFull();
                },
                Once([] {
                    const auto* const torso = dynamic_cast<const CTorsoMicroGame*>(GetActiveMicroGame());
                    if (!torso || torso->IsWaitingForReturns())
                        FailGame("no fitting game with filled racks is open");
                    Say("the bin fills up under the open fitting game");
                }),
                [] {
                    const auto* const torso = dynamic_cast<const CTorsoMicroGame*>(GetActiveMicroGame());
                    if (!torso)
                        return true;
                    s_SawTip = s_SawTip || ShowsTutorial();
                    if (s_Wait > 0) {
                        if (--s_Wait == 20)
                            QueueGameClick(kOKX, kOKY);
                        return false;
                    }
                    if (s_Tries == 0) {
                        // She starts on the place after the wanted costume's, so that her first choice is wrong.
                        for (size_t k = 0; k < torso->GetOptions().size(); ++k)
                            if (torso->GetOptions()[k].m_Character == s_Customer->m_CharacterWanted)
                                s_FirstPlace = static_cast<int>(k) + 1;
                    }
                    if (++s_Tries > 8)
                        FailGame("eight costumes tried with OK did not end the fitting game");
                    const float* const place =
                        kRackPlaces[static_cast<size_t>(s_FirstPlace + s_Tries - 1) % std::size(kRackPlaces)];
                    QueueMouseAt(platform::MessageKind::MouseMove, place[0], place[1], 0);
                    QueueGameClick(place[0], place[1]);
                    s_Wait = 40;
                    return false;
                },
                Once([] {
                    if (!s_SawTip || s_Tries < 2)
                        FailGame("the first, wrong costume did not show the tip");
                    if (s_Customer->m_Hearts <= 4.0f)
                        FailGame("the fitting game ended without the wanted costume");
                    Say("trying each costume reaches the wanted one and ends the game");
                }),
            });
        }),
        testing::ExitedWithCode(0),
        "the bin fills up under the open fitting game\n(.|\n)*trying each costume reaches the wanted one and ends the "
        "game\n(.|\n)*the play is over");
}

namespace {

// The press on the control of the front window with that text; its release follows in the next step.
CJWindow::CPoint g_WindowPress;

void PressWindowText(const char* text)
{
    CJWindow* const control = FindByText(CScreenWindow::Get()->GetFrontChild(), text);
    if (!control)
        FailGame(std::string("the front window has no \"") + text + "\"");
    g_WindowPress = CentreOf(*control);
    QueuePress(g_WindowPress);
}

} // namespace

// A day played again after its bin was full starts with a bin that is not full and counts its full periods afresh:
// nothing of the full bin, nor of the day's run, outlives the day it belonged to.
TEST_F(StartGameWithContent, ADayPlayedAgainAfterAFullBinStartsWithItsBinClean)
{
    EXPECT_EXIT(
        Play([] {
            RunSteps({
                BeginLevelNamed(kFirstLaundryDay),
                Once([] { CLevelOptions::GetCurrent()->m_CustomerSpawningDisabled = true; }),
                Settle(2),
                Once(FillTheBin),
                // Two seconds of a full bin (each pass plays 50 ms).
                Settle(40),
                Once([] {
                    if (!IsReturnsBinFull() || Stats().m_ReturnTimesFull != 1 || Stats().m_ReturnLongestFull < 1.5f)
                        FailGame("the filled bin was not counted full for two seconds");
                    // The day deals a power-up from its deck, which the day played again must not inherit.
                    DrawPowerUpStyle();
                    if (CLevelOptions::GetCurrent()->GetRun().GetPowerUpDeck().GetDrawnCount() == 0)
                        FailGame("the day's power-up deck dealt nothing");
                    // The player has begun the day; a restarted day has not.
                    CLevelOptions::GetCurrent()->m_PlayerInteractionStarted = true;
                    Say("the day's bin has been full for two seconds");
                    QueueTyped(TypedEscape);
                }),
                Settle(3),
                Once([] { PressWindowText("Start Over"); }),
                Once([] { QueueRelease(g_WindowPress); }),
                Settle(3),
                Once([] { PressWindowText("Restart Day"); }),
                Once([] { QueueRelease(g_WindowPress); }),
                // The day's store comes first, as every day begins.
                [] { return FindByText(CScreenWindow::Get()->GetFrontChild(), "Open The Shop") != nullptr; },
                Once([] { PressWindowText("Open The Shop"); }),
                Once([] { QueueRelease(g_WindowPress); }),
                [] {
                    // The day begins afresh, its washing machine on the floor again.
                    const CLevelOptions* const level = CLevelOptions::GetCurrent();
                    return level && !level->m_PlayerInteractionStarted && FindReturnsGame() &&
                           FindReturnsGame()->GetBoard();
                },
                Once([] {
                    // The bin, its full-time timers and the day's counts of it all start from nothing.
                    if (IsReturnsBinFull() || Bin().m_BoardIsFull || Bin().WasFullAtLastUpdate() ||
                        Bin().GetFullPeriodSeconds() != 0.0f || Bin().GetSecondsFull() != 0.0f ||
                        Stats().m_ReturnTimesFull != 0 || Stats().m_ReturnLongestFull != 0.0f ||
                        CLevelOptions::GetCurrent()->GetRun().GetPowerUpDeck().GetDrawnCount() != 0)
                        FailGame("the day played again starts with the full bin of the day before");
                    Say("the day played again starts with a bin that is not full");
                    CLevelOptions::GetCurrent()->m_CustomerSpawningDisabled = true;
                    FillTheBin();
                }),
                Settle(10),
                Once([] {
                    if (!IsReturnsBinFull() || Stats().m_ReturnTimesFull != 1 || Stats().m_ReturnLongestFull > 1.0f)
                        FailGame("the day played again counts " + std::to_string(Stats().m_ReturnTimesFull) +
                                 " full periods, the longest " + std::to_string(Stats().m_ReturnLongestFull) +
                                 " s, and finds its bin " + (IsReturnsBinFull() ? "full" : "not full"));
                    Say("its full period is counted from nothing");
                }),
            });
        }),
        testing::ExitedWithCode(0),
        "full for two seconds\n(.|\n)*starts with a bin that is not full\n(.|\n)*counted from nothing\n(.|\n)*the "
        "play is over");
}

// The hidden debug mode's words for the bin: one drops a large bomb into it, another washes it clean and ends the day,
// whose reward check then pays both rewards.
TEST_F(StartGameWithContent, TheDebugWordsDropAPowerUpAndWashTheBinCleanToEndTheDay)
{
    EXPECT_EXIT(Play([] {
                    RunSteps({
                        BeginLevelNamed(kLaundryDay),
                        Settle(2),
                        Once([] {
                            if (Bin().CountPowerUps() != 0)
                                FailGame("the day's bin starts with a power-up");
                            QueueTypedText("bovimarsh");
                        }),
                        Settle(3),
                        Once([] {
                            if (FindStyle(ReturnsTileStyleNamed("PowerUp Large Bomb")).row < 0)
                                FailGame("the bomb's word dropped no large bomb");
                            Say("a typed word drops a large bomb into the bin");
                            QueueTypedText("lorvaGrintZep");
                        }),
                        [] { return GetEndOfLevelWindow() != nullptr; },
                        Once([] {
                            if (CountTiles() != 0 || !Returns().HasSecondReward() ||
                                PlayRecordValue("Return Reward") != "2")
                                FailGame("the washing word did not end the day with both rewards");
                            Say("the washing word empties the bin and the day ends with both rewards");
                        }),
                    });
                }),
                testing::ExitedWithCode(0),
                "drops a large bomb into the bin\n(.|\n)*ends with both rewards\n(.|\n)*the play is over");
}

namespace {

constexpr int32_t kLaundryRowsFilled = 10;

CAssistant& LaundryAssistant()
{
    CAssistant* const assistant = CAssistant::FindForStationType(StationTypeNamed("Laundry"));
    if (!assistant || !assistant->IsLaundryAssistant())
        FailGame("the hired laundry assistant is not on the floor");
    return *assistant;
}

// Where the laundry assistant's picture stands on the screen.
CRect LaundryAssistantOnScreen()
{
    CSprite& assistant = *LaundryAssistant().GetOwner();
    CRect drawn;
    assistant.GetBounds(drawn);
    drawn.Offset(RoundFloatToInt(assistant.GetPosition().m_X), RoundFloatToInt(assistant.GetPosition().m_Y));
    return drawn;
}

// The screen's rectangle of the bin's cells, from the middle of the first to the middle of the last and half a cell
// around.
CRect BinCellsOnScreen()
{
    const CFPoint first = Bin().GetCellCentreOnScreen(0, 0);
    const CFPoint last = Bin().GetCellCentreOnScreen(Bin().GetWidth() - 1, Bin().GetHeight() - 1);
    const int32_t half = GetGridGameOptions()->m_TileSize[0] / 2;
    return {RoundFloatToInt(first.m_X) - half, RoundFloatToInt(first.m_Y) - half, RoundFloatToInt(last.m_X) + half,
            RoundFloatToInt(last.m_Y) + half};
}

bool Overlap(const CRect& a, const CRect& b)
{
    CRect both;
    return both.Intersect(a, b);
}

int32_t HalfTheBin()
{
    return Bin().GetWidth() * Bin().GetHeight() / 2;
}

// The bottom rows of the bin filled, each row one group of its own style; the rows above left empty.
void FillBinRowByRow(int32_t rows)
{
    const int32_t firstFilled = Bin().GetHeight() - rows;
    LayTiles([firstFilled](int32_t, int32_t row) { return row >= firstFilled ? 1 + row % 4 : 0; });
}

// The day's customers all sent, and those on the floor give up: nothing is left to serve.
void SendTheDaysCustomersAway()
{
    CLevelOptions* const level = CLevelOptions::GetCurrent();
    level->m_CustomersSpawned = static_cast<int32_t>(level->m_Customers);
    const CSpriteList& customers = level->GetPlayfield()->FindLayer("Customers")->GetSprites();
    for (int32_t i = 0; i < customers.GetCount(); ++i)
        if (auto* const customer = dynamic_cast<CCustomer*>(customers.At(i)->GetAI()))
            customer->Leave();
}

} // namespace

// The laundry assistant, once hired, stands by the washing machine and washes a group away whenever the bin is more
// than its upgrade's fraction full, resting between groups; at half full it stops, and once nothing is left to serve
// it walks off to the left.
TEST_F(StartGameWithContent, AHiredLaundryAssistantWashesTheBinDownToItsFractionByItself)
{
    EXPECT_EXIT(
        Play([] {
            static int32_t s_TilesAtGroup = 0;
            static float s_HomeX = 0.0f;
            RunSteps({
                BeginLevelNamed(kLaundryDay, {"Laundry Assistant"}),
                Once([] {
                    CLevelOptions::GetCurrent()->m_CustomerSpawningDisabled = true;
                    Returns().SetBinFillingDisabled(true);
                }),
                Settle(30),
                Once([] {
                    const auto* const upgrade =
                        dynamic_cast<const CLaundryAssistantUpgrade*>(LaundryAssistant().GetUpgrade());
                    if (!upgrade || upgrade->m_FractionOfBinLeftFilled != 0.5f ||
                        upgrade->m_SecondsToClearAGroup != 2.0f)
                        FailGame("the laundry assistant's upgrade does not leave the bin half full");
                    if (CountTiles() != 35 || LaundryAssistant().m_AssistantState != CAssistant::kIdle)
                        FailGame("the laundry assistant washed a bin that is less than half full");
                    Say("the laundry assistant leaves a bin less than half full alone");
                    FillBinRowByRow(kLaundryRowsFilled);
                    s_HomeX = LaundryAssistant().GetOwner()->GetPosition().m_X;
                }),
                [] { return CountTiles() < kLaundryRowsFilled * Bin().GetWidth(); },
                Once([] {
                    s_TilesAtGroup = CountTiles();
                    if (s_TilesAtGroup != (kLaundryRowsFilled - 1) * Bin().GetWidth() ||
                        LaundryAssistant().m_AssistantState != CAssistant::kWorkingAtStation)
                        FailGame("the laundry assistant did not wash one group of the fuller bin");
                    SaveScreenshot("laundry-assistant-washing");
                    Say("the laundry assistant washes a group away from a bin more than half full");
                }),
                // While it works on a group it washes no other.
                [] {
                    if (CountTiles() != s_TilesAtGroup)
                        FailGame("the laundry assistant washed a group without resting");
                    return LaundryAssistant().m_AssistantState == CAssistant::kIdle;
                },
                [] { return CountTiles() == HalfTheBin(); },
                // Three seconds, longer than its rest between groups.
                Settle(60),
                Once([] {
                    if (CountTiles() != HalfTheBin() || LaundryAssistant().m_AssistantState != CAssistant::kIdle)
                        FailGame("the laundry assistant went on washing a bin no more than half full");
                    Say("the laundry assistant rests once the bin is half full");
                    SendTheDaysCustomersAway();
                }),
                [] { return LaundryAssistant().GetOwner()->GetPosition().m_X < s_HomeX - 100.0f; },
                Once([] { Say("with nothing left to serve the laundry assistant walks off to the left"); }),
            });
        }),
        testing::ExitedWithCode(0),
        "leaves a bin less than half full alone\n(.|\n)*washes a group away from a bin more than half full\n(.|\n)*"
        "rests once the bin is half full\n(.|\n)*walks off to the left\n(.|\n)*the play is over");
}

namespace {

// Returns as fast as they once came, four every three seconds, for 45 seconds: more than fills an untended bin.
constexpr float kFastReturnSeconds = 3.0f;
constexpr int32_t kFastReturnClump = 4;
constexpr int kFastReturnPasses = 900;

// A day of fast returns with or without the laundry assistant, and whether the bin was ever full.
void PlayFastReturns(bool hired)
{
    static int s_Passes = 0;
    static bool s_EverFull = false;
    static bool s_Hired = false;
    s_Hired = hired;
    RunSteps({
        BeginLevelNamed(kLaundryDay, hired ? std::vector<const char*>{"Laundry Assistant"} : std::vector<const char*>{}),
        Once([] {
            CLevelOptions* const level = CLevelOptions::GetCurrent();
            level->m_CustomerSpawningDisabled = true;
            level->m_SecondsBetweenReturns = kFastReturnSeconds;
            level->m_ItemsPerReturnClump = kFastReturnClump;
        }),
        Settle(2),
        Once([] {
            if (!s_Hired)
                return;
            // He stands at the machine, clear of its glass: none of him covers a cell of the bin.
            if (Overlap(LaundryAssistantOnScreen(), BinCellsOnScreen()))
                FailGame("the laundry assistant is drawn over the bin's cells");
            SaveScreenshot("laundry-assistant-beside-the-machine");
            Say("the laundry assistant stands at the machine, clear of its bin");
        }),
        [] {
            s_EverFull = s_EverFull || IsReturnsBinFull();
            return ++s_Passes >= kFastReturnPasses;
        },
        Once([] {
            if (s_Hired && s_EverFull)
                FailGame("with the laundry assistant the bin was full");
            if (!s_Hired && !s_EverFull)
                FailGame("without the laundry assistant the fast returns did not fill the bin");
            Say(s_Hired ? "with the laundry assistant the bin never fills"
                        : "without him the same returns fill the bin");
        }),
    });
}

} // namespace

// The laundry assistant stands at the washing machine, clear of its bin, and does its work there: returns that fill
// an untended bin in under a minute never fill it while he is hired.
TEST_F(StartGameWithContent, AHiredLaundryAssistantStandsAtTheMachineAndKeepsFastReturnsFromFillingTheBin)
{
    EXPECT_EXIT(Play([] { PlayFastReturns(false); }), testing::ExitedWithCode(0),
                "without him the same returns fill the bin\n(.|\n)*the play is over");
    EXPECT_EXIT(Play([] { PlayFastReturns(true); }), testing::ExitedWithCode(0),
                "stands at the machine, clear of its bin\n(.|\n)*the bin never fills\n(.|\n)*the play is over");
}

namespace {

// The box or the text of that ID in a layout, as the substitutions choose it; the play fails without one.
template <class T>
const T& OverlayOf(CFrameOverlayOptions& layout, const char* id, const CTextSubstitutionList* substitutions = nullptr)
{
    CRect::CPoint offset{0, 0};
    const auto* const overlay = dynamic_cast<const T*>(layout.FindOverlay(id, substitutions, &offset));
    if (!overlay)
        FailGame(std::string("the layout has no ") + id);
    return *overlay;
}

CFrameOverlayOptions& WashCheckLayout()
{
    const int32_t index = GetGridGameOptions()->m_RewardCheckFoo;
    CFrameOverlayOptions* const layout =
        index > 0 && static_cast<uint32_t>(index) < GetFrameOverlayOptionsList().GetCount()
            ? GetFrameOverlayOptionsList().GetAt(index)
            : nullptr;
    if (!layout)
        FailGame("the returns station names no layout for its wash check");
    return *layout;
}

CRect BoxOnScreen(const CBoxFrameOverlay& box)
{
    return CRect::FromCorner(box.m_Position.m_X, box.m_Position.m_Y, box.m_Size.m_X, box.m_Size.m_Y);
}

// The label the wash check's layout shows while the check runs (the bin still takes clicks), or once it is done.
const CFrameOverlayTextOverlay& WashCheckLabel(bool running)
{
    CTextSubstitutionList state;
    state.AddBool("%s[Playing]", running);
    return OverlayOf<CFrameOverlayTextOverlay>(WashCheckLayout(), "Label", &state);
}

// The name the wash check's plaque gives the machine, with the words the returns station draws it with.
std::string WashCheckName()
{
    CTextSubstitutionList substitutions;
    Returns().AddRewardCheckSubstitutions(substitutions);
    const auto& name = OverlayOf<CFrameOverlayTextOverlay>(WashCheckLayout(), "Name", &substitutions);
    return substitutions.Apply(name.m_Text.GetTranslated()).GetText();
}

// What runs off the wash check's plaque, running or done: the machine's name and each label must stand inside it on
// one line of its font, one under the other.
std::string WashCheckLabelsOffThePlaque()
{
    CFrameOverlayOptions& layout = WashCheckLayout();
    const CRect plaque = BoxOnScreen(OverlayOf<CBoxFrameOverlay>(layout, "Plaque"));
    std::string off;
    const auto lineOf = [&layout](const CFrameOverlayTextOverlay& text) {
        CFont* const font = FindOverlayFont(text.m_Font != 0 ? text.m_Font : layout.m_TextFont);
        if (!font)
            FailGame("a text of the wash check's plaque has no font");
        return std::make_pair(font, CRect::FromCorner(text.m_HotSpot.m_X, text.m_HotSpot.m_Y,
                                                      static_cast<int32_t>(text.m_Width), font->GetLineHeight()));
    };
    const auto& nameText = OverlayOf<CFrameOverlayTextOverlay>(layout, "Name");
    const auto [nameFont, nameLine] = lineOf(nameText);
    const std::string name = WashCheckName();
    if (!plaque.Contains(nameLine.m_Left, nameLine.m_Top) ||
        !plaque.Contains(nameLine.m_Right - 1, nameLine.m_Bottom - 1) ||
        nameFont->GetTextWidth(name.c_str()) > nameLine.GetWidth())
        off += "\"" + name + "\" ";
    for (const bool running : {true, false}) {
        const CFrameOverlayTextOverlay& label = WashCheckLabel(running);
        const auto [font, box] = lineOf(label);
        const CJString text = label.m_Text.GetSource();
        CRect common;
        if (!plaque.Contains(box.m_Left, box.m_Top) || !plaque.Contains(box.m_Right - 1, box.m_Bottom - 1) ||
            font->GetTextWidth(text.GetText()) > box.GetWidth() || common.Intersect(box, nameLine))
            off += std::string("\"") + text.GetText() + "\" ";
    }
    return off;
}

// The mean of red, green and blue over the shown pixels of the rectangle.
double MeanShownBrightness(const CRect& area)
{
    double sum = 0.0;
    for (int32_t y = area.m_Top; y < area.m_Bottom; ++y)
        for (int32_t x = area.m_Left; x < area.m_Right; ++x) {
            const CShownColour c = ShownColour(x, y);
            sum += (c.red + c.green + c.blue) / 3.0;
        }
    return sum / std::max(1, area.GetWidth() * area.GetHeight());
}

// A point of the plaque's own face, inside its outline and left of the centred label.
CRect::CPoint PlaqueFace()
{
    const auto& plaque = OverlayOf<CBoxFrameOverlay>(WashCheckLayout(), "Plaque");
    return {plaque.m_Position.m_X + plaque.m_OutlineWidth + 2, plaque.m_Position.m_Y + plaque.m_Size.m_Y / 2};
}

// Pixels of the label's cream letters within the rectangle.
int CountLetterPixels(const CRect& area)
{
    int letters = 0;
    for (int32_t y = area.m_Top; y < area.m_Bottom; ++y)
        for (int32_t x = area.m_Left; x < area.m_Right; ++x) {
            const CShownColour c = ShownColour(x, y);
            letters += c.red > 170 && c.green > 150 && c.blue > 110;
        }
    return letters;
}

} // namespace

// At the end of a laundry day the wash check's plaque stands above the washing machine, naming it and saying how the
// check goes, clear of the laundry assistant standing by it; once the day's result opens, the whole floor lies under its dimming, the machine's
// bin and the plaque with the rest, and the result alone stands above it.
TEST_F(StartGameWithContent, TheWashCheckStandsOnItsPlaqueAndTheDaysResultDimsItWithTheBin)
{
    EXPECT_EXIT(
        Play([] {
            static double s_BinBefore = 0.0;
            static CShownColour s_FaceBefore;
            RunSteps({
                BeginLevelNamed(kFirstLaundryDay, {"Laundry Assistant"}),
                Once([] { CLevelOptions::GetCurrent()->m_CustomerSpawningDisabled = true; }),
                Settle(2),
                Once([] {
                    if (const std::string off = WashCheckLabelsOffThePlaque(); !off.empty())
                        FailGame("the wash check's label runs off its plaque: " + off);
                    const CRect plaque = BoxOnScreen(OverlayOf<CBoxFrameOverlay>(WashCheckLayout(), "Plaque"));
                    if (Overlap(plaque, LaundryAssistantOnScreen()))
                        FailGame("the laundry assistant covers the wash check's plaque");
                    Say("the wash check's plaque stands clear of the laundry assistant");
                    // The washing word empties the bin and ends the day, whose wash check then runs.
                    QueueTypedText("lorvaGrintZep");
                }),
                [] { return Returns().GetRewardState() != CReturnsGame::kNoReward && Returns().AreClicksAllowed(); },
                Once([] {
                    const CRect plaque = BoxOnScreen(OverlayOf<CBoxFrameOverlay>(WashCheckLayout(), "Plaque"));
                    const CRect::CPoint face = PlaqueFace();
                    s_FaceBefore = ShownColour(face.m_X, face.m_Y);
                    const CColor& fill = OverlayOf<CBoxFrameOverlay>(WashCheckLayout(), "Plaque").m_FillColor;
                    if (!IsNear(s_FaceBefore, {fill.m_Red, fill.m_Green, fill.m_Blue}))
                        FailGame("the plaque's face shows " + Describe(s_FaceBefore) + " while the wash is checked");
                    if (CountLetterPixels(plaque) < 40)
                        FailGame("no label shows on the wash check's plaque");
                    // The plaque stands on the machine like a name plate: it gives the machine's name first, as
                    // the store sells it.
                    const CReturnsUpgrade* const machine = Returns().GetReturnsUpgrade();
                    if (!machine || WashCheckName() != machine->m_Name.GetTranslated().GetText() ||
                        WashCheckName() != "Washing Machine")
                        FailGame("the wash check's plaque names the machine \"" + WashCheckName() + "\"");
                    s_BinBefore = MeanShownBrightness(BinCellsOnScreen());
                    SaveScreenshot("wash-check-on-its-plaque");
                    Say("the wash check's label shows on its plaque while the wash is checked");
                }),
                [] { return GetEndOfLevelWindow() != nullptr; },
                Settle(3),
                Once([] {
                    const auto& dim =
                        OverlayOf<CBoxFrameOverlay>(CMenuScreen::GetLayoutAt(GetRules().m_EndOfLevelOverlay), "Dim");
                    const CRect::CPoint face = PlaqueFace();
                    const CShownColour shown = ShownColour(face.m_X, face.m_Y);
                    if (!IsNear(shown, SeenThrough(dim, s_FaceBefore)))
                        FailGame("under the day's result the plaque's face shows " + Describe(shown) + ", not " +
                                 Describe(SeenThrough(dim, s_FaceBefore)));
                    if (const std::string edge = EdgeBrighterThanTheDim(dim); !edge.empty())
                        FailGame("the day's result leaves the screen's edge undimmed: " + edge);
                    const double bin = MeanShownBrightness(BinCellsOnScreen());
                    if (bin > s_BinBefore * 0.5)
                        FailGame("under the day's result the bin shows " + std::to_string(bin) +
                                 " bright, against " + std::to_string(s_BinBefore) + " before it");
                    // The check is over: its plaque no longer says it is under way.
                    if (Returns().AreClicksAllowed() ||
                        WashCheckLabel(false).m_Text.GetSource().Compare(WashCheckLabel(true).m_Text.GetSource()) == 0)
                        FailGame("after the day the wash check's plaque still says the wash is being checked");
                    SaveScreenshot("wash-check-under-the-days-result");
                    Say("the day's result dims the bin and the wash check's plaque with the floor");
                }),
            });
        }),
        testing::ExitedWithCode(0),
        "plaque stands clear of the laundry assistant\n(.|\n)*label shows on its plaque while the wash is checked\n(.|\n)*"
        "dims the bin and the wash check's plaque with the floor\n(.|\n)*the play is over");
}

// A coin taken in the bin's last column, by the screen's right side, floats its "+$5" whole on the screen: the
// balloon, centred on the pointer at the coin's right side, would reach past the edge.
TEST_F(StartGameWithContent, ACoinTakenInTheBinsLastColumnFloatsItsMoneyWholeOnTheScreen)
{
    EXPECT_EXIT(
        Play([] {
            static CCell s_Coin;
            static float s_Pointer = 0.0f;
            RunSteps({
                BeginLevelNamed(kLaundryDay),
                Once([] {
                    CLevelOptions::GetCurrent()->m_CustomerSpawningDisabled = true;
                    auto* const stop = new CControlReturnGameBinFillingSpritePlugIn;
                    stop->m_AllowBinToFill = false;
                    RunScript(stop);
                }),
                Settle(2),
                Once([] {
                    // Returns under and beside it hold the coin in the bin's bottom right cell.
                    LayBinTiles(Bin(),
                                [](int32_t column, int32_t row) { return row < 8 ? 0 : (column + 2 * row) % 4 + 1; });
                    s_Coin = {Bin().GetWidth() - 1, Bin().GetHeight() - 1};
                    Bin().GetTile(s_Coin.column, s_Coin.row)->m_TileStyle = ReturnsTileStyleNamed("PowerUp Coin");
                }),
                Settle(2),
                Once([] {
                    if (FindStyle(ReturnsTileStyleNamed("PowerUp Coin")).column != s_Coin.column)
                        FailGame("the coin left the bin's last column");
                    // Taken at its right side, where the balloon centred on the pointer would reach past the edge.
                    const CFPoint at = Bin().GetCellCentreOnScreen(s_Coin.column, s_Coin.row);
                    s_Pointer = at.m_X + static_cast<float>(GetGridGameOptions()->m_TileSize[0] / 2 - 1);
                    QueueGameClick(s_Pointer, at.m_Y);
                }),
                Settle(3),
                Once([] {
                    const CPlayfieldLayer* const layer = GetCurrentPlayfield()->FindLayer("Lot");
                    const CSprite* sprite = nullptr;
                    const CScoreBalloonAI* balloon = nullptr;
                    for (int32_t i = 0; layer && !balloon && i < layer->GetSprites().GetCount(); ++i) {
                        sprite = layer->GetSprites().At(i);
                        balloon = dynamic_cast<const CScoreBalloonAI*>(sprite->GetAI());
                    }
                    if (!balloon)
                        FailGame("taking the coin floats no balloon");
                    const CRect cover = layer->LayerRectToScreen(balloon->GetCover(*sprite));
                    std::fprintf(stderr, "the coin's balloon covers %d..%d across, the pointer at %g\n", cover.m_Left,
                                 cover.m_Right, s_Pointer);
                    SaveScreenshot("coin-at-the-right-edge");
                    const std::string shown =
                        balloon->m_TextSubstitutionList->Apply(CJString("+$%s[Revenue]")).GetText();
                    if (shown != "+$5" || cover.m_Left < 0 || cover.m_Right > GetGameScreenWidth())
                        FailGame("the coin's balloon reads " + shown + " past the screen's right side");
                    Say("the coin's money floats whole on the screen");
                }),
            });
        }),
        testing::ExitedWithCode(0), "the coin's money floats whole on the screen");
}
