/*
 * Tests libraries that list a folder of object files and read an entry only when it is asked for.
 * The tests write files into a temporary data root, let a library list them on first use, and
 * compare names, objects, paths and usage counters. Specializations of the file traits give each
 * element class its suffixes and folder layout, and the shelf item counts preloads and can trigger
 * nested reads. Failing reads end the program, so those cases run as death tests. Other tests
 * cover proxies, the registry of libraries and the creation of files.
 */
#include "../TestObjects.h"
#include "../TextSupport.h"

#include "core/files/FileListList.h"
#include "core/lists/DirectoryTree.h"
#include "core/strings/JString.h"
#include "object/classes/ClassInfo.h"
#include "object/libraries/NewFileOptions.h"
#include "object/libraries/ObjectArrayTemplate.h"
#include "object/libraries/ObjectFileArrayProxy.h"
#include "object/libraries/ObjectFileHooks.h"
#include "object/properties/ListProperty.h"
#include "support/DataRootScope.h"
#include "support/TempFolder.h"
#include "support/TestClasses.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

// A library element that counts its preloads and, when its name says so, asks its library for an entry while it
// is being read.
class CTestShelfItem : public CTestBase {
    TATTERLY_DECLARE_CLASS(CTestShelfItem)

public:
    CTestShelfItem() { ConstructMembers(); }
    ~CTestShelfItem() override { DestroyMembers(); }

    void Preload() override { ++m_Preloads; }
    void AfterRead(CGenericTypedCObjectPointer* handle) override;

    int m_Preloads = 0;
};

TATTERLY_IMPLEMENT_CLASS(CTestShelfItem, CTestBase, 1.0f, nullptr)

namespace {

const bool g_ShelfClassesRegistered = RegisterTestClasses({&CTestShelfItem::SGetClassInfo});

} // namespace

// The file suffixes of a shelf, separated by commas and written without their leading dot. Files
// of either kind are listed, and the first one names new files. The specialization must stand
// before the first use that instantiates the library template for this class.
template <>
struct CObjectFileTraits<CTestShelfItem> {
    static constexpr CObjectFileKind kKind{"Shelf.txt,Crate"};
};

// With the flag set, an entry is a folder whose name starts with "-" and which holds a
// Properties.txt, so no suffix is needed.
template <>
struct CObjectFileTraits<CTestDerived> {
    static constexpr CObjectFileKind kKind{"", true, "sequence"};
};

// An empty list means no kind at all, which leaves such a library unable to offer new files.
template <>
struct CObjectFileTraits<CTestBase> {
    static constexpr CObjectFileKind kKind{""};
};

namespace {

using CShelf = CObjectArrayTemplate<CTestShelfItem>;

// Set by a test that wants nested reads, before it asks for the first entry; null turns them off.
CShelf* g_ReadingShelf = nullptr;

} // namespace

// The name "ask:Other" reads the entry Other of the shelf while this object is read.
void CTestShelfItem::AfterRead(CGenericTypedCObjectPointer* handle)
{
    CTestBase::AfterRead(handle);
    // For "ask:B" the prefix length is 4, so Mid yields "B", which is looked up and read while the
    // outer entry is still loading.
    const CJString prefix("ask:");
    if (g_ReadingShelf && m_Name.CompareNoCaseN(prefix, prefix.GetLength()) == 0)
        g_ReadingShelf->GetAt(g_ReadingShelf->Find(m_Name.Mid(prefix.GetLength()), -1));
}

namespace {

// Gives the text a file would hold for such an object, so tests can write it as input or compare
// it with what a library wrote. The class parameter allows a file whose class doesn't fit the
// shelf.
template <class T = CTestShelfItem>
std::string ItemText(int count, const char* name)
{
    T object;
    object.m_Count = count;
    object.m_Name = name;
    return WriteText(object);
}

// A data root with a "Resources" folder of shelf files; the root goes back when the test ends.
class ObjectFileLibraryTest : public testing::Test {
protected:
    // The shelf it points to is a local of the test body and is already gone here.
    ~ObjectFileLibraryTest() override { g_ReadingShelf = nullptr; }

    void Write(const std::string& name, const std::string& text) { m_Folder.Write(name, text); }

    // Must stay above the data root, whose initializer uses the folder's path; members are built
    // in the order of declaration.
    TempFolder m_Folder;
    const DataRootScope m_DataRoot{m_Folder.Path()};
};

// Joins the entry names with commas in list order. Asking for the count is a first use, so this
// also makes a library list its folder.
std::string Names(CVirtualArray& list)
{
    std::string names;
    for (uint32_t i = 0; i < list.GetCount(); ++i)
        names += std::string(i ? "," : "") + list.GetItemName(static_cast<int32_t>(i));
    return names;
}

TEST(ObjectFileArray, SplitsKindListsIntoSuffixes)
{
    struct Case {
        const char* list;
        const char* suffixes;
    } const cases[] = {
        {"TGA,RLA,PNG", ".TGA|.RLA|.PNG"}, {"Object.txt", ".Object.txt"}, {"A,,B", ".A|.|.B"}, {"", ""}, {"A,", ".A|."},
    };
    for (const Case& c : cases) {
        CList<CJString> suffixes;
        // Each piece between commas gets a dot, even an empty one: "A,,B" gives ".A", "." and
        // ".B", and the trailing comma in "A," adds a ".". Only the wholly empty list gives
        // nothing.
        CObjectFileArray::SplitSuffixList(c.list, suffixes);
        std::string joined;
        for (uint32_t i = 0; i < suffixes.GetCount(); ++i)
            joined += std::string(i ? "|" : "") + suffixes[i].GetText();
        EXPECT_EQ(joined, c.suffixes) << c.list;
    }
}

TEST_F(ObjectFileLibraryTest, ListsItsFolderOnFirstUseAndReadsEachObjectOnFirstAccess)
{
    Write("Resources/Rules.Shelf.txt", ItemText(1, "rules"));
    Write("Resources/Sub/apron.crate", ItemText(2, "apron"));
    Write("Resources/Sub/-Cape.Shelf.txt", ItemText(3, "cape"));
    Write("Resources/Other.Object.txt", ItemText(4, "not of the kind"));

    CShelf shelf("Test Shelf", "Resources");
    EXPECT_FALSE(shelf.IsEnumerated());
    // The constructor registers the library at the end of the registry, before any folder is
    // listed.
    EXPECT_EQ(GetFileListList().IndexOfObject(&shelf), static_cast<int32_t>(GetFileListList().GetCount()) - 1);
    // Written after the library was constructed but still listed below, which shows that the
    // constructor doesn't scan.
    Write("Resources/Late.Shelf.txt", ItemText(5, "late"));

    EXPECT_EQ(Names(shelf), "Late,Rules,Sub/apron,Sub/Cape") << "listed at the first use, sorted, kinds removed";
    EXPECT_TRUE(shelf.IsEnumerated());
    EXPECT_FALSE(shelf.IsItemLoaded(1)) << "nothing read before it is asked for";

    const int32_t rules = shelf.Find("RULES", -1);
    ASSERT_EQ(rules, 1) << "finds ignore case";
    CTestShelfItem* const item = shelf.GetAt(rules);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->m_Count, 1);
    EXPECT_TRUE(shelf.IsItemLoaded(rules));
    EXPECT_FALSE(shelf.IsItemLoaded(0));
    EXPECT_EQ(shelf.GetAt(rules), item) << "kept, not read again";
    EXPECT_EQ(shelf.GetItemUsage(rules)->m_Reads, 1u);
    // The two GetAt calls count as uses, while the IsItemLoaded queries between them do not.
    EXPECT_EQ(shelf.GetItemUsage(rules)->m_UsesSinceRead, 2u);
    EXPECT_EQ(shelf.GetAt(shelf.Find("Cape", -1))->m_Count, 3) << "by its file name, the \"-\" taken off";
    EXPECT_EQ(shelf.GetAt(shelf.Find("sub/APRON", -1))->m_Count, 2) << "the second kind";
    EXPECT_EQ(shelf.IndexOf(item), rules);

    CJString path;
    EXPECT_TRUE(shelf.GetPathOfObject(item, path));
    EXPECT_STREQ(path.GetText(), "Resources/Rules.Shelf.txt");
    CTestShelfItem stranger;
    EXPECT_FALSE(shelf.GetPathOfObject(&stranger, path));
}

TEST_F(ObjectFileLibraryTest, AnEmptiedLibraryStaysEmptyThoughItsListingWasStillToCome)
{
    Write("Resources/Rules.Shelf.txt", ItemText(1, "rules"));
    CShelf shelf("Test Shelf", "Resources");
    // Emptying counts as having listed, so the next use must not scan the folder and bring Rules
    // back.
    shelf.ClearEntries();
    EXPECT_EQ(Names(shelf), "");
    shelf.Open(nullptr, "Resources", 0);
    EXPECT_EQ(Names(shelf), "Rules") << "opened again, it lists its folder";
}

TEST_F(ObjectFileLibraryTest, ReadsFilesWhoseNamesDifferInCaseFromTheEntry)
{
    Write("resources/DEEP/rules.SHELF.TXT", ItemText(7, "rules"));
    CShelf shelf("Test Shelf", "Resources");
    ASSERT_EQ(Names(shelf), "DEEP/rules");
    // Renames only the entry, not the file. The entry now differs in case from the folder and the
    // file on disk, so the read has to match them without regard to case.
    shelf.RenameItem(0, "Deep/RULES");
    ASSERT_NE(shelf.GetAt(0), nullptr);
    EXPECT_EQ(shelf.GetAt(0)->m_Count, 7);
}

TEST_F(ObjectFileLibraryTest, UnloadsAndReadsAgain)
{
    Write("Resources/Rules.Shelf.txt", ItemText(1, "rules"));
    CShelf shelf("Test Shelf", "Resources");
    ASSERT_NE(shelf.GetAt(0), nullptr);
    // GetAt takes -1 as the first entry too. The 99 exists only in memory, so reading 1 after the
    // unload proves that the file was read again.
    shelf.GetAt(-1)->m_Count = 99;
    shelf.UnloadItem(0);
    EXPECT_FALSE(shelf.IsItemLoaded(0));
    EXPECT_EQ(shelf.GetAt(5)->m_Count, 1) << "read again from the file; an index outside reads the first entry";
    const CObjectFileArrayItem& usage = *shelf.GetItemUsage(0);
    EXPECT_EQ(usage.m_Reads, 2u);
    EXPECT_EQ(usage.m_Unloads, 1u);
    // The count starts over with each read: GetAt(5) caused the second read and is its only use so
    // far.
    EXPECT_EQ(usage.m_UsesSinceRead, 1u);

    shelf.UnloadAllItems();
    EXPECT_FALSE(shelf.IsItemLoaded(0));

    // Opening again lists again and drops what was read.
    shelf.GetAt(0);
    Write("Resources/Hat.Shelf.txt", ItemText(2, "hat"));
    shelf.Open(nullptr, "Resources", 0);
    EXPECT_EQ(Names(shelf), "Hat,Rules");
    // Rules moved from index 0 to 1 because Hat sorts before it, and the object read before
    // reopening is gone.
    EXPECT_FALSE(shelf.IsItemLoaded(1));
}

TEST_F(ObjectFileLibraryTest, PreloadsOnceUntilTheFlagsAreReset)
{
    Write("Resources/Rules.Shelf.txt", ItemText(1, "rules"));
    CShelf shelf("Test Shelf", "Resources");
    shelf.PreloadItem(0);
    // The entry's flag is already set, so this second request doesn't reach the object.
    shelf.PreloadItem(0);
    EXPECT_EQ(shelf.GetAt(0)->m_Preloads, 1);
    EXPECT_TRUE(shelf.IsPreloadRequested(0));
    // Clears the flags but keeps the object, which is why its counter goes on from 1 to 2 instead
    // of starting again.
    shelf.ResetPreloadFlags();
    shelf.PreloadItem(0);
    EXPECT_EQ(shelf.GetAt(0)->m_Preloads, 2);
}

TEST_F(ObjectFileLibraryTest, AListPropertyChoosesAnEntryOfTheLibraryByName)
{
    Write("Resources/Rules.Shelf.txt", ItemText(1, "rules"));
    Write("Resources/Apron.Shelf.txt", ItemText(2, "apron"));
    CShelf shelf("Test Shelf", "Resources");
    // Offset 0 is right because m_Item is the first and only member of the holder below; the
    // property reads and writes an index there.
    const CListProperty choice("Item", 0, sizeof(int32_t), &shelf, kPropertyListed, nullptr, nullptr);
    struct {
        int32_t m_Item = -1;
    } holder;

    // The lookup ignores case and stores the index. The sorted list is Apron, Rules, so m_Item
    // becomes 1, and ToText turns it back into the entry's own spelling.
    choice.FromText(&holder, CJString("RULES"), nullptr);
    EXPECT_TRUE(shelf.IsEnumerated()) << "the name is looked up in the listed library";
    ASSERT_EQ(holder.m_Item, shelf.Find("Rules", -1));
    EXPECT_FALSE(shelf.IsItemLoaded(holder.m_Item)) << "choosing an entry does not read it";
    CJString text;
    choice.ToText(&holder, text);
    EXPECT_STREQ(text.GetText(), "Rules");
    choice.Preload(&holder);
    EXPECT_EQ(shelf.GetAt(holder.m_Item)->m_Preloads, 1) << "preloading the member preloads the entry";
}

TEST_F(ObjectFileLibraryTest, AnEmptyOrUnopenedLibraryAnswersNull)
{
    // Without a folder there is nothing left to list, so the library counts as enumerated from the
    // start.
    CShelf unopened;
    EXPECT_TRUE(unopened.IsEnumerated());
    EXPECT_EQ(unopened.GetCount(), 0u);
    EXPECT_EQ(unopened.GetAt(-1), nullptr);
    // Neither call may fail on a library without entries.
    unopened.UnloadItem(0);
    unopened.LoadEntry(0);

    // The folder exists but holds no file, unlike the library above, which has no folder at all.
    std::filesystem::create_directories(m_Folder.Path() / "Resources");
    CShelf empty("Test Shelf", "Resources");
    EXPECT_EQ(empty.IndexOf(nullptr), -1);
    EXPECT_EQ(empty.GetAt(0), nullptr);
}

TEST_F(ObjectFileLibraryTest, IndicesOutsideTheListReadAsNoEntry)
{
    Write("Resources/Rules.Shelf.txt", ItemText(1, "rules"));
    CShelf shelf("Test Shelf", "Resources");
    // With one entry the valid index is 0. The three cases are the index just past the end, one
    // far beyond it and a negative one. These functions ignore or deny such an index, whereas
    // GetAt falls back to the first entry.
    for (const int32_t index : {1, 7, -2}) {
        EXPECT_STREQ(shelf.GetItemName(index), "");
        EXPECT_FALSE(shelf.IsItemLoaded(index));
        EXPECT_FALSE(shelf.IsItemLoading(index));
        EXPECT_EQ(shelf.GetItemUsage(index), nullptr);
        EXPECT_FALSE(shelf.IsItemUsed(index));
        shelf.SetItemUsed(index, true);
        shelf.LoadEntry(index);
        shelf.UnloadItem(index);
        shelf.RenameItem(index, "Other");
        shelf.RemoveEntry(index);
        // The path starts with text so that the check shows it is cleared, not merely left alone.
        CJString path("stale");
        EXPECT_TRUE(shelf.GetFilePath(path, index).IsEmpty());
    }
    // None of the setters, loads, renames or removals above may have fallen back to entry 0.
    EXPECT_EQ(Names(shelf), "Rules");
    EXPECT_FALSE(shelf.IsItemLoaded(0));
}

TEST_F(ObjectFileLibraryTest, FallsBackToTheCacheWhenTheFolderHoldsNothing)
{
    // No "Resources" folder is made here, so the names come from the cache tree, with the
    // .property suffix taken off. The files are only listed, so their content doesn't matter.
    Write("Cache/Resources/Rules.property", "anything");
    Write("Cache/Resources/Sub/Hat.property", "anything");
    CShelf shelf("Test Shelf", "Resources");
    EXPECT_EQ(Names(shelf), "Rules,Sub/Hat");
    // Listing from the cache leaves the library's own folder unchanged.
    EXPECT_STREQ(shelf.GetFolder(), "Resources");
}

TEST_F(ObjectFileLibraryTest, NamesEntriesRelativeToTheFolderBeforeTheBar)
{
    Write("Resources/Fonts/Big.Shelf.txt", ItemText(1, "big"));
    Write("Resources/Fonts/-Big.Shelf.txt", ItemText(2, "big again"));
    // The bar splits the path in two: the scan covers Resources/Fonts, but names start after
    // Resources, which gives "Fonts/Big" instead of "Big".
    CShelf shelf("Test Shelf", "Resources|Fonts");
    EXPECT_EQ(Names(shelf), "Fonts/Big") << "a \"-\" twin is one entry";
    EXPECT_EQ(shelf.Find("Big", -1), 0) << "by its bare file name";
}

TEST_F(ObjectFileLibraryTest, ReadsEntriesOfAnyPathLength)
{
    // The thirty folder parts take 260 characters with their slashes. Without the first slash and
    // with "/Rules" added, the entry name has 265, which is more than 255.
    std::string deep = "Resources";
    for (int i = 0; i < 30; ++i)
        deep += "/folder" + std::to_string(i);
    Write(deep + "/Rules.Shelf.txt", ItemText(6, "deep"));
    CShelf shelf("Test Shelf", "Resources");
    ASSERT_EQ(shelf.GetCount(), 1u);
    EXPECT_GT(std::string(shelf.GetItemName(0)).size(), 255u);
    EXPECT_EQ(shelf.GetAt(0)->m_Count, 6);
}

TEST_F(ObjectFileLibraryTest, ANestedReadOfAnotherEntryWorks)
{
    Write("Resources/A.Shelf.txt", ItemText(1, "ask:B"));
    Write("Resources/B.Shelf.txt", ItemText(2, "b"));
    CShelf shelf("Test Shelf", "Resources");
    // Reading A, whose object is named "ask:B", makes AfterRead fetch B from this shelf, so one
    // GetAt loads both entries.
    g_ReadingShelf = &shelf;
    ASSERT_NE(shelf.GetAt(0), nullptr);
    EXPECT_TRUE(shelf.IsItemLoaded(1));
}

using ObjectFileLibraryDeathTest = ObjectFileLibraryTest;

// The DeathTest ending of the suite name makes GoogleTest run these tests ahead of the others.
// Each EXPECT_EXIT statement runs in a child process, so the program's end there leaves this shelf
// unchanged, and one shelf serves all three cases.
TEST_F(ObjectFileLibraryDeathTest, FailedReadsEndTheProgramWithTheEntrysError)
{
    Write("Resources/Gone.Shelf.txt", ItemText(1, "gone"));
    Write("Resources/Wrong.Shelf.txt", ItemText<CTestOther>(1, "wrong"));
    Write("Resources/Self.Shelf.txt", ItemText(1, "ask:Self"));
    CShelf shelf("Test Shelf", "Resources");
    ASSERT_EQ(Names(shelf), "Gone,Self,Wrong");
    // Removed only after the listing above, so the entry still exists when its file no longer
    // does.
    std::filesystem::remove(m_Folder.Path() / "Resources/Gone.Shelf.txt");

    EXPECT_EXIT(shelf.GetAt(0), testing::ExitedWithCode(255),
                "Fatal Error: Error loading file \"Resources/Gone\\.Shelf\\.txt\"\\.  The file is missing, or cannot be "
                "opened\\.");
    // The file is well formed, but its class is not one the shelf can hold.
    EXPECT_EXIT(shelf.GetAt(2), testing::ExitedWithCode(255),
                "Fatal Error: Error loading file \"Resources/Wrong\\.Shelf\\.txt\"\\.  File contains invalid class type "
                "of CTestOther");
    // Self asks for itself from AfterRead. Its entry is still loading at that point, so the
    // library must stop instead of reading without end.
    g_ReadingShelf = &shelf;
    EXPECT_EXIT(shelf.GetAt(1), testing::ExitedWithCode(255),
                "Got stuck in an infinite loop while trying to load \"Self\"");
}

// A file that a crash or a failed copy left empty or filled with zero bytes, or that begins with a blank line, is named
// with what its first line should have held.
TEST_F(ObjectFileLibraryDeathTest, ADamagedFileIsReportedByItsPathAndWhatItsFirstLineLacks)
{
    const struct {
        std::string bytes;
        const char* report;
    } cases[] = {
        {"", "The file is empty: its line 1 should name the class of the object it holds\\."},
        {std::string(300, '\0'), "Its line 1 holds zero bytes where the name of the class of the object it holds was "
                                  "expected: the file is damaged\\."},
        {"\r\nCTestShelfItem\r\n{\r\n}\r\n",
         "Its line 1 is blank where the name of the class of the object it holds was expected\\."},
    };
    for (const auto& c : cases) {
        // Each round replaces the same file and builds a new shelf, so no entry carries over from
        // the previous case.
        Write("Resources/Rules.Shelf.txt", c.bytes);
        CShelf shelf("Test Shelf", "Resources");
        EXPECT_EXIT(shelf.GetAt(0), testing::ExitedWithCode(255),
                    std::string("Fatal Error: Error loading file \"Resources/Rules\\.Shelf\\.txt\"\\.  ") + c.report);
    }
}

TEST_F(ObjectFileLibraryDeathTest, AMissingNameIsReportedWithTheLibrarysName)
{
    Write("Resources/Rules.Shelf.txt", ItemText(1, "rules"));
    CShelf shelf("Test Shelf", "Resources");
    // The -1 passed here doesn't soften the call: a name that isn't found ends the program, while
    // Find would return the -1.
    EXPECT_EXIT(shelf.FindOrReportMissing("Nowhere", -1), testing::ExitedWithCode(255), "Nowhere");
}

TEST_F(ObjectFileLibraryTest, CreatesItemsWithoutOverwritingAnExistingFile)
{
    Write("Resources/Kept.Shelf.txt", ItemText(5, "kept"));
    CShelf shelf("Test Shelf", "Resources");
    ASSERT_EQ(shelf.GetCount(), 1u);
    EXPECT_TRUE(shelf.CanCreateItems());

    // The suffix may be part of the given name; the entry is listed without it and the file isn't
    // given a second one.
    const int32_t made = shelf.CreateItem("New.Shelf.txt");
    ASSERT_GE(made, 0);
    EXPECT_STREQ(shelf.GetItemName(made), "New");
    // The file is written at once, and its text matches the object the library holds.
    EXPECT_EQ(ReadWholeFile(m_Folder / "Resources/New.Shelf.txt"), WriteText(*shelf.GetAt(made)));
    EXPECT_EQ(shelf.Find("new", -1), made) << "found after the append, unsorted";
    EXPECT_EQ(shelf.GetItemClassInfo(made), CTestShelfItem::SGetClassInfo());

    // Matches Kept without regard to case and returns its index, so nothing is created.
    EXPECT_EQ(shelf.CreateItem("KEPT"), 0) << "the listed entry";
    // Written after the shelf was listed, so the shelf has no entry for it yet. CreateItem must
    // notice the file on disk, add an entry for it and keep its content.
    Write("Resources/Unlisted.Shelf.txt", ItemText(8, "unlisted"));
    const int32_t unlisted = shelf.CreateItem("Unlisted");
    EXPECT_EQ(shelf.GetAt(unlisted)->m_Count, 8) << "the file's object, not a default one";
    EXPECT_EQ(ReadWholeFile(m_Folder / "Resources/Unlisted.Shelf.txt"), ItemText(8, "unlisted"));
    EXPECT_EQ(ReadWholeFile(m_Folder / "Resources/Kept.Shelf.txt"), ItemText(5, "kept"));
}

TEST_F(ObjectFileLibraryTest, TheFilePathOfAnEntry)
{
    // The trailing slash must not be doubled in the paths built below.
    CShelf shelf("Test Shelf", "Resources/");
    std::filesystem::create_directories(m_Folder.Path() / "Resources");
    CTestShelfItem* const object = new CTestShelfItem;
    const int32_t index = shelf.AddEntry(object, "/abs/Hat");
    CJString path;
    // An absolute entry name is used as it stands, with only the first suffix added; the library's
    // folder is not put before it.
    EXPECT_STREQ(shelf.GetFilePath(path, index).GetText(), "/abs/Hat.Shelf.txt");
    // A relative name gets the folder in front, so renaming the entry changes the path it resolves
    // to.
    shelf.RenameItem(index, "Sub/Hat");
    EXPECT_STREQ(shelf.GetFilePath(path, index).GetText(), "Resources/Sub/Hat.Shelf.txt");
    EXPECT_TRUE(GetObjectFileName(object, path)) << "the registry's resolver answers for libraries";
    EXPECT_STREQ(path.GetText(), "Resources/Sub/Hat.Shelf.txt");
}

// Forwards library calls to the target it is given. It keeps only a reference, so the shelf must
// outlive it; the test declares the shelf first for that reason.
class CShelfProxy : public CObjectFileArrayProxy {
public:
    explicit CShelfProxy(CShelf& target) : m_Target(target) {}
    CObjectFileArray& GetTarget() const override { return m_Target; }

private:
    CShelf& m_Target;
};

TEST_F(ObjectFileLibraryTest, AProxyAnswersForItsTarget)
{
    Write("Resources/Rules.Shelf.txt", ItemText(1, "rules"));
    Write("Resources/Hat.Shelf.txt", ItemText(2, "hat"));
    CShelf shelf("Test Shelf", "Resources");
    CShelfProxy proxy(shelf);
    // Creating the proxy doesn't list the target. The first use through the proxy does.
    EXPECT_FALSE(proxy.IsEnumerated());
    EXPECT_EQ(Names(proxy), "Hat,Rules");
    const int32_t rules = proxy.Find(CJString("rules"), -1);
    EXPECT_EQ(rules, 1);
    CObject* const object = proxy.GetObjectAt(rules);
    EXPECT_EQ(object, shelf.GetAt(rules));
    EXPECT_EQ(proxy.IndexOf(object), rules);
    // A proxy doesn't take a folder of its own: the call leaves the target's folder and entries as
    // they were.
    proxy.Open("Ignored", "Elsewhere", 0);
    EXPECT_STREQ(proxy.GetFolder(), "Resources");
    // Unloading through the proxy unloads the shelf's own entry, since the proxy keeps no objects
    // itself.
    proxy.UnloadItem(rules);
    EXPECT_FALSE(shelf.IsItemLoaded(rules));
}

// The entry is named after its folder, without the "-" and without the file name:
// People/-Run/Properties.txt becomes "People/Run". Plain is left out although it holds the same
// file, because its folder name has no "-".
TEST_F(ObjectFileLibraryTest, InFolderModeListsDashFoldersWhosePropertiesFileIsInside)
{
    Write("Resources/-Walk/Properties.txt", ItemText(1, "walk"));
    Write("Resources/People/-Run/Properties.txt", ItemText(1, "run"));
    Write("Resources/People/Plain/Properties.txt", ItemText(1, "not a dash folder"));
    CObjectArrayTemplate<CTestDerived> sequences("Test Sequences", "Resources");
    EXPECT_EQ(Names(sequences), "People/Run,Walk");
    CJString path;
    // The path puts back the "-" and the file name that the entry name leaves out.
    EXPECT_STREQ(sequences.GetFilePath(path, 0).GetText(), "Resources/People/-Run/Properties.txt");
}

TEST_F(ObjectFileLibraryTest, ALibraryRegisteredUnderAFolderIsListedWhenTheRegistryOpensIt)
{
    Write("Resources/Skins/Blue.Shelf.txt", ItemText(1, "blue"));
    CShelf skins;
    // Only records the name and folder in the registry. The library isn't open yet, so its count
    // stays 0 although the file exists.
    skins.Register("Test Skins", "Resources/Skins");
    EXPECT_EQ(skins.GetCount(), 0u);
    const int32_t registered = GetFileListList().IndexOfObject(&skins);
    ASSERT_NE(registered, -1);
    EXPECT_STREQ(GetFileListList().GetItem(registered).m_Folder.GetText(), "Resources/Skins");
    // Opens the registered library but leaves the listing for the first use, which is the Names
    // call below.
    GetFileListList().RefreshAll();
    EXPECT_FALSE(skins.IsEnumerated());
    EXPECT_EQ(Names(skins), "Blue");
    CJString list;
    EXPECT_STREQ(skins.GetListName(list).GetText(), "Test Skins");
}

TEST(ObjectFileLibrary, LeavesTheRegistryWhenItDies)
{
    // Compared as a difference, because other libraries of the program may be registered too.
    const uint32_t before = GetFileListList().GetCount();
    {
        CShelf shelf("Short-lived", "Resources");
        EXPECT_EQ(GetFileListList().GetCount(), before + 1);
    }
    EXPECT_EQ(GetFileListList().GetCount(), before);
}

TEST(ObjectFileLibrary, CannotCreateFilesWithoutAKind)
{
    CObjectArrayTemplate<CTestBase> kindless;
    CJString suffix;
    // No kind means no suffix text, so only the dot remains.
    EXPECT_STREQ(kindless.GetFirstSuffix(suffix).GetText(), ".");
    EXPECT_EQ(kindless.CreateNewItemOptions(), nullptr);
}

TEST_F(ObjectFileLibraryTest, OffersNewFileOptionsAndAddsTheFileTheDialogAskedFor)
{
    Write("Resources/Kept.Shelf.txt", ItemText(5, "kept"));
    CShelf shelf("Test Shelf", "Resources");
    // The caller owns the returned options, so the test keeps them in a unique_ptr.
    const std::unique_ptr<CNewFileOptions> offered(shelf.CreateNewItemOptions());
    auto* const options = dynamic_cast<CNewFileOptionsCObject*>(offered.get());
    ASSERT_NE(options, nullptr);
    EXPECT_STREQ(options->m_RootFolder.GetText(), "Resources");
    EXPECT_STREQ(options->m_Extension.GetText(), ".Shelf.txt");
    // The class name appears without its leading C.
    EXPECT_STREQ(options->m_DefaultClassName.GetText(), "TestShelfItem");
    EXPECT_EQ(options->m_BaseClass, CTestShelfItem::SGetClassInfo());
    EXPECT_EQ(options->m_ChosenClass, CTestShelfItem::SGetClassInfo());

    // A default object of the chosen class, in the folder of the location (the dialog makes sure it exists).
    std::filesystem::create_directories(m_Folder.Path() / "Resources/Sub");
    options->m_Location = "Sub";
    options->m_Name = "Hat";
    // Joins location, name and extension, so it has to run again after each change to one of them:
    // "Sub", "Hat" and ".Shelf.txt" give "Sub/Hat.Shelf.txt".
    options->BuildResultPath();
    EXPECT_STREQ(options->m_ResultPath.GetText(), "Sub/Hat.Shelf.txt");
    // Taken before the entry is added, so that the comparison below can tell an updated tree from
    // a newly built one.
    const CDirectoryTree* const tree = shelf.GetDirectoryTree();
    const int32_t hat = shelf.AddItemFromOptions(options);
    ASSERT_GE(hat, 0);
    EXPECT_STREQ(shelf.GetItemName(hat), "Sub/Hat");
    // The windows that show the library's tree go on reading the same tree, which now holds the new entry.
    ASSERT_EQ(shelf.GetDirectoryTree(), tree);
    // The folder Sub had no entry before, so its node is new and is the first child of the root.
    EXPECT_EQ(tree->Parent(hat), tree->GetChild(tree->Root(), 0)) << "the entry hangs in its folder Sub";
    EXPECT_EQ(ReadWholeFile(m_Folder / "Resources/Sub/Hat.Shelf.txt"), WriteText(*shelf.GetAt(hat)));

    // A copy of the object the record holds.
    CTestShelfItem* const original = new CTestShelfItem;
    original->m_Count = 9;
    // With an object set, the new file gets a copy of that object instead of a default one of the
    // chosen class.
    options->SetObject(original);
    options->m_Location = "";
    options->m_Name = "Copy";
    options->BuildResultPath();
    const int32_t copy = shelf.AddItemFromOptions(options);
    ASSERT_GE(copy, 0);
    EXPECT_NE(shelf.GetAt(copy), original);
    EXPECT_EQ(shelf.GetAt(copy)->m_Count, 9);

    // An existing file is never replaced, and a class the library cannot hold is refused.
    options->m_Name = "Kept";
    options->BuildResultPath();
    // Returns -1 for a taken name, whereas CreateItem returns the entry that already exists.
    EXPECT_EQ(shelf.AddItemFromOptions(options), -1);
    EXPECT_EQ(ReadWholeFile(m_Folder / "Resources/Kept.Shelf.txt"), ItemText(5, "kept"));
    // Drops the held object so that the chosen class decides what would be created.
    options->SetObject(nullptr);
    options->m_ChosenClass = CTestOther::SGetClassInfo();
    options->m_Name = "Stranger";
    options->BuildResultPath();
    EXPECT_EQ(shelf.AddItemFromOptions(options), -1);
    // The class is refused without leaving a file behind.
    EXPECT_FALSE(std::filesystem::exists(m_Folder.Path() / "Resources/Stranger.Shelf.txt"));
}

} // namespace
