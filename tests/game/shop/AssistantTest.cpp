/*
 * Drives an assistant and its hair stations on the simulated shop floor and checks the outcome
 * after stepping time with Run. The constructor puts the assistant, as the AI of a sprite, on the
 * "Crew" layer. PlaceAt seats customers at chairs, which queues those chairs with the assistant,
 * and the steps that follow let it work through the queue and return home. The other test checks
 * the extra time a station upgrade adds and the assistant's removal when it has no hire.
 */
#include "game/shop/workers/Assistant.h"

#include "game/shop/stations/StationUpgrade.h"
#include "game/shop/workers/AssistantUpgrade.h"

#include "ShopFloor.h"

#include <gtest/gtest.h>

namespace {

// An assistant hired for the hair chairs, at home at (600, 400) and walking 200 pixels a second.
class AssistantTest : public ShopFloorTest {
protected:
    AssistantTest()
    {
        Write("Shopping Options.Object.txt", "CShoppingOptions", {});
        // The library is emptied and reopened after the write above, so that it lists the new
        // options file.
        GetGeneralObjectArray()->Clear();
        GetGeneralObjectArray()->Open("General Objects", "Resources", 0);
        m_Hire.ResetToDefaults();
        m_Assistant = new CAssistant;
        m_Assistant->m_StationType = kHair;
        m_Assistant->m_WorkerStyleSheet = GetWorkerStyleSheetArray()->Find("Player", -1);
        m_Assistant->SetUpgrade(&m_Hire);
        m_Sprite = new CSprite;
        m_Sprite->AddAI(m_Assistant);
        m_Sprite->SetPosition(600.0f, 400.0f);
        m_Playfield.AddSpriteToLayer(m_Sprite, "Crew");
        // Keeps hearts steady over the many simulated seconds, so that a customer's mood cannot
        // change the outcome.
        Level().m_CustomerHeartRateDisabled = true;
    }

    // A customer that wants the hair chair, placed there as the player's drop places it.
    CCustomer& PlaceAt(CStation& chair)
    {
        CCustomer& customer = AddCustomer({"Wig"});
        customer.m_Hearts = 5.0f;
        customer.m_WantsToGoToStation = kHair;
        EXPECT_TRUE(chair.AcceptCustomer(&customer, 0.0f));
        return customer;
    }

    // The assistant is given the address of this object, so it has to stay in place while the
    // floor runs.
    CAssistantUpgrade m_Hire;
    CAssistant* m_Assistant = nullptr;
    CSprite* m_Sprite = nullptr;
};

} // namespace

TEST_F(AssistantTest, ServesTheCustomersOfItsStationsOneAfterTheOtherAndWalksHomeAfterTheLast)
{
    CStation& first = AddStation(kHair, 200.0f, 300.0f, 0);
    CStation& second = AddStation(kHair, 400.0f, 300.0f, 1);
    EXPECT_TRUE(first.HasAssistant());
    EXPECT_EQ(CAssistant::FindForStationType(kFitting), nullptr);
    Run(1.0f / 60.0f);
    CCustomer& ada = PlaceAt(first);
    CCustomer& bea = PlaceAt(second);
    ASSERT_EQ(m_Assistant->GetQueue().size(), 2u);
    first.QueueForAssistant();
    EXPECT_EQ(m_Assistant->GetQueue().size(), 2u) << "a station is queued once";

    bool wentHomeBetween = false;
    // At most 1200 steps, which is 20 simulated seconds. The loop ends early once the second
    // customer has checked out or wants to move on; if the work never finishes, the revenue checks
    // below fail.
    for (int step = 0; step < 60 * 20 && !bea.HasCheckedOut() && bea.m_CustomerState != CCustomer::kWantToGoToStation;
         ++step) {
        Run(1.0f / 60.0f);
        // Idle counts as a needless trip home only in the gap where the first customer is done and
        // the second still waits.
        if (ada.m_CustomerState != CCustomer::kIsBeingServiced && ada.m_CustomerState != CCustomer::kWantService &&
            bea.m_CustomerState == CCustomer::kWantService && m_Assistant->m_AssistantState == CAssistant::kIdle)
            wentHomeBetween = true;
    }
    EXPECT_FALSE(wentHomeBetween) << "the second station is served without going home in between";
    for (const CCustomer* customer : {&ada, &bea}) {
        EXPECT_EQ(customer->m_Revenue, 30.0f);
        EXPECT_TRUE(customer->m_OutfitWearing->HasItemForStationType(kHair));
    }
    // From the second chair, home is about 224 pixels away, little more than a second's walk, so 5
    // seconds leave ample room.
    Run(5.0f);
    EXPECT_EQ(m_Assistant->m_AssistantState, CAssistant::kIdle);
    EXPECT_EQ(m_Sprite->GetPosition().m_X, 600.0f);
    EXPECT_EQ(m_Sprite->GetPosition().m_Y, 400.0f);
}

TEST_F(AssistantTest, AnAssistantNotHiredLeavesTheFloorAndAStationUpgradeAddsItsSimulatedGame)
{
    CStationUpgrade boost;
    boost.ResetToDefaults();
    boost.m_SpeedMultiplier = 2.0f;
    boost.m_SecondsToSimulateMicroGameForAssistant = 3.0f;
    CStation& chair = AddStation(kHair, 200.0f, 300.0f, 0);
    EXPECT_EQ(chair.GetAssistantExtraTime(), 0.0f) << "nothing without a station upgrade";
    chair.SetUpgrade(&boost);
    EXPECT_EQ(chair.GetAssistantExtraTime(), 1.5f);
    // The station reads the upgrade through its pointer, so a change here counts without another
    // SetUpgrade. The time is 3 / 2 = 1.5 seconds at speed 2, and the undivided 3 seconds at speed
    // 0.
    boost.m_SpeedMultiplier = 0.0f;
    EXPECT_EQ(chair.GetAssistantExtraTime(), 3.0f) << "a speed of 0 does not make the work endless";

    // An assistant type with a slot of its own whose slot holds no hire leaves at its first update.
    GetStationTypeArray()->GetAt(kHair)->m_AssistantUpgradeSlot = 1;
    m_Assistant->SetUpgrade(nullptr);
    Run(1.0f / 60.0f);
    // Only the address is looked up; the sprite may no longer exist once it has left the layer.
    EXPECT_EQ(m_Playfield.FindLayer("Crew")->GetSprites().IndexOf(m_Sprite), -1);
    EXPECT_FALSE(chair.HasAssistant());
    // The station type is a shared library entry, so its slot is put back for whatever uses it
    // next.
    GetStationTypeArray()->GetAt(kHair)->m_AssistantUpgradeSlot = 0;
}
