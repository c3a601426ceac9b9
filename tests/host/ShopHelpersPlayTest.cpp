// The shop's helpers in the running game: StartGame on the headless back ends, a level begun as the main menu's Play
// would, and the player's mouse queued on the floor. Customers walk to the cash register and its line by themselves
// and pay there with their move-in bonus; a hired assistant serves its station alone; the cookie plate and the
// gramophone calm customers; and level scripts switch the shop's features and send a customer at once.
#include "core/strings/JString.h"
#include "object/forms/ObjectFile.h"
#include "graphics/frames/sequences/SequenceList.h"
#include "text/overlays/FrameOverlayLookups.h"
#include "text/overlays/FrameOverlayOptions.h"
#include "text/overlays/FrameOverlayOptionsList.h"
#include "text/overlays/FrameOverlayTextOverlay.h"
#include "shell/GameBase.h"
#include "game/framework/display/ScoreBalloonAI.h"
#include "game/framework/Game.h"
#include "game/framework/plugins/SpritePlugIn.h"
#include "game/framework/services/GameScreensService.h"
#include "game/framework/services/LevelFlowService.h"
#include "game/framework/sprites/DraggedSprite.h"
#include "game/shop/customers/CustomerArrival.h"
#include "game/shop/customers/CustomerOptions.h"
#include "game/shop/goods/Outfit.h"
#include "game/shop/pacifiers/Pacifier.h"
#include "game/shop/stations/CashRegisterStationType.h"
#include "game/shop/stations/Station.h"
#include "game/shop/stations/StationType.h"
#include "game/shop/workers/Assistant.h"
#include "game/shop/workers/PlayerCharacter.h"
#include "game/progression/messages/IllegalMoveDisplay.h"
#include "game/progression/rules/Rules.h"
#include "game/progression/state/GameState.h"
#include "game/progression/upgrades/Upgrade.h"

#include "CampaignDays.h"
#include "GameScenario.h"
#include "ShopFloorSteps.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// A day whose floor holds every station and every helper's place: the assistants' spots by the hair chair and the
// make-up table, the cookie plate, the gramophone and the music box.
constexpr const char* kDayWithEveryHelper = "Masked Parade";

// A step of a play runs once per pass of the game until it answers true; then the next one begins.
using CFloorStep = std::function<bool()>;

// The pump also runs while a step loads pictures (beginning a level, sending a customer): that pass waits, so that no
// step runs inside another.
void PlaySteps(const std::vector<CFloorStep>& steps)
{
    static size_t s_Next = 0;
    static int s_Passes = 0;
    static bool s_InStep = false;
    if (s_InStep)
        return;
    if (++s_Passes > 3000)
        FailPlay(("the play stopped at its step " + std::to_string(s_Next)).c_str());
    s_InStep = true;
    const bool done = s_Next < steps.size() && steps[s_Next]();
    s_InStep = false;
    if (done)
        ++s_Next;
    if (s_Next == steps.size())
        std::_Exit(0);
}

// Runs the steps in the game started from the test's copy of the content.
#define PLAY_STEPS(...)                                                                                               \
    Play([] {                                                                                                          \
        platform::QueueHeadlessProbe([] {                                                                              \
            static const std::vector<CFloorStep> s_Steps = __VA_ARGS__;                                                \
            static CPlayingPump s_Pump([] { PlaySteps(s_Steps); });                                                    \
            GetSystemEventPumpService().Bind(s_Pump);                                                                  \
        });                                                                                                            \
    })

int32_t StationTypeIndexOf(const char* name)
{
    return GetStationTypeArray()->Find(name, -1);
}

CStation* StationNamed(const char* name)
{
    CSprite* const sprite = FindFloorSprite(name);
    return sprite ? static_cast<CStation*>(sprite->FindAIOfClass(CStation::SGetClassInfo())) : nullptr;
}

// The day of that name begun from the main menu, with the upgrades the player bought before it (by name, as the
// store sells them). The play stands in for the customers' arrival, so the floor sends none of its own, and their
// patience holds while the play looks.
CFloorStep BeginLevel(const char* day, std::vector<const char*> bought = {})
{
    return [day, bought] {
        GetGameScreensService().Get().Close(EGameWindow::MainMenu);
        const int32_t index = LevelIndexNamed(day);
        if (index < 0)
            FailPlay("the level set has no such day");
        GetLevelFlowService().Get().SetCurrentLevelIndex(index);
        GetGame()->ChooseStartingGameState(false);
        for (uint32_t assistant = 0; const char* name : bought) {
            const int32_t upgrade = GetUpgradeArray()->Find(name, -1);
            if (upgrade <= 0)
                FailPlay("the store has no such upgrade");
            const bool isAssistant = GetUpgradeArray()->GetAt(upgrade)->IsAssistant();
            CGameState::Get().AddPurchase(upgrade, 0, isAssistant ? assistant++ : CGameState::kNoAssistant);
        }
        // The helpers are played without the station games, as on the days before they come in.
        TurnStationGamesOff();
        GetGame()->BeginLevel();
        CLevelOptions* const level = CLevelOptions::GetCurrent();
        if (!level || !FindPlayerCharacter())
            FailPlay("the level begins without its shopkeeper");
        level->m_CustomerSpawningDisabled = true;
        level->m_CustomerHeartRateDisabled = true;
        return true;
    };
}

// The floor drawn a few times, so that its pictures are loaded before the player's input reaches their sprites: a
// picture that loads while the input is handled would hear the next input inside its own loading.
CFloorStep AwaitFloorDrawn()
{
    return [] {
        static uint32_t s_FirstDraw = 0;
        const uint32_t draws = GetGameBase()->GetDrawCount();
        if (s_FirstDraw == 0)
            s_FirstDraw = draws + 1;
        return draws > s_FirstDraw + 2;
    };
}

// A customer sent into the shop, seated in a waiting chair once its slide is over.
CFloorStep SendCustomer(const char* name)
{
    return [name] {
        CCustomer* const customer = FindCustomerNamed(name);
        if (!customer && !SpawnCustomer(CJString(name), false))
            FailPlay("no waiting chair takes the customer");
        return customer && !customer->m_MoverPlugIn && customer->GetSecondsInState() > 0.0f;
    };
}

// The customer, served everywhere else, now wants to pay (the play stands in for its wish): `hearts` hearts and
// `revenue` dollars earned.
CFloorStep WantsToPay(const char* name, float hearts, float revenue = 100.0f)
{
    return [name, hearts, revenue] {
        CCustomer& customer = *FindCustomerNamed(name);
        customer.m_Hearts = hearts;
        customer.m_Revenue = revenue;
        customer.SetState(CCustomer::kWantToGoToStation);
        customer.m_WantsToGoToStation = GetCashRegisterStationTypeIndex();
        return true;
    };
}

// Whether the customer stands still at the named station, in the state.
bool StandsAt(const char* customerName, const char* stationName, int32_t state)
{
    const CCustomer* const customer = FindCustomerNamed(customerName);
    return customer && customer->GetStation() == StationNamed(stationName) && !customer->m_MoverPlugIn &&
           customer->m_CustomerState == state;
}

CFloorStep SayOnTheFloor(const char* what)
{
    return [what] {
        std::fprintf(stderr, "%s\n", what);
        return true;
    };
}

bool ShowsMessage(const char* text)
{
    const CIllegalMoveDisplay& display = GetIllegalMoveDisplay();
    return display.IsShown() && std::strstr(display.GetText().GetText(), text) != nullptr;
}

// Waits a few updates for the outcome; then it must hold.
CFloorStep Expect(std::function<bool()> outcome, const char* failure)
{
    return [outcome = std::move(outcome), failure] {
        static int32_t s_Waited = -1;
        const bool held = outcome();
        if (StillAwaiting(held, s_Waited))
            return false;
        if (!held)
            FailPlay(failure);
        return true;
    };
}

// Waits, as long as the play lasts, for what takes its own time (a walk, a slide, a service).
CFloorStep AwaitUntil(std::function<bool()> outcome)
{
    return [outcome = std::move(outcome)] { return outcome(); };
}

CFloorStep Do(std::function<void()> action)
{
    return [action = std::move(action)] {
        action();
        return true;
    };
}

CFPoint PositionOf(const char* spriteName)
{
    CSprite* const sprite = FindFloorSprite(spriteName);
    if (!sprite)
        FailPlay("the floor has no such sprite");
    return sprite->GetPosition();
}

// A level script as a designer writes it, run on the floor as the level's scripts run.
void RunLevelScript(const char* text)
{
    CObject* const object = ReadObjectFromMemory(text, static_cast<uint32_t>(std::strlen(text)));
    auto* const script = dynamic_cast<CSpritePlugIn*>(object);
    if (!script)
        FailPlay("the level script does not read");
    auto* const holder = new CSprite;
    holder->ResetToDefaults();
    holder->AddPlugIn(script);
    GetCurrentPlayfield()->AddSpriteToLayer(holder, "UI");
}

} // namespace

TEST_F(StartGameWithContent, CustomersWalkToTheFreeRegisterOrItsLineAndPayWithTheirMoveInBonus)
{
    EXPECT_EXIT(
        PLAY_STEPS({
            BeginLevel(kDayWithEveryHelper),
            AwaitFloorDrawn(),
            SendCustomer("Payer"),
            WantsToPay("Payer", 5.0f),
            AwaitUntil([] { return StandsAt("Payer", "Cash Register", CCustomer::kWantService); }),
            Expect(
                [] {
                    const CCustomer& payer = *FindCustomerNamed("Payer");
                    return payer.HasBonusItem() && payer.m_OutfitWanted->GetCount() > 0 &&
                           payer.m_OutfitWearing->GetCount() > 0;
                },
                "a happy customer at the register carries no bonus item"),
            SayOnTheFloor("a customer that wants to pay goes to the free register by itself, carrying its bag"),
            SendCustomer("Second"),
            WantsToPay("Second", 3.0f),
            AwaitUntil([] { return StandsAt("Second", "Register Line", CCustomer::kWantToGoToStation); }),
            SendCustomer("Third"),
            WantsToPay("Third", 3.0f),
            AwaitUntil([] { return StandsAt("Third", "Register Line 2", CCustomer::kWantToGoToStation); }),
            Expect([] { return !FindCustomerNamed("Second")->HasBonusItem(); },
                   "a customer of 3 hearts in the line carries a bonus item"),
            SayOnTheFloor("while the register is busy the next customers wait in its line, in the order of its spots"),
            Do([] { QueueFloorClick(PositionOf("Payer")); }),
            AwaitUntil([] { return FindCustomerNamed("Payer")->HasCheckedOut(); }),
            Expect(
                [] {
                    const CGameState& state = CGameState::Get();
                    const CCustomer& payer = *FindCustomerNamed("Payer");
                    const float bonus = std::nearbyint(GetRules().GetMoveinBonusByHearts(payer.m_Hearts) * 100.0f);
                    return bonus > 0.0f && state.GetBonusTotal() == bonus && state.m_Revenue == 100.0f + bonus;
                },
                "the payment at the register does not count the revenue and the move-in bonus"),
            SayOnTheFloor("the shopkeeper takes the payment with its move-in bonus"),
            AwaitUntil([] {
                return FindCustomerNamed("Second")->GetStation() == StationNamed("Cash Register") &&
                       FindCustomerNamed("Third")->GetStation() == StationNamed("Register Line");
            }),
            SayOnTheFloor("the line moves up as the register frees"),
            AwaitUntil([] { return FindCustomerNamed("Payer") == nullptr; }),
            Expect(
                [] {
                    const CLevelOptions& level = *CLevelOptions::GetCurrent();
                    const CSprite* const kept =
                        level.m_CustomersServedOrLost.GetCount() == 1 ? level.m_CustomersServedOrLost[0] : nullptr;
                    return kept && kept->GetScriptingName().Compare("Payer") == 0 && kept->HasFlags(SpriteVisible);
                },
                "the customer who paid is not kept for the end of the level"),
            SayOnTheFloor("the customer who paid leaves the floor and is kept for the end of the level"),
        }),
        testing::ExitedWithCode(0),
        "goes to the free register by itself, carrying its bag\n(.|\n)*wait in its line, in the order of its "
        "spots\n(.|\n)*takes the payment with its move-in bonus\n(.|\n)*the line moves up as the register frees\n(.|\n)*"
        "kept for the end of the level");
}

TEST_F(StartGameWithContent, AHiredAssistantServesTheCustomerPlacedAtItsStationByItself)
{
    EXPECT_EXIT(
        PLAY_STEPS({
            BeginLevel(kDayWithEveryHelper, {"Hair Assistant"}),
            AwaitFloorDrawn(),
            Expect([] { return CAssistant::FindForStationType(StationTypeIndexOf("Hair Chair")) != nullptr; },
                   "the hired assistant is not on the floor"),
            SendCustomer("Client"),
            Do([] {
                // The play stands in for the wish: the hair chair is next.
                FindCustomerNamed("Client")->m_WantsToGoToStation = StationTypeIndexOf("Hair Chair");
                QueueFloorPress(PositionOf("Client"));
            }),
            Expect([] { return GetDraggedSprite() == FindFloorSprite("Client"); }, "the customer is not picked up"),
            Do([] { QueueCarryAndRelease(PositionOf("Client"), PositionOf("Hair Chair")); }),
            Expect(
                [] {
                    const CAssistant* const assistant = CAssistant::FindForStationType(StationTypeIndexOf("Hair Chair"));
                    return StandsAt("Client", "Hair Chair", CCustomer::kWantService) && assistant &&
                           assistant->GetQueue().size() == 1 && StationNamed("Hair Chair")->HasAssistant();
                },
                "the customer placed at the hair chair is not queued for its assistant"),
            SayOnTheFloor("the customer placed at the hair chair calls its assistant"),
            // A press on the customer there does not call the shopkeeper to a station its assistant serves.
            Do([] { QueueFloorClick(PositionOf("Client")); }),
            AwaitUntil([] { return FindCustomerNamed("Client")->m_CustomerState == CCustomer::kIsBeingServiced; }),
            Expect([] { return FindPlayerCharacter()->GetQueue().empty(); },
                   "the shopkeeper was called to a station its assistant serves"),
            AwaitUntil([] { return FindCustomerNamed("Client")->m_CustomerState != CCustomer::kIsBeingServiced; }),
            Expect(
                [] {
                    const CCustomer& client = *FindCustomerNamed("Client");
                    const int32_t hair = StationTypeIndexOf("Hair Chair");
                    return client.m_Revenue == GetStationTypeArray()->GetAt(hair)->m_Revenue &&
                           client.m_OutfitWearing->HasItemForStationType(hair) &&
                           !client.m_OutfitWanted->HasItemForStationType(hair) && client.m_WantsToGoToStation != hair;
                },
                "the assistant's work does not dress and charge the customer"),
            SayOnTheFloor("the assistant walks over and serves the customer by itself"),
            AwaitUntil([] {
                const CAssistant* const assistant = CAssistant::FindForStationType(StationTypeIndexOf("Hair Chair"));
                const CFPoint at = FindFloorSprite("Hair Assistant")->GetPosition();
                return assistant->m_AssistantState == CAssistant::kIdle && at.m_X == 640.0f && at.m_Y == 480.0f;
            }),
            SayOnTheFloor("and walks back home"),
        }),
        testing::ExitedWithCode(0),
        "calls its assistant\n(.|\n)*serves the customer by itself\n(.|\n)*and walks back home");
}

TEST_F(StartGameWithContent, TheCookiePlateCalmsOneCustomerAndTheGramophoneTheWaitingChairs)
{
    EXPECT_EXIT(
        PLAY_STEPS({
            BeginLevel(kDayWithEveryHelper, {"Gramophone"}),
            AwaitFloorDrawn(),
            SendCustomer("Waiter"),
            Expect(
                [] {
                    const CStationType& waiting = *GetStationTypeArray()->GetAt(StationTypeIndexOf("Waiting"));
                    const CFPoint chair = PositionOf("Waiting Chair 1");
                    const CFPoint gramophone = PositionOf("Gramophone");
                    const float expected = GetCustomerOptions()->m_SecondsPerHeart / 30.0f;
                    return waiting.m_GroupPacifierRunning && gramophone.m_X == chair.m_X - 20.0f &&
                           gramophone.m_Y == chair.m_Y - 140.0f &&
                           FindCustomerNamed("Waiter")->GetHeartRateMultiplier() == expected;
                },
                "the gramophone does not slow the waiting customers' loss of hearts"),
            SayOnTheFloor("the gramophone stands by the waiting chairs and slows their customers' loss of hearts"),
            Do([] {
                FindCustomerNamed("Waiter")->m_Hearts = 2.0f;
                QueueFloorPress(PositionOf("Cookie Plate"));
            }),
            Expect(
                [] {
                    const int32_t glow = GetSequenceList().Find("CookiePacifier3_glow", -1);
                    return GetDraggedSprite() == FindFloorSprite("Cookie Plate") &&
                           FindFloorSprite("Cookie Plate")->GetSequenceId() == glow;
                },
                "a press on the cookie plate does not pick it up"),
            Do([] {
                const CFPoint plate = PositionOf("Cookie Plate");
                QueueMouseAt(platform::MessageKind::ButtonUp, plate.m_X, plate.m_Y, 0);
            }),
            // A click on the plate, press and release in place, is not the way to hand out treats: the message
            // says how, a drag onto the customer.
            Expect(
                [] {
                    return !GetDraggedSprite() &&
                           ShowsMessage("Drag the cookies onto a customer: hold the button down on the plate");
                },
                "a click on the plate does not say to drag the cookies onto a customer"),
            SayOnTheFloor("a click on the plate says to drag the cookies onto a customer"),
            Do([] { QueueFloorPress(PositionOf("Cookie Plate")); }),
            Expect([] { return GetDraggedSprite() == FindFloorSprite("Cookie Plate"); }, "the plate is not picked up"),
            Do([] { QueueCarryAndRelease(PositionOf("Cookie Plate"), PositionOf("Waiter")); }),
            Expect(
                [] {
                    const auto& plate = *static_cast<const CPacifier*>(FindFloorSprite("Cookie Plate")->GetAI());
                    return !GetDraggedSprite() && FindCustomerNamed("Waiter")->m_Hearts == 4.0f &&
                           plate.GetUsesSoFar() == 1 &&
                           CLevelOptions::GetCurrent()->GetPlayStats().m_PacifiersUsed == 1 &&
                           FindFloorSprite("Cookie Plate")->GetSequenceId() ==
                               GetSequenceList().Find("CookiePacifier2", -1);
                },
                "the cookies do not calm the customer"),
            SayOnTheFloor("the cookies give the customer two hearts and the plate shows two left"),
            Do([] {
                FindCustomerNamed("Waiter")->m_Hearts = 5.6f;
                QueueFloorPress(PositionOf("Cookie Plate"));
            }),
            Expect([] { return GetDraggedSprite() == FindFloorSprite("Cookie Plate"); }, "the plate is not picked up"),
            Do([] { QueueCarryAndRelease(PositionOf("Cookie Plate"), PositionOf("Waiter")); }),
            Expect(
                [] {
                    const auto& plate = *static_cast<const CPacifier*>(FindFloorSprite("Cookie Plate")->GetAI());
                    return FindCustomerNamed("Waiter")->m_Hearts == 5.6f && plate.GetUsesSoFar() == 1 &&
                           ShowsMessage("too happy for cookies");
                },
                "a happy customer takes the cookies"),
            SayOnTheFloor("a customer of 5.6 hearts is too happy for treats"),
        }),
        testing::ExitedWithCode(0),
        "slows their customers' loss of hearts\n(.|\n)*drag the cookies onto a customer\n(.|\n)*two hearts and the plate shows "
        "two left\n(.|\n)*too happy for treats");
}

namespace {

// Whether the music box stands by the station of that name and slows its customers' loss of hearts, and no other
// station's of its whitelist.
bool MusicBoxStandsBy(const char* station, const char* other)
{
    const CFPoint at = PositionOf(station);
    const CFPoint box = PositionOf("Music Box");
    return GetStationTypeArray()->GetAt(StationTypeIndexOf(station))->m_GroupPacifierRunning &&
           !GetStationTypeArray()->GetAt(StationTypeIndexOf(other))->m_GroupPacifierRunning && !GetDraggedSprite() &&
           box.m_X == at.m_X + 90.0f && box.m_Y == at.m_Y - 90.0f;
}

// A point where the music box's picture can be taken hold of.
CFPoint GripOnMusicBox()
{
    CSprite& box = *FindFloorSprite("Music Box");
    const CFPoint at = box.GetPosition();
    for (float dy = -80.0f; dy <= 80.0f; dy += 4.0f)
        for (float dx = -80.0f; dx <= 80.0f; dx += 4.0f)
            if (box.HitTestCollisionParts(at.m_X + dx, at.m_Y + dy))
                return CFPoint{at.m_X + dx, at.m_Y + dy};
    FailPlay("the music box's picture has nothing to take hold of");
}

} // namespace

// The music box starts the day by the hair chair; the player carries it to the make-up table, which its upgrade
// allows, but not to a sewing table, which it does not.
TEST_F(StartGameWithContent, TheMusicBoxIsCarriedOnlyToTheStationsItsUpgradeAllows)
{
    EXPECT_EXIT(
        PLAY_STEPS({
            BeginLevel(kDayWithEveryHelper, {"Music Box"}),
            AwaitFloorDrawn(),
            Expect([] { return MusicBoxStandsBy("Hair Chair", "Make-Up Table"); },
                   "the music box does not start the day by the hair chair"),
            SayOnTheFloor("the music box starts the day by the hair chair"),
            Do([] { QueueFloorPress(GripOnMusicBox()); }),
            Expect([] { return GetDraggedSprite() == FindFloorSprite("Music Box"); }, "the music box is not picked up"),
            Do([] { QueueCarryAndRelease(GripOnMusicBox(), PositionOf("Sewing Table 1")); }),
            AwaitUntil([] { return !GetDraggedSprite(); }),
            Expect(
                [] {
                    return MusicBoxStandsBy("Hair Chair", "Make-Up Table") &&
                           !GetStationTypeArray()->GetAt(StationTypeIndexOf("Sewing Table"))->m_GroupPacifierRunning;
                },
                "the music box was set down by a sewing table"),
            SayOnTheFloor("let go over a sewing table it goes back to the hair chair"),
            Do([] { QueueFloorPress(GripOnMusicBox()); }),
            Expect([] { return GetDraggedSprite() == FindFloorSprite("Music Box"); }, "the music box is not picked up"),
            Do([] { QueueCarryAndRelease(GripOnMusicBox(), PositionOf("Make-Up Table")); }),
            AwaitUntil([] { return MusicBoxStandsBy("Make-Up Table", "Hair Chair"); }),
            SayOnTheFloor("let go over the make-up table it stands there and calms its customers"),
        }),
        testing::ExitedWithCode(0),
        "starts the day by the hair chair\n(.|\n)*goes back to the hair chair\n(.|\n)*stands there and calms");
}

TEST_F(StartGameWithContent, LevelScriptsSwitchTheShopsFeaturesAndSendACustomerAtOnce)
{
    EXPECT_EXIT(
        PLAY_STEPS({
            // The second day's own script sends its first customer at once and holds the customers' patience until
            // the shopkeeper first sets to work.
            Do([] {
                GetGameScreensService().Get().Close(EGameWindow::MainMenu);
                GetLevelFlowService().Get().SetCurrentLevelIndex(LevelIndexNamed("Busy Saturday"));
                GetGame()->ChooseStartingGameState(false);
                GetGame()->BeginLevel();
            }),
            AwaitFloorDrawn(),
            Expect(
                [] {
                    return FindCustomerNamed("Customer1") && CLevelOptions::GetCurrent()->m_CustomerHeartRateDisabled;
                },
                "the second day's script does not send its early customer with its patience held"),
            SayOnTheFloor("the second day opens with its early customer, whose patience holds"),
            Do([] {
                RunLevelScript("CSpritePlugInSequence\n{\n\tSteps=Array\n\t{\n\t\tItem Count=6\n"
                               "\t\tStep=CControlCustomerSpawningSpritePlugIn\n\t\t{\n\t\t}\n"
                               "\t\tStep=CControlCustomerDraggingSpritePlugIn\n\t\t{\n\t\t}\n"
                               "\t\tStep=CControlPacifierPickupSpritePlugIn\n\t\t{\n\t\t}\n"
                               "\t\tStep=CControlPCQueuingSpritePlugIn\n\t\t{\n\t\t}\n"
                               "\t\tStep=CControlReturnBinFullSpritePlugIn\n\t\t{\n\t\t}\n"
                               "\t\tStep=CSpawnOneCustomerSpritePlugIn\n\t\t{\n\t\t\tScripting Name=Rushed Bride\n"
                               "\t\t\tForce Rushed=1\n\t\t}\n\t}\n\tWhen Done=Stop\n}\n");
            }),
            Expect(
                [] {
                    const CLevelOptions& level = *CLevelOptions::GetCurrent();
                    const CCustomer* const bride = FindCustomerNamed("Rushed Bride");
                    return level.m_CustomerSpawningDisabled && level.m_CustomerDraggingDisabled &&
                           level.m_PacifierPickupDisabled && level.m_PCQueuingDisabled && level.m_ReturnBinFullDisabled &&
                           bride && bride->IsRushed();
                },
                "a script's switches left at their defaults do not turn the features off"),
            SayOnTheFloor("a script turns arrivals, dragging, the treats, queuing and the full bin off, and sends a rushed bride"),
            AwaitUntil([] { return !FindCustomerNamed("Customer1")->m_MoverPlugIn; }),
            Do([] { QueueFloorClick(PositionOf("Customer1")); }),
            Expect([] { return !GetDraggedSprite() && ShowsMessage("Customers cannot be picked up just now."); },
                   "a customer is picked up while dragging is off"),
            Do([] { QueueFloorClick(PositionOf("Cookie Plate")); }),
            Expect(
                [] {
                    return !GetDraggedSprite() &&
                           ShowsMessage("The cookies are still baking: the plate is ready in a moment.");
                },
                "the plate is picked up while the treats are off"),
            Do([] { QueueFloorClick(PositionOf("Make-Up Table")); }),
            Expect(
                [] {
                    return FindPlayerCharacter()->GetQueue().empty() &&
                           ShowsMessage("The shopkeeper cannot be sent to a station just now.");
                },
                "the shopkeeper is sent to a station while queuing is off"),
            SayOnTheFloor("while they are off the player is told so"),
            Do([] {
                RunLevelScript("CSpritePlugInSequence\n{\n\tSteps=Array\n\t{\n\t\tItem Count=5\n"
                               "\t\tStep=CControlCustomerSpawningSpritePlugIn\n\t\t{\n\t\t\tAllow Customers To Spawn=1\n\t\t}\n"
                               "\t\tStep=CControlCustomerDraggingSpritePlugIn\n\t\t{\n\t\t\tAllow Customer Dragging=1\n\t\t}\n"
                               "\t\tStep=CControlPacifierPickupSpritePlugIn\n\t\t{\n\t\t\tAllow Pacifier Pickup=1\n\t\t}\n"
                               "\t\tStep=CControlPCQueuingSpritePlugIn\n\t\t{\n\t\t\tAllow PC Queuing=1\n\t\t}\n"
                               "\t\tStep=CControlCustomerHeartRateSpritePlugIn\n\t\t{\n\t\t\tEnable Heart Rate=1\n\t\t}\n"
                               "\t}\n\tWhen Done=Stop\n}\n");
            }),
            Expect(
                [] {
                    const CLevelOptions& level = *CLevelOptions::GetCurrent();
                    return !level.m_CustomerSpawningDisabled && !level.m_CustomerDraggingDisabled &&
                           !level.m_PacifierPickupDisabled && !level.m_PCQueuingDisabled &&
                           !level.m_CustomerHeartRateDisabled;
                },
                "a script does not turn the features on again"),
            Do([] { QueueFloorPress(PositionOf("Customer1")); }),
            Expect([] { return GetDraggedSprite() == FindFloorSprite("Customer1"); },
                   "a customer cannot be picked up once dragging is on again"),
            SayOnTheFloor("a later script turns them on again"),
        }),
        testing::ExitedWithCode(0),
        "opens with its early customer, whose patience holds\n(.|\n)*sends a rushed bride\n(.|\n)*the player is told "
        "so\n(.|\n)*turns them on again");
}

namespace {

// The balloon over the customer who paid last: the front sprite of the floor's effects that shows one.
CSprite* FindScoreBalloon()
{
    CPlayfieldLayer* const effects = GetCurrentPlayfield() ? GetCurrentPlayfield()->FindLayer("Effects") : nullptr;
    for (int32_t i = 0; effects && i < effects->GetSprites().GetCount(); ++i)
        if (dynamic_cast<CScoreBalloonAI*>(effects->GetSprites().At(i)->GetAI()))
            return effects->GetSprites().At(i);
    return nullptr;
}

// The text the balloon's layout draws in its text overlay of that identifier, its figures filled in.
std::string BalloonText(const char* id)
{
    CSprite* const sprite = FindScoreBalloon();
    const auto* const balloon = sprite ? static_cast<CScoreBalloonAI*>(sprite->GetAI()) : nullptr;
    CFrameOverlayOptions* const layout = balloon ? GetFrameOverlayOptionsList().GetAt(balloon->m_Foo) : nullptr;
    auto* const text = layout ? dynamic_cast<CFrameOverlayTextOverlay*>(
                                    layout->FindOverlay(id, balloon->m_TextSubstitutionList, nullptr))
                              : nullptr;
    if (!text)
        return "(no text " + std::string(id) + ")";
    return SubstituteOverlayText(text->m_Text.GetTranslated(), balloon->m_TextSubstitutionList).GetText();
}

} // namespace

// A tip that comes to half a dollar is rounded on its own, as the takings count it, and the balloon's total reads what
// the takings gain: $75 with a tip of 10% pays $83 (the tip of 7.5 rounds to 8), where the price and tip rounded
// together would read 82.
TEST_F(StartGameWithContent, TheBalloonOfAPaymentWhoseTipEndsInAHalfReadsWhatTheTakingsGain)
{
    static float s_TakingsBefore = 0.0f;
    EXPECT_EXIT(
        PLAY_STEPS({
            BeginLevel("Opening Day"),
            AwaitFloorDrawn(),
            SendCustomer("Payer"),
            WantsToPay("Payer", 3.5f, 75.0f),
            AwaitUntil([] { return StandsAt("Payer", "Cash Register", CCustomer::kWantService); }),
            Do([] {
                s_TakingsBefore = CGameState::Get().m_Revenue;
                QueueFloorClick(PositionOf("Payer"));
            }),
            AwaitUntil([] { return FindCustomerNamed("Payer")->HasCheckedOut() && FindScoreBalloon(); }),
            Expect(
                [] {
                    const float gained = CGameState::Get().m_Revenue - s_TakingsBefore;
                    const std::string total = BalloonText("Total");
                    const std::string line = BalloonText("Tip");
                    const bool read = GetRules().GetMoveinBonusByHearts(3.5f) == 0.1f && gained == 83.0f &&
                                      total == "+$83" && line == "4 hearts: $75 + 10% tip";
                    if (!read)
                        std::fprintf(stderr, "the takings gain %g under a balloon of \"%s\" and \"%s\"\n", gained,
                                     total.c_str(), line.c_str());
                    return read;
                },
                "the balloon's total is not what the takings gained"),
            SayOnTheFloor("the balloon's total is what the takings gain"),
        }),
        testing::ExitedWithCode(0), "the balloon's total is what the takings gain");
}

namespace {

// What a sprite of the floor's top layers sees of the level in each step, after the customers have moved.
struct CStepSeen {
    bool floorEmpty;
    bool complete;
    float endCountdown;
    float secondsPlayed;
};
std::vector<CStepSeen> g_StepsSeen;

class CWatchingAI final : public CSpriteAI {
public:
    CClassInfo* GetClassInfo() const override { return CSpriteAI::SGetClassInfo(); }
    void Update(const CSpriteAIUpdateRecord&) override
    {
        const CLevelOptions& level = *CLevelOptions::GetCurrent();
        const CPlayfieldLayer* const customers = GetCurrentPlayfield()->FindLayer("Customers");
        g_StepsSeen.push_back({customers->GetSprites().GetCount() == 0, level.IsPlayerInteractionComplete(),
                               level.m_SecondsUntilEndOfLevelScreenShows, level.m_SecondsPlayed});
    }
};

} // namespace

// The last customer of the day pays at the till under a balloon of her payment and her tip. Then the step that sends
// nobody more judges whether the player's part is over before the floor's sprites move: her script takes her off the
// floor in one step, and the part ends in the next, its end countdown starting there at its full length.
TEST_F(StartGameWithContent, TheLastCustomerPaysUnderHerBalloonAndHerLeavingEndsThePlayersPartInTheNextArrivalStep)
{
    EXPECT_EXIT(
        PLAY_STEPS({
            BeginLevel("Opening Day"),
            AwaitFloorDrawn(),
            Do([] {
                auto* const watcher = new CSprite;
                watcher->ResetToDefaults();
                watcher->AddAI(new CWatchingAI);
                GetCurrentPlayfield()->AddSpriteToLayer(watcher, "UI");
            }),
            SendCustomer("Last"),
            Do([] {
                CLevelOptions& level = *CLevelOptions::GetCurrent();
                level.m_Customers = static_cast<uint32_t>(level.m_CustomersSpawned);
            }),
            WantsToPay("Last", 5.0f),
            AwaitUntil([] { return StandsAt("Last", "Cash Register", CCustomer::kWantService); }),
            Do([] { QueueFloorClick(PositionOf("Last")); }),
            AwaitUntil([] { return FindCustomerNamed("Last")->HasCheckedOut(); }),
            // Shown a few frames, so that the display holds it.
            AwaitUntil([] {
                const CSprite* const balloon = FindScoreBalloon();
                return balloon && static_cast<const CScoreBalloonAI*>(balloon->GetAI())->m_TimeSinceCreate > 0.2f;
            }),
            Expect(
                [] {
                    // The rules' tip for five hearts on the hundred dollars of the play's wish.
                    const float tip = GetRules().GetMoveinBonusByHearts(5.0f);
                    const int percent = static_cast<int>(std::lround(tip * 100.0f));
                    const std::string total = "+$" + std::to_string(100 + percent);
                    const std::string line = "5 hearts: $100 + " + std::to_string(percent) + "% tip";
                    const bool read = BalloonText("Total") == total && BalloonText("Tip") == line;
                    if (!read)
                        std::fprintf(stderr, "the balloon reads \"%s\" and \"%s\"\n", BalloonText("Total").c_str(),
                                     BalloonText("Tip").c_str());
                    // The balloon's gold rim stands on the display where its layout puts it over the till.
                    const CFPoint at = FindScoreBalloon()->GetPosition();
                    const int x = static_cast<int>(at.m_X);
                    const int y = static_cast<int>(at.m_Y) - 192;
                    const bool shown = ShownPixel(x, y) == 0xE8B848;
                    if (!shown)
                        std::fprintf(stderr, "the display shows %06x at the balloon's rim (%d, %d)\n",
                                     ShownPixel(x, y), x, y);
                    SaveScreenshot("balloon");
                    return percent > 0 && read && shown;
                },
                "the balloon at the till does not show the payment"),
            SayOnTheFloor("the customer who pays shows a balloon of her payment and her tip at the till"),
            AwaitUntil([] { return CLevelOptions::GetCurrent()->IsPlayerInteractionComplete(); }),
            Expect(
                [] {
                    const auto ended = std::find_if(g_StepsSeen.begin(), g_StepsSeen.end(),
                                                    [](const CStepSeen& seen) { return seen.complete; });
                    if (ended == g_StepsSeen.begin() || ended == g_StepsSeen.end())
                        return false;
                    const CStepSeen& before = *(ended - 1);
                    std::fprintf(stderr, "the step before the end sees the floor %s; the end's countdown is %g\n",
                                 before.floorEmpty ? "empty" : "taken", ended->endCountdown);
                    return before.floorEmpty && !before.complete && ended->floorEmpty &&
                           ended->endCountdown == GetRules().m_ReturnRewardsFinishedDelay &&
                           ended->secondsPlayed > before.secondsPlayed;
                },
                "the player's part does not end in the arrival step after the floor empties"),
            SayOnTheFloor("the player's part ends in the step after the last customer leaves the floor"),
        }),
        testing::ExitedWithCode(0),
        "shows a balloon of her payment and her tip at the till\n(.|\n)*the player's part ends in the step after the "
        "last customer leaves the floor");
}
