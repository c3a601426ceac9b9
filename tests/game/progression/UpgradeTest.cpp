/*
 * Checks upgrades, their slots and their recommendations, from the files they are read from to the
 * answers they give about cost, level, sequences and requirements. Tests on the fixture write
 * files into a data root of their own, open the libraries on it and then read entries or load a
 * file directly. The plain tests build objects in memory and need no files. An upgrade refers to
 * its slot by library index, so tests that use GetSlot or slot fallbacks need both libraries
 * opened.
 */
#include "game/progression/upgrades/Upgrade.h"

#include "UpgradeContent.h"

#include "core/files/FileListList.h"
#include "object/classes/ClassInfo.h"
#include "object/libraries/GeneralObjectArray.h"
#include "object/properties/PropertyArrayProperty.h"
#include "text/overlays/FrameOverlayOptionsList.h"
#include "game/framework/script/Expression.h"
#include "game/framework/script/ExpressionValue.h"
#include "game/progression/messages/IllegalMoveDisplay.h"
#include "game/progression/state/GameState.h"
#include "game/progression/upgrades/UpgradeRecommendation.h"
#include "game/progression/upgrades/UpgradeSlot.h"

#include "support/TestClasses.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace {

using UpgradeTest = UpgradeContentTest;
using UpgradeDeathTest = UpgradeContentTest;

// Whether the library is registered under its name, lists nothing before its first lookup and then lists exactly
// the files of its kind in "Resources".
bool ListsItsKindOnFirstUse(CObjectFileLibrary& library, const char* displayName, const char* names)
{
    const int32_t registered = GetFileListList().IndexOfObject(&library);
    // IsEnumerated has to be asked before ListNames, because listing the names is itself the first
    // use that fills the library.
    if (registered < 0 || GetFileListList().GetItem(registered).m_Name.Compare(displayName) != 0 ||
        library.IsEnumerated())
        return false;
    return ListNames(library) == names && std::string(library.GetFolder()) == "Resources";
}

// Fills the upgrade's list from pairs of required level and station instance. A level of 0xDEAD
// asks for a null entry at that place instead.
void SetRecommendations(CUpgrade& upgrade, const std::vector<std::pair<uint32_t, uint32_t>>& levelAndInstance)
{
    const auto& array = static_cast<const CPropertyArrayProperty&>(
        *CUpgrade::SGetClassInfo()->FindProperty("Recommendations"));
    // SetCount goes through the class's property description and creates the elements, which is
    // why the loop can write through each slot at once.
    array.SetCount(&upgrade, static_cast<int32_t>(levelAndInstance.size()));
    for (size_t i = 0; i < levelAndInstance.size(); ++i) {
        // This is a reference to the pointer inside the array, so setting it to null below changes
        // the array itself. The count stays the same and the list keeps a hole.
        CUpgradeRecommendation*& slot = upgrade.m_Recommendations[static_cast<int32_t>(i)];
        if (levelAndInstance[i].first == 0xDEADu) {
            delete slot;
            slot = nullptr;
            continue;
        }
        slot->m_RequiredLevel = levelAndInstance[i].first;
        slot->m_StationInstance = levelAndInstance[i].second;
    }
}

} // namespace

TEST_F(UpgradeDeathTest, LibrariesListTheirKindOnFirstUse)
{
    WriteSlot("Counter");
    WriteSlot("Sub/Rack");
    WriteUpgrade("!None");
    WriteUpgrade("Counter Deluxe", "Upgrade Slot=Counter\r\n");
    // This file lies in the same folder but has neither library's ending, so it must not appear in
    // either list of names.
    Write("Resources/Notes.txt", "not an object");
    // A fresh process, so the getters build their libraries here.
    EXPECT_EXIT(std::exit(ListsItsKindOnFirstUse(*GetUpgradeSlotArray(), "UpgradeSlot", "Counter,Sub/Rack") &&
                                  ListsItsKindOnFirstUse(*GetUpgradeArray(), "Upgrade", "!None,Counter Deluxe")
                              ? 0
                              : 1),
                testing::ExitedWithCode(0), "");
}

// The file ending decides which library lists a file, but the class named inside is checked only
// when the entry is loaded. Both "Stray" files are therefore found by name and refused in GetAt.
TEST_F(UpgradeDeathTest, EntriesReadAsTheirClassAndOtherClassesAreRefused)
{
    WriteSlot("Counter");
    WriteObject("Stray.UpgradeSlot.txt", "CUpgrade", "");
    WriteUpgrade("Counter Deluxe", "Upgrade Slot=Counter\r\n");
    WriteObject("Stray.Upgrade.txt", "CUpgradeSlot", "");
    ListLibraries();

    // The lookup ignores case: the file is named "Counter Deluxe".
    CUpgrade* const upgrade = GetUpgradeArray()->GetAt(GetUpgradeArray()->Find("counter deluxe", -1));
    ASSERT_NE(upgrade, nullptr);
    EXPECT_TRUE(upgrade->IsKindOf(CUpgrade::SGetClassInfo()));
    EXPECT_EQ(upgrade->GetSlot(), GetUpgradeSlotArray()->GetAt(GetUpgradeSlotArray()->Find("Counter", -1)));

    // A refused class ends the process with code 255, so the call runs in a child process and the
    // message is matched against its error output.
    EXPECT_EXIT(GetUpgradeArray()->GetAt(GetUpgradeArray()->Find("Stray", -1)), testing::ExitedWithCode(255),
                "File contains invalid class type of CUpgradeSlot");
    EXPECT_EXIT(GetUpgradeSlotArray()->GetAt(GetUpgradeSlotArray()->Find("Stray", -1)), testing::ExitedWithCode(255),
                "File contains invalid class type of CUpgrade");
}

TEST_F(UpgradeTest, ReadsItsFileFormatWithTheOldNames)
{
    // The empty sequence value must be accepted, and keys left out keep their defaults, as the
    // check of m_SelectableOnShoppingScreen shows.
    WriteSlot("Counter", "Max Count=3\r\nButton Background Sequence=\r\nInclude In Play Log=0\r\n"
                         "Sell Button Offset=4,-2\r\n");
    // "Upgrade Cost" is an older key for the first instance cost. It is still read, but writing
    // uses "First Instance Cost", as checked further down.
    WriteUpgrade("Counter Deluxe", "Name=Deluxe Counter\r\nDescription=multi-line\r\n{\r\nWide.\r\nShiny.\r\n}\r\n"
                                   "Upgrade Cost=250\r\nThird Instance Cost=7.5\r\nUpgrade Slot=Counter\r\n"
                                   "Free On Level=3\r\nFree For Instance=1\r\n"
                                   "Additional Shopping Hover Window Padding=12\r\n"
                                   "Recommendations=Array\r\n{\r\nRecommendation=CUpgradeRecommendation\r\n{\r\n"
                                   "Required Level=4\r\nStation Instance=2\r\n}\r\n}\r\n");
    ListLibraries();

    const CUpgradeSlot& slot = *GetUpgradeSlotArray()->GetAt(0);
    EXPECT_EQ(slot.m_MaxCount, 3u);
    EXPECT_FALSE(slot.m_IncludeInPlayLog);
    EXPECT_TRUE(slot.m_SelectableOnShoppingScreen);
    EXPECT_EQ(slot.m_SellButtonOffset[0], 4.0f);
    EXPECT_EQ(slot.m_SellButtonOffset[1], -2.0f);

    CUpgrade& upgrade = *GetUpgradeArray()->GetAt(0);
    EXPECT_STREQ(upgrade.m_Name.GetTranslated().GetText(), "Deluxe Counter");
    // Line ends inside the multi-line block are stored as a single "\n", and the last line gets
    // none.
    EXPECT_STREQ(upgrade.m_Description.GetSource().GetText(), "Wide.\nShiny.");
    EXPECT_EQ(upgrade.m_FirstInstanceCost, 250.0f);
    // The file sets no second cost, so it stays 0 although the third is 7.5.
    EXPECT_EQ(upgrade.m_SecondInstanceCost, 0.0f);
    EXPECT_EQ(upgrade.m_ThirdInstanceCost, 7.5f);
    EXPECT_EQ(upgrade.m_FreeOnLevel, 3u);
    EXPECT_EQ(upgrade.m_FreeForInstance, 1u);
    EXPECT_EQ(upgrade.m_AdditionalShoppingHoverWindowPadding, 12u);
    ASSERT_EQ(upgrade.m_Recommendations.GetCount(), 1);
    EXPECT_EQ(upgrade.GetRecommendedLevel(2), 4);

    uint32_t size = 0;
    const std::unique_ptr<uint8_t[]> text = upgrade.WriteToMemory(size);
    const std::string written(reinterpret_cast<const char*>(text.get()), size);
    EXPECT_NE(written.find("First Instance Cost=250"), std::string::npos) << written;
    // The written text goes to a new file and is loaded straight into a separate object, so the
    // library needn't be listed again. Equality with the first upgrade shows that the old key
    // names lose nothing on the way through the new ones.
    Write("Resources/Again.Upgrade.txt", written);
    CUpgrade again;
    ASSERT_TRUE(again.LoadFromFile("Resources/Again.Upgrade.txt", 0));
    EXPECT_TRUE(again.IsEqual(upgrade)) << written;
}

TEST(UpgradeDefaults, AreThoseOfAnEmptyFile)
{
    const CUpgrade upgrade;
    EXPECT_EQ(upgrade.m_FirstInstanceCost, 1.0f);
    // The largest unsigned value stands for "never", since 0 is a level like the others.
    EXPECT_EQ(upgrade.m_FreeOnLevel, 0xFFFFFFFFu) << "never free";
    EXPECT_EQ(upgrade.m_UpgradeSlot, 0);
    const CUpgradeSlot slot;
    EXPECT_EQ(slot.m_MaxCount, 1u);
    EXPECT_TRUE(slot.m_IncludeInPlayLog);
    EXPECT_EQ(slot.m_SellButtonOffset[0], 15.0f);
    EXPECT_EQ(slot.m_SellButtonOffset[1], 10.0f);
    const CUpgradeRecommendation recommendation;
    EXPECT_EQ(recommendation.m_RequiredLevel, 99u);
}

TEST(UpgradeSlotQueries, TakeTheirPlaceAndLiftOnlyWhatCanBePickedUp)
{
    // A kind that can be picked up is lifted from its place by that alone.
    class CCarried final : public CUpgrade {
    public:
        // Only CanPickUp is overridden, so the different answer from CanLiftFromSlot must come
        // from it. TakesSlotPlace stays true for both kinds.
        bool CanPickUp() const override { return true; }
    };
    const CUpgrade plain;
    const CCarried carried;
    EXPECT_TRUE(plain.TakesSlotPlace());
    EXPECT_TRUE(carried.TakesSlotPlace());
    EXPECT_FALSE(plain.CanLiftFromSlot());
    EXPECT_TRUE(carried.CanLiftFromSlot());
}

TEST(UpgradeCost, GivesTheFirstCostToEveryTierUnlessALaterOneIsSet)
{
    // While the second and third costs are both zero, every tier costs the first one. Once either
    // is set, tiers 0, 1 and 2 read their own field even if it is zero, and any other tier falls
    // back to the first: 100/0/5 gives 100, 0 and 5 for tiers 0 to 2, and 100 for tier 3. A cost
    // of -0.0 counts as not set.
    struct Case {
        float first, second, third;
        int32_t tier;
        float cost;
    } const cases[] = {
        {100, 0, 0, 0, 100}, {100, 0, 0, 1, 100}, {100, 0, 0, 2, 100}, {100, 0, 0, 7, 100},  {100, 0, 0, -1, 100},
        {100, 0, 5, 0, 100}, {100, 0, 5, 1, 0},   {100, 0, 5, 2, 5},   {100, 0, 5, 3, 100},  {100, 20, 0, 2, 0},
        {0, 20, 30, 0, 0},   {0, 20, 30, 1, 20},  {0, 20, 30, 2, 30},  {0, 20, 30, -1, 0},   {100, -0.0f, 0, 1, 100},
    };
    for (const Case& c : cases) {
        CUpgrade upgrade;
        upgrade.m_FirstInstanceCost = c.first;
        upgrade.m_SecondInstanceCost = c.second;
        upgrade.m_ThirdInstanceCost = c.third;
        EXPECT_EQ(upgrade.GetCost(c.tier), c.cost)
            << c.first << "/" << c.second << "/" << c.third << " tier " << c.tier;
    }
}

TEST(UpgradeRecommendedLevel, IsTheFirstRecommendationForTheInstance)
{
    constexpr uint32_t kNull = 0xDEADu;
    // The first match in list order wins, not the lowest level: with a null entry, then 6, then 2
    // for instance 0, the null is skipped and the answer is 6. No match gives -1, which differs
    // from a real answer of 0 in the last case.
    struct Case {
        std::vector<std::pair<uint32_t, uint32_t>> recommendations;
        uint32_t instance;
        int32_t level;
    } const cases[] = {
        {{}, 0, -1},
        {{{4, 1}}, 1, 4},
        {{{4, 1}}, 0, -1},
        {{{kNull, 0}, {6, 0}, {2, 0}}, 0, 6},
        {{{3, 2}, {0, 1}}, 1, 0},
    };
    for (const Case& c : cases) {
        CUpgrade upgrade;
        SetRecommendations(upgrade, c.recommendations);
        EXPECT_EQ(upgrade.GetRecommendedLevel(c.instance), c.level)
            << c.recommendations.size() << " recommendations, instance " << c.instance;
    }
}

TEST(UpgradeRecommendation, DescribesItselfOneBased)
{
    CUpgradeRecommendation recommendation;
    // Levels and stations are stored from zero and shown from one, so 4 and 1 read as "Level 5
    // Station 2".
    recommendation.m_RequiredLevel = 4;
    recommendation.m_StationInstance = 1;
    CJString description;
    recommendation.GetDescription(description, nullptr);
    CJString name;
    CUpgradeRecommendation::SGetClassInfo()->GetDisplayName(name, nullptr);
    EXPECT_STREQ(description.GetText(), (std::string(name.GetText()) + " Level 5 Station 2").c_str());
}

TEST_F(UpgradeTest, SequencesFallBackToTheSlotAndTheAppearance)
{
    WriteSlot("Counter");
    WriteUpgrade("Counter Deluxe", "Upgrade Slot=Counter\r\n");
    ListLibraries();
    CUpgradeSlot& slot = *GetUpgradeSlotArray()->GetAt(0);
    // These values on the slot are what the upgrade falls back to, reached through its slot index.
    slot.m_BuyButtonHover = 7;
    slot.m_SilhouetteSequence = 9;
    // Zero means "not set". The alternate sequence wins over the appearance when selected, and the
    // upgrade's own hover wins over the slot's 7: appearance 3, alternate 4 and hover 5 give 4 and
    // 5, while 3, 0 and 0 give 3 and 7.
    struct Case {
        int32_t appearance, alternate, hover;
        int32_t selected, buttonHover;
    } const cases[] = {
        {0, 0, 0, 0, 7},
        {3, 0, 0, 3, 7},
        {3, 4, 5, 4, 5},
        {0, 4, 0, 4, 7},
    };
    for (const Case& c : cases) {
        // This is the library's own shared entry, so each pass sets all three fields again and no
        // value carries over from the case before.
        CUpgrade& upgrade = *GetUpgradeArray()->GetAt(0);
        upgrade.m_Appearance = c.appearance;
        upgrade.m_ShoppingAlternateSelectedSequence = c.alternate;
        upgrade.m_ButtonHover = c.hover;
        EXPECT_EQ(upgrade.GetShoppingSelectedSequence(), c.selected);
        EXPECT_EQ(upgrade.GetButtonHoverSequence(), c.buttonHover);
        EXPECT_EQ(upgrade.GetInstalledAppearance(), c.appearance);
        EXPECT_EQ(upgrade.GetSilhouetteSequence(), 9);
    }
}

TEST_F(UpgradeTest, RefusesUseOnACustomerWithItsIllegalMoveMessage)
{
    // The message ID ties this text to the refusal: the display must show "Not on customers" for
    // it.
    Write("Resources/Illegal Move Options.Object.txt",
          "CIllegalMoveMessageOptions\r\n{\r\nMessage List=Array\r\n{\r\nMessage=CIllegalMoveMessage\r\n{\r\n"
          "Message ID=CantDropOnCustomer\r\nMessage=Not on customers\r\n}\r\n}\r\n}\r\n");
    Write("Resources/Message.FOO", "CFrameOverlayOptions\r\n{\r\n}\r\n");
    GetFrameOverlayOptionsList().Open("Frame Overlay Options", "Resources", 0);
    GetGeneralObjectArray()->Open("General Objects", "Resources", 0);

    CUpgrade upgrade;
    // The display is shared, so it is hidden first. Otherwise a message left from earlier could
    // satisfy the IsShown check.
    GetIllegalMoveDisplay().Hide();
    EXPECT_FALSE(upgrade.CanUseOnCustomers());
    EXPECT_FALSE(upgrade.UseOnCustomer(1, nullptr));
    EXPECT_TRUE(GetIllegalMoveDisplay().IsShown());
    EXPECT_STREQ(GetIllegalMoveDisplay().GetText().GetText(), "Not on customers");
    // The display and these two libraries outlive the test, and the destructor of
    // UpgradeContentTest empties only the upgrade libraries, so they are reset here.
    GetIllegalMoveDisplay().Hide();
    GetGeneralObjectArray()->ClearEntries();
    GetFrameOverlayOptionsList().ClearEntries();
}

namespace {

// True only when evaluated on behalf of the live game state.
class CTestOwnerIsTheGameState : public CExpression {
    TATTERLY_DECLARE_CLASS(CTestOwnerIsTheGameState)

public:
    CTestOwnerIsTheGameState() { ConstructMembers(); }
    ~CTestOwnerIsTheGameState() override { DestroyMembers(); }

    void Evaluate(const CExpressionContext& context, CExpressionValue& value) override
    {
        // The owner is compared by address, so an equal copy of the game state would not do.
        value.SetBool(context.m_Owner == &CGameState::Get());
    }
};

} // namespace

TATTERLY_IMPLEMENT_CLASS(CTestOwnerIsTheGameState, CExpression, 1.0f, nullptr)

namespace {

// The initializer of this constant registers the class during static initialization, so the
// requirement files below can name it. It passes the address of SGetClassInfo without calling it
// here.
const bool g_UpgradeClassesRegistered = RegisterTestClasses({&CTestOwnerIsTheGameState::SGetClassInfo});

} // namespace

TEST_F(UpgradeTest, RequirementsMustAllBeTrueForTheGameState)
{
    // Wraps the words in a scripting text block, ready to be joined with others inside the list's
    // braces.
    const auto text = [](const char* words) {
        return std::string("Requirement=CExpressionScriptingText\r\n{\r\nText=") + words + "\r\n}\r\n";
    };
    // An empty list is met, and one false entry fails the whole list in either order. Numbers
    // count by their whole part: 2 and -1 are true, 0.5 is false, and words that give no number
    // are false. An entry without a value is passed over, so an empty one followed by "3" is met.
    // A bare value such as "Requirement=2" works without naming a class.
    struct Case {
        std::string requirements;
        bool met;
    } const cases[] = {
        {"", true},
        {text("0"), false},
        {text("2"), true},
        {text("-1"), true},
        {text("0.5"), false},
        {text("abc"), false},
        {text("2") + text("0"), false},
        {text("0") + text("2"), false},
        {"Requirement=CTestOwnerIsTheGameState\r\n{\r\n}\r\n", true},
        {"Requirement=\r\n" + text("3"), true},
        {"Requirement=2\r\n", true},
        {"Requirement=0\r\n", false},
        {"Requirement=Words\r\n", false},
    };
    for (const Case& c : cases) {
        // The same file is rewritten for each case and loaded by path into a new upgrade, so no
        // library entry can return an earlier version. Without requirements the list key is left
        // out altogether.
        WriteUpgrade("Gated",
                     c.requirements.empty() ? "" : "Requirements List=Array\r\n{\r\n" + c.requirements + "}\r\n");
        CUpgrade upgrade;
        ASSERT_TRUE(upgrade.LoadFromFile("Resources/Gated.Upgrade.txt", 0)) << c.requirements;
        EXPECT_EQ(upgrade.AreRequirementsMet(), c.met) << c.requirements;
    }
}
