/*
 * Checks customer style sheets as a library of text files: the properties their class registers,
 * how the files of a folder become named entries, what a file of another class leads to and how a
 * browser item draws a sheet. The base fixture writes and opens the sequences, sounds, backgrounds
 * and items that a sheet can name; a test then writes its customer files, calls Open and fetches
 * sheets through Entry. The library is one global object, so the fixture empties it after each
 * test.
 */
#include "game/shop/customers/CustomerStyleSheet.h"

#include "CustomerStyleSheetTestContent.h"

#include "core/files/FileListList.h"
#include "graphics/frames/colours/Color.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/SpyFrame.h"
#include "game/shop/customers/CustomerStyleSheetArray.h"

#include "support/OwnPropertyNames.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

// The library as the game opens it, on the content of CustomerContentTest; emptied and closed afterwards so the
// next test finds it as the game does before its initialisation.
class CustomerStyleSheetTest : public CustomerContentTest {
protected:
    // Runs before the destructor of the base class, so the sheets go while the sounds, sequences
    // and items they refer to by index are still listed.
    ~CustomerStyleSheetTest() override
    {
        // A listing still pending would otherwise take the next test's folder before that test opens the library.
        GetCustomerStyleSheetArray()->GetCount();
        GetCustomerStyleSheetArray()->Clear();
    }

    static void Open() { GetCustomerStyleSheetArray()->Open("Customers", "Resources", 0); }
    // Finds the index by name, then fetches the sheet. Callers dereference the result without a
    // check, so ask only for a name the test has written.
    static CCustomerStyleSheet* Entry(const char* name)
    {
        CCustomerStyleSheetArray& library = *GetCustomerStyleSheetArray();
        return library.GetAt(library.FindOrReportMissing(name, -1));
    }
};

using CustomerStyleSheetDeathTest = CustomerStyleSheetTest;

// Each line passed in must bring its own "\r\n", because the closing brace follows directly. An
// empty string gives a sheet that sets no property.
std::string StyleSheet(const std::string& lines)
{
    return "CCustomerStyleSheet\r\n{\r\n" + lines + "}\r\n";
}

// The word holds alpha in its top byte, then red, green and blue: the colour from Set(0, 0, 255,
// 255) reads as 0xFF0000FF.
uint32_t PixelWord(const CFrame& frame, int32_t x, int32_t y)
{
    CColor color;
    frame.GetPixelColor(x, y, color);
    return color.GetWord();
}

} // namespace

TEST_F(CustomerStyleSheetTest, RegistersItsPropertiesInFileOrderWithTheirDefaults)
{
    // The part before the slash is the category, which PropertyText cuts off: "Sounds/Arrived" is
    // looked up as "Arrived".
    struct Case {
        const char* displayName;
        std::string text;
    } const cases[] = {
        {"Sounds/Arrived", ""},
        {"Sounds/Moved In Audio", ""},
        {"Sounds/Getting Mad Audio", ""},
        {"Sounds/Mad Flashing Started Audio", "Customer Mad Flashing"},
        {"Sounds/Leaving Audio", ""},
        {"Sounds/Selected Audio", ""},
        {"Sounds/Positive Grunt Audio", ""},
        {"Sounds/Negative Grunt Audio", ""},
        // One check-out sound for each background.
        {"Sounds Checkout/Audio List", "2"},
        {"Time To Think About Order", "1"},
        {"Layers/Head", ""},
        {"Layers/Hair", ""},
        {"Layers/Cut Hair", ""},
        {"Layers/Mouth Normal", ""},
        {"Layers/Mouth Happy", ""},
        {"Layers/Mouth Sad", ""},
        {"Layers/Eyes Normal", ""},
        {"Layers/Eyes Happy", ""},
        {"Layers/Eyes Sad", ""},
        {"Layers/Arms", ""},
        {"Layers/Temp Clothing", ""},
        {"Layers/Arms Sitting", ""},
        {"Layers/Temp Clothing Sitting", ""},
        {"Is Female", "0"},
        {"Item/Items Excluded By This Customer", "0"},
        {"Allow To Draw Naked", "0"},
    };
    CClassInfo* const classInfo = CCustomerStyleSheet::SGetClassInfo();
    EXPECT_STREQ(classInfo->GetName(), "CCustomerStyleSheet");
    EXPECT_EQ(classInfo->GetParent(), CObject::SGetClassInfo());
    CCustomerStyleSheet sheet;
    sheet.ResetToDefaults();
    const std::vector<std::string> registered = OwnPropertyNames(*classInfo);
    // Stops the test on a mismatch, since the loop below indexes the table by the number of
    // registered properties.
    ASSERT_EQ(registered.size(), std::size(cases));
    for (size_t i = 0; i < registered.size(); ++i) {
        EXPECT_EQ(registered[i], cases[i].displayName) << "property " << i;
        ExpectValueText(PropertyText(sheet, cases[i].displayName), cases[i].text, cases[i].displayName);
    }
    // The text form holds the sound's name but the field holds its index in the audio list, so the
    // default is checked in both.
    EXPECT_EQ(sheet.m_MadFlashingStartedAudio, Audio("Customer Mad Flashing"));
    EXPECT_STREQ(classInfo->FindProperty("Time To Think About Order")->GetUnits().GetText(), "seconds");
}

TEST_F(CustomerStyleSheetTest, IsEmptyUntilOpenedThenListsTheCustomerFilesAndReadsEachAsAStyleSheet)
{
    Write("Resources/Anna.Customer.txt",
          StyleSheet("Arrived=Grunt\r\nAudio List=Array\r\n{\r\nStreet=Grunt\r\n}\r\n"
                     "Time To Think About Order=2.5\r\nHead=Head\r\nHair=Sparkle\r\nIs Female=1\r\n"
                     "Items Excluded By This Customer=Array\r\n{\r\nItem Count=2\r\n"
                     "Item Excluded By This Customer=Wig\r\nItem Excluded By This Customer=Hat\r\n}\r\n"
                     "Allow To Draw Naked=1\r\n"));
    Write("Resources/Shoppers/Bert.Customer.txt", StyleSheet("Mad Flashing Started Audio=\r\n"));
    // Lacks the ".Customer.txt" ending, so the listing below must leave it out.
    Write("Resources/Rules.Object.txt", StyleSheet(""));
    CCustomerStyleSheetArray& library = *GetCustomerStyleSheetArray();
    EXPECT_EQ(library.GetCount(), 0u);
    EXPECT_EQ(GetItemsExcludedByCustomerStyle(0), nullptr);

    Open();
    const int32_t registered = GetFileListList().IndexOfObject(&library);
    ASSERT_NE(registered, -1);
    EXPECT_STREQ(GetFileListList().GetItemName(registered), "Customers");
    EXPECT_EQ(GetFileListList().GetItem(registered).m_BrowserItemFactory, &CreateCustomerStyleSheetBrowserItem);
    // Entry names are relative to the folder: the subfolder stays and the ".Customer.txt" ending
    // goes.
    EXPECT_EQ(ListNames(library), "Anna,Shoppers/Bert");

    // The file is called "Anna", so this also shows that the lookup ignores case.
    CCustomerStyleSheet& anna = *Entry("anna");
    EXPECT_EQ(anna.m_ArrivedAudio, Audio("Grunt"));
    EXPECT_EQ(anna.m_MadFlashingStartedAudio, Audio("Customer Mad Flashing"));
    // The check-out sounds stand at their backgrounds' indices.
    ASSERT_EQ(anna.m_CheckedOutAudioForBackgroundList.GetCount(), 2);
    // The file gives a sound for "Street" alone, yet the list has an element for both backgrounds;
    // the one not named stays at 0, no sound.
    EXPECT_EQ(anna.m_CheckedOutAudioForBackgroundList[GetBackgroundStyleSheetArray()->Find("Shop Floor", -1)], 0);
    EXPECT_EQ(anna.m_CheckedOutAudioForBackgroundList[GetBackgroundStyleSheetArray()->Find("Street", -1)],
              Audio("Grunt"));
    EXPECT_FLOAT_EQ(anna.m_TimeToThinkAboutOrder, 2.5f);
    EXPECT_EQ(anna.m_Head, Sequence("Head"));
    EXPECT_EQ(anna.m_Hair, Sequence("Sparkle"));
    EXPECT_EQ(anna.m_CutHair, 0);
    EXPECT_TRUE(anna.m_IsFemale);
    const CPropertyArray<int32_t>* const excluded =
        GetItemsExcludedByCustomerStyle(GetCustomerStyleSheetArray()->Find("Anna", -1));
    // Compares addresses: the function hands out the sheet's own array, not a copy.
    ASSERT_EQ(excluded, &anna.m_ItemsExcludedByThisCustomer);
    ASSERT_EQ(excluded->GetCount(), 2);
    EXPECT_EQ((*excluded)[0], Item("Wig"));
    EXPECT_EQ((*excluded)[1], Item("Hat"));
    EXPECT_TRUE(anna.m_AllowToDrawNaked);
    // An empty value chooses no sound, in place of the default.
    EXPECT_EQ(Entry("Shoppers/Bert")->m_MadFlashingStartedAudio, 0);

    const std::unique_ptr<CObject> copy = RoundTrip(anna);
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->IsEqual(anna));
}

// Open gets past the wrong class; the name in the file is checked when the entry is fetched, which
// is why only Entry stands inside the exit check.
TEST_F(CustomerStyleSheetDeathTest, RefusesAFileOfAnotherClass)
{
    Write("Resources/Impostor.Customer.txt", "CStringWrappedInAnObject\r\n{\r\n}\r\n");
    Open();
    EXPECT_EXIT(Entry("Impostor"), testing::ExitedWithCode(255),
                "Fatal Error: Error loading file .*\\.  File contains invalid class type of CStringWrappedInAnObject");
}

TEST_F(CustomerStyleSheetTest, BrowserItemShowsTheHeadAndNothingForAStyleSheetWithoutOne)
{
    // The exclamation mark sorts before the letters, so this sheet takes index 0, which the second
    // half of the test asks for.
    Write("Resources/!None.Customer.txt", StyleSheet(""));
    Write("Resources/Anna.Customer.txt", StyleSheet("Head=Head\r\nHair=Sparkle\r\n"));
    Open();

    const std::unique_ptr<CImageBrowserItemBridge> anna(
        GetCustomerStyleSheetArray()->GetBrowserItemFactory()(nullptr, GetCustomerStyleSheetArray()->Find("Anna", -1)));
    EXPECT_EQ(static_cast<CCustomerStyleSheetBrowserItem&>(*anna).GetStyleSheet(), Entry("Anna"));
    CRect bounds;
    anna->GetBounds(bounds);
    // Single-image sequences keep their hot spot at the picture's centre.
    EXPECT_EQ(bounds, (CRect{-2, -1, 2, 2}));
    CFrame target;
    ASSERT_TRUE(target.Create(10, 10, 32));
    CColor blue;
    blue.Set(0, 0, 255, 255);
    target.Fill(blue);
    // With its hot spot at (2, 3) the 4 x 3 head covers x 0 to 3 and y 2 to 4. The first two
    // pixels below are its opposite corners, the other two lie just right of it and just under it.
    anna->Draw(target, CRect::CPoint{2, 3});
    EXPECT_EQ(PixelWord(target, 0, 2), 0xFFFF0000u);
    EXPECT_EQ(PixelWord(target, 3, 4), 0xFFFF0000u);
    EXPECT_EQ(PixelWord(target, 4, 4), 0xFF0000FFu);
    EXPECT_EQ(PixelWord(target, 0, 5), 0xFF0000FFu);

    const std::unique_ptr<CImageBrowserItemBridge> none(CreateCustomerStyleSheetBrowserItem(nullptr, 0));
    EXPECT_EQ(static_cast<CCustomerStyleSheetBrowserItem&>(*none).GetHeadFrame(), nullptr);
    // Starts with values of its own so that any write by GetBounds would show.
    CRect untouched{1, 2, 3, 4};
    none->GetBounds(untouched);
    EXPECT_EQ(untouched, (CRect{1, 2, 3, 4}));
    CFrame blank;
    ASSERT_TRUE(blank.Create(4, 4, 32));
    blank.Clear();
    none->Draw(blank, CRect::CPoint{0, 0});
    EXPECT_FALSE(blank.HasVisiblePixels());
}
