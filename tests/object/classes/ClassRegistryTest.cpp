/*
 * Tests the class records and the registry that finds them and creates objects from them. Some
 * tests read the records of the classes in TestObjects and use the program's shared list; others
 * fill a list of their own with records from MakeRecord, so they can add, replace and remove
 * without touching the shared one. Lookups are repeated before and after sorting, since both
 * states must give the same answers. The last test covers the failures that end the program.
 */
#include "../TestObjects.h"

#include "core/strings/JString.h"
#include "object/classes/ClassInfo.h"
#include "object/classes/ClassInfoList.h"
#include "object/classes/ClassThatCanNotBeConstructedOrDerivedFrom.h"
#include "object/classes/NormalClassInfo.h"
#include "object/properties/IntProperty.h"
#include "object/properties/Property.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

// A record made by hand, the way a getter makes one. It has no parent, so no registered record refers to it.
CClassInfo* MakeRecord(const char* name, float version)
{
    static CClassInfo* s_Unused = nullptr;
    // With no parent, register function or properties, such a record's signature comes down to its
    // version. The caller must delete the record unless a list keeps it.
    return new CNormalClassInfo(&s_Unused, name, version, nullptr, sizeof(CObject), false,
                                &CreateReflectedObject<CTestEmpty>, nullptr, nullptr, nullptr);
}

// Inherited properties count only through the parent's signature, not again as the class's own. A
// third property in CTestBase would make it 1 + 21 + 21 = 43, and CTestDerived 2 + 7 + 129 = 138,
// so a change to the registrations must be followed here.
TEST(ClassInfo, SignatureIsVersionPlusSevenPerOwnPropertyPlusThreeTimesTheParents)
{
    struct Case {
        CClassInfo* record;
        float signature;
    } const cases[] = {
        {CObject::SGetClassInfo(), 7.0f},                                    // "Dynamic Properties" only
        {CTestBase::SGetClassInfo(), 1.0f + 7 * 2 + 3 * 7.0f},               // 36
        {CTestDerived::SGetClassInfo(), 2.0f + 7 * 1 + 3 * 36.0f},           // 117
        {CTestEmpty::SGetClassInfo(), 4.0f + 21.0f},                         // version + 21
        {CClassThatCanNotBeConstructedOrDerivedFrom::SGetClassInfo(), 21.0f},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.record->GetVersionSignature(), c.signature) << c.record->GetName();
}

TEST(ClassInfo, InheritsThePropertiesOfItsParentAtTheSameIndices)
{
    const CClassInfo* const base = CTestBase::SGetClassInfo();
    const CClassInfo* const derived = CTestDerived::SGetClassInfo();
    // These two stop the test on a mismatch, because the loop uses the base's count to index the
    // derived record. Here the base has three properties and the derived class four, with Speed at
    // index 3.
    ASSERT_EQ(derived->GetInheritedCount(), base->GetPropertyCount());
    ASSERT_EQ(derived->GetPropertyCount(), base->GetPropertyCount() + 1);
    for (int32_t i = 0; i < base->GetPropertyCount(); ++i) {
        EXPECT_NE(derived->GetProperty(i), base->GetProperty(i)) << "a clone, owned by the derived record";
        EXPECT_STREQ(derived->GetProperty(i)->GetName(), base->GetProperty(i)->GetName());
    }
    EXPECT_STREQ(derived->GetProperty(0)->GetName(), "Dynamic Properties");
    EXPECT_TRUE(derived->IsDerivedFrom(base));
    // A null base counts as a base of every class, which matches the null base in the test of
    // GetConcreteClassesDerivedFrom.
    EXPECT_TRUE(derived->IsDerivedFrom(nullptr));
    EXPECT_FALSE(base->IsDerivedFrom(derived));
    EXPECT_FALSE(CTestOther::SGetClassInfo()->IsDerivedFrom(derived));
}

TEST(ClassInfo, FindsPropertiesInAnyOrderAndByAlternateName)
{
    const CClassInfo* const record = CTestAllKinds::SGetClassInfo();
    // Reverse order defeats the hint every time; each property is still found by its full scan.
    for (int32_t i = record->GetPropertyCount() - 1; i >= 0; --i) {
        // Starts at -2 so that an index left unwritten can be told from the -1 that means not
        // found.
        int32_t index = -2;
        const CProperty* const found = record->FindProperty(record->GetProperty(i)->GetNameString(), &index);
        EXPECT_EQ(found, record->GetProperty(i));
        EXPECT_EQ(index, i);
    }
    int32_t index = -2;
    // The alternate name "Title" matches in any case, and the property found still gives its main
    // name. Index 2 comes after "Dynamic Properties" and Count.
    EXPECT_STREQ(CTestBase::SGetClassInfo()->FindProperty("title", &index)->GetName(), "Name");
    EXPECT_EQ(index, 2);
    EXPECT_EQ(record->FindProperty("No Such Property", &index), nullptr);
    EXPECT_EQ(index, -1);
    EXPECT_EQ(CTestEmpty::SGetClassInfo()->FindProperty("Anything"), nullptr);
}

TEST(ClassInfo, DisplayNamesComeFromTheClassNameUnlessOverridden)
{
    // A name made from the class name loses its leading C only before another capital, and is
    // split at the capitals. The part to remove is given unsplit, as "MicroGame", and no stray
    // space is left behind. A name set by hand is cut as it stands, so "Shop Window Options"
    // without "Options" keeps its trailing space.
    struct Case {
        const char* name;
        const char* displayName;
        const char* remove;
        const char* expected;
    } const cases[] = {
        {"CJWindowClassicTheme", nullptr, nullptr, "J Window Classic Theme"},
        {"CAlterationsMicroGame", nullptr, "MicroGame", "Alterations"},
        {"CAlterationsMicroGame", nullptr, "Alterations", "Micro Game"},
        {"Chair", nullptr, nullptr, "Chair"},                  // the second letter is no capital: the C stays
        {"CShopWindow", "Shop Window Options", "Options", "Shop Window "},
        {"CShopWindow", "Options", "Options", "Options"},      // the whole text is not removed
    };
    for (const Case& c : cases) {
        std::unique_ptr<CClassInfo> record(MakeRecord(c.name, 1.0f));
        if (c.displayName)
            record->SetDisplayName(c.displayName);
        CJString out;
        record->GetDisplayName(out, c.remove);
        EXPECT_STREQ(out.GetText(), c.expected) << c.name;
    }
}

TEST(ClassInfo, CategoriesPassToChildClassesThroughThePath)
{
    std::unique_ptr<CClassInfo> record(MakeRecord("CShopThing", 1.0f));
    EXPECT_STREQ(record->GetCategory().GetText(), "Miscellaneous");
    record->SetCategory("Shop");
    // The path is put behind the category, so "Stations" under "Shop" reads back as
    // "Shop/Stations". The last check shows that the change stays in this record and leaves
    // CTestBase in the default category.
    record->SetPath("Stations");
    EXPECT_STREQ(record->GetPath().GetText(), "Shop/Stations");
    EXPECT_STREQ(CTestBase::SGetClassInfo()->GetCategory().GetText(), "Miscellaneous");
}

TEST(ClassInfoList, FindsByNameWithoutCaseByAliasAndWithoutTheLeadingC)
{
    CClassInfoList& list = GetClassInfoList();
    CClassInfo* const base = CTestBase::SGetClassInfo();
    // The shared list is searched as it stands and then once more after sorting, and it remains
    // sorted for later tests.
    for (const bool sorted : {false, true}) {
        if (sorted)
            list.Sort();
        // "TestBase" is found by trying again with a C in front; "COldTestBase" is the alias added
        // in RegisterTestBase.
        for (const char* name : {"CTestBase", "ctestbase", "CTESTBASE", "TestBase", "testbase", "COldTestBase"})
            EXPECT_EQ(list.Find(name), base) << name << (sorted ? " sorted" : " unsorted");
        int32_t index = 0;
        EXPECT_EQ(list.Find("CNoSuchClass", &index), nullptr);
        EXPECT_EQ(index, -1);
        // A name that starts with "C" is not retried with another "C".
        EXPECT_EQ(list.Find("CestBase"), nullptr);
        EXPECT_EQ(list.Find(std::string(5000, 'x').c_str()), nullptr) << "a name of any length";
    }
}

TEST(ClassInfoList, CreatesObjectsByNameAliasAndWithoutTheC)
{
    for (const char* name : {"CTestDerived", "testderived", "TestDerived"}) {
        std::unique_ptr<CObject> object(GetClassInfoList().CreateObject(name, 0, -1, true));
        ASSERT_NE(object, nullptr) << name;
        EXPECT_EQ(object->GetClassInfo(), CTestDerived::SGetClassInfo());
    }
    std::unique_ptr<CObject> old(GetClassInfoList().CreateObject("COldTestBase", 0, -1, true));
    ASSERT_NE(old, nullptr);
    EXPECT_EQ(old->GetClassInfo(), CTestBase::SGetClassInfo());
    // With false as the last argument a class that can't be made gives null. With true the same
    // request ends the program, as the death test below checks. CObject itself can't be created
    // either.
    EXPECT_EQ(GetClassInfoList().CreateObject("CTestAbstract", 0, -1, false), nullptr);
    EXPECT_EQ(GetClassInfoList().CreateObject("CObject", 0, -1, false), nullptr);
    EXPECT_EQ(GetClassInfoList().CreateObject("CNoSuchClass", 0, -1, false), nullptr);
}

TEST(ClassInfoList, OffersTheClassesThatCanBeMadeUnderABase)
{
    // Looks only for membership, as the shared list may hold classes besides those named here.
    const auto offers = [](const CClassInfo* base, CClassInfo* info) {
        const std::vector<CClassInfo*> found = GetClassInfoList().GetConcreteClassesDerivedFrom(base);
        return std::find(found.begin(), found.end(), info) != found.end();
    };
    struct Case { CClassInfo* base; CClassInfo* info; bool offered; } const cases[] = {
        {CTestBase::SGetClassInfo(), CTestBase::SGetClassInfo(), true},
        {CTestBase::SGetClassInfo(), CTestDerived::SGetClassInfo(), true},
        {CTestBase::SGetClassInfo(), CTestOther::SGetClassInfo(), true},
        {CTestBase::SGetClassInfo(), CTestEmpty::SGetClassInfo(), false},
        {CTestDerived::SGetClassInfo(), CTestOther::SGetClassInfo(), false},
        // Without a base every class that can be made: never an abstract one.
        {nullptr, CTestEmpty::SGetClassInfo(), true},
        {nullptr, CTestAbstract::SGetClassInfo(), false},
        {CObject::SGetClassInfo(), CObject::SGetClassInfo(), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(offers(c.base, c.info), c.offered)
            << c.info->GetName() << " under " << (c.base ? c.base->GetName() : "no base");
    const std::vector<CClassInfo*> found = GetClassInfoList().GetConcreteClassesDerivedFrom(CTestBase::SGetClassInfo());
    // Compares positions in the registry, so the classes found need not stand next to each other
    // there, only in the same relative order.
    EXPECT_TRUE(std::is_sorted(found.begin(), found.end(), [](const CClassInfo* a, const CClassInfo* b) {
        return GetClassInfoList().IndexOf(a) < GetClassInfoList().IndexOf(b);
    })) << "in the registry's order";
}

// By the signature rule these parentless records have signatures 1, 1 and 2. An equal one is
// refused and the sorted state survives; a higher one takes the place of the old record, so the
// count stays 1, and the list is no longer sorted. The name in small letters shows that case
// doesn't make a different class.
TEST(ClassInfoList, KeepsTheRecordWithTheHigherSignature)
{
    CClassInfoList list;
    CClassInfo* const first = MakeRecord("CTwiceRegistered", 1.0f);
    CClassInfo* const same = MakeRecord("CTwiceRegistered", 1.0f);
    CClassInfo* const newer = MakeRecord("ctwiceregistered", 2.0f);
    EXPECT_TRUE(list.Add(first));
    list.Sort();
    EXPECT_FALSE(list.Add(same));
    EXPECT_TRUE(list.IsSorted()) << "nothing was added";
    EXPECT_TRUE(list.Add(newer));
    EXPECT_FALSE(list.IsSorted());
    EXPECT_EQ(list.GetCount(), 1u);
    EXPECT_EQ(list.Find("CTwiceRegistered"), newer);
    // The list deletes neither a record it refused nor one it replaced, so the test does. The
    // newer record stays with the list.
    delete first;
    delete same;
}

// The finds follow the list as it changes: a record taken out is found no more and the records after it are found
// at their new places, sorted or not; a name given as UTF-16 text finds its class while every character fits 8 bits.
TEST(ClassInfoList, FindsWhatTheListHoldsAsItChanges)
{
    CClassInfoList list;
    CClassInfo* const records[] = {MakeRecord("CFirstKept", 1.0f), MakeRecord("CTakenOut", 1.0f),
                                   MakeRecord("CLastKept", 1.0f)};
    for (CClassInfo* const record : records)
        ASSERT_TRUE(list.Add(record));
    // Takes out "CTakenOut" and moves "CLastKept" from index 2 to 1. The record itself lives on,
    // which lets it be added again at the end of the test.
    list.RemoveItem(1);
    CJString wide("lastKEPT");
    wide.MakeWide();
    CJString beyondEightBits = wide;
    // The character becomes 0x161, whose low byte is still 'a'. A lookup that dropped the high
    // byte would wrongly find "CLastKept".
    beyondEightBits.SetAt(1, 0x100 + 'a');
    for (const bool sorted : {false, true}) {
        SCOPED_TRACE(sorted ? "sorted" : "unsorted");
        if (sorted)
            list.Sort();
        const struct {
            CJString name;
            CClassInfo* found;
        } cases[] = {
            {"CTakenOut", nullptr},  {"takenout", nullptr},       {"CLastKept", records[2]},
            {"cfirstkept", records[0]}, {wide, records[2]},        {beyondEightBits, nullptr},
        };
        for (const auto& c : cases) {
            int32_t index = -2;
            EXPECT_EQ(list.Find(c.name, &index), c.found) << c.name.GetEightBitForm().GetText();
            EXPECT_EQ(index, c.found ? list.IndexOf(c.found) : -1) << c.name.GetEightBitForm().GetText();
        }
    }
    // This form of Find returns the position instead of the record.
    EXPECT_EQ(list.Find("CFirstKept", -1), list.IndexOf(records[0]));
    EXPECT_EQ(list.Find("CLastKept", -1), list.IndexOf(records[2]));
    ASSERT_TRUE(list.Add(records[1]));
    EXPECT_EQ(list.Find("CTakenOut"), records[1]) << "found again once added again";
}

TEST(ClassInfoList, FindsNamesOfEveryLengthAsTheyStandInALine)
{
    // Each name a prefix of the next, so that one that reads a byte too many or too few finds its neighbour; the
    // lengths cover every tail a word leaves, and a line's view runs on past the name into its value.
    const std::string longest = "CHatStandWithMirrors";
    // Records hold their names by pointer: the names stay put while the list lives.
    std::vector<std::string> names;
    // All names are in place before the first record is made. Adding one later could move the
    // strings and leave the records pointing at freed memory.
    for (size_t length = 1; length <= longest.size(); ++length)
        names.push_back(longest.substr(0, length));
    CClassInfoList list;
    std::vector<CClassInfo*> records;
    for (const std::string& name : names) {
        records.push_back(MakeRecord(name.c_str(), 1.0f));
        ASSERT_TRUE(list.Add(records.back())) << name;
    }
    for (size_t length = 1; length <= longest.size(); ++length) {
        const std::string line = longest.substr(0, length) + "=" + longest;
        SCOPED_TRACE(line);
        // The view stops before the "=", so the lookup must go by the view's length and not search
        // for a terminator. For length 4 it sees "CHat" out of "CHat=CHatStandWithMirrors".
        EXPECT_EQ(list.Find(std::string_view(line).substr(0, length)), records[length - 1]);
        std::string upper = line;
        for (char& c : upper)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        EXPECT_EQ(list.Find(std::string_view(upper).substr(0, length)), records[length - 1]);
        // A name that ends where its memory ends, as a value may at the end of a file's bytes: the sanitizer build
        // fails a read past it.
        const std::unique_ptr<char[]> exact(new char[length]);
        std::memcpy(exact.get(), line.data(), length);
        EXPECT_EQ(list.Find(std::string_view(exact.get(), length)), records[length - 1]);
        // No name contains '#', so a change at any position must lead to a miss. This shows that
        // every character is compared, the first and last included.
        for (size_t at = 0; at < length; ++at) {
            std::string changed = line;
            changed[at] = '#';
            EXPECT_EQ(list.Find(std::string_view(changed).substr(0, length)), nullptr) << "changed at " << at;
        }
    }
    // A view that misses by its spelling still takes the finds by the name without its "C".
    const std::string bare = "HatStand=";
    // "HatStand" has 8 letters and "CHatStand" 9, and the name of length 9 is at index 8.
    EXPECT_EQ(list.Find(std::string_view(bare).substr(0, 8)), records[8]);
}

TEST(ClassInfoList, FindsEveryClassOfALongListInAnyCaseAfterOthersAreTakenOut)
{
    // Enough names that the table of names grows several times and names share runs of slots, so taking one out
    // must leave every other findable.
    constexpr int kClasses = 300;
    std::vector<std::string> names;
    // 7919 shares no factor with 1000, so the 300 numbers are all different, yet out of order: 0,
    // 919, 838 and so on. A repeated number would make Add refuse the record.
    for (int i = 0; i < kClasses; ++i)
        names.push_back("CShopClass" + std::to_string(i * 7919 % 1000));
    CClassInfoList list;
    std::vector<CClassInfo*> records;
    for (const std::string& name : names) {
        records.push_back(MakeRecord(name.c_str(), 1.0f));
        ASSERT_TRUE(list.Add(records.back())) << name;
    }
    std::vector<CClassInfo*> takenOut;
    // Removes every third class, 100 of the 300. The position is looked up each time, because each
    // removal can shift the records behind it.
    for (int i = kClasses - 1; i >= 0; --i)
        if (i % 3 == 1) {
            takenOut.push_back(records[i]);
            list.RemoveItem(list.IndexOf(records[i]));
        }
    for (int i = 0; i < kClasses; ++i) {
        std::string folded = names[i];
        for (char& c : folded)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        CClassInfo* const expected = i % 3 == 1 ? nullptr : records[i];
        EXPECT_EQ(list.Find(names[i].c_str()), expected) << names[i];
        EXPECT_EQ(list.Find(folded.c_str()), expected) << folded;
        // Skips the C, so "ShopClass919" must be found through the second try with a C in front,
        // and a class taken out must be missed that way too.
        EXPECT_EQ(list.Find(names[i].c_str() + 1), expected) << "without its C: " << names[i];
    }
    // Records taken out no longer belong to the list, so they are deleted here, while the other
    // 200 are left to it.
    for (CClassInfo* const record : takenOut)
        delete record;
}

// EXPECT_EXIT runs each call in a child process, so the exit with code 255 doesn't end the test
// run. An unknown class and an abstract one end the same way but with different messages, and the
// patterns tell them apart.
TEST(ClassInfoListDeathTest, AnUnknownOrAbstractClassIsFatalWhenReported)
{
    EXPECT_EXIT((void)GetClassInfoList().CreateObject("CNoSuchClass", 0, -1, true), testing::ExitedWithCode(255),
                "FATAL ERROR!.*Tried to use a class named \"CNoSuchClass\" but there is no class with that name\\."
                "  The bad class name is used in the file \"Program.EXE\"");
    EXPECT_EXIT((void)GetClassInfoList().CreateObject("CTestAbstract", 0, -1, true), testing::ExitedWithCode(255),
                "that class is an Abstract Base Class \\(ABC\\) and can not be used");
}

} // namespace
