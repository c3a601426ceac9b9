/*
 * Checks stations on a small shop floor: how they are found, held and let go by customers, what an
 * upgrade changes in their service, and when a playfield update removes or blackens them. The
 * lookups search the playfield being served, so a test places its stations and customers before it
 * asks. A station refers to its type by library index and to its upgrade by pointer, so a change
 * to either shows at the next question. Removal and blackening need a playfield update first.
 */
#include "game/shop/stations/Station.h"

#include "game/framework/paths/MapGridTile.h"
#include "game/shop/returns/ReturnsGame.h"
#include "game/shop/stations/StationUpgrade.h"
#include "game/shop/tiles/GridGameBoard.h"
#include "game/shop/tiles/Tile.h"
#include "game/progression/upgrades/UpgradeSlot.h"

#include "game/LevelSetDouble.h"

#include "ShopFloor.h"

#include "support/DataProblemRecorder.h"

#include <gtest/gtest.h>

using StationTest = ShopFloorTest;

TEST_F(StationTest, FindsStationsInFloorOrderAndFreePlacesForCustomers)
{
    // The chair placed first has the higher instance, so a search by lowest instance and a search
    // by floor order give different answers.
    CStation& firstChair = AddStation(kWaiting, 100, 500, 1);
    CStation& secondChair = AddStation(kWaiting, 100, 600, 0);
    CStation& hidden = AddStation(kFitting, 300, 200);
    hidden.GetOwner()->SetVisible(false);
    // Placed after the hidden station of the same type, so a search that ignored visibility would
    // return the hidden one.
    CStation& fitting = AddStation(kFitting, 400, 200);
    // Two stations as near to the point as each other: the one met first.
    CStation& tieA = AddStation(kHair, 600, 100);
    // The point (600, 200) lies 100 pixels from both hair chairs, at y 100 and y 300, so only
    // their order on the floor can decide.
    AddStation(kHair, 600, 300);

    EXPECT_EQ(CStation::FindByType(kFitting), &fitting) << "invisible stations are not on the floor";
    EXPECT_EQ(CStation::FindByType(kRegister), nullptr);
    EXPECT_EQ(CStation::FindLowestInstanceOfType(kWaiting), &secondChair);
    EXPECT_EQ(CStation::FindNearest(600, 200), &tieA);
    // Both chairs are 5100 pixels away across, but the second is 8400 away down and the first
    // 8500, so the second wins by a little.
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
    // The second customer does not hold this chair, so the call must leave it as it was.
    firstChair.Release(&second);
    EXPECT_EQ(firstChair.GetCustomer(), &first) << "only the customer held is let go";
    firstChair.Release(&first);
    EXPECT_EQ(CStation::FindFreeOfType(kWaiting, nullptr), &firstChair);
    // A gown is of item type "Torso", which the fitting room serves. Both customers want one, and
    // the one added first is returned although it has already given up its chair.
    EXPECT_EQ(FindCustomerWantingStationType(kFitting), &first);
}

TEST_F(StationTest, ItsUpgradeSpeedsServiceKeepsPatienceAndSkipsMicroGamesByItsShare)
{
    CStation& fitting = AddStation(kFitting, 400, 200);
    // The 2 seconds come from the type's file; the upgrade below divides them by its speed, 2 / 2
    // = 1.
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
    // A share of 0.25 skips one start in four in a fixed pattern that begins with a skip: starts 1
    // and 5 of these eight.
    const bool expected[8] = {true, false, false, false, true, false, false, false};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(skipped[i], expected[i]) << "start " << i + 1;

    upgrade.m_SpeedMultiplier = 0.0f;
    EXPECT_FLOAT_EQ(fitting.GetServiceTime(), 2.0f) << "a speed of nothing from a damaged file speeds nothing up";
}

TEST_F(StationTest, AFullReturnsBinKeepsAStationTypeThatNeedsItFromSkippingItsGame)
{
    CStation& fitting = AddStation(kFitting, 400, 200);
    CStationUpgrade upgrade;
    // A full share skips whenever skipping is allowed, so a refusal below can come only from the
    // bin.
    upgrade.m_MicroGameSkip = 1.0f;
    fitting.SetUpgrade(&upgrade);
    // The flag sits on the library's shared type object, so it also reaches the station already
    // placed.
    GetStationTypeArray()->GetAt(kFitting)->m_BlockedByFullReturnBin = true;
    CGridGameBoard& bin = *AddFullReturnsStation().GetBoard();
    ASSERT_TRUE(IsReturnsBinFull());
    EXPECT_FALSE(fitting.TrySkipMicroGame());
    EXPECT_TRUE(fitting.IsBlockedByFullReturnBin());

    GetStationTypeArray()->GetAt(kFitting)->m_BlockedByFullReturnBin = false;
    EXPECT_FALSE(fitting.IsBlockedByFullReturnBin());
    EXPECT_TRUE(fitting.TrySkipMicroGame()) << "a type that does not need the bin skips as its upgrade says";
    // Set again so that the next answers depend on the emptied bin and not on the flag.
    GetStationTypeArray()->GetAt(kFitting)->m_BlockedByFullReturnBin = true;
    // Washed: the bin has room at its next update.
    bin.RemoveAll();
    bin.Update(1.0f / 60.0f, true, false);
    EXPECT_FALSE(fitting.IsBlockedByFullReturnBin());
    EXPECT_TRUE(fitting.TrySkipMicroGame());
}

namespace {

// A station type with an upgrade slot: its stations stand only where the player bought them.
class BoughtStationTest : public StationTest {
protected:
    // The base fixture has already listed the station types, so the library is cleared and opened
    // again to take in the booth. The slots are opened before that, because the booth's type names
    // one.
    BoughtStationTest()
    {
        Write("!None.UpgradeSlot.txt", "CUpgradeSlot", {});
        Write("Booth.UpgradeSlot.txt", "CUpgradeSlot", {});
        // Sorts after the fixture's other types, so their indices stay.
        Write("Zither Booth.StationType.txt", "CStationType", {"Name=Zither Booth", "Upgrade Slot=Booth"});
        GetUpgradeSlotArray()->Open(nullptr, "Resources", 0);
        GetStationTypeArray()->ClearEntries();
        GetStationTypeArray()->Open(nullptr, "Resources", 0);
        m_Booth = GetStationTypeArray()->Find("Zither Booth", -1);
        m_Upgrade.m_Appearance = GetSequenceList().Find("Heart Full", -1);
        // Instance 0 takes the first of these looks and instance 1 the second. "Heart Full" is
        // left out of them, so a booth showing the plain appearance would fail the test.
        SetIntArray(m_Upgrade, "Alternate Appearance Sequences",
                    {GetSequenceList().Find("Heart Empty", -1), GetSequenceList().Find("Heart Empty Warning", -1)});
    }
    ~BoughtStationTest() override { GetUpgradeSlotArray()->ClearEntries(); }

    // Library index of the booth's type: 5, after the fixture's types 0 to 4.
    int32_t m_Booth = -1;
    CStationUpgrade m_Upgrade;
    CLevelSetDouble m_LevelSet;
};

} // namespace

TEST_F(BoughtStationTest, StandsOnTheFloorOnlyWhereBoughtAndFromItsRequiredLevelInTheLookOfItsInstance)
{
    // A null look means that the booth must be gone after one update.
    struct Case {
        const char* what;
        bool bought;
        // Levels count from 0, so 2 is the third level. A required level of 3 removes the booth at
        // 2 and lets it stand at 3.
        int32_t level;
        uint32_t required;
        uint32_t instance;
        const char* look;
    } const cases[] = {
        {"not bought", false, 0, 0, 0, nullptr},
        {"bought, first level", true, 0, 0, 0, "Heart Empty"},
        {"bought, second instance", true, 0, 0, 1, "Heart Empty Warning"},
        {"instance past the list takes its last look", true, 0, 0, 3, "Heart Empty Warning"},
        {"required level 3 in the third level", true, 2, 3, 0, nullptr},
        {"required level 3 in the fourth level", true, 3, 3, 0, "Heart Empty"},
    };
    for (const Case& c : cases) {
        m_LevelSet.m_CurrentLevel = c.level;
        CStation& booth = AddStation(m_Booth, 300, 300, c.instance);
        booth.m_RequiredLevel = c.required;
        if (c.bought)
            booth.SetUpgrade(&m_Upgrade);
        // Taken before the update, which may delete the booth and its sprite. Afterwards the
        // pointer is only compared, and it is followed only if the layer still holds it.
        CSprite* const sprite = booth.GetOwner();
        m_Playfield.Update(1.0f / 60.0f);
        const bool stands = m_Playfield.FindLayer("Lot")->GetSprites().Contains(sprite);
        EXPECT_EQ(stands, c.look != nullptr) << c.what;
        if (stands) {
            EXPECT_EQ(sprite->GetSequenceId(), GetSequenceList().Find(c.look, -1)) << c.what;
            // Clears the floor for the next case. It also ends the booth before m_Upgrade, which
            // as a member of this fixture is destroyed before the base fixture deletes leftover
            // sprites.
            sprite->MarkDeleted();
            m_Playfield.Update(0.0f);
        }
    }
}

// A station whose worker cannot stand by it turns black, and the makers' report says once which and why.
TEST_F(StationTest, TurnsBlackWhereItsWorkerCannotStand)
{
    CDataProblemRecorder reports;
    const CServiceBinding<CDataProblemReporter> binding(GetDataProblemReporterService(), reports);
    // Its worker stands at (250, 200) by the type's offset of (-50, 0), away from the blocked
    // tile.
    CStation& open = AddStation(kFitting, 300, 200);
    CStation& walledIn = AddStation(kHair, 500, 200);
    walledIn.GetOwner()->SetScriptingName(CJString("Hair Chair"));
    // The hair chair's worker spot is (465, 295) by the type's default offset.
    m_Playfield.GetMapGrid().GetTileAtPixel(465, 295)->m_Passable = false;
    // Updated twice, so that the single report expected below shows that the second update does
    // not repeat it.
    m_Playfield.Update(1.0f / 60.0f);
    m_Playfield.Update(1.0f / 60.0f);
    EXPECT_EQ(walledIn.GetOwner()->GetColor().GetWord(), 0xFF000000u);
    EXPECT_NE(open.GetOwner()->GetColor().GetWord(), 0xFF000000u);
    ASSERT_EQ(reports.m_Reports.size(), 1u);
    EXPECT_NE(reports.m_Reports[0].find("\"Hair Chair\" shows black: the spot where its worker stands (465, 295)"),
              std::string::npos)
        << reports.m_Reports[0];
}
