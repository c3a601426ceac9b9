/*
 * Runs the customer arrivals against a small floor and checks when customers come, what holds them
 * back and when the player's part ends. ArrivalsWithin steps arrivals, playfield and level clock
 * together and notes the clock whenever the spawn counter rises. The level's counters carry on
 * between calls, so a test can change the floor halfway and continue. Other tests call
 * SpawnCustomer, ChooseExtraStations or UpdateCustomerArrivals directly to look at a single
 * decision.
 */
#include "game/shop/customers/CustomerArrival.h"

#include "core/services/Service.h"
#include "core/strings/JString.h"

#include "FloorTestDoubles.h"
#include "ShopFloor.h"
#include "game/RulesInMemory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class CustomerArrivalTest : public ShopFloorTest {
protected:
    CustomerArrivalTest()
    {
        Level().m_Customers = 3;
        // Equal bounds turn the random interval into a fixed 4 seconds, which makes the arrival
        // times predictable.
        Level().m_MinSecondsBetweenCustomerSpawns = 4.0f;
        Level().m_MaxSecondsBetweenCustomerSpawns = 4.0f;
        Level().m_WaitingStationOpenCustomerDelay = 1.0f;
        SetIntArray(Level(), "Customer Whitelist", {GetCustomerStyleSheetArray()->Find("Ada", -1)});
    }

    // Steps of 1/60 s of arrivals, playfield and level, as the game runs them; answers the seconds at which each
    // customer came.
    std::vector<float> ArrivalsWithin(float seconds)
    {
        std::vector<float> times;
        // The time is worked out from the whole step number, so rounding errors do not add up; 20
        // seconds give 1200 steps.
        for (int32_t step = 1; static_cast<float>(step) / 60.0f <= seconds; ++step) {
            const int32_t before = Level().m_CustomersSpawned;
            UpdateCustomerArrivals();
            // The clock is read before this step's level update, so it shows the time at which the
            // arrivals were decided.
            if (Level().m_CustomersSpawned > before)
                times.push_back(Level().m_SecondsPlayed);
            m_Playfield.Update(1.0f / 60.0f);
            Level().Update(1.0f / 60.0f, false);
        }
        return times;
    }
};

} // namespace

TEST_F(CustomerArrivalTest, SendsCustomersAfterTheFirstDelayAtTheirIntervalWhileAChairIsFree)
{
    AddStation(kWaiting, 100, 500);
    AddStation(kWaiting, 100, 600);
    AddStation(kFitting, 300, 200);
    const std::vector<float> times = ArrivalsWithin(20.0f);
    ASSERT_EQ(times.size(), 2u) << "two chairs hold two customers; the third waits for a chair";
    EXPECT_NEAR(times[0], 1.5f, 0.02f) << "the first customer comes once the first delay has passed";
    // The first delay of 1.5 seconds plus the 4 second interval gives 5.5.
    EXPECT_NEAR(times[1], 5.5f, 0.05f) << "the next one after the spawn interval, not " << times[1];

    // A chair frees: the third comes one "Waiting Station Open Customer Delay" later, however long it waited.
    CCustomer* const seated = CStation::FindByType(kWaiting)->GetCustomer();
    ASSERT_NE(seated, nullptr);
    // The customer has to want the fitting room before being dropped on it. Taking that station at
    // (300, 200) is what empties the waiting chair.
    seated->m_WantsToGoToStation = kFitting;
    DropCustomerAtPoint(*seated, 300, 200);
    const float freedAt = Level().m_SecondsPlayed;
    const std::vector<float> later = ArrivalsWithin(5.0f);
    ASSERT_EQ(later.size(), 1u);
    // The 4 second interval ran out long ago while the line was full, so only the 1 second chair
    // delay counts.
    EXPECT_NEAR(later[0] - freedAt, 1.0f, 0.05f);
    EXPECT_EQ(Level().m_CustomersSpawned, 3);
    EXPECT_TRUE(ArrivalsWithin(10.0f).empty()) << "all the level's customers have come";

    // Every customer has a name, a style and a wish of its own.
    const CPlayfieldLayer& customers = *m_Playfield.FindLayer("Customers");
    ASSERT_EQ(customers.GetSprites().GetCount(), 3);
    EXPECT_STREQ(customers.GetSprites().At(0)->GetScriptingName().GetText(), "Customer1");
    EXPECT_STREQ(customers.GetSprites().At(2)->GetScriptingName().GetText(), "Customer3");
}

TEST_F(CustomerArrivalTest, WaitsWhileTheLineIsFullOrNoChairStands)
{
    SetIntArray(Level(), "Max In Line List", {1});
    AddStation(kWaiting, 100, 500);
    AddStation(kWaiting, 100, 600);
    // A second chair stands free, so it is the line limit of one that keeps the others away.
    EXPECT_EQ(ArrivalsWithin(20.0f).size(), 1u) << "a line of one";

    // One chair is taken and the other free, so the two lookups together reach both chairs.
    CStation::FindByType(kWaiting)->GetOwner()->MarkDeleted();
    CStation::FindFreeOfType(kWaiting, nullptr)->GetOwner()->MarkDeleted();
    // An update of zero seconds removes the sprites marked as deleted without letting time pass.
    m_Playfield.Update(0.0f);
    CSprite* const first = m_Playfield.FindLayer("Customers")->GetSprites().At(0);
    // The customer goes too, so that the line is no longer full and the lack of chairs is the one
    // thing left to stop arrivals.
    first->MarkDeleted();
    m_Playfield.Update(0.0f);
    EXPECT_TRUE(ArrivalsWithin(20.0f).empty()) << "nobody comes to a floor without chairs";
}

TEST_F(CustomerArrivalTest, ADeckThatRunsDryEndsTheArrivals)
{
    const RulesInMemory rules;
    SetIntArray(Level(), "Customer Whitelist", {});
    AddStation(kWaiting, 100, 500);
    EXPECT_EQ(SpawnCustomer(CJString(""), false), nullptr) << "no whitelist and no period: nobody to deal";
    // Running out of customers raises the counter to the level's total of 3, so later steps see
    // nothing left to send.
    EXPECT_EQ(Level().m_CustomersSpawned, 3) << "the arrivals are over";
    EXPECT_TRUE(ArrivalsWithin(10.0f).empty());
    EXPECT_EQ(m_Playfield.FindLayer("Customers")->GetSprites().GetCount(), 0);
    EXPECT_TRUE(Level().IsPlayerInteractionComplete()) << "nobody came, so the player's part is over";
}

TEST_F(CustomerArrivalTest, ExtraStationsKeepTheLevelsMeanOfStationsPerCustomer)
{
    AddStation(kFitting, 300, 200);
    AddStation(kHair, 500, 200);
    Level().m_AverageStationsPerCustomer = 1.5f;
    // Each wish needs the fitting room only; every second customer is sent to the hair chair as well.
    const int32_t extras[] = {1, 0, 1, 0};
    for (int32_t i = 0; i < 4; ++i) {
        CCustomer& customer = AddCustomer({"Gown"});
        ChooseExtraStations(customer);
        EXPECT_EQ(static_cast<int32_t>(customer.GetExtraStations().size()), extras[i]) << "customer " << i + 1;
        if (!customer.GetExtraStations().empty()) {
            EXPECT_EQ(customer.GetExtraStations().front(), kHair);
        }
        // ChooseExtraStations is called without a spawn, so the test advances the counter that the
        // mean is measured against.
        ++Level().m_CustomersSpawned;
    }
    EXPECT_EQ(Level().m_TotalCostumeStationsToVisit, 6u);
}

// The arrivals step itself ends the player's part once nobody is left to send and the floor is empty, or at once when
// the debug mode asks to finish: before the floor's sprites update in that step, not after them.
TEST_F(CustomerArrivalTest, EndsThePlayersPartInItsOwnStepOnceNobodyIsLeftToSend)
{
    const RulesInMemory rules;
    struct Case {
        const char* what;
        int32_t spawned;
        bool customerOnFloor;
        bool finish;
        bool ends;
    } const cases[] = {
        {"all sent, the floor empty", 3, false, false, true},
        {"all sent, a customer still on the floor", 3, true, false, false},
        {"customers left to send, the floor empty", 1, false, false, false},
        {"the finish request, whoever is left", 1, true, true, true},
    };
    for (const Case& c : cases) {
        // A fresh level for each case, so that neither the spawn count nor a finished player's
        // part carries over.
        GetCurrentLevelHolder().Hold(new CLevelOptions);
        Level().m_Customers = 3;
        Level().m_CustomersSpawned = c.spawned;
        CStation& chair = AddStation(kWaiting, 100, 500);
        std::vector<std::string> heard;
        chair.GetOwner()->AddAI(new CHearingAI(heard));
        if (c.customerOnFloor)
            AddCustomer({"Gown"});
        CForcedCompletion debug;
        debug.m_Pending = c.finish;
        // The debug service stays bound for the rest of the loop body and is bound anew for each
        // case.
        const CServiceBinding<CDebugWordsService> binding(GetDebugWordsService(), debug);

        // The playfield is not updated here, so whatever was heard came from the arrivals step
        // itself.
        UpdateCustomerArrivals();
        EXPECT_EQ(Level().IsPlayerInteractionComplete(), c.ends) << c.what;
        // The countdown to the end screen is set to 2 seconds when the part ends and otherwise
        // stays at -1.
        EXPECT_EQ(Level().m_SecondsUntilEndOfLevelScreenShows, c.ends ? 2.0f : -1.0f) << c.what;
        EXPECT_EQ(heard, c.ends ? std::vector<std::string>{"PlayerInteractionComplete"} : std::vector<std::string>{})
            << c.what;

        // The floor is shared by the cases, so its sprites are cleared by hand. Each is taken out
        // of its list before it is deleted, so the list never holds a dead pointer. The AI that
        // writes into the local `heard` has to be gone before that vector is.
        for (const char* layer : {"Lot", "Customers"})
            for (CSpriteList& sprites = m_Playfield.FindLayer(layer)->GetSprites(); sprites.GetCount() > 0;) {
                CSprite* const sprite = sprites.At(0);
                sprites.RemoveAt(0);
                delete sprite;
            }
    }
}
