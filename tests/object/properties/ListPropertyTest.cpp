/*
 * Checks properties that hold a pick from a list as a number but write it out as the entry's name.
 * A shared font list and a small code table feed the properties of one chooser class. Tests
 * compare the stored numbers with the names after resets, text and binary round trips, a reorder
 * of the list and missing names. The font list is common to the tests, so one that changes it has
 * to put it back.
 */
#include "../TextSupport.h"

#include "core/files/FileOpenFlags.h"
#include "core/files/MemFileBuf.h"
#include "core/lists/CodeTableList.h"
#include "core/lists/DynamicList.h"
#include "core/strings/JString.h"
#include "object/classes/ClassInfo.h"
#include "object/classes/NormalClassInfo.h"
#include "object/classes/Object.h"
#include "object/classes/ObjectVisitor.h"
#include "object/dynamic/DynamicPropertyRegistry.h"
#include "object/properties/ListProperty.h"
#include "object/streams/ObjectStream.h"

#include "support/TestClasses.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

CDynamicList& Fonts()
{
    // Built once on first use and then handed out by reference. Plain Black 10 is index 0, Bold 14
    // is 1 and Plain White 12 is 2.
    static CDynamicList fonts = [] {
        CDynamicList list;
        list.Add("Plain Black 10", 0);
        list.Add("Bold 14", 0);
        list.Add("Plain White 12", 0);
        return list;
    }();
    return fonts;
}

// Each row starts with its code. The third column is an extra name for reading: RETURNING is read
// as code 40, which is written back as Moving Back.
const CCodeTableRow kStates[] = {
    {10, "Idle", nullptr}, {20, "Walking", nullptr}, {40, "Moving Back", "Returning"}, {0, nullptr, nullptr}};

CCodeTableList& States()
{
    static CCodeTableList states(kStates);
    return states;
}

class CTestChooser : public CObject {
    TATTERLY_DECLARE_CLASS(CTestChooser)

public:
    CTestChooser()
    {
        ConstructMembers();
        ResetToDefaults();
    }
    ~CTestChooser() override { DestroyMembers(); }

    int32_t m_Font = 0;
    int32_t m_Sound = 0;
    int32_t m_State = 0;
    int32_t m_Fallback = 0;
};

void RegisterTestChooser(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CListProperty("Font", TATTERLY_MEMBER(CTestChooser, m_Font), &Fonts(),
                                             kPropertyListed, "Plain White 12", nullptr));
    // With no default name a reset picks the first entry, index 0.
    classInfo->AddProperty(new CListProperty("Sound", TATTERLY_MEMBER(CTestChooser, m_Sound), &Fonts(),
                                             kPropertyListed, nullptr, nullptr));
    auto* const state = new CListProperty("State", TATTERLY_MEMBER(CTestChooser, m_State), &States(),
                                          kPropertyListed, "Idle", nullptr);
    // Makes the member hold the row's code, so Walking is stored as 20 and not as index 1.
    state->SetStoresItemData(true);
    classInfo->AddProperty(state);
    auto* const fallback = new CListProperty("Fallback", TATTERLY_MEMBER(CTestChooser, m_Fallback), &Fonts(),
                                             kPropertyListed, "Bold 14", nullptr);
    // A name that is not in the list now gives Bold 14, index 1, instead of an error.
    fallback->SetUseDefaultWhenMissing(true);
    classInfo->AddProperty(fallback);
    // A dynamic value has no member in the chooser, hence the offset of 0. It is found through the
    // class's dynamic registry.
    RegisterDynamicProperty(new CListProperty("Mood Font", 0, sizeof(int32_t), &Fonts(), kPropertyListed,
                                              "Bold 14", nullptr),
                            classInfo, kDynamicPropertyInsertable, nullptr);
}

TATTERLY_IMPLEMENT_CLASS(CTestChooser, CObject, 1.0f, &RegisterTestChooser)

const bool g_ChooserClassesRegistered = RegisterTestClasses({&CTestChooser::SGetClassInfo});

const CListPropertyABC& PropertyNamed(const char* name)
{
    // Ordinary properties are tried first, then the dynamic registry, where Mood Font is. The name
    // must belong to a registered list property, because neither the pointer nor the cast is
    // checked.
    const CProperty* property = CTestChooser::SGetClassInfo()->FindProperty(name);
    if (!property)
        property = CTestChooser::SGetClassInfo()->GetDynamicPropertyRegistry()->Find(name);
    return static_cast<const CListPropertyABC&>(*property);
}

std::unique_ptr<CTestChooser> ReadChooser(const std::string& body)
{
    return std::unique_ptr<CTestChooser>(
        static_cast<CTestChooser*>(ReadText("CTestChooser\r\n{\r\n" + body + "}\r\n")));
}

CJString NameOf(CTestChooser& chooser, const char* property)
{
    CJString name;
    PropertyNamed(property).ToText(&chooser, name);
    return name;
}

TEST(ListProperty, ResetsToTheDefaultEntryWhereverItSits)
{
    CTestChooser chooser;
    EXPECT_EQ(chooser.m_Font, 2);
    EXPECT_EQ(chooser.m_Sound, 0);
    // Code tables keep the row's code, not its index.
    EXPECT_EQ(chooser.m_State, 10);
    EXPECT_EQ(chooser.m_Fallback, 1);
    EXPECT_TRUE(chooser.AreAllPropertiesDefault());
}

TEST(ListProperty, WritesEntryNamesAndReadsThemBackInAnyCase)
{
    const std::unique_ptr<CTestChooser> read =
        ReadChooser("Font=bold 14\r\nSound=Plain White 12\r\nState=RETURNING\r\nFallback=Plain Black 10\r\n");
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->m_Font, 1);
    EXPECT_EQ(read->m_Sound, 2);
    EXPECT_EQ(read->m_State, 40);
    EXPECT_EQ(read->m_Fallback, 0);

    const std::string text = WriteText(*read);
    EXPECT_NE(text.find("Font=Bold 14\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("State=Moving Back\r\n"), std::string::npos) << text;
    const std::unique_ptr<CObject> again(ReadText(text));
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->IsEqual(*read));
}

TEST(ListProperty, KeepsPointingAtTheSameNamesAfterTheListIsReordered)
{
    CTestChooser chooser;
    chooser.m_Font = 0;
    chooser.m_Sound = 1;
    const std::string text = WriteText(chooser);
    // After the swap Bold 14 is at 0 and Plain Black 10 at 1. Font was written by name from index
    // 0, so it is read back as 1.
    Fonts().SwapItems(0, 1);
    const std::unique_ptr<CObject> read(ReadText(text));
    ASSERT_NE(read, nullptr);
    auto& readChooser = static_cast<CTestChooser&>(*read);
    EXPECT_STREQ(NameOf(readChooser, "Font").GetText(), "Plain Black 10");
    EXPECT_STREQ(NameOf(readChooser, "Sound").GetText(), "Bold 14");
    EXPECT_EQ(readChooser.m_Font, 1);
    // Swapping the same pair again restores the order that the index checks of other tests depend
    // on.
    Fonts().SwapItems(0, 1);
}

TEST(ListProperty, MissingNamesGiveTheDefaultOrAQuietError)
{
    CTestChooser chooser;
    PropertyNamed("Fallback").SetFromName(&chooser, CJString("No Such Font"), nullptr);
    EXPECT_EQ(chooser.m_Fallback, 1);

    CObjectStream stream;
    ASSERT_TRUE(stream.OpenMemory(std::make_unique<CMemFileBuf>(), kOpenCreate | kOpenWrite, true));
    // A quiet stream records the failure, where a content read would end the process.
    stream.SetQuiet(true);
    PropertyNamed("Font").SetFromName(&chooser, CJString("No Such Font"), &stream);
    EXPECT_TRUE(stream.HasFailed());
    EXPECT_STREQ(stream.GetErrorText().GetText(), "Fatal not found when looking for No Such Font");
    // The member changes even though the lookup failed: -1 stands for no entry.
    EXPECT_EQ(chooser.m_Font, -1);
    // No entry writes an empty value, which reads back as the first entry.
    EXPECT_STREQ(NameOf(chooser, "Font").GetText(), "");
    PropertyNamed("Font").FromText(&chooser, CJString(""), nullptr);
    EXPECT_EQ(chooser.m_Font, 0);

    EXPECT_EQ(ReadChooser("Font=No Such Font\r\n"), nullptr);
}

TEST(ListPropertyDeathTest, AMissingNameInContentIsTheListsFatalReport)
{
    EXPECT_EXIT(ReadContent("CTestChooser\r\n{\r\nFont=No Such Font\r\n}\r\n"), testing::ExitedWithCode(255),
                "Fatal Not Found Error");
}

TEST(ListProperty, BinaryFormStoresNamesAndMissingNamesBecomeNone)
{
    CTestChooser chooser;
    chooser.m_Font = 1;
    chooser.m_State = 20;
    CObjectStream out;
    ASSERT_TRUE(out.OpenMemory(std::make_unique<CMemFileBuf>(), kOpenCreate | kOpenWrite, true));
    PropertyNamed("Font").WriteBin(&chooser, out);
    PropertyNamed("State").WriteBin(&chooser, out);
    // Read back below through Sound, which has to come third because the strings are read in the
    // order they were written.
    out.WriteString("Gone");
    ASSERT_TRUE(out.Seek(0));

    CTestChooser read;
    EXPECT_TRUE(PropertyNamed("Font").ReadBin(&read, out));
    EXPECT_TRUE(PropertyNamed("State").ReadBin(&read, out));
    EXPECT_TRUE(PropertyNamed("Sound").ReadBin(&read, out));
    EXPECT_EQ(read.m_Font, 1);
    EXPECT_EQ(read.m_State, 20);
    // In the binary form a missing name is no error: ReadBin returns true and leaves -1, while the
    // text form fails for Font.
    EXPECT_EQ(read.m_Sound, -1);
}

TEST(ListProperty, DynamicValuesAnswerTheirIndexOrTheDefault)
{
    CTestChooser chooser;
    const CListPropertyABC& mood = PropertyNamed("Mood Font");
    // Nothing was set on this chooser, so the answer is the default Bold 14, index 1.
    EXPECT_EQ(mood.GetIndexValue(&chooser), 1);
    const std::unique_ptr<CTestChooser> read = ReadChooser("Mood Font=Plain Black 10\r\n");
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(mood.GetIndexValue(read.get()), 0);
    const std::unique_ptr<CObject> again(ReadText(WriteText(*read)));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(mood.GetIndexValue(again.get()), 0);
}

class CListValueRecorder final : public CObjectVisitor {
public:
    void VisitListValue(int32_t index, const CProperty& property, void*) override
    {
        m_Seen.push_back(std::string(property.GetName()) + "=" + std::to_string(index));
    }
    std::vector<std::string> m_Seen;
};

TEST(ListProperty, OffersItsEntryToVisitors)
{
    CTestChooser chooser;
    CListValueRecorder recorder;
    chooser.Visit(recorder);
    // Visitors get the index even where the member holds a code, so State is 0 while m_State is
    // 10. Entries come in registration order, and the unset Mood Font is not offered.
    EXPECT_EQ(recorder.m_Seen, (std::vector<std::string>{"Font=2", "Sound=0", "State=0", "Fallback=1"}));
}

} // namespace
