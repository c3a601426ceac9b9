/*
 * Checks how paying customers move through the register and its waiting line, and how a customer's
 * bonus item follows its hearts. The fixture adds station types and a prop to the shop content,
 * reopens the libraries and looks up the type indices. Payer then creates customers who want the
 * register, and Run lets the floor assign them to stations. Releasing a customer from the till and
 * deleting it is what lets the line move up or the next case begin.
 */
#include "game/shop/stations/CashRegisterStationType.h"

#include "game/framework/plugins/motion/SpritePlugInMoveToPoint.h"
#include "game/shop/customers/CustomerOptions.h"

#include "ShopFloor.h"

#include <gtest/gtest.h>

namespace {

bool Holds(const COutfit& outfit, int32_t item)
{
    for (int32_t i = 0; i < outfit.GetCount(); ++i)
        if (outfit.GetAt(i) == item)
            return true;
    return false;
}

// The shop floor with a register of its own class, its line type, and a prop ("Bag") the customers may wish for.
class CashRegisterStationTypeTest : public ShopFloorTest {
protected:
    CashRegisterStationTypeTest()
    {
        Write("Cash Register.StationType.txt", "CCashRegisterStationType",
              {"Name=Cash Register", "Time To Service Customer=1", "Line Station Type=Cash Register Line"});
        Write("Cash Register Line.StationType.txt", "CCashRegisterLineStationType", {"Name=Cash Register Line"});
        Write("Prop.ItemType.txt", "CItemType", {});
        Write("Bag.Item.txt", "CItem", {"Item Type=Prop"});
        // The base fixture's libraries know nothing of the files just written, so they are emptied
        // and listed again. The indices below are looked up after this, because added entries can
        // shift positions.
        for (CObjectFileLibrary* const library : Libraries()) {
            library->ClearEntries();
            library->Open(nullptr, "Resources", 0);
        }
        m_Register = GetCashRegisterStationTypeIndex();
        m_Line = GetCashRegisterLineStationTypeIndex();
    }

    // A customer that has been served everywhere else and now wants to pay, standing at `from` (or nowhere).
    CCustomer& Payer(std::initializer_list<const char*> wish, float hearts)
    {
        CCustomer& customer = AddCustomer(wish);
        customer.m_Hearts = hearts;
        customer.SetState(CCustomer::kWantToGoToStation);
        customer.m_WantsToGoToStation = m_Register;
        return customer;
    }

    int32_t m_Register = 0;
    int32_t m_Line = 0;
};

} // namespace

// With the till free, a customer goes straight to it. Later ones take the line spots in floor
// order, index 0 before index 1.
TEST_F(CashRegisterStationTypeTest, TheLineFillsInFloorOrderAndMovesUpAsTheRegisterFrees)
{
    ASSERT_NE(GetCashRegisterStationType(), nullptr);
    ASSERT_GT(m_Line, 0);
    CStation& till = AddStation(m_Register, 800.0f, 600.0f);
    CStation& spotA = AddStation(m_Line, 700.0f, 650.0f, 0);
    CStation& spotB = AddStation(m_Line, 600.0f, 650.0f, 1);
    CCustomer& first = Payer({}, 3.0f);
    Run(1.0f);
    ASSERT_EQ(first.GetStation(), &till);
    EXPECT_EQ(first.m_CustomerState, CCustomer::kWantService);

    CCustomer& second = Payer({}, 3.0f);
    CCustomer& third = Payer({}, 3.0f);
    Run(1.0f);
    EXPECT_EQ(second.GetStation(), &spotA);
    EXPECT_EQ(third.GetStation(), &spotB);
    // In line they still want the register.
    EXPECT_EQ(second.m_CustomerState, CCustomer::kWantToGoToStation);
    EXPECT_EQ(second.m_WantsToGoToStation, m_Register);

    // The customer is released before its sprite is deleted, so that the till no longer holds it
    // when the next step looks for a free register.
    till.Release(&first);
    first.GetOwner()->MarkDeleted();
    Run(1.0f / 60.0f);
    // The first of the line goes to the register with the line's slide; the next moves up to its spot.
    ASSERT_EQ(second.GetStation(), &till);
    ASSERT_NE(second.m_MoverPlugIn, nullptr);
    EXPECT_FLOAT_EQ(second.m_MoverPlugIn->m_TravelTime, GetCustomerOptions()->m_SlideInCashRegisterLine);
    // The line moves up one place per step: the till is filled in the first step, and the spot
    // this leaves empty in the second.
    Run(1.0f / 60.0f);
    EXPECT_EQ(third.GetStation(), &spotA);
    EXPECT_FALSE(spotB.IsTaken(nullptr));
}

TEST_F(CashRegisterStationTypeTest, AHappyCustomerCarriesItsBonusItemUntilItsHeartsDrop)
{
    CStation& till = AddStation(m_Register, 800.0f, 600.0f);
    const int32_t bag = Item("Bag");
    struct Case {
        float hearts;
        std::initializer_list<const char*> wish;
        bool carries;
    } const cases[] = {{4.001f, {"Bag", "Gown"}, true}, {4.0f, {"Bag", "Gown"}, false}, {5.0f, {"Gown"}, false}};
    for (const Case& c : cases) {
        CCustomer& customer = Payer(c.wish, c.hearts);
        // Holds the hearts at the exact value of the case; any decay would push 4.001 below the
        // limit before the customer reaches the till.
        Level().m_CustomerHeartRateDisabled = true;
        Run(1.0f);
        ASSERT_EQ(customer.GetStation(), &till) << c.hearts;
        EXPECT_EQ(Holds(*customer.m_OutfitWearing, bag), c.carries) << c.hearts;
        EXPECT_EQ(customer.HasBonusItem(), c.hearts >= 4.001f) << c.hearts;
        EXPECT_TRUE(Holds(*customer.m_OutfitWanted, Item("Gown"))) << "only the bonus type is given";
        customer.m_Hearts = 3.0f;
        Run(1.0f / 60.0f);
        EXPECT_FALSE(Holds(*customer.m_OutfitWearing, bag)) << "the bag is taken back when hearts drop";
        // A wish of more than one item is the one that includes the bag. Taking the bag back
        // returns it to the wanted outfit, while the wish without a bag gains nothing.
        EXPECT_EQ(Holds(*customer.m_OutfitWanted, bag), c.wish.size() > 1) << "nothing comes back that was not given";
        EXPECT_FALSE(customer.HasBonusItem());
        // Frees the till for the customer of the next case, which uses the same floor.
        till.Release(&customer);
        customer.GetOwner()->MarkDeleted();
        Run(1.0f / 60.0f);
    }
}
