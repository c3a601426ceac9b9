/*
 * Drives the player character through her queue of stations: queuing, walking, serving a customer,
 * waiting when work cannot start, and cancelling. The tests place stations and customers, queue
 * work and let time pass with Run, then read the state, the queue and the customer. The front of
 * the queue is the station she is dealing with, and it leaves the queue when its work is finished,
 * when there is nothing to do there, or when the station goes. Work is held back while a customer
 * is being carried or while a full returns bin blocks the station type.
 */
#include "game/shop/workers/PlayerCharacter.h"

#include "game/shop/level/LevelPlayStats.h"
#include "game/shop/returns/ReturnsGame.h"

#include "game/RulesInMemory.h"

#include "ShopFloor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class PlayerCharacterTest : public ShopFloorTest {
protected:
    const RulesInMemory m_Rules;

    // A customer wanting the fitting room, dropped there.
    CCustomer& CustomerAt(CStation& station)
    {
        CCustomer& customer = AddCustomer({"Gown"});
        customer.m_Hearts = 3.0f;
        // The wish is set to the station's own type before the station is asked to accept the
        // customer, so the helper works for whichever type is passed.
        customer.m_WantsToGoToStation = station.m_StationType;
        EXPECT_TRUE(station.AcceptCustomer(&customer, 0.0f));
        return customer;
    }
};

} // namespace

TEST_F(PlayerCharacterTest, QueuesEachStationOnceAndCancelsByWhatItIsDoing)
{
    CStation& a = AddStation(kFitting, 300, 200);
    CStation& b = AddStation(kHair, 500, 200);
    CStation& c = AddStation(kRegister, 700, 200);
    CPlayerCharacter& player = AddPlayerCharacter(100, 200);
    player.QueueStation(&a);
    player.QueueStation(&b);
    // Queuing a station that already waits changes nothing: the queue stays a, b and its greatest
    // depth 2.
    player.QueueStation(&a);
    EXPECT_EQ(player.GetQueue(), (std::vector<CStation*>{&a, &b}));
    EXPECT_EQ(Level().GetPlayStats().m_MaxQueueDepth, 2);

    struct Case {
        int32_t state;
        size_t kept;
    } const cases[] = {
        {CPlayerCharacter::kIdle, 0},
        {CPlayerCharacter::kMovingToStation, 0},
        {CPlayerCharacter::kWorkingMicroGameAtStation, 1},
        {CPlayerCharacter::kWorkingAtStation, 1},
        {CPlayerCharacter::kWaitingForMoreCustomers, 0},
    };
    for (const Case& test : cases) {
        // Each round starts from a, b, c even if a stayed queued from the round before, since
        // queuing it again has no effect.
        for (CStation* const station : {&a, &b, &c})
            player.QueueStation(station);
        // The state is set by hand and no time passes, so what is kept depends on the cancelling
        // alone. Just the two working states hold on to the front station; walking or waiting
        // gives up the complete queue.
        player.m_PlayerCharacterState = test.state;
        player.CancelQueue();
        EXPECT_EQ(player.GetQueue().size(), test.kept) << "state " << test.state;
        if (test.kept == 1) {
            EXPECT_EQ(player.GetQueue().front(), &a) << "the station worked at stays";
        }
        player.CancelQueue();
        player.m_PlayerCharacterState = CPlayerCharacter::kIdle;
    }

    // The last case emptied the queue, so the check below shows that this request was refused and
    // not merely added to others.
    Level().m_PCQueuingDisabled = true;
    player.QueueStation(&a);
    EXPECT_TRUE(player.GetQueue().empty());
    EXPECT_EQ(ShownIllegalMove(), "PCQueuingDisabled");
}

TEST_F(PlayerCharacterTest, WalksToEachQueuedStationServesItsCustomerAndGoesOn)
{
    CStation& fitting = AddStation(kFitting, 300, 200);
    CStation& hair = AddStation(kHair, 500, 200);
    AddStation(kRegister, 700, 500);
    CPlayerCharacter& player = AddPlayerCharacter(100, 200);
    CCustomer& first = CustomerAt(fitting);
    player.QueueStation(&fitting);
    player.QueueStation(&hair);

    Run(0.1f);
    EXPECT_EQ(player.m_PlayerCharacterState, CPlayerCharacter::kMovingToStation);
    // About 150 pixels along the path grid to the worker spot at 200 pixels per second, then 2 seconds of work.
    Run(1.55f);
    // 1.65 seconds have passed. The walk of 150 pixels takes 0.75 of them, which leaves about 0.9
    // of the 2 seconds of work done, so she must still be busy.
    EXPECT_EQ(player.m_PlayerCharacterState, CPlayerCharacter::kWorkingAtStation);
    EXPECT_EQ(first.m_CustomerState, CCustomer::kIsBeingServiced);
    const CFPoint at = player.GetOwner()->GetPosition();
    // The worker spot lies 50 pixels to the left of the station at 300.
    EXPECT_FLOAT_EQ(at.m_X, 250.0f);
    EXPECT_FLOAT_EQ(at.m_Y, 200.0f);
    Run(2.0f);
    // The work is over by now: the customer wants the next station, has paid and wears the item,
    // and the queue has moved on to the hair chair.
    EXPECT_EQ(first.m_CustomerState, CCustomer::kWantToGoToStation);
    EXPECT_FLOAT_EQ(first.m_Revenue, 40.0f);
    EXPECT_TRUE(first.m_OutfitWearing->HasItemForStationType(kFitting)) << "plain work dresses the customer";
    EXPECT_EQ(player.GetQueue(), std::vector<CStation*>{&hair});

    // The hair chair has nobody: the player character goes there, finds no work and drops it.
    Run(4.0f);
    EXPECT_TRUE(player.GetQueue().empty());
    EXPECT_EQ(player.m_PlayerCharacterState, CPlayerCharacter::kIdle);
}

TEST_F(PlayerCharacterTest, WaitsWhileACustomerIsCarriedAndForgetsStationsThatLeaveTheFloor)
{
    CStation& fitting = AddStation(kFitting, 300, 200);
    CStation& hair = AddStation(kHair, 500, 200);
    // She starts on the fitting room's worker spot, so no time goes into walking and the second
    // below is spent waiting.
    CPlayerCharacter& player = AddPlayerCharacter(250, 200);
    CustomerAt(fitting);
    CCustomer& carried = AddCustomer({});
    carried.m_Hearts = 3.0f;
    // The carried customer is not the one at the station, yet work there is held back as long as
    // the drag lasts.
    SetDraggedSprite(carried.GetOwner(), 0, 0);
    player.QueueStation(&fitting);
    player.QueueStation(&hair);
    Run(1.0f);
    EXPECT_EQ(player.m_PlayerCharacterState, CPlayerCharacter::kAtStationWaitingToStartWork);
    ClearDraggedSprite();
    Run(0.1f);
    EXPECT_EQ(player.m_PlayerCharacterState, CPlayerCharacter::kWorkingAtStation);

    // The hair chair is further back in the queue, so losing it leaves the front station in place.
    // Losing the fitting room, where she is working, empties the queue and makes her idle.
    hair.GetOwner()->MarkDeleted();
    Run(0.1f);
    EXPECT_EQ(player.GetQueue(), std::vector<CStation*>{&fitting});
    fitting.GetOwner()->MarkDeleted();
    Run(0.1f);
    EXPECT_TRUE(player.GetQueue().empty());
    EXPECT_EQ(player.m_PlayerCharacterState, CPlayerCharacter::kIdle);
}

// Work that needs what a full returns bin holds does not start: the player character waits at the station, the bin
// is told someone waits for it, and the work starts once the bin has room; a cancelled queue ends the waiting.
TEST_F(PlayerCharacterTest, WaitsAtAStationThatNeedsTheFullBinUntilItHasRoom)
{
    CStation& fitting = AddStation(kFitting, 300, 200);
    // The flag belongs to the station type, so it applies to each station of that type and not to
    // this one alone.
    GetStationTypeArray()->GetAt(kFitting)->m_BlockedByFullReturnBin = true;
    CReturnsGame& returns = AddFullReturnsStation();
    CPlayerCharacter& player = AddPlayerCharacter(250, 200);
    CCustomer& customer = CustomerAt(fitting);
    player.QueueStation(&fitting);
    Run(1.0f);
    EXPECT_EQ(player.m_PlayerCharacterState, CPlayerCharacter::kAtStationWaitingToStartWork);
    // The waiting is recorded on both sides, with her and with the bin's game, and the two must be
    // set and cleared together.
    EXPECT_TRUE(player.IsWaitingForBin());
    EXPECT_TRUE(returns.IsWaitingForBin());
    EXPECT_NE(customer.m_CustomerState, CCustomer::kIsBeingServiced);

    // Waiting to start is not working, so the front station is dropped as well. The next frame
    // makes her idle and clears both records.
    player.CancelQueue();
    Run(0.1f);
    EXPECT_EQ(player.m_PlayerCharacterState, CPlayerCharacter::kIdle);
    EXPECT_FALSE(player.IsWaitingForBin());
    EXPECT_FALSE(returns.IsWaitingForBin()) << "nobody waits for the bin any more";

    // The customer is still at the station, so queuing it again brings back the same wait without
    // a new drop.
    player.QueueStation(&fitting);
    Run(0.5f);
    ASSERT_TRUE(player.IsWaitingForBin());
    // Room in the bin is enough to start the work; the station does not have to be queued again.
    returns.EmptyBin();
    Run(0.1f);
    EXPECT_EQ(player.m_PlayerCharacterState, CPlayerCharacter::kWorkingAtStation);
    EXPECT_FALSE(player.IsWaitingForBin());
    EXPECT_FALSE(returns.IsWaitingForBin());
    EXPECT_EQ(customer.m_CustomerState, CCustomer::kIsBeingServiced);
}
