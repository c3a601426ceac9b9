/*
 * Drives a carried shop item with mouse presses and with a click on a customer, and watches the
 * global drag state. A press travels from the sprite to its AI, which asks the upgrade whether it
 * may be picked up. Once the item is dragged, a click handled by the customer passes the upgrade
 * to that customer and ends the drag.
 */
#include "game/shop/floor/UpgradableSpriteAI.h"

#include "game/framework/sprites/MouseMessages.h"
#include "game/progression/upgrades/Upgrade.h"

#include "graphics/frames/ResourceFolderTest.h"

#include "ShopFloor.h"

#include "support/BitDepthScope.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// An upgrade the player can carry to customers, as the treats are.
class CCarriedTreat final : public CUpgrade {
public:
    bool CanPickUp() const override { return true; }
    bool CanUseOnCustomers() const override { return true; }
    bool UseOnCustomer(int32_t, CCustomer* customer) override
    {
        // Remembered so that a test can tell which customer the item reached; true reports the use
        // as successful.
        m_UsedOn = customer;
        return true;
    }
    CCustomer* m_UsedOn = nullptr;
};

// The AI of a carried thing at its place on the floor.
class CTreatPlate final : public CUpgradableSpriteAI {
public:
    void Update(const CSpriteAIUpdateRecord& record) override { ForwardUpdate(record); }
    void RefreshAppearance() override {}
    int32_t GetUpgradeSlot() const override { return 0; }
    uint32_t GetSlotInstance() const override { return 0; }
};

class UpgradableSpriteAITest : public ShopFloorTest {
protected:
    UpgradableSpriteAITest()
    {
        // A plate of 40 x 40 pixels, opaque all over, centred on its hot spot.
        m_Folder.Write("Resources/-Plate.TGA", MakeSolidTga(40, 40, 0xFF808080));
        // Cleared first so that "Plate" is looked up in a list opened on this test's folder.
        GetSequenceList().ClearEntries();
        GetSequenceList().Open(nullptr, "Resources", 0);
        m_Sprite.SetSequence(GetSequenceList().Find("Plate", -1));
        m_Sprite.SetPosition(200.0f, 200.0f);
        // Handed to the sprite and not deleted here; m_Plate stays as a plain pointer for the
        // checks.
        m_Plate = new CTreatPlate;
        m_Sprite.AddAI(m_Plate);
        m_Plate->SetUpgrade(&m_Treat);
    }

    // A press at the point; answers whether it came back handled.
    bool Press(int32_t x, int32_t y)
    {
        CMouseDownMessage press(x, y, 1);
        m_Sprite.OnMessage(press);
        return press.IsHandled();
    }

    const BitDepthScope m_Depth{32};
    // Declared before m_Sprite so that it outlives the sprite and the AI that holds its address.
    CCarriedTreat m_Treat;
    CSprite m_Sprite;
    CTreatPlate* m_Plate = nullptr;
};

} // namespace

TEST_F(UpgradableSpriteAITest, APressPicksTheItemUpASecondPutsItBackAndATutorialMayForbidIt)
{
    // The plate is centred on (200, 200) and reaches about 20 pixels each way, so (260, 260) is
    // well outside it.
    EXPECT_FALSE(Press(260, 260)) << "a press beside the item is not its";
    EXPECT_EQ(GetDraggedSprite(), nullptr);

    EXPECT_TRUE(Press(200, 200));
    EXPECT_EQ(GetDraggedSprite(), &m_Sprite);
    EXPECT_EQ(GetDraggedUpgradableAI(), m_Plate);
    EXPECT_TRUE(m_Plate->CanUseOnCustomers());

    EXPECT_TRUE(Press(200, 200));
    EXPECT_EQ(GetDraggedSprite(), nullptr) << "a second press puts it back";

    // The item was put back just before, so the null drag below shows that this press did not pick
    // it up.
    Level().m_PacifierPickupDisabled = true;
    EXPECT_TRUE(Press(200, 200)) << "the forbidden press is still the item's";
    EXPECT_EQ(GetDraggedSprite(), nullptr);
    // The refusal is not silent: the level shows an illegal move by this name.
    EXPECT_EQ(ShownIllegalMove(), "PacifierDisabled");
}

TEST_F(UpgradableSpriteAITest, ACarriedItemLetGoOverACustomerIsUsedOnIt)
{
    CStation& chair = AddStation(kWaiting, 500, 500);
    CCustomer& customer = AddCustomer({}, &chair);
    ASSERT_TRUE(Press(200, 200));
    // The click goes straight to the customer, not through the sprite. The point is 20 pixels
    // above the station's position and still hits the customer.
    EXPECT_TRUE(customer.HandleClick(true, 500, 480)) << "a release over the customer uses the item";
    EXPECT_EQ(m_Treat.m_UsedOn, &customer);
    EXPECT_EQ(GetDraggedSprite(), nullptr) << "and it is no longer carried";
    EXPECT_EQ(customer.GetStation(), &chair) << "the customer stays where it was";
}
