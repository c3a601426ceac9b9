/*
 * Checks dynamic properties, whose values are attached to single objects instead of being members
 * of their class. A property is registered with a class, an object is given a block for it, text
 * fills the block, and the value then travels through files, text streams and clones. CTestStats
 * serves as the subject because it has no parent class and can switch its own reference tracking.
 * Registrations last for the whole process: LateCounter and UnnamedCache each add their property
 * at the first call, and tests that run afterwards still find it in the registries.
 */
#include "../TestObjects.h"
#include "../TextSupport.h"

#include "core/strings/JString.h"
#include "object/classes/ClassInfo.h"
#include "object/classes/NormalClassInfo.h"
#include "object/classes/Object.h"
#include "object/dynamic/DynamicPropertyRegistry.h"
#include "object/dynamic/DynamicPropertyValues.h"
#include "object/forms/ObjectFile.h"
#include "object/properties/IntProperty.h"
#include "object/properties/JStringProperty.h"

#include "support/TempFolder.h"
#include "support/TestClasses.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Registered without a parent, as the player statistics are.
class CTestStats : public CObject {
    TATTERLY_DECLARE_CLASS(CTestStats)

public:
    // Every class level pairs these two calls in its own constructor and destructor, so each
    // builds and releases just the members it added.
    CTestStats() { ConstructMembers(); }
    ~CTestStats() override { DestroyMembers(); }

    // Switchable per object so that one class can be written both ways. When true, values at their
    // defaults are left out of the text.
    bool UsesReferenceTable() override { return m_Tracked; }

    int32_t m_Level = 0;
    // Not registered as a property, so it is not saved, and an object created by reading starts
    // with false.
    bool m_Tracked = false;
};

void RegisterTestStats(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CIntProperty("Level", TATTERLY_MEMBER(CTestStats, m_Level), kPropertyListed, 0,
                                            nullptr, 0, 0));
}

TATTERLY_IMPLEMENT_CLASS_WITHOUT_PARENT(CTestStats, 1.0f, &RegisterTestStats)

const bool g_StatsClassesRegistered = RegisterTestClasses({&CTestStats::SGetClassInfo});

// Added to the root while the program runs, after every class record above exists.
CIntProperty& LateCounter()
{
    // The initializer of a local static runs once, so the property is registered a single time
    // however often tests ask for it.
    static CIntProperty* const counter = [] {
        // The offset is 0 because the value starts its own block of sizeof(int32_t) bytes; there
        // is no member to point at.
        auto* const property = new CIntProperty("Late Counter", 0, sizeof(int32_t), kPropertyListed, 7, nullptr, 0, 0);
        RegisterDynamicProperty(property, CObject::SGetClassInfo(), kDynamicPropertyInsertable, "A late one");
        return property;
    }();
    return *counter;
}

const CJStringProperty& Comment()
{
    // The result of Find is dereferenced unchecked, so "Comment" must already be registered with
    // the root and be a string property.
    return static_cast<const CJStringProperty&>(*CObject::SGetClassInfo()->GetDynamicPropertyRegistry()->Find("Comment"));
}

void SetStatsComment(CObject& object, const char* text)
{
    Comment().FromText(Comment().AddDynamicValue(&object), CJString(text), nullptr);
}

TEST(DynamicProperties, ClassesWithoutAParentCarryTheRootsDynamicProperties)
{
    CClassInfo* const stats = CTestStats::SGetClassInfo();
    EXPECT_EQ(stats->GetParent(), nullptr);
    EXPECT_FALSE(stats->IsDerivedFrom(CObject::SGetClassInfo()));
    // The two are "Dynamic Properties" at index 0, counted as inherited although there is no
    // parent, and the class's own "Level" after it.
    ASSERT_EQ(stats->GetPropertyCount(), 2);
    EXPECT_STREQ(stats->GetProperty(0)->GetName(), "Dynamic Properties");
    EXPECT_EQ(stats->GetInheritedCount(), 1);
    EXPECT_FLOAT_EQ(stats->GetVersionSignature(), 1.0f + 7.0f) << "no parent's share";
    EXPECT_NE(stats->GetDynamicPropertyRegistry()->Find("Comment"), nullptr);

    // Later additions to the root reach existing records, parentless or not.
    const CIntProperty& late = LateCounter();
    // Lower case on purpose: the lookup ignores case.
    EXPECT_EQ(stats->GetDynamicPropertyRegistry()->Find("late counter"), &late);
    EXPECT_EQ(CTestDerived::SGetClassInfo()->GetDynamicPropertyRegistry()->Find("Late Counter"), &late);
    EXPECT_EQ(GetGlobalDynamicPropertyRegistry().Find("Late Counter"), &late);
}

TEST(DynamicProperties, ValuesAddedToAnObjectAreSavedAndReadBack)
{
    const TempFolder folder;
    const std::string path = folder / "Stats.txt";
    {
        CTestStats stats;
        stats.m_Level = 3;
        SetStatsComment(stats, "first profile");
        // The number goes in as text, just as a file would supply it, and is stored as an int32_t
        // in the object's block.
        LateCounter().FromText(LateCounter().AddDynamicValue(&stats), CJString("12"), nullptr);
        ASSERT_TRUE(stats.SaveToFile(path.c_str(), 0));
    }
    const std::string text = ReadWholeFile(path);
    // The count covers the comment and the late counter. Level is an ordinary property and is not
    // part of it.
    EXPECT_NE(text.find("Dynamic Properties=2\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Comment=first profile\r\n"), std::string::npos) << text;

    CTestStats read;
    ASSERT_TRUE(read.LoadFromFile(path.c_str(), 0));
    EXPECT_EQ(read.m_Level, 3);
    EXPECT_STREQ(Comment().GetStringValue(&read).GetText(), "first profile");
    const void* const counter = read.GetDynamicValueOffset(&LateCounter());
    // Stops the test here if the value was not read, since the next line reads through this
    // pointer.
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(LateCounter().MemberAs<int32_t>(counter), 12);

    // A plain line in the object's own block sets a dynamic value too; "0" and empty set nothing.
    const std::unique_ptr<CObject> plain(ReadText("CTestStats\r\n{\r\nComment=loose\r\nLate Counter=0\r\n}\r\n"));
    ASSERT_NE(plain, nullptr);
    EXPECT_STREQ(Comment().GetStringValue(plain.get()).GetText(), "loose");
    // The zero line leaves no block at all, which is different from a block holding 0.
    EXPECT_FALSE(plain->HasDynamicValue(&LateCounter()));
}

// An unnamed one, as the engine's caches are: made and kept by code, never named by a file.
CIntProperty& UnnamedCache()
{
    static CIntProperty* const cache = [] {
        auto* const property = new CIntProperty("", 0, sizeof(int32_t), kPropertyListed, 0, nullptr, 0, 0);
        // Registered with CTestStats rather than the root, so that objects of the class read below
        // could carry it.
        RegisterDynamicProperty(property, CTestStats::SGetClassInfo(), kDynamicPropertySetByCode, nullptr);
        return property;
    }();
    return *cache;
}

TEST(DynamicProperties, ALineWithoutANameSetsNoUnnamedProperty)
{
    // This call registers the unnamed property. Without it the lookups and reads below would
    // succeed merely because there was nothing to match.
    const CIntProperty& cache = UnnamedCache();
    EXPECT_EQ(CTestStats::SGetClassInfo()->GetDynamicPropertyRegistry()->Find(""), nullptr);
    EXPECT_EQ(GetGlobalDynamicPropertyRegistry().Find(""), nullptr);
    // The same nameless line is tried in both places where a dynamic value may stand: inside the
    // counted block and directly in the object's own block.
    for (const char* text : {"CTestStats\r\n{\r\nDynamic Properties=1\r\n{\r\n=5\r\n}\r\n}\r\n",
                             "CTestStats\r\n{\r\n=5\r\n}\r\n"}) {
        const std::unique_ptr<CObject> read(ReadText(text));
        ASSERT_NE(read, nullptr) << text;
        EXPECT_FALSE(read->HasDynamicValue(&cache)) << text;
    }
}

TEST(DynamicProperties, TrackedStreamsLeaveOutValuesAtTheirDefaultsButKeepTheCount)
{
    CTestStats stats;
    stats.m_Tracked = true;
    // The comment exists on the object but holds its default, the empty text. The stream then says
    // 1 and has no line for it, so a reader must accept fewer values than the count announces.
    SetStatsComment(stats, "");
    const std::string text = WriteText(stats);
    EXPECT_NE(text.find("Dynamic Properties=1\r\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("Comment="), std::string::npos) << text;
    const std::unique_ptr<CObject> read(ReadText(text));
    ASSERT_NE(read, nullptr) << text;
    EXPECT_FALSE(read->HasDynamicValue(&Comment()));
}

TEST(DynamicProperties, CopiesHoldEqualButIndependentValues)
{
    CTestStats original;
    SetStatsComment(original, "shared?");
    const std::unique_ptr<CObject> copy(original.Clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->IsEqual(original));
    // Overwrites the text in the clone's own block; a block shared with the original would change
    // both.
    SetStatsComment(*copy, "no");
    EXPECT_STREQ(Comment().GetStringValue(&original).GetText(), "shared?");
    EXPECT_FALSE(copy->IsEqual(original));
}

TEST(DynamicProperties, UnknownNamesInTheBlockAreSkippedWithTheirBlocks)
{
    // The unknown entry holds an object with a block of its own. Skipping only its first line
    // would leave "Count=3" and a closing brace behind, and that brace would end the outer block
    // before "Comment" was read.
    const std::unique_ptr<CObject> read(ReadText("CTestStats\r\n{\r\nDynamic Properties=2\r\n{\r\n"
                                                 "Nobody Knows=CTestBase\r\n{\r\nCount=3\r\n}\r\n"
                                                 "Comment=kept\r\n}\r\nLevel=5\r\n}\r\n"));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(static_cast<CTestStats&>(*read).m_Level, 5);
    EXPECT_STREQ(Comment().GetStringValue(read.get()).GetText(), "kept");
    // Two were announced, but only the known one is stored.
    EXPECT_EQ(read->GetDynamicValues()->GetCount(), 1);
}

} // namespace
