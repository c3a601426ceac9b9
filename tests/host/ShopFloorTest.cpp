// The road of one request end to end: StartGame on the headless back ends, the first level begun, a customer arriving
// in a waiting chair with its wish, the player's mouse pressing on it, carrying it, dropping it on a station it does
// not want (refused, with the message that says why) and then on the station it wants, and the shopkeeper called
// there walking over and serving it; then the rest of its wish station by station, its own walk to the free register,
// its payment there and its leaving the shop.
#include "core/strings/JString.h"
#include "game/framework/Game.h"
#include "game/framework/services/GameScreensService.h"
#include "game/framework/playfield/CurrentPlayfield.h"
#include "game/framework/playfield/Playfield.h"
#include "game/framework/sprites/DraggedSprite.h"
#include "game/framework/sprites/Sprite.h"
#include "game/shop/customers/Customer.h"
#include "game/shop/goods/Outfit.h"
#include "game/shop/level/CurrentLevel.h"
#include "game/shop/level/LevelOptions.h"
#include "game/shop/level/LevelPlayStats.h"
#include "game/shop/stations/Station.h"
#include "game/shop/stations/StationType.h"
#include "game/shop/workers/PlayerCharacter.h"
#include "game/progression/state/GameState.h"
#include "game/progression/messages/IllegalMoveDisplay.h"
#include "game/progression/messages/IllegalMoveMessageOptions.h"
#include "game/framework/GeneralObject.h"
#include "text/overlays/FrameOverlayOptions.h"
#include "text/overlays/FrameOverlayOptionsList.h"

#include "CampaignDays.h"
#include "ShopFloorSteps.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const char* StationTypeName(int32_t type)
{
    return GetStationTypeArray()->GetAt(type)->m_Name.GetText();
}

// A station of the floor of another type than the customer wants, and no waiting chair.
CStation* FindOtherServiceStation(int32_t wanted)
{
    CSprite* const sprite = GetCurrentPlayfield()->FindSpriteIf([wanted](CSprite& candidate) {
        const auto* const station = dynamic_cast<const CStation*>(candidate.GetAI());
        return station && station->m_StationType != wanted &&
               std::strcmp(StationTypeName(station->m_StationType), "Waiting") != 0;
    });
    return sprite ? static_cast<CStation*>(sprite->GetAI()) : nullptr;
}

struct CRoad {
    CCustomer* customer = nullptr;
    CStation* chair = nullptr;
    CStation* wanted = nullptr;
    CStation* other = nullptr;
    int32_t wantedType = 0;
};

// The play, one pass at a time.
void PlayOneRequest()
{
    enum EStage {
        kBegin,
        kAwaitCustomer,
        kPickedUp,
        kRefused,
        kPickedUpAgain,
        kDropped,
        kServed,
        kFollowWish,
        kCarry,
        kAwaitRegister,
        kCallShopkeeper,
        kAwaitService,
        kPaid,
    };
    static EStage s_Stage = kBegin;
    static int s_Passes = 0;
    static CRoad s_Road;
    static int32_t s_Waited = -1;
    if (++s_Passes > 3000)
        FailPlay("the request never came to its end");
    CRoad& road = s_Road;
    // Once placed, the customer must stay on the floor until it has paid: it leaves only when its hearts run out.
    if (s_Stage > kAwaitCustomer && s_Stage < kPaid && FindCustomerNamed("Customer1") != road.customer)
        FailPlay("the customer ran out of patience before it had paid");
    switch (s_Stage) {
    case kBegin:
        // The pump also runs while the level loads its pictures: the stage moves on first.
        s_Stage = kAwaitCustomer;
        // Straight from start-up, as the map's day would: the menu goes and a day with the fitting room, the hair
        // chair and the make-up table begins, its station games off as on the days before they come in.
        GetGameScreensService().Get().Close(EGameWindow::MainMenu);
        TurnStationGamesOff();
        if (!StartLevelNamed("Dress Rehearsal") || !GetCurrentLevelHolder().GetLevel() || !FindPlayerCharacter())
            FailPlay("the day begins without its shopkeeper");
        break;
    case kAwaitCustomer: {
        // Before anyone comes, a press on an empty station sends the shopkeeper there.
        static int s_StationPress = 0;
        CStation* const makeUp = CStation::FindByType(GetStationTypeArray()->Find("Make-Up Table", -1));
        if (s_StationPress == 0 && makeUp) {
            QueueFloorClick(makeUp->GetOwner()->GetPosition());
            s_StationPress = 1;
        } else if (s_StationPress == 1) {
            const CPlayerCharacter& player = *FindPlayerCharacter();
            if (StillAwaiting(!player.GetQueue().empty(), s_Waited))
                break;
            if (player.GetQueue().empty() || player.GetQueue().front() != makeUp)
                FailPlay("a press on an empty station does not send the shopkeeper there");
            std::fprintf(stderr, "a press on the empty make-up table sends the shopkeeper there\n");
            s_StationPress = 2;
        }
        road.customer = FindCustomerNamed("Customer1");
        // Seated once the slide into the chair is over and the customer has chosen where to go.
        if (!road.customer || road.customer->m_MoverPlugIn || road.customer->GetSecondsInState() <= 0.0f)
            break;
        road.chair = road.customer->GetStation();
        if (!road.chair || std::strcmp(StationTypeName(road.chair->m_StationType), "Waiting") != 0 ||
            road.chair->GetCustomer() != road.customer)
            FailPlay("the first customer does not sit in a waiting chair");
        if (road.customer->m_CustomerState != CCustomer::kWantToGoToStation || road.customer->m_Hearts <= 0.0f ||
            road.customer->m_OutfitWanted->GetCount() == 0)
            FailPlay("the first customer arrives without a wish or hearts");
        road.wantedType = road.customer->m_WantsToGoToStation;
        road.wanted = CStation::FindByType(road.wantedType);
        road.other = FindOtherServiceStation(road.wantedType);
        if (!road.wanted || !road.other)
            FailPlay("the customer wants a station the floor does not have");
        std::fprintf(stderr, "Customer1 sits in a waiting chair and wants the %s\n", StationTypeName(road.wantedType));
        QueueFloorPress(road.customer->GetOwner()->GetPosition());
        s_Stage = kPickedUp;
        break;
    }
    case kPickedUp:
        if (StillAwaiting(GetDraggedSprite() == road.customer->GetOwner(), s_Waited))
            break;
        if (GetDraggedSprite() != road.customer->GetOwner())
            FailPlay("a press on the waiting customer does not pick it up");
        std::fprintf(stderr, "the press picks the customer up\n");
        QueueCarryAndRelease(road.customer->GetOwner()->GetPosition(), road.other->GetOwner()->GetPosition());
        s_Stage = kRefused;
        break;
    case kRefused: {
        if (StillAwaiting(!GetDraggedSprite(), s_Waited))
            break;
        if (GetDraggedSprite())
            FailPlay("the customer stays in the hand after the release");
        if (road.customer->GetStation() != road.chair || road.other->IsTaken(nullptr) ||
            road.customer->m_CustomerState != CCustomer::kWantToGoToStation)
            FailPlay("a drop on a station the customer does not want is taken");
        const CIllegalMoveDisplay& message = GetIllegalMoveDisplay();
        if (!message.IsShown() || std::strstr(message.GetText().GetText(), "wants another station") == nullptr)
            FailPlay("the refused drop does not say why");
        // The message is drawn in its own layout, not in whichever layout heads the list (the wardrobe's panel).
        static int32_t s_MessageOptions = -1;
        const auto& options = FindGeneralObject<CIllegalMoveMessageOptions>("Illegal Move Options", s_MessageOptions);
        CFrameOverlayOptions* const layout = GetFrameOverlayOptionsList().GetAt(options.m_FrameOverlayOptions);
        if (!layout || !layout->FindOverlay("Message", nullptr, nullptr))
            FailPlay("the refused drop's message has no layout that shows it");
        std::fprintf(stderr, "the drop on the %s is refused: %s\n", StationTypeName(road.other->m_StationType),
                     message.GetText().GetText());
        QueueFloorPress(road.customer->GetOwner()->GetPosition());
        s_Stage = kPickedUpAgain;
        break;
    }
    case kPickedUpAgain:
        if (StillAwaiting(GetDraggedSprite() == road.customer->GetOwner(), s_Waited))
            break;
        if (GetDraggedSprite() != road.customer->GetOwner())
            FailPlay("the customer cannot be picked up again");
        QueueCarryAndRelease(road.customer->GetOwner()->GetPosition(), road.wanted->GetOwner()->GetPosition());
        s_Stage = kDropped;
        break;
    case kDropped: {
        if (StillAwaiting(!GetDraggedSprite(), s_Waited))
            break;
        float x = 0.0f;
        float y = 0.0f;
        road.wanted->GetCustomerSpot(x, y);
        const CFPoint at = road.customer->GetOwner()->GetPosition();
        if (GetDraggedSprite() || road.customer->GetStation() != road.wanted ||
            road.wanted->GetCustomer() != road.customer || road.chair->IsTaken(nullptr) || at.m_X != x ||
            at.m_Y != y)
            FailPlay("the drop on the wanted station does not place the customer there");
        if (road.customer->m_CustomerState != CCustomer::kWantService || road.customer->m_WantsToGoToStation != 0 ||
            !GetCurrentLevelHolder().GetLevel()->IsInProgress())
            FailPlay("the customer placed at its station does not want service");
        std::fprintf(stderr, "the drop on the %s places the customer there, wanting service\n",
                     StationTypeName(road.wantedType));
        // A press on the customer waiting at the station calls the shopkeeper there.
        QueueFloorClick(at);
        s_Stage = kServed;
        break;
    }
    case kServed: {
        CPlayerCharacter* const player = FindPlayerCharacter();
        static bool s_Queued = false;
        if (!s_Queued && StillAwaiting(!player->GetQueue().empty(), s_Waited))
            break;
        if (!s_Queued) {
            if (player->GetQueue().empty() || player->GetQueue().front() != road.wanted)
                FailPlay("a press on the customer at its station does not call the shopkeeper");
            std::fprintf(stderr, "the shopkeeper is called to the %s\n", StationTypeName(road.wantedType));
            s_Queued = true;
        }
        if (road.customer->m_CustomerState == CCustomer::kWantService ||
            road.customer->m_CustomerState == CCustomer::kIsBeingServiced)
            break;
        const CStationType& type = *GetStationTypeArray()->GetAt(road.wantedType);
        if (road.customer->m_Revenue != type.m_Revenue || road.customer->m_OutfitWanted->HasItemForStationType(
                                                              road.wantedType) ||
            !road.customer->m_OutfitWearing->HasItemForStationType(road.wantedType))
            FailPlay("the served customer is not charged or dressed for the station");
        if (road.customer->m_WantsToGoToStation == road.wantedType || road.customer->GetStation() != road.wanted)
            FailPlay("the served customer does not go on to its next station");
        std::fprintf(stderr, "the shopkeeper serves the customer, who now wants the %s\n",
                     StationTypeName(road.customer->m_WantsToGoToStation));
        s_Stage = kFollowWish;
        break;
    }
    // The rest of the wish, station after station, to the register.
    case kFollowWish:
        if (road.customer->HasCheckedOut()) {
            s_Stage = kPaid;
            break;
        }
        if (road.customer->m_CustomerState != CCustomer::kWantToGoToStation || road.customer->m_MoverPlugIn)
            break;
        road.wantedType = road.customer->m_WantsToGoToStation;
        road.wanted = CStation::FindByType(road.wantedType);
        if (!road.wanted)
            FailPlay("the customer wants a station the floor does not have");
        // The register takes its customers by itself; every other station is the player's to carry them to.
        if (GetStationTypeArray()->GetAt(road.wantedType)->IsCashRegister()) {
            s_Stage = kAwaitRegister;
            break;
        }
        QueueFloorPress(road.customer->GetOwner()->GetPosition());
        s_Stage = kCarry;
        break;
    case kAwaitRegister:
        if (road.customer->GetStation() != road.wanted || road.customer->m_MoverPlugIn)
            break;
        if (road.customer->m_CustomerState != CCustomer::kWantService)
            FailPlay("the customer at the register does not wait to pay");
        std::fprintf(stderr, "the customer goes to the free register by itself\n");
        s_Stage = kCallShopkeeper;
        break;
    case kCarry:
        if (StillAwaiting(GetDraggedSprite() == road.customer->GetOwner(), s_Waited))
            break;
        if (GetDraggedSprite() != road.customer->GetOwner())
            FailPlay("the customer cannot be picked up at its station");
        QueueCarryAndRelease(road.customer->GetOwner()->GetPosition(), road.wanted->GetOwner()->GetPosition());
        s_Stage = kCallShopkeeper;
        break;
    case kCallShopkeeper: {
        if (StillAwaiting(road.customer->GetStation() == road.wanted, s_Waited))
            break;
        if (road.customer->GetStation() != road.wanted || road.customer->m_CustomerState != CCustomer::kWantService)
            FailPlay("the customer is not placed at the next station it wants");
        const CFPoint at = road.customer->GetOwner()->GetPosition();
        QueueFloorClick(at);
        s_Stage = kAwaitService;
        break;
    }
    case kAwaitService:
        if (!road.customer->HasCheckedOut() && (road.customer->m_CustomerState == CCustomer::kWantService ||
                                                road.customer->m_CustomerState == CCustomer::kIsBeingServiced))
            break;
        std::fprintf(stderr, "served at the %s\n", StationTypeName(road.wantedType));
        s_Stage = kFollowWish;
        break;
    case kPaid: {
        // Paid at the register: the money reaches the shop and the customer's script takes it off the floor.
        static bool s_Announced = false;
        if (!s_Announced) {
            if (road.customer->m_Mood != CCustomer::kHappy || road.customer->GetStation() != nullptr ||
                road.customer->m_Revenue < 100.0f || CGameState::Get().m_Revenue < road.customer->m_Revenue)
                FailPlay("the customer leaves the register without paying for its costume");
            std::fprintf(stderr, "the customer pays %g at the register\n", CGameState::Get().m_Revenue);
            s_Announced = true;
        }
        if (FindCustomerNamed("Customer1"))
            break;
        std::fprintf(stderr, "and leaves the shop\n");
        // Leaving mid-level would ask the player to confirm; the road is walked, so the game ends here.
        std::_Exit(0);
    }
    }
}

} // namespace

TEST_F(StartGameWithContent, CarriesAWaitingCustomerToEachStationItWantsUntilItPaysAtTheRegisterAndLeaves)
{
    EXPECT_EXIT(Play([] {
                    platform::QueueHeadlessProbe([] {
                        static CPlayingPump s_Pump(PlayOneRequest);
                        GetSystemEventPumpService().Bind(s_Pump);
                    });
                }),
                testing::ExitedWithCode(0),
                "a press on the empty make-up table sends the shopkeeper there\n(.|\n)*"
                "sits in a waiting chair and wants the(.|\n)*the press picks the customer up\n(.|\n)*the drop on the "
                ".* is refused: That customer wants another station(.|\n)*places the customer there, wanting "
                "service\n(.|\n)*the shopkeeper is called(.|\n)*the shopkeeper serves the customer, who now wants"
                "(.|\n)*the customer goes to the free register by itself\n(.|\n)*served at the Cash Register\n(.|\n)*the customer pays [0-9.]+ at the register\n"
                "(.|\n)*and leaves the shop");
}
