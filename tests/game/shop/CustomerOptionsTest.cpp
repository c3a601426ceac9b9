/*
 * Checks the customer options object: its registered properties and defaults, how it is found
 * among the general objects, and what it reads and writes. WriteOptions puts a "Customer Options"
 * file into the test folder and opens the library, after which GetCustomerOptions finds the object
 * by name. Keys that a file leaves out keep their defaults. Some values are names in the text but
 * indices in memory, so the libraries they point into have to be open before the options are read.
 * A second fixture runs the same lookup on a copy of the sample game's content.
 */
#include "game/shop/customers/CustomerOptions.h"

#include "CustomerStyleSheetTestContent.h"

#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/sequences/DefaultFrameList.h"
#include "game/framework/plugins/SpritePlugInSequence.h"
#include "game/shop/customers/CustomerStyleSheetArray.h"

#include "support/OwnPropertyNames.h"
#include "support/SourceTree.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

// The general objects opened as the game opens them, on the content of CustomerContentTest; closed and emptied
// afterwards.
class CustomerOptionsTest : public CustomerContentTest {
protected:
    ~CustomerOptionsTest() override
    {
        // A listing still pending would otherwise take the next test's folder before that test opens the library.
        GetGeneralObjectArray()->GetCount();
        GetGeneralObjectArray()->Clear();
    }

    // Writes "Customer Options" with the lines and opens the general objects.
    void WriteOptions(const std::string& lines)
    {
        // The entry's name comes from the file name, and GetCustomerOptions looks for exactly
        // "Customer Options".
        Write("Resources/Customer Options.Object.txt", "CCustomerOptions\r\n{\r\n" + lines + "}\r\n");
        GetGeneralObjectArray()->Open("General Objects", "Resources", 0);
    }
};

using CustomerOptionsDeathTest = CustomerOptionsTest;

} // namespace

TEST_F(CustomerOptionsTest, RegistersItsPropertiesInFileOrderWithTheirDefaults)
{
    // Each row pairs a property's display name, including its group before the slash, with the
    // text its default value is written as. The order of the rows matters, as they are compared
    // with the registered properties by position.
    struct Case {
        const char* displayName;
        std::string text;
    } const cases[] = {
        {"Level Time Font", ""},
        {"Get Mad When Hearts Reaches", "2"},
        {"Hearts/Background Sequence", ""},
        {"Hearts/Rushed Heart Background Sequence", ""},
        {"Hearts/Background Animation Speed Multiplier", "2.5"},
        {"Hearts/Background Offset", "0,0"},
        {"Hearts/First Heart Offset", "0,0"},
        {"Hearts/Offset Between Hearts", "0,0"},
        {"Hearts/Sitting Y Offset", "0"},
        {"Hearts/Behind Counter Y Offset", "0"},
        {"Hearts/Full Heart Sequence", "Heart Full"},
        {"Hearts/Empty Heart Sequence", "Heart Empty"},
        {"Hearts/Empty Heart Warning Sequence", "Heart Empty Warning"},
        {"Hearts/Rushed First Heart Offset", "0,0"},
        {"Hearts/Rushed Offset Between Hearts", "0,0"},
        {"Hearts/Rushed Full Heart Sequence", ""},
        {"Hearts/Rushed Empty Heart Sequence", ""},
        {"Hearts/Rushed Empty Heart Warning Sequence", ""},
        {"Hearts/Rushed Multiplier", "1.2"},
        {"Hearts/Seconds Per Hearts", "10"},
        {"Hearts/Recieved Full Heart Sequence", ""},
        {"Hearts/Recieved Half Heart Sequence", ""},
        {"Hearts/Recieved Quarter Heart Sequence", ""},
        {"Hearts/Group Pacifier On Sequence", ""},
        {"Hearts/Group Pacifier On Offset", "0,0"},
        {"Pacifier/Max Number Of Customer Hearts", "6"},
        {"Pacifier/Max Heart Percent To Fill", "0.5"},
        {"Scripting/Customer", ""},
        {"Customer/Customer Highlight Sequence", ""},
        {"Customer/Customer Highlight Offset", "0,0"},
        {"First Customer Delay ", "1.5"},
        {"Want To Go To Font", ""},
        {"Want To Go To Offset", "0,0"},
        {"Waiting Too Long Delay", "5"},
        {"Waiting Too Long Sequence", ""},
        {"Score Balloon Foo", "Move In Baloon"},
        {"Score Balloon Duration", "2"},
        {"Score Balloon Position", "0,0"},
        {"Animate HeartsPerSecond", "0.8"},
        {"Slide Ease InOut", "0.1"},
        {"Slide To Waiting Chair", "0.4"},
        {"Slide To Register", "0.4"},
        {"Slide In Cash Register Line", "0.15"},
        {"Slide Off Screen", "0.4"},
        {"Checkout Audio Repeat Delay", "2"},
        {"Grunts/Torso Click Costume", "1"},
        {"Grunts/Measuring Finished", "1"},
        {"Grunts/Alterations Finished", "1"},
        {"Grunts/Face Finished", "1"},
        {"Grunts/Hair Good Choice", "1"},
        {"Grunts/Hair First Good Choice Only", "0"},
        {"Grunts/Hair Bad Choice", "0"},
        {"Grunts/Hair OK", "0"},
        {"Grunts/For Pacifier", "1"},
        {"Grunts/For Waiting Too Long", "1"},
        {"Grunts/For Hearts Too Low", "1"},
    };
    CClassInfo* const classInfo = CCustomerOptions::SGetClassInfo();
    EXPECT_STREQ(classInfo->GetName(), "CCustomerOptions");
    EXPECT_EQ(classInfo->GetParent(), CObject::SGetClassInfo());
    CCustomerOptions options;
    // Defaults come from the registered properties, so they are applied before any value is read.
    options.ResetToDefaults();
    const std::vector<std::string> registered = OwnPropertyNames(*classInfo);
    // An ASSERT, because the loop below uses the same index for both lists and would run past the
    // table if more properties were registered.
    ASSERT_EQ(registered.size(), std::size(cases));
    for (size_t i = 0; i < registered.size(); ++i) {
        EXPECT_EQ(registered[i], cases[i].displayName) << "property " << i;
        ExpectValueText(PropertyText(options, cases[i].displayName), cases[i].text, cases[i].displayName);
    }
    // The default is given as a name but kept as an index, so it must equal the index of that name
    // in the opened content.
    EXPECT_EQ(options.m_FullHeartSequence, Sequence("Heart Full"));
    EXPECT_EQ(options.m_ScoreBalloonFoo, GetFrameOverlayOptionsList().Find("Move In Baloon", -1));
    // Properties are looked up here without their group prefix. The comparison is exact, so
    // "Seconds" and "seconds" count as different texts.
    struct Units {
        const char* name;
        const char* units;
    } const units[] = {
        {"Get Mad When Hearts Reaches", "hearts"}, {"Background Animation Speed Multiplier", "X"},
        {"Seconds Per Hearts", "seconds"},         {"First Customer Delay ", "seconds"},
        {"Score Balloon Duration", "Seconds"},     {"Slide Off Screen", "seconds"},
    };
    for (const Units& u : units)
        EXPECT_STREQ(classInfo->FindProperty(u.name)->GetUnits().GetText(), u.units) << u.name;
}

TEST_F(CustomerOptionsTest, FindsTheGeneralObjectByNameOnEveryCall)
{
    // Keys in a file leave out the group as well: "Seconds Per Hearts" sets what is registered as
    // "Hearts/Seconds Per Hearts".
    WriteOptions("Seconds Per Hearts=12\r\nMax Number Of Customer Hearts=8\r\nFirst Heart Offset=3.5,-2\r\n"
                 "Customer Highlight Offset=4,5\r\nScore Balloon Foo=Big Balloon\r\nHair Bad Choice=1\r\n"
                 "For Pacifier=0\r\nBackground Sequence=Sparkle\r\n");
    CCustomerOptions* const options = GetCustomerOptions();
    ASSERT_NE(options, nullptr);
    // A second call returns the same object instead of loading another copy.
    EXPECT_EQ(GetCustomerOptions(), options);
    EXPECT_FLOAT_EQ(options->m_SecondsPerHeart, 12.0f);
    EXPECT_EQ(options->m_MaxNumberOfCustomerHearts, 8u);
    EXPECT_FLOAT_EQ(options->m_FirstHeartOffset[0], 3.5f);
    EXPECT_FLOAT_EQ(options->m_FirstHeartOffset[1], -2.0f);
    // The highlight offset holds whole numbers, while the heart offsets above keep fractions.
    EXPECT_EQ(options->m_CustomerHighlightOffset[0], 4);
    EXPECT_EQ(options->m_CustomerHighlightOffset[1], 5);
    EXPECT_EQ(options->m_ScoreBalloonFoo, GetFrameOverlayOptionsList().Find("Big Balloon", -1));
    EXPECT_TRUE(options->m_GruntHairBadChoice);
    EXPECT_FALSE(options->m_GruntForPacifier);
    EXPECT_EQ(options->m_HeartsBackgroundSequence, Sequence("Sparkle"));
    // The file does not mention this key, so the default name is still resolved.
    EXPECT_EQ(options->m_FullHeartSequence, Sequence("Heart Full"));

    // Writing the object and reading it back covers the changed values and the untouched defaults
    // together.
    const std::unique_ptr<CObject> copy = RoundTrip(*options);
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->IsEqual(*options));
}

// The blank before the equals sign is part of the key. "First Customer Delay=3" matches no
// property and leaves 1.5, while "First Customer Delay =3" sets 3.
TEST_F(CustomerOptionsTest, TakesTheFirstCustomerDelayOnlyUnderItsKeyWithTheTrailingBlank)
{
    struct Case {
        const char* line;
        float delay;
    } const cases[] = {
        {"", 1.5f},
        {"First Customer Delay=3\r\n", 1.5f},
        {"First Customer Delay =3\r\n", 3.0f},
    };
    for (const Case& c : cases) {
        WriteOptions(c.line);
        EXPECT_FLOAT_EQ(GetCustomerOptions()->m_FirstCustomerDelay, c.delay) << c.line;
        // Drops the loaded object, so that the next round reads the rewritten file instead of
        // finding the old values.
        GetGeneralObjectArray()->Clear();
    }
}

TEST_F(CustomerOptionsDeathTest, EndsTheProgramWhenTheGeneralObjectIsMissingOrOfAnotherClass)
{
    Write("Resources/Rules.Object.txt", "CStringWrappedInAnObject\r\n{\r\n}\r\n");
    GetGeneralObjectArray()->Open("General Objects", "Resources", 0);
    // The library lists one object, but none with the wanted name. The pattern is matched against
    // the error output of the child process, which has to mention the name.
    EXPECT_EXIT(GetCustomerOptions(), testing::ExitedWithCode(255), "Customer Options");

    Write("Resources/Customer Options.Object.txt", "CStringWrappedInAnObject\r\n{\r\n}\r\n");
    // The file now exists under the right name, so after reopening the lookup succeeds and it is
    // the check of the class that ends the program.
    GetGeneralObjectArray()->Open("General Objects", "Resources", 0);
    EXPECT_EXIT(GetCustomerOptions(), testing::ExitedWithCode(255),
                "Fatal Error: File contains invalid class type of CStringWrappedInAnObject");
}

namespace {

// The sample game's customer content, copied into a data root of the test's own so that reading it writes no
// frame caches into the source tree.
class CustomerOptionsSampleTest : public ResourceFolderTest {
protected:
    CustomerOptionsSampleTest()
    {
        // Holds the entries that the options' defaults name, along with the options file and the
        // empty customer style. An entry added to the sample's options has to be added here as
        // well, or it cannot be resolved in the copied folder.
        for (const char* name :
             {"-Heart Full.TGA", "-Heart Empty.TGA", "-Heart Empty Warning.TGA", "!None.Audio.txt",
              "Customer Mad Flashing.Audio.txt", "Move In Baloon.FOO", "Customer Options.Object.txt",
              "!None.Customer.txt", "-Customer Highlight/Customer Highlight0000.TGA",
              "-Customer Highlight/Properties.txt", "-Waiting Too Long/Waiting Too Long0000.TGA",
              "-Waiting Too Long/Waiting Too Long0001.TGA", "-Waiting Too Long/Properties.txt"})
            Write(std::string("Resources/") + name,
                  ReadWholeFile(SourcePath(std::string("data/Resources/") + name)));
        // The libraries that others refer to are opened first: sequences, audio and overlays come
        // before the options and customer styles that use their indices. The destructor empties
        // them in the reverse order.
        GetSequenceList().Open(nullptr, "Resources", 0);
        GetAudioList()->Open(nullptr, "Resources", 0);
        GetFrameOverlayOptionsList().Open(nullptr, "Resources", 0);
        GetGeneralObjectArray()->Open(nullptr, "Resources", 0);
        GetCustomerStyleSheetArray()->Open(nullptr, "Resources", 0);
    }
    ~CustomerOptionsSampleTest() override
    {
        GetCustomerStyleSheetArray()->Clear();
        GetGeneralObjectArray()->Clear();
        GetFrameOverlayOptionsList().ClearEntries();
        GetAudioList()->ClearEntries();
        GetSequenceList().ClearEntries();
    }
};

} // namespace

TEST_F(CustomerOptionsSampleTest, SampleContentHoldsTheOptionsAndEveryEntryTheirDefaultsName)
{
    const CCustomerOptions& options = *GetCustomerOptions();
    EXPECT_EQ(options.m_FullHeartSequence, GetSequenceList().Find("Heart Full", -1));
    EXPECT_EQ(options.m_EmptyHeartWarningSequence, GetSequenceList().Find("Heart Empty Warning", -1));
    // A step of zero or less would not lay the hearts out from left to right.
    EXPECT_GT(options.m_OffsetBetweenHearts[0], 0.0f);
    ASSERT_NE(GetFirstFrameOfSequence(options.m_FullHeartSequence), nullptr);
    // Fetching the frame loads the picture, so this also shows that the copied file can be read
    // and is not fully transparent.
    EXPECT_TRUE(GetFirstFrameOfSequence(options.m_EmptyHeartSequence)->HasVisiblePixels());

    // Entry 0 stands for no style: it makes no sound and shows no head.
    ASSERT_EQ(GetCustomerStyleSheetArray()->GetCount(), 1u);
    const CCustomerStyleSheet& none = *GetCustomerStyleSheetArray()->GetAt(0);
    EXPECT_EQ(none.m_MadFlashingStartedAudio, 0);
    EXPECT_EQ(none.m_Head, 0);
}

TEST_F(CustomerOptionsTest, KeepsTheCustomerScriptAndWritesItOnlyWhenTheContentGivesOne)
{
    WriteOptions("Customer=CSpritePlugInSequence\r\n{\r\nWhen Done=Stop\r\n}\r\n");
    CCustomerOptions& options = *GetCustomerOptions();
    // The script's class is named in the content, so the cast checks that the nested object was
    // built as that class.
    const auto* const script = dynamic_cast<const CSpritePlugInSequence*>(options.m_CustomerScript);
    ASSERT_NE(script, nullptr);
    EXPECT_EQ(script->m_WhenDone, CSpritePlugInSequence::kStop);
    // The comparison includes the nested script, so it has to survive being written inside the
    // options and read again.
    const std::unique_ptr<CObject> copy = RoundTrip(options);
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->IsEqual(options));

    CCustomerOptions plain;
    plain.ResetToDefaults();
    uint32_t size = 0;
    const std::unique_ptr<uint8_t[]> bytes = plain.WriteToMemory(size);
    const std::string text(reinterpret_cast<const char*>(bytes.get()), size);
    // The equals sign matters in this search: without it, the text would also match keys such as
    // "Customer Highlight Sequence".
    EXPECT_EQ(text.find("Customer="), std::string::npos) << text;
    // Other properties are written even at their defaults, so the missing script line is not
    // simply the result of an empty output.
    EXPECT_NE(text.find("Customer Highlight Sequence="), std::string::npos) << text;
}
