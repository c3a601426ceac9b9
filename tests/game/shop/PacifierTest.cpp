/*
 * Plays pacifiers on a small shop floor: a plate of cookies dragged onto a customer, and group
 * pacifiers that slow the loss of hearts at stations of one type. Input is simulated by sending
 * messages to sprites and setting the mouse position, and Run advances the floor so that pictures,
 * positions and station flags catch up. Results are read from the customer, the shared station
 * types, the last illegal-move hint and the level's play statistics.
 */
#include "game/shop/pacifiers/Pacifier.h"

#include "core/input/MouseState.h"
#include "core/messages/Message.h"
#include "game/framework/sprites/MouseMessages.h"
#include "game/shop/level/LevelPlayStats.h"
#include "game/shop/pacifiers/GroupPacifier.h"
#include "game/shop/pacifiers/GroupPacifierUpgrade.h"
#include "game/shop/customers/CustomerOptions.h"
#include "game/shop/pacifiers/PacifierUpgrade.h"

#include "graphics/frames/ResourceFolderTest.h"

#include "ShopFloor.h"

#include "support/BitDepthScope.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The floor with the plate's pictures (40 x 40, opaque), a plate at (300, 300) whose upgrade is set on it, and a
// customer at (500, 300).
class PacifierTest : public ShopFloorTest {
protected:
    PacifierTest()
    {
        // Entry 0 of the sequence list stands for none.
        for (const char* name : {"!None", "CookiePacifier1", "CookiePacifier2", "CookiePacifier3", "CookiePacifier1_glow",
                                 "CookiePacifier2_glow", "CookiePacifier3_glow", "CookiePlateEmpty"})
            m_Folder.Write(std::string("Resources/-") + name + ".TGA", MakeSolidTga(40, 40, 0xFF808080));
        // The list is emptied and then read from the folder, so the pictures have to be written
        // first and sequence lookups by name find the ones made above.
        GetSequenceList().ClearEntries();
        GetSequenceList().Open(nullptr, "Resources", 0);
        m_Upgrade.ResetToDefaults();
        // Five uses are more than the three cookies a picture can show, which lets the tests see
        // the picture stay the same at first.
        m_Upgrade.m_NumberOfUses = 5;
        m_Plate = new CPacifier;
        m_Plate->SetUpgrade(&m_Upgrade);
        m_PlateSprite = new CSprite;
        m_PlateSprite->AddAI(m_Plate);
        m_PlateSprite->SetPosition(300.0f, 300.0f);
        m_PlateSprite->SetSequence(Sequence("CookiePacifier3"));
        m_Playfield.AddSpriteToLayer(m_PlateSprite, "Lot");
        m_Customer = &AddCustomer({});
        m_Customer->GetOwner()->SetPosition(500.0f, 300.0f);
        m_Customer->m_Hearts = 2.0f;
    }

    // Gives -1 for a name that is not in the list, so a missing picture shows up as a failed
    // comparison.
    static int32_t Sequence(const char* name) { return GetSequenceList().Find(name, -1); }

    // The plate picked up at (300, 300) and let go over the customer with the cursor at (x, y).
    bool UseAt(int32_t x, int32_t y)
    {
        // The press starts the drag and records where it began. No release message is sent: the
        // customer's click handler plays the drop, using the dragged sprite, and the drag is then
        // cleared by hand so that the next call can start a new one.
        CMouseDownMessage press(300, 300, 1);
        m_PlateSprite->OnMessage(press);
        EXPECT_EQ(GetDraggedSprite(), m_PlateSprite);
        GetMouseState().SetPosition(x, y);
        const bool used = m_Customer->HandleClick(true, x, y);
        ClearDraggedSprite();
        return used;
    }

    // Members are set up before the constructor's body, so the depth of 32 is in force by the time
    // the pictures are read.
    const BitDepthScope m_Depth{32};
    CPacifierUpgrade m_Upgrade;
    CPacifier* m_Plate = nullptr;
    CSprite* m_PlateSprite = nullptr;
    CCustomer* m_Customer = nullptr;
};

} // namespace

TEST_F(PacifierTest, ThePlateShowsTheCookiesLeftUpToThreeAndIsEmptyScenerySpent)
{
    // Five uses: three cookies show while three or more are left.
    const char* const shown[] = {"CookiePacifier3", "CookiePacifier3", "CookiePacifier3", "CookiePacifier2",
                                 "CookiePacifier1"};
    for (const char* expected : shown) {
        // The picture follows the uses left once a frame has run: 5, 4 and 3 left show three
        // cookies, 2 left shows two and 1 left shows one.
        Run(1.0f / 60.0f);
        EXPECT_EQ(m_PlateSprite->GetSequenceId(), Sequence(expected)) << "after " << m_Plate->GetUsesSoFar();
        EXPECT_FALSE(m_Plate->IsUsedUp());
        // A cookie adds two hearts, so without this reset the customer would go from 2 to 4 to 6
        // and refuse the third one.
        m_Customer->m_Hearts = 2.0f;
        ASSERT_TRUE(UseAt(500, 300));
    }
    // The plate counts as used up straight after the fifth drop, before a frame has run; the empty
    // picture needs the frame below.
    EXPECT_TRUE(m_Plate->IsUsedUp());
    Run(1.0f / 60.0f);
    EXPECT_EQ(m_PlateSprite->GetSequenceId(), Sequence("CookiePlateEmpty"));
    EXPECT_FALSE(m_PlateSprite->HasFlags(SpriteDeleted));
    CMouseDownMessage press(300, 300, 1);
    m_PlateSprite->OnMessage(press);
    EXPECT_EQ(GetDraggedSprite(), nullptr) << "the empty plate cannot be picked up";
    EXPECT_EQ(Level().GetPlayStats().m_PacifiersUsed, 5u);
}

TEST_F(PacifierTest, ADropWhereThePlateWasTakenUsesNothingAndAHappyCustomerRefuses)
{
    // The drop is 5 and 4 pixels off the pick-up point, a distance of about 6.4, so it counts as
    // putting the plate back and costs no cookie.
    EXPECT_FALSE(UseAt(305, 304)) << "within 7 pixels of the pick-up";
    EXPECT_EQ(ShownIllegalMove(), "DropCookiesOnCustomer");
    EXPECT_EQ(m_Plate->GetUsesSoFar(), 0u);
    EXPECT_EQ(m_Customer->m_Hearts, 2.0f);

    // A customer at 5.5 hearts still accepts and one at 5.6 refuses. The gain of two is capped at
    // 6, so 5.5 becomes 6 and not 7.5, while 2 becomes 4.
    struct Case {
        float hearts;
        bool accepts;
        float after;
    } const cases[] = {{5.6f, false, 5.6f}, {5.5f, true, 6.0f}, {2.0f, true, 4.0f}};
    for (const Case& c : cases) {
        m_Customer->m_Hearts = c.hearts;
        // Uses add up over the cases, so each one is measured against the count just before it.
        const uint32_t before = m_Plate->GetUsesSoFar();
        EXPECT_EQ(UseAt(500, 300), c.accepts) << c.hearts;
        EXPECT_FLOAT_EQ(m_Customer->m_Hearts, c.after) << c.hearts;
        EXPECT_EQ(m_Plate->GetUsesSoFar(), before + (c.accepts ? 1u : 0u)) << c.hearts;
        if (!c.accepts) {
            EXPECT_EQ(ShownIllegalMove(), "CustomerTooHappyForPacifier");
        }
    }
}

TEST_F(PacifierTest, TheLevelsEndRecordsTheCookiesLeftAndAPlateWithoutItsUpgradeLeavesTheFloor)
{
    ASSERT_TRUE(UseAt(500, 300));
    m_Customer->m_Hearts = 2.0f;
    ASSERT_TRUE(UseAt(500, 300));
    m_Customer->m_Hearts = 2.0f;
    ASSERT_TRUE(UseAt(500, 300));
    // Three of the five cookies are gone, so the message that ends the level must record 2 as left
    // over.
    CMessage complete("LevelComplete");
    m_PlateSprite->OnMessage(complete);
    EXPECT_EQ(Level().GetPlayStats().m_LeftoverPacifiers, 2);

    // Without an upgrade the plate takes itself off the floor in the next frame. The sprite
    // pointer is afterwards just compared, not followed.
    m_Plate->SetUpgrade(nullptr);
    Run(1.0f / 60.0f);
    EXPECT_EQ(m_Playfield.FindLayer("Lot")->GetSprites().IndexOf(m_PlateSprite), -1);
}

TEST_F(PacifierTest, AGroupPacifierCalmsTheCustomersOfItsStationTypeOnlyWhenThatStationStands)
{
    CGroupPacifierUpgrade upgrade;
    upgrade.ResetToDefaults();
    upgrade.m_SecondsPerHeart = 30.0f;
    auto* const gramophone = new CGroupPacifier;
    gramophone->SetUpgrade(&upgrade);
    gramophone->m_StationType = kHair;
    auto* const sprite = new CSprite;
    sprite->AddAI(gramophone);
    m_Playfield.AddSpriteToLayer(sprite, "Lot");
    // Station types are shared data: the pacifier reads its offset from its type and writes the
    // running flag and the seconds per heart back there.
    CObjectArrayTemplate<CStationType>& types = *GetStationTypeArray();
    types.GetAt(kHair)->m_GroupPacifierOffset[0] = 10.0f;
    types.GetAt(kHair)->m_GroupPacifierOffset[1] = -40.0f;
    Run(1.0f / 60.0f);
    EXPECT_FALSE(types.GetAt(kHair)->m_GroupPacifierRunning) << "no hair chair stands on the floor";

    // Instance 1 is added before instance 0, so picking the first station added would give the
    // wrong place. The position is the station's plus the offset: 200 + 10 = 210 and 200 - 40 =
    // 160.
    AddStation(kHair, 400.0f, 200.0f, 1);
    CStation& lowest = AddStation(kHair, 200.0f, 200.0f, 0);
    Run(1.0f / 60.0f);
    EXPECT_TRUE(types.GetAt(kHair)->m_GroupPacifierRunning);
    EXPECT_EQ(types.GetAt(kHair)->m_GroupPacifierSecondsPerHeart, 30.0f);
    EXPECT_EQ(sprite->GetPosition().m_X, 210.0f) << "it stands at the station of the lowest instance";
    EXPECT_EQ(sprite->GetPosition().m_Y, 160.0f);

    m_Customer->m_WantsToGoToStation = kHair;
    ASSERT_TRUE(lowest.AcceptCustomer(m_Customer, 0.0f));
    // The multiplier is the usual seconds per heart divided by the pacifier's 30, so a usual value
    // of 15 would give 0.5, half the loss.
    EXPECT_FLOAT_EQ(m_Customer->GetHeartRateMultiplier(), GetCustomerOptions()->m_SecondsPerHeart / 30.0f);
}

TEST_F(PacifierTest, AMovableGroupPacifierStandsOnlyAtTheStationsItsUpgradeAllows)
{
    CGroupPacifierMovableUpgrade upgrade;
    upgrade.ResetToDefaults();
    upgrade.m_SecondsPerHeart = 20.0f;
    SetIntArray(upgrade, "Station Type Whitelist", {kHair});
    auto* const radio = new CGroupPacifierMovable;
    radio->SetUpgrade(&upgrade);
    auto* const sprite = new CSprite;
    sprite->AddAI(radio);
    m_Playfield.AddSpriteToLayer(sprite, "Lot");
    const CStation& fitting = AddStation(kFitting, 200.0f, 200.0f);
    const CStation& hair = AddStation(kHair, 400.0f, 200.0f);
    // An allowed hair station already stands, yet a frame does not place the movable kind; it
    // takes a drop to make it active.
    Run(1.0f / 60.0f);
    EXPECT_FALSE(radio->IsActive()) << "placed nowhere yet";

    EXPECT_FALSE(radio->DropAtStation(&fitting)) << "the fitting room is not on its list";
    EXPECT_FALSE(radio->IsActive());
    EXPECT_TRUE(radio->DropAtStation(&hair));
    EXPECT_TRUE(radio->IsActive());
    // The station type is updated by the drop itself, without a frame in between. The refused drop
    // before it is not counted, so the moves come to 1.
    EXPECT_TRUE(GetStationTypeArray()->GetAt(kHair)->m_GroupPacifierRunning);
    EXPECT_EQ(GetStationTypeArray()->GetAt(kHair)->m_GroupPacifierSecondsPerHeart, 20.0f);
    EXPECT_EQ(Level().GetPlayStats().m_MovedGroupPacifier, 1);
    CMessage complete("LevelComplete");
    sprite->OnMessage(complete);
    EXPECT_EQ(Level().GetPlayStats().m_UnusedGroupPacifiers, 0) << "a placed pacifier was used";
}
