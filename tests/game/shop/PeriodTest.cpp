/*
 * Checks the periods a level can be set in: reading them from text files, dealing their
 * end-of-level sentences in shuffled order, and finding the current one and its mark on the world
 * map. The fixture writes two periods and three customer styles to a temporary folder and loads
 * them into the program-wide arrays, which it clears again afterwards. The map test links three
 * things by index or text: the level names its period, the rules name a layout, and the period's
 * year matches an overlay's ID.
 */
#include "game/shop/periods/Period.h"

#include "core/math/Random.h"
#include "object/classes/ClassInfo.h"
#include "object/properties/PropertyArrayProperty.h"
#include "text/overlays/FrameOverlay.h"
#include "text/overlays/FrameOverlayOptions.h"
#include "text/overlays/FrameOverlayOptionsList.h"
#include "game/shop/customers/CustomerStyleSheetArray.h"
#include "game/shop/level/CurrentLevel.h"
#include "game/shop/level/LevelOptions.h"

#include "game/RulesInMemory.h"
#include "support/DataRootScope.h"
#include "support/TempFolder.h"
#include "support/TestClasses.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// A marker of the world map's layout.
class CPeriodTestMarker : public CFrameOverlay {
    TATTERLY_DECLARE_CLASS(CPeriodTestMarker)

public:
    CPeriodTestMarker() { ConstructMembers(); }
    ~CPeriodTestMarker() override { DestroyMembers(); }
    // The marker is looked up by its ID and not shown, so drawing and moving can stay empty; they
    // are defined so that the class can be instantiated.
    void Draw(CFrameOverlayDrawParams&) override {}
    void Offset(int32_t, int32_t) override {}
};

class PeriodTest : public testing::Test {
protected:
    PeriodTest()
    {
        m_Folder.Write("Resources/Main Menu.Period.txt", "CPeriod\r\n{\r\nIs Main Menu Period=1\r\n}\r\n");
        // Sets up the cases the tests need: three failure sentences, a single success sentence,
        // and no expert sentences at all. The main menu period has neither a year nor sentences.
        m_Folder.Write("Resources/Victorian.Period.txt",
                       "CPeriod\r\n{\r\nPeriod Year=1850\r\n"
                       "Customers List=Array\r\n{\r\nItem Count=2\r\nCustomer=Flapper\r\nCustomer=Dandy\r\n}\r\n"
                       "Level Failed Strings=Array\r\n{\r\nItem Count=3\r\n"
                       "Failed String=Too slow\r\nFailed String=Too late\r\nFailed String=Too bad\r\n}\r\n"
                       "Level Success Basic Strings=Array\r\n{\r\nBasic String=Well done\r\n}\r\n"
                       "}\r\n");
        for (const char* style : {"!None", "Dandy", "Flapper"})
            m_Folder.Write(std::string("Resources/") + style + ".Customer.txt", "CCustomerStyleSheet\r\n{\r\n}\r\n");
        // The styles are loaded before the periods, whose customer names are held as indices into
        // this list.
        GetCustomerStyleSheetArray()->Open(nullptr, "Resources", 0);
        GetPeriodArray()->Open(nullptr, "Resources", 0);
    }
    ~PeriodTest() override
    {
        // This body runs before the members are destroyed, so "Resources" still means the
        // temporary folder when the periods are opened again.
        GetPeriodArray()->ClearEntries();
        GetPeriodArray()->Open(nullptr, "Resources", 0);
        GetCustomerStyleSheetArray()->ClearEntries();
    }

    // The name has to be one of the periods written by the constructor, because the entry found is
    // dereferenced without a check.
    static CPeriod& Period(const char* name) { return *GetPeriodArray()->GetAt(GetPeriodArray()->Find(name, -1)); }

    TempFolder m_Folder;
    // Declared after the folder whose path it takes, so it is also undone before the folder goes.
    const DataRootScope m_DataRoot{m_Folder.Path()};
};

} // namespace

TATTERLY_IMPLEMENT_CLASS(CPeriodTestMarker, CFrameOverlay, 1.0f, nullptr)

namespace {

// The flag exists for its initializer, which registers the marker class at program start, before a
// test creates one.
const bool g_TestClassesRegistered = RegisterTestClasses({&CPeriodTestMarker::SGetClassInfo});

} // namespace

TEST_F(PeriodTest, ReadsItsYearSentencesAndMainMenuFlag)
{
    const CPeriod& victorian = Period("Victorian");
    EXPECT_STREQ(victorian.m_PeriodYear.GetText(), "1850");
    ASSERT_EQ(victorian.m_CustomerStyles.GetCount(), 2);
    // Styles are compared by looking up their names, so the test does not depend on the order in
    // which the files are loaded, just on the order of the customers in the period.
    EXPECT_EQ(victorian.m_CustomerStyles[0], GetCustomerStyleSheetArray()->Find("Flapper", -1));
    EXPECT_EQ(victorian.m_CustomerStyles[1], GetCustomerStyleSheetArray()->Find("Dandy", -1));
    ASSERT_EQ(victorian.m_LevelFailedStrings.GetCount(), 3);
    EXPECT_STREQ(victorian.m_LevelFailedStrings[2].GetText(), "Too bad");
    EXPECT_EQ(victorian.m_LevelSuccessExpertStrings.GetCount(), 0);
    EXPECT_FALSE(victorian.m_IsMainMenuPeriod);
    EXPECT_TRUE(Period("Main Menu").m_IsMainMenuPeriod);

    CPeriod added;
    const auto& list = static_cast<const CPropertyArrayProperty&>(
        *CPeriod::SGetClassInfo()->FindProperty("Level Success Expert Strings"));
    // Growing the list from 0 to 1 through its property creates a sentence, which starts with the
    // text "default".
    list.SetCount(&added, 1);
    EXPECT_STREQ(added.m_LevelSuccessExpertStrings[0].GetText(), "default") << "a new sentence";
}

TEST_F(PeriodTest, DealsEverySentenceOnceBeforeAnyComesAgain)
{
    CPeriod& victorian = Period("Victorian");
    std::set<std::string> orders;
    for (uint32_t seed = 1; seed <= 8; ++seed) {
        // Each seed covers two rounds of three draws, exactly two full decks, so the next seed
        // starts with a fresh one. Fixed seeds make the orders repeatable.
        GetTimingRandom().Seed(seed);
        for (int round = 0; round < 2; ++round) {
            std::string order;
            std::set<std::string> dealt;
            for (int i = 0; i < 3; ++i) {
                const std::string sentence = victorian.NextFailedString().GetText();
                // The set proves that a round holds all three sentences, whatever their order. The
                // joined text, such as "Too late|Too slow|Too bad|", keeps the order, and more
                // than one distinct order over the 16 rounds proves the shuffle.
                dealt.insert(sentence);
                order += sentence + "|";
            }
            EXPECT_EQ(dealt, (std::set<std::string>{"Too slow", "Too late", "Too bad"})) << "seed " << seed;
            orders.insert(order);
        }
    }
    EXPECT_GT(orders.size(), 1u) << "the deck is shuffled";
    // A deck of one is used up by each draw, so the same sentence has to come again at once.
    EXPECT_STREQ(victorian.NextSuccessString().GetText(), "Well done");
    EXPECT_STREQ(victorian.NextSuccessString().GetText(), "Well done");
    EXPECT_TRUE(Period("Main Menu").NextFailedString().IsEmpty()) << "an empty list gives an empty text";

    GetTimingRandom().Seed(3);
    // One draw leaves a deck with two sentences still to come. The list is then cut to one, so
    // what was dealt for three entries must not reach past the end, and the first sentence is the
    // answer each time.
    victorian.NextFailedString();
    const auto& failed =
        static_cast<const CPropertyArrayProperty&>(*CPeriod::SGetClassInfo()->FindProperty("Level Failed Strings"));
    failed.SetCount(&victorian, 1);
    for (int i = 0; i < 3; ++i)
        EXPECT_STREQ(victorian.NextFailedString().GetText(), "Too slow") << "a shortened list deals what it still has";
}

TEST_F(PeriodTest, TheCurrentPeriodIsTheLevelsAndTheWorldMapOverlayIsFoundInTheRulesLayout)
{
    const RulesInMemory rules;
    auto* const layout = new CFrameOverlayOptions;
    auto* const marker = new CPeriodTestMarker;
    // The same text as the year of the Victorian period, which is what the search compares.
    marker->m_ID = "1850";
    const auto& overlays = static_cast<const CPropertyArrayProperty&>(
        *CFrameOverlayOptions::SGetClassInfo()->FindProperty("Text Overlays"));
    overlays.SetCount(layout, 1);
    layout->m_ListOfOverlays[0] = marker;
    const int32_t layoutIndex = GetFrameOverlayOptionsList().AddEntry(layout, "Level Select");

    EXPECT_EQ(GetCurrentPeriod(), nullptr) << "outside a level";
    // An index of -1 stands for no layout, and the search must then give null even though a
    // matching marker exists.
    rules.Get().m_LevelSelectMenuFrameOverlay = -1;
    EXPECT_EQ(Period("Victorian").FindWorldMapOverlay(), nullptr) << "the rules name no layout";

    auto* const level = new CLevelOptions;
    level->m_Period = GetPeriodArray()->Find("Victorian", -1);
    GetCurrentLevelHolder().Hold(level);
    rules.Get().m_LevelSelectMenuFrameOverlay = layoutIndex;
    EXPECT_EQ(GetCurrentPeriod(), &Period("Victorian"));
    EXPECT_EQ(Period("Victorian").FindWorldMapOverlay(), marker);
    EXPECT_EQ(Period("Main Menu").FindWorldMapOverlay(), nullptr) << "its year names no overlay";

    // The level and the layout live in shared holders and would otherwise still be there for the
    // next test.
    GetCurrentLevelHolder().Hold(nullptr);
    GetFrameOverlayOptionsList().ClearEntries();
}
