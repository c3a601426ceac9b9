#include "game/shop/stations/Station.h"

#include "game/shop/stations/StationUpgrade.h"

#include "ShopFloor.h"

#include <gtest/gtest.h>

using StationTest = ShopFloorTest;

TEST_F(StationTest, FindsStationsInFloorOrderAndFreePlacesForCustomers)
{
    CStation& firstChair = AddStation(kWaiting, 100, 500, 1);
    CStation& secondChair = AddStation(kWaiting, 100, 600, 0);
    CStation& hidden = AddStation(kFitting, 300, 200);
    hidden.GetOwner()->SetVisible(false);
    CStation& fitting = AddStation(kFitting, 400, 200);
    // Two stations as near to the point as each other: the one met first.
    CStation& tieA = AddStation(kHair, 600, 100);
    AddStation(kHair, 600, 300);

    EXPECT_EQ(CStation::FindByType(kFitting), &fitting) << "invisible stations are not on the floor";
    EXPECT_EQ(CStation::FindByType(kRegister), nullptr);
    EXPECT_EQ(CStation::FindLowestInstanceOfType(kWaiting), &secondChair);
    EXPECT_EQ(CStation::FindNearest(600, 200), &tieA);
    EXPECT_EQ(CStation::FindNearest(-5000, 9000), &secondChair) << "any distance";

    CCustomer& first = AddCustomer({"Gown"}, &firstChair);
    EXPECT_EQ(firstChair.GetCustomer(), &first);
    EXPECT_EQ(CStation::FindFreeOfType(kWaiting, nullptr), &secondChair);
    EXPECT_EQ(CStation::FindFreeOfType(kWaiting, &first), &firstChair) << "a station holding the asker is free to it";
    CCustomer& second = AddCustomer({"Gown"}, &secondChair);
    EXPECT_EQ(CStation::FindFreeOfType(kWaiting, nullptr), nullptr);
    EXPECT_EQ(CountWaitingCustomers(), 2);

    EXPECT_FALSE(firstChair.IsTaken(&first));
    EXPECT_TRUE(firstChair.IsTaken(&second));
    firstChair.Release(&second);
    EXPECT_EQ(firstChair.GetCustomer(), &first) << "only the customer held is let go";
    firstChair.Release(&first);
    EXPECT_EQ(CStation::FindFreeOfType(kWaiting, nullptr), &firstChair);
    EXPECT_EQ(FindCustomerWantingStationType(kFitting), &first);
}

TEST_F(StationTest, ItsUpgradeSpeedsServiceKeepsPatienceAndSkipsMicroGamesByItsShare)
{
    CStation& fitting = AddStation(kFitting, 400, 200);
    EXPECT_FLOAT_EQ(fitting.GetServiceTime(), 2.0f);
    EXPECT_FLOAT_EQ(fitting.GetPatienceMultiplier(), 1.0f);
    EXPECT_FALSE(fitting.TrySkipMicroGame()) << "no upgrade, no skipping";

    CStationUpgrade upgrade;
    upgrade.m_SpeedMultiplier = 2.0f;
    upgrade.m_PatienceMultiplier = 1.5f;
    upgrade.m_MicroGameSkip = 0.25f;
    fitting.SetUpgrade(&upgrade);
    EXPECT_FLOAT_EQ(fitting.GetServiceTime(), 1.0f);
    EXPECT_FLOAT_EQ(fitting.GetPatienceMultiplier(), 1.5f);
    bool skipped[8] = {};
    for (bool& skip : skipped)
        skip = fitting.TrySkipMicroGame();
    const bool expected[8] = {true, false, false, false, true, false, false, false};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(skipped[i], expected[i]) << "start " << i + 1;

    upgrade.m_SpeedMultiplier = 0.0f;
    EXPECT_FLOAT_EQ(fitting.GetServiceTime(), 2.0f) << "a speed of nothing from a damaged file speeds nothing up";
}
