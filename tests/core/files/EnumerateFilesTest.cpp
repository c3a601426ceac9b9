/*
 * Lists files and folders through EnumerateFiles and compares the names with what the disk and the
 * mounted archives hold. A CFileEnumSpec says what to look for and how deep, and a callback
 * collects what is found. The fixture lays out one small tree of awkward names that the tests
 * share, and some tests add links, zip folders or archives to it. Results are sorted before they
 * are compared, as a folder's order on disk is not fixed.
 */
#include "core/files/EnumerateFiles.h"

#include "core/archives/ArchiveRegistry.h"
#include "core/archives/ZipArchive.h"
#include "core/files/EnumerateFilesCallback.h"
#include "core/files/File.h"
#include "core/files/FileEnumSpec.h"

#include "../FileTestSupport.h"
#include "support/ZipWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Every name reported, in order, with the callback's own "contains" so names come once.
class NameList : public CEnumerateFilesCallback {
public:
    int GetResult() override { return static_cast<int>(names.size()); }
    void AddFile(const char* name, const CFileInformation& information) override
    {
        names.emplace_back(name);
        sizes.push_back(information.m_Size);
    }
    // Compares exactly, case included. This is what keeps a name found both on disk and in an
    // archive from being added twice.
    bool Contains(const char* name) override
    {
        return std::find(names.begin(), names.end(), name) != names.end();
    }

    std::vector<std::string> names;
    // Filled in step with names, so the same index gives the size of a name.
    std::vector<uint32_t> sizes;
};

// Sorts by byte value: "-" comes before capitals and capitals before small letters, so "-x.txt",
// "B.TXT", "a.txt" is the order the expected lists use.
std::vector<std::string> Sorted(std::vector<std::string> names)
{
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> List(const CFileEnumSpec& request, uint32_t flags = 0)
{
    NameList list;
    EnumerateFiles(list, request, flags);
    return Sorted(list.names);
}

// An empty extension takes any file. Unless a test says otherwise, folders whose names start with
// "-" are not entered.
CFileEnumSpec Files(const char* folder, const char* extension, int32_t depth = CFileEnumSpec::kSkipDashFolders)
{
    CFileEnumSpec request;
    request.Init(folder, extension);
    request.SetFlags(depth);
    return request;
}

// Asks for folders instead of files. With dash set, just those whose names start with "-" are
// listed.
CFileEnumSpec Folders(const char* folder, bool dash, int32_t depth = CFileEnumSpec::kSkipDashFolders)
{
    CFileEnumSpec request;
    request.InitAllFiles(folder, dash);
    request.SetFlags(depth);
    return request;
}

class EnumerateFilesTest : public DataFolderTest {
protected:
    EnumerateFilesTest()
    {
        // Each file holds the single byte "x", which lets a test tell a disk file from an archive
        // member by its size. The base class is already built here, so Put has its folder.
        for (const char* name : {"Data/Resources/a.txt", "Data/Resources/B.TXT", "Data/Resources/c.png",
                                 "Data/Resources/-x.txt", "Data/Resources/-Walk/x.txt", "Data/Resources/Sub/y.txt",
                                 "Data/Resources/Sub/Deeper/z.txt", "Data/Resources/Sub.d/dotted.txt",
                                 "Data/Resources/Fonts/Big.FONT.TXT", "Data/Resources/noextension",
                                 "Data/Resources/.hidden.txt"})
            Put(name, "x");
    }
};

} // namespace

TEST(FileEnumSpec, KeepsUpToFiveExtensionsWithoutTheirDot)
{
    CFileEnumSpec request;
    EXPECT_EQ(request.m_Flags, 1);
    EXPECT_FALSE(request.m_ListFolders);
    for (const char* extension : {".txt", "png", ".a", "b", "c", "sixth"})
        request.AddExtension(extension);
    // The list stops at five and drops "sixth" without an error. The leading dot of ".txt" and
    // ".a" is taken off.
    ASSERT_EQ(request.m_ExtensionCount, 5);
    EXPECT_STREQ(request.m_Extensions[0].GetText(), "txt");
    EXPECT_STREQ(request.m_Extensions[4].GetText(), "c");

    request.InitAllFiles("Sequences/", true);
    EXPECT_TRUE(request.m_ListFolders);
    // InitAllFiles starts the list over: the five extensions from above are gone.
    EXPECT_EQ(request.m_ExtensionCount, 1);
    EXPECT_STREQ(request.m_Pattern.GetText(), "-");
}

TEST_F(EnumerateFilesTest, ListsFilesOnDiskAsDeepAsTheFlagsWordSays)
{
    // Folders with a "." in their names are not entered.
    EXPECT_EQ(List(Files("Resources/", "txt")),
              (std::vector<std::string>{"Resources/-x.txt", "Resources/B.TXT", "Resources/Fonts/Big.FONT.TXT",
                                        "Resources/Sub/Deeper/z.txt", "Resources/Sub/y.txt", "Resources/a.txt"}));
    // The extension is matched without case, so "TXT" finds "a.txt" as well.
    EXPECT_EQ(List(Files("Resources/", "TXT", CFileEnumSpec::kAllFolders)),
              (std::vector<std::string>{"Resources/-Walk/x.txt", "Resources/-x.txt", "Resources/B.TXT",
                                        "Resources/Fonts/Big.FONT.TXT", "Resources/Sub/Deeper/z.txt",
                                        "Resources/Sub/y.txt", "Resources/a.txt"}));
    EXPECT_EQ(List(Files("Resources/", "txt", CFileEnumSpec::kThisFolderOnly)),
              (std::vector<std::string>{"Resources/-x.txt", "Resources/B.TXT", "Resources/a.txt"}));
    // Folders keep the spelling asked for; names come as the disk spells them.
    EXPECT_EQ(List(Files("resources/fonts/", "font.txt")), (std::vector<std::string>{"resources/fonts/Big.FONT.TXT"}));

    CFileEnumSpec names = Files("Resources/", "", CFileEnumSpec::kThisFolderOnly);
    names.m_NamesOnly = true;
    // The empty extension takes "noextension" too, but ".hidden.txt" is still left out.
    EXPECT_EQ(List(names), (std::vector<std::string>{"-x.txt", "B.TXT", "a.txt", "c.png", "noextension"}));

    CFileEnumSpec two = Files("Resources/", "png", CFileEnumSpec::kThisFolderOnly);
    two.AddExtension("TXT");
    EXPECT_EQ(List(two), (std::vector<std::string>{"Resources/-x.txt", "Resources/B.TXT", "Resources/a.txt",
                                                   "Resources/c.png"}));

    // Relative to the working folder, paths keep the data folder's name.
    EXPECT_EQ(List(Files("Data/Resources/Sub/", "txt"), kOpenWorkingFolder),
              (std::vector<std::string>{"Data/Resources/Sub/Deeper/z.txt", "Data/Resources/Sub/y.txt"}));
    // A folder that does not exist gives an empty list, not a failure.
    EXPECT_TRUE(List(Files("Missing/", "txt")).empty());
}

TEST_F(EnumerateFilesTest, WalksEachRealFolderOnceWhateverLinksLeadToIt)
{
    const auto link = [this](const std::string& name, const std::filesystem::path& target) {
        std::filesystem::create_directory_symlink(target, FullPath(name));
    };
    // Taken before there are any links; the later lists are measured against it.
    const std::vector<std::string> real = List(Files("Resources/", "txt"));

    // Links back up: one made the walk run until the paths grew too long, two made it double at every level.
    link("Data/Resources/Sub/Deeper/up", "../..");
    ASSERT_EQ(List(Files("Resources/", "txt")), real);
    link("Data/Resources/Sub/back", "..");
    link("Data/Resources/Fonts/top", "../..");
    ASSERT_EQ(List(Files("Resources/", "txt")), real);

    // A link to a folder that nothing else reaches is followed, even one outside the data folder with a link back in;
    // one to a folder the walk reaches by its own path adds nothing, though its name comes first.
    TempFolder elsewhere;
    elsewhere.Write("Shared/w.txt", "w");
    // Leads from the outside folder back to Resources, which the walk is already in, so it must
    // add nothing.
    std::filesystem::create_directory_symlink(FullPath("Data/Resources"), elsewhere / "Shared/home");
    link("Data/Resources/Outside", elsewhere / "Shared");
    link("Data/Resources/Another", "Sub");
    // Sub.d is not entered under its own name because of the dot. The link's name has none, so the
    // folder is reached through it and its file appears under Resources/Dotted.
    link("Data/Resources/Dotted", "Sub.d");
    std::vector<std::string> expected = real;
    expected.push_back("Resources/Dotted/dotted.txt");
    expected.push_back("Resources/Outside/w.txt");
    EXPECT_EQ(List(Files("Resources/", "txt")), Sorted(expected));
    // Six real files and two through links make 8, and entering dash folders adds one more for 9.
    // The walk starts at the data root here, where the link Fonts/top leads back.
    EXPECT_EQ(List(Files("", "txt", CFileEnumSpec::kAllFolders)).size(), expected.size() + 1);   // "-Walk/x.txt"
}

TEST_F(EnumerateFilesTest, ListsSubfoldersWithTheirPrefix)
{
    // Sub.d is reported although a walk does not enter it. Folder names come without a slash at
    // the end.
    EXPECT_EQ(List(Folders("Resources/", false, CFileEnumSpec::kThisFolderOnly)),
              (std::vector<std::string>{"Resources/-Walk", "Resources/Fonts", "Resources/Sub", "Resources/Sub.d"}));
    EXPECT_EQ(List(Folders("Resources/", true)), (std::vector<std::string>{"Resources/-Walk"}));
    // The default depth goes on into Sub and finds Deeper. "-Walk" is reported itself but not
    // entered.
    EXPECT_EQ(List(Folders("Resources/", false)),
              (std::vector<std::string>{"Resources/-Walk", "Resources/Fonts", "Resources/Sub", "Resources/Sub.d",
                                        "Resources/Sub/Deeper"}));
}

TEST_F(EnumerateFilesTest, SkipsCacheFoldersOnlyWhenListingZipFiles)
{
    Put("Data/Levels/Pack.zip", MakeZip({{"a.txt", "a"}}));
    Put("Data/Cache/Old.ZIP", "z");
    Put("Data/Cache/frame.txt", "f");
    // Old.ZIP would match by its extension; it is missing because it lies in a cache folder. The
    // same folder is entered in the search for "txt" below.
    EXPECT_EQ(List(Files("", "zip", CFileEnumSpec::kAllFolders)), (std::vector<std::string>{"Levels/Pack.zip"}));
    EXPECT_EQ(List(Files("", "txt", CFileEnumSpec::kAllFolders)).front(), "Cache/frame.txt");
}

TEST_F(EnumerateFilesTest, ReportsANameOnDiskAndInAnArchiveOnceFromDisk)
{
    Put("Data.ZIP", MakeZip({{"Resources/a.txt", "archived a"}, {"Resources/only.txt", "archived only"}}));
    ASSERT_TRUE(GetArchiveRegistry().Mount("Data.ZIP", true, false, "/", false, kOpenWorkingFolder));

    NameList list;
    EnumerateFiles(list, Files("Resources/", "txt", CFileEnumSpec::kThisFolderOnly), 0);
    EXPECT_EQ(Sorted(list.names), (std::vector<std::string>{"Resources/-x.txt", "Resources/B.TXT",
                                                            "Resources/a.txt", "Resources/only.txt"}));
    // Size 1 is the "x" on the disk; the archived copy has 10 bytes.
    EXPECT_EQ(list.sizes[std::find(list.names.begin(), list.names.end(), "Resources/a.txt") - list.names.begin()], 1u);

    // The listing marked the member it reported, not the one the disk shadowed: an open finds the marked member
    // before the disk, the other one only after it.
    CZipArchive* archive = GetArchiveRegistry().GetTree(0)->GetArchive();
    EXPECT_TRUE(archive->FindEntry("Resources/only.txt")->m_Enumerated);
    EXPECT_FALSE(archive->FindEntry("Resources/a.txt")->m_Enumerated);

    CRoughFileCounter counter;
    // This counter does not sift out repeated names: three files on disk and two in the archive
    // make 5, with a.txt counted twice, where the list above has 4.
    EXPECT_EQ(EnumerateFiles(counter, Files("Resources/", "txt", CFileEnumSpec::kThisFolderOnly), 0), 5);
}

TEST_F(EnumerateFilesTest, ListsTheMembersOfZipFolders)
{
    // "Sub/" is an entry for the folder itself, with no data. It must not turn up as a file, not
    // even with an empty name in the names-only list below.
    Put("Data/Levels/Pack.zip",
        MakeZip({{"a.txt", "a"}, {"Sub/", ""}, {"Sub/b.txt", "b"}, {"-Hide/c.txt", "c"}, {"-d.txt", "d"}}));
    ASSERT_TRUE(GetArchiveRegistry().Mount("Levels/Pack.zip", true, true, "Levels/Pack/", true, 0));

    // The zip folder is walked like a real one, and the dash rule holds inside it too: "-Hide" is
    // skipped and "-d.txt" is kept.
    EXPECT_EQ(List(Files("Levels/", "txt")),
              (std::vector<std::string>{"Levels/Pack/-d.txt", "Levels/Pack/Sub/b.txt", "Levels/Pack/a.txt"}));
    EXPECT_EQ(List(Files("Levels/Pack/", "txt", CFileEnumSpec::kAllFolders)),
              (std::vector<std::string>{"Levels/Pack/-Hide/c.txt", "Levels/Pack/-d.txt", "Levels/Pack/Sub/b.txt",
                                        "Levels/Pack/a.txt"}));
    // Members come with the spelling the archive was mounted under, not the one asked for. On the
    // disk it is the other way round.
    EXPECT_EQ(List(Files("levels/pack/", "txt", CFileEnumSpec::kThisFolderOnly)),
              (std::vector<std::string>{"Levels/Pack/-d.txt", "Levels/Pack/a.txt"}));
    CFileEnumSpec names = Files("Levels/Pack/Sub/", "");
    names.m_NamesOnly = true;
    EXPECT_EQ(List(names), (std::vector<std::string>{"b.txt"}));

    // The archive itself shows up as a folder, though there is no folder of that name on the disk.
    EXPECT_EQ(List(Folders("Levels/", false, CFileEnumSpec::kThisFolderOnly)),
              (std::vector<std::string>{"Levels/Pack"}));
    EXPECT_EQ(List(Folders("Levels/Pack/", false)),
              (std::vector<std::string>{"Levels/Pack/-Hide", "Levels/Pack/Sub"}));
    EXPECT_EQ(List(Folders("Levels/Pack/", true)), (std::vector<std::string>{"Levels/Pack/-Hide"}));
    // Relative to the working folder: nothing of the zip folder.
    EXPECT_TRUE(List(Files("Levels/", "txt"), kOpenWorkingFolder).empty());
}

TEST_F(EnumerateFilesTest, FillsFixedSlotsAndStopsAtANameTooLong)
{
    char names[3][8] = {};
    CFileEnumSpec bare = Files("Resources/", "txt", CFileEnumSpec::kThisFolderOnly);
    bare.m_NamesOnly = true;
    // Three names match but the limit is 2, so the third slot stays empty. Slots are 8 bytes wide,
    // enough for "-x.txt" and its closing zero.
    EXPECT_EQ(EnumerateFilesToStaticArray(bare, names[0], 8, 2, 0), 2);
    EXPECT_STREQ(names[2], "");
    // With the folder in front even "Resources/a.txt" has 15 characters and does not fit 8 bytes.
    // The process ends; the name is not cut short.
    EXPECT_EXIT(EnumerateFilesToStaticArray(Files("Resources/", "txt"), names[0], 8, 3, 0),
                testing::ExitedWithCode(255), "Illegal file name");
}
