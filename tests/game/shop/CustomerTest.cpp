/*
 * Plays customers through a shop floor on which each test places its own stations and customers,
 * then drops, serves or clicks them or lets time run. A visit goes from the chair to the wanted
 * station by a drop, through StartService and OnServiceFinished, and on to the register, where
 * finishing the service pays. Customer and station each know the other, so the tests look at both
 * sides to see that no station stays held by mistake. Sprites marked as deleted go with the next
 * playfield update, which has to run before the result is checked.
 */
#include "game/shop/customers/Customer.h"

#include "object/properties/PropertyArrayProperty.h"
#include "text/overlays/TextSubstitutionList.h"
#include "game/framework/display/ScoreBalloonAI.h"
#include "game/framework/sprites/MouseMessages.h"
#include "game/shop/customers/CustomerOptions.h"
#include "game/progression/state/GameState.h"

#include "game/RulesInMemory.h"

#include "ShopFloor.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using CustomerTest = ShopFloorTest;

// Each row begins with a new customer in the chair, with three hearts and a wish for a gown and a
// wig. The setUp function brings it to the state before the event and act is the event itself, so
// a failure names a single transition.
TEST_F(CustomerTest, FollowsItsStateTableWithItsHearts)
{
    const RulesInMemory rules;
    CStation& chair = AddStation(kWaiting, 100, 500);
    CStation& fitting = AddStation(kFitting, 300, 200);
    CStation& busyFitting = AddStation(kFitting, 400, 200);
    CStation& hair = AddStation(kHair, 500, 200);
    AddStation(kRegister, 800, 500);
    // Holds the second fitting station during the whole table so that a drop there is refused. Its
    // six hearts outlast the 11 seconds that the rows run in total, even at one heart per ten
    // seconds.
    CCustomer& other = AddCustomer({"Gown"});
    other.m_WantsToGoToStation = kFitting;
    other.m_Hearts = 6.0f;
    ASSERT_TRUE(busyFitting.AcceptCustomer(&other, 0.0f));

    // A null station means that the customer stands nowhere, and a wants of 0 that it asks for no
    // station, as when it already stands where it wanted to go.
    struct Case {
        const char* event;
        std::function<void(CCustomer&)> setUp;
        std::function<void(CCustomer&)> act;
        int32_t state;
        float hearts;
        const CStation* station;
        int32_t wants;
    } const cases[] = {
        {"arrival seats it and it wants its first station", [](CCustomer&) {}, [](CCustomer&) {},
         CCustomer::kWantToGoToStation, 3.0f, &chair, kFitting},
        {"dropped on the free station it wants", [](CCustomer&) {},
         [&](CCustomer& c) { DropCustomerAtPoint(c, 300, 200); }, CCustomer::kWantService, 3.0f, &fitting, 0},
        {"dropped on a busy station of its type", [](CCustomer&) {},
         [&](CCustomer& c) { DropCustomerAtPoint(c, 400, 200); }, CCustomer::kWantToGoToStation, 3.0f, &chair,
         kFitting},
        {"dropped on a station of another type", [](CCustomer&) {},
         [&](CCustomer& c) { DropCustomerAtPoint(c, 500, 200); }, CCustomer::kWantToGoToStation, 3.0f, &chair,
         kFitting},
        {"work starts", [&](CCustomer& c) { DropCustomerAtPoint(c, 300, 200); },
         [](CCustomer& c) { c.StartService(); }, CCustomer::kIsBeingServiced, 3.0f, &fitting, 0},
        {"work done: on to the next station of its wish",
         [&](CCustomer& c) {
             // Finishing the work does not free the station: the customer wants the hair station
             // next but keeps this one until it is carried away.
             DropCustomerAtPoint(c, 300, 200);
             c.StartService();
         },
         [](CCustomer& c) { c.OnServiceFinished(); }, CCustomer::kWantToGoToStation, 3.0f, &fitting, kHair},
        {"hearts do not drain while it is served",
         [&](CCustomer& c) {
             // The five seconds that follow would cost half a heart in the chair, as the next row
             // shows; here the hearts stay at 3.
             DropCustomerAtPoint(c, 300, 200);
             c.StartService();
         },
         [&](CCustomer&) { Run(5.0f); }, CCustomer::kIsBeingServiced, 3.0f, &fitting, 0},
        {"hearts drain while it waits, one per ten seconds", [](CCustomer&) {}, [&](CCustomer&) { Run(5.0f); },
         CCustomer::kWantToGoToStation, 2.5f, &chair, kFitting},
        {"hearts run out: it leaves its chair", [](CCustomer& c) { c.m_Hearts = 0.05f; },
         [&](CCustomer&) { Run(1.0f); }, CCustomer::kWantToGoToStation, 0.0f, nullptr, 0},
    };
    for (const Case& c : cases) {
        CCustomer& customer = AddCustomer({"Gown", "Wig"}, &chair);
        // Set before setUp, which may replace it: the last row takes 0.05 hearts, which at one per
        // ten seconds last half a second, less than the second it runs.
        customer.m_Hearts = 3.0f;
        c.setUp(customer);
        c.act(customer);
        EXPECT_EQ(customer.m_CustomerState, c.state) << c.event;
        // The tolerance equals a fifth of a second of draining, which leaves room for the time
        // steps of Run.
        EXPECT_NEAR(customer.m_Hearts, c.hearts, 0.02f) << c.event;
        EXPECT_EQ(customer.GetStation(), c.station) << c.event;
        EXPECT_EQ(customer.m_WantsToGoToStation, c.wants) << c.event;
        EXPECT_EQ(busyFitting.GetCustomer(), &other) << c.event;
        // Each station holds exactly the customer that stands there.
        for (CStation* const station : {&chair, &fitting, &hair})
            EXPECT_EQ(station->GetCustomer() == &customer, c.station == station) << c.event;
        // Takes the customer off the floor so that the chair and the fitting station are free for
        // the next row.
        customer.GetOwner()->MarkDeleted();
        m_Playfield.Update(0.0f);
    }
}

TEST_F(CustomerTest, AWishWithNothingBeyondTheChairStillGoesToTheRegisterAndPaysThere)
{
    const RulesInMemory rules;
    CStation& chair = AddStation(kWaiting, 100, 500);
    CStation& fitting = AddStation(kFitting, 300, 200);
    CStation& registerStation = AddStation(kRegister, 800, 500);

    CCustomer& plain = AddCustomer({}, &chair);
    EXPECT_EQ(plain.m_WantsToGoToStation, kRegister) << "the last station of the order is always wanted";

    CCustomer& dressed = AddCustomer({"Gown"}, nullptr);
    // This customer was added without a chair, so its want is set by hand before the station
    // accepts it.
    dressed.m_WantsToGoToStation = kFitting;
    ASSERT_TRUE(fitting.AcceptCustomer(&dressed, 0.0f));
    dressed.StartService();
    dressed.PutOnStationItems(kFitting);
    dressed.OnServiceFinished();
    EXPECT_EQ(dressed.m_WantsToGoToStation, kRegister) << "no hair chair stands on the floor";
    EXPECT_FLOAT_EQ(dressed.m_Revenue, 40.0f);
    EXPECT_TRUE(dressed.m_OutfitWearing->HasItemForStationType(kFitting));

    DropCustomerAtPoint(dressed, 800, 500);
    dressed.StartService();
    // Finishing at the register checks the customer out and lets go of the station, unlike
    // finishing at the fitting station above.
    dressed.OnServiceFinished();
    EXPECT_TRUE(dressed.HasCheckedOut());
    EXPECT_EQ(dressed.m_Mood, CCustomer::kHappy);
    EXPECT_EQ(registerStation.GetCustomer(), nullptr) << "the register is free once it has paid";
    // The 40 earned at the fitting station arrives without a tip, as this test sets no move-in
    // bonus.
    EXPECT_FLOAT_EQ(Level().GetRevenueToCountUp(), 40.0f);
}

// The balloon over a paying customer reads the figures of the payment in the layout's "%s[...]" tokens: the hearts
// and the money with digit groups, the tip's percentage and amount without. Its total is what the takings gain, also
// when the tip ends in a half and the tip alone is rounded.
TEST_F(CustomerTest, PaysWithTheMoveInBonusAndShowsItsFiguresInTheScoreBalloon)
{
    // Entry 0 of the layouts stands for none, so the balloon's layout needs an entry before it.
    m_Folder.Write("Resources/!None.FOO", "CFrameOverlayOptions\r\n{\r\n}\r\n");
    GetFrameOverlayOptionsList().Open(nullptr, "Resources", 0);
    const RulesInMemory rules;
    const auto* const bonuses = static_cast<const CPropertyArrayProperty*>(
        rules.Get().GetClassInfo()->FindProperty("Movein Bonus By Hearts List"));
    // Makes room for five entries, which the writes to entries 3 and 4 need.
    bonuses->SetCount(&rules.Get(), 5, -1, true);
    // The entry is the number of hearts shown less one: 3.5 hearts show as 4 and read entry 3, 4.5
    // show as 5 and read entry 4. The row with 2.2 hearts shows 3 and reads entry 2, which is not
    // set here and gives 0%.
    rules.Get().m_MoveinBonusByHearts[3] = 0.1f;
    rules.Get().m_MoveinBonusByHearts[4] = 0.25f;
    // The last two rows fix the rounding. 10% of 75 is 7.5 and becomes 8, while 10% of 45 is 4.5
    // and becomes 4, so a half goes to the even number. Rounding the totals 82.5 and 49.5 in the
    // same way would give 82 and 50 in place of 83 and 49.
    struct Case {
        float hearts;
        float revenue;
        const char* shown;
        float gained;
    } const cases[] = {
        {4.5f, 100.0f, "5 hearts: $100 + 25% tip = 25, 125", 125.0f},
        {4.5f, 8000.0f, "5 hearts: $8,000 + 25% tip = 2000, 10,000", 10000.0f},
        {2.2f, 40.0f, "3 hearts: $40 + 0% tip = 0, 40", 40.0f},
        {3.5f, 75.0f, "4 hearts: $75 + 10% tip = 8, 83", 83.0f},
        {3.5f, 45.0f, "4 hearts: $45 + 10% tip = 4, 49", 49.0f},
    };
    for (const Case& c : cases) {
        // The balloon before it has gone, so that this one stands where its customer paid.
        CSpriteList& effects = m_Playfield.FindLayer("Effects")->GetSprites();
        for (int32_t i = 0; i < effects.GetCount(); ++i)
            effects.At(i)->MarkDeleted();
        CCustomer& customer = AddCustomer({});
        customer.GetOwner()->SetPosition(300.0f, 400.0f);
        customer.m_Hearts = c.hearts;
        customer.m_Revenue = c.revenue;
        // The takings add up from row to row, so only the difference is compared.
        const float takingsBefore = CGameState::Get().m_Revenue;
        customer.CheckOut();
        EXPECT_EQ(CGameState::Get().m_Revenue - takingsBefore, c.gained) << "the takings of " << c.revenue;

        CSprite* const balloon = m_Playfield.FindLayer("Effects")->GetSprites().At(0);
        ASSERT_NE(balloon, nullptr);
        const auto* const shown = dynamic_cast<const CScoreBalloonAI*>(balloon->GetAI());
        ASSERT_NE(shown, nullptr) << "no balloon over the customer who paid " << c.revenue;
        EXPECT_EQ(shown->m_Foo, GetFrameOverlayOptionsList().Find("Move In Baloon", -1));
        EXPECT_EQ(balloon->GetPosition().m_X, 300.0f);
        EXPECT_EQ(balloon->GetPosition().m_Y, 400.0f);
        // Applied to a text made here, so the figures are checked whatever wording the layout has.
        const CJString text = shown->m_TextSubstitutionList->Apply(
            CJString("%s[Hearts] hearts: $%s[BaseRevenue] + %s[BonusPercent]% tip = %s[BonusRevenue], "
                     "%s[TotalRevenue]"));
        EXPECT_STREQ(text.GetText(), c.shown);
    }
}

TEST_F(CustomerTest, HeartsStayWithinTheRow)
{
    // AddHearts keeps the result between 0.01 and 6: taking 10 from 3 leaves 0.01, and even adding
    // 0 to 0 lifts it to 0.01. Only the draining further down brings a customer to zero.
    struct Case {
        float hearts;
        float amount;
        float after;
    } const cases[] = {
        {3.0f, 1.0f, 4.0f}, {3.0f, 10.0f, 6.0f}, {5.5f, 1.0f, 6.0f}, {3.0f, -10.0f, 0.01f}, {0.0f, 0.0f, 0.01f},
    };
    for (const Case& c : cases) {
        CCustomer customer;
        customer.ResetToDefaults();
        customer.m_Hearts = c.hearts;
        customer.AddHearts(c.amount, false);
        EXPECT_NEAR(customer.m_Hearts, c.after, 1e-6f) << c.hearts << " + " << c.amount;
        // The change is also kept as not yet displayed, so the shown value stays where it was: 3
        // plus 10 gives 6 hearts, of which 3 are pending and 3 are shown.
        EXPECT_NEAR(customer.m_RecentlyAddedHeartsNotDisplayedYet, c.after - c.hearts, 1e-6f);
        EXPECT_NEAR(customer.GetDisplayedHearts(), c.hearts, 1e-6f);
    }
    // Draining never takes a customer below zero, however long it waits.
    CCustomer& waiting = AddCustomer({});
    waiting.m_Hearts = 0.5f;
    // The test adds no station to seat this customer, so the waiting state is set by hand.
    waiting.SetState(CCustomer::kWantToGoToStation);
    // Runs on well after the half heart is gone; the count of 1 below shows that the loss is
    // counted once and not again at later updates.
    Run(20.0f);
    EXPECT_EQ(waiting.m_Hearts, 0.0f);
    EXPECT_FALSE(waiting.GetOwner()->HasFlags(SpriteVisible));
    EXPECT_EQ(Level().m_NumCustomersLost, 1);
}

// One floor is carried through all the steps, each starting from what the step before it left, so
// they cannot be reordered.
TEST_F(CustomerTest, ADropOnNothingOnAStationThatGoesOrTwiceLeavesNothingReserved)
{
    CStation& chair = AddStation(kWaiting, 100, 500);
    CCustomer& customer = AddCustomer({"Gown"}, &chair);

    // Carried and let go over a floor whose other stations are all gone: it stays in its chair.
    SetDraggedSprite(customer.GetOwner(), 100, 480);
    // The message goes straight to the sprite, so the test sets and clears the drag itself. It
    // must come back handled although the customer moves nowhere.
    CMouseUpMessage release(600, 100, 0);
    customer.GetOwner()->OnMessage(release);
    ClearDraggedSprite();
    EXPECT_TRUE(release.IsHandled());
    EXPECT_EQ(customer.GetStation(), &chair);
    EXPECT_EQ(ShownIllegalMove(), "") << "let go where it sits, it stays without a word";

    // Dropped on the station it wants, and again on the same station: held once, by that station alone.
    CStation& fitting = AddStation(kFitting, 300, 200);
    // The station was added after the customer sat down, so the want is set by hand.
    customer.m_WantsToGoToStation = kFitting;
    DropCustomerAtPoint(customer, 300, 200);
    // The station is now taken by this very customer, which must not count against it; otherwise
    // "StationTaken" would show here.
    DropCustomerAtPoint(customer, 300, 200);
    EXPECT_EQ(fitting.GetCustomer(), &customer);
    EXPECT_EQ(chair.GetCustomer(), nullptr);
    EXPECT_EQ(ShownIllegalMove(), "");

    // A second customer dropped on the busy station is refused with the reason.
    CCustomer& second = AddCustomer({"Gown"}, &chair);
    // A busy station is still wanted as long as it stands on the floor; the refusal comes only at
    // the drop.
    EXPECT_EQ(second.m_WantsToGoToStation, kFitting);
    DropCustomerAtPoint(second, 300, 200);
    EXPECT_EQ(second.GetStation(), &chair);
    EXPECT_EQ(ShownIllegalMove(), "StationTaken");

    // The station goes from the floor: the customer keeps no station, and no later station is blocked by it.
    fitting.GetOwner()->MarkDeleted();
    // From this update on the test no longer touches the removed station; the customer must have
    // let go of it by then.
    m_Playfield.Update(0.0f);
    EXPECT_EQ(customer.GetStation(), nullptr);
    CStation& replacement = AddStation(kFitting, 300, 200);
    DropCustomerAtPoint(second, 300, 200);
    EXPECT_EQ(replacement.GetCustomer(), &second);

    // The customer goes: its station is free again.
    second.GetOwner()->MarkDeleted();
    m_Playfield.Update(0.0f);
    EXPECT_FALSE(replacement.IsTaken(nullptr));
}

// HandleClick returns true when the press did something, be it picking up, putting back or calling
// the player character.
TEST_F(CustomerTest, APressPicksUpOnlyAWaitingCustomerAndAForbiddenDragSaysSo)
{
    CStation& chair = AddStation(kWaiting, 100, 500);
    CStation& fitting = AddStation(kFitting, 300, 200);
    CCustomer& customer = AddCustomer({"Gown"}, &chair);

    EXPECT_TRUE(customer.HandleClick(false, 100, 480));
    EXPECT_EQ(GetDraggedSprite(), customer.GetOwner());
    EXPECT_TRUE(customer.HandleClick(false, 100, 480)) << "a second press puts it back";
    EXPECT_EQ(GetDraggedSprite(), nullptr);

    Level().m_CustomerDraggingDisabled = true;
    // Refused by the level's flag: the press returns false, nothing hangs on the mouse and the
    // reason is shown.
    EXPECT_FALSE(customer.HandleClick(false, 100, 480));
    EXPECT_EQ(GetDraggedSprite(), nullptr);
    EXPECT_EQ(ShownIllegalMove(), "DraggingDisabled");
    // Allowed again, so that the last press is decided by the customer's state and not by this
    // flag.
    Level().m_CustomerDraggingDisabled = false;

    // Waiting for service, a press calls the player character to its station instead.
    CPlayerCharacter& player = AddPlayerCharacter(500, 500);
    DropCustomerAtPoint(customer, 300, 200);
    EXPECT_TRUE(customer.HandleClick(false, 300, 230));
    EXPECT_EQ(GetDraggedSprite(), nullptr);
    // Must hold before front is read, which is undefined on an empty queue. The entry is the
    // station, not the customer.
    ASSERT_EQ(player.GetQueue().size(), 1u);
    EXPECT_EQ(player.GetQueue().front(), &fitting);
}
