#include "game/shop/level/LevelControlSpritePlugIns.h"

#include "core/messages/Message.h"
#include "object/classes/ClassInfo.h"
#include "object/classes/ClassInfoList.h"
#include "object/properties/Property.h"

#include "ShopFloor.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Counts the messages of one name that reach its sprite.
class CMessageCounter final : public CSpriteAI {
public:
    explicit CMessageCounter(const char* name) : m_Name(name) {}
    void Update(const CSpriteAIUpdateRecord& record) override { ForwardUpdate(record); }
    void OnMessage(CMessage& message) override
    {
        if (message.IsType(m_Name))
            ++m_Count;
    }
    const char* m_Name;
    int m_Count = 0;
};

class LevelControlSpritePlugInsTest : public ShopFloorTest {
protected:
    // One update of the plug-in on the sprite; answers whether it reported done.
    static bool RunOnce(CSpritePlugIn& plugIn, CSprite* sprite)
    {
        plugIn.SetSprite(sprite);
        CPlugInUpdateInfo info;
        info.m_Dt = 1.0f / 60.0f;
        plugIn.Update(info);
        return info.m_Done;
    }

    CSprite& AddCustomerSprite(CCustomer*& customer)
    {
        customer = &AddCustomer({});
        return *customer->GetOwner();
    }
};

} // namespace

TEST_F(LevelControlSpritePlugInsTest, EachSwitchSetsItsLevelFlagToTheOppositeOfItsAllowanceAndIsDoneAtOnce)
{
    struct Case {
        const char* className;
        const char* allowance;
        bool CLevelOptions::*disabled;
    } const cases[] = {
        {"CControlCustomerSpawningSpritePlugIn", "Allow Customers To Spawn", &CLevelOptions::m_CustomerSpawningDisabled},
        {"CControlCustomerHeartRateSpritePlugIn", "Enable Heart Rate", &CLevelOptions::m_CustomerHeartRateDisabled},
        {"CControlCustomerDraggingSpritePlugIn", "Allow Customer Dragging", &CLevelOptions::m_CustomerDraggingDisabled},
        {"CControlPacifierPickupSpritePlugIn", "Allow Pacifier Pickup", &CLevelOptions::m_PacifierPickupDisabled},
        {"CControlPCQueuingSpritePlugIn", "Allow PC Queuing", &CLevelOptions::m_PCQueuingDisabled},
        {"CControlReturnBinFullSpritePlugIn", "Allow To Be Full", &CLevelOptions::m_ReturnBinFullDisabled},
    };
    for (const Case& c : cases) {
        CClassInfo* const classInfo = GetClassInfoList().Find(c.className);
        ASSERT_NE(classInfo, nullptr) << c.className;
        std::unique_ptr<CSpritePlugIn> plugIn(static_cast<CSpritePlugIn*>(classInfo->Create(0, 0)));
        plugIn->ResetToDefaults();
        // Left at its default the switch turns the feature off; set, it turns it on; run again, it acts again.
        EXPECT_TRUE(RunOnce(*plugIn, nullptr)) << c.className;
        EXPECT_TRUE(Level().*c.disabled) << c.className;
        const CProperty* const allowance = classInfo->FindProperty(c.allowance);
        ASSERT_NE(allowance, nullptr) << c.allowance;
        allowance->FromText(plugIn.get(), CJString("1"), nullptr);
        EXPECT_TRUE(RunOnce(*plugIn, nullptr)) << c.className;
        EXPECT_FALSE(Level().*c.disabled) << c.className;
    }
}

TEST_F(LevelControlSpritePlugInsTest, TheEndOfACustomersVisitTakesItOffTheFloorAndKeepsItForTheEndOfLevel)
{
    auto* const counter = new CMessageCounter("OnlyLastCustomerInStore");
    auto* const listener = new CSprite;
    listener->AddAI(counter);
    m_Playfield.AddSpriteToLayer(listener, "Effects");
    Level().m_Customers = 12;
    Level().m_CustomersSpawned = 12;
    CCustomer* lost = nullptr;
    CCustomer* paid = nullptr;
    CSprite& lostSprite = AddCustomerSprite(lost);
    CSprite& paidSprite = AddCustomerSprite(paid);
    lostSprite.SetVisible(false);

    CSetCustomerForEndOfLevel step;
    EXPECT_TRUE(RunOnce(step, &lostSprite));
    const CSpriteList& customers = m_Playfield.FindLayer("Customers")->GetSprites();
    EXPECT_FALSE(customers.Contains(&lostSprite));
    ASSERT_EQ(Level().m_CustomersServedOrLost.GetCount(), 1);
    EXPECT_EQ(Level().m_CustomersServedOrLost[0], &lostSprite);
    EXPECT_TRUE(lostSprite.HasFlags(SpriteVisible)) << "a customer that left unseen shows at the end of the level";
    EXPECT_TRUE(lost->IsTakenOffFloor());
    EXPECT_EQ(counter->m_Count, 1) << "every customer was sent and one is left on the floor";

    EXPECT_TRUE(RunOnce(step, &paidSprite));
    EXPECT_EQ(customers.GetCount(), 0);
    ASSERT_EQ(Level().m_CustomersServedOrLost.GetCount(), 2);
    EXPECT_EQ(Level().m_CustomersServedOrLost[1], &paidSprite) << "kept in the order the visits end";
    EXPECT_EQ(counter->m_Count, 1) << "the last customer leaving says nothing more";

    // A script of a sprite that is no customer on the floor changes nothing and is still done.
    EXPECT_TRUE(RunOnce(step, listener));
    EXPECT_EQ(Level().m_CustomersServedOrLost.GetCount(), 2);
    EXPECT_TRUE(m_Playfield.FindLayer("Effects")->GetSprites().Contains(listener));
}

TEST_F(LevelControlSpritePlugInsTest, OneCustomerIsSentWhenAChairIsFreeAndTheStepIsDoneEitherWay)
{
    SetIntArray(Level(), "Customer Whitelist", {GetCustomerStyleSheetArray()->Find("Ada", -1)});
    CStation& chair = AddStation(kWaiting, 100.0f, 500.0f);
    CSpawnOneCustomerSpritePlugIn step;
    step.ResetToDefaults();
    step.m_ScriptingName = "Bride";
    step.m_ForceRushed = true;
    EXPECT_TRUE(RunOnce(step, nullptr));
    CSprite* const bride = m_Playfield.FindSpriteByName("Bride");
    ASSERT_NE(bride, nullptr);
    auto* const customer = dynamic_cast<CCustomer*>(bride->GetAI());
    ASSERT_NE(customer, nullptr);
    EXPECT_TRUE(customer->IsRushed());
    EXPECT_EQ(chair.GetCustomer(), customer);

    step.m_ScriptingName = "Nobody";
    EXPECT_TRUE(RunOnce(step, nullptr)) << "with every chair taken the step is still done";
    EXPECT_EQ(m_Playfield.FindSpriteByName("Nobody"), nullptr);
}
