/*
 * Builds zip archives and loose files in a temporary data folder, mounts them with MountArchives
 * and checks which copy an open returns. The answer depends on the mount order, on the flags of
 * the open and on whether a listing has reported the archive member before. A second mount ends
 * the process, so a test that mounts again calls UnmountArchives first; the fixture's base class
 * does the last one.
 */
#include "core/archives/ArchiveRegistry.h"

#include "core/archives/MountArchives.h"
#include "core/archives/ZipArchive.h"
#include "core/files/DataPath.h"
#include "core/files/EnumerateFiles.h"
#include "core/files/File.h"
#include "core/files/FileEnumSpec.h"
#include "core/system/HostStartupRecord.h"

#include "platform/system/Process.h"

#include "../FileTestSupport.h"
#include "support/HostStartupRecordScope.h"
#include "support/ZipWriter.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string ReadPath(const char* path, uint32_t flags = kOpenRead)
{
    CFile file;
    if (!file.Open(path, flags))
        return "<none>";
    std::string bytes(file.GetSize(), '\0');
    bytes.resize(file.Read(bytes.data(), static_cast<uint32_t>(bytes.size())));
    return bytes;
}

// Lists a folder so that the archive members in it count as seen by the game.
void ListFolder(const char* folder)
{
    // The names are thrown away; what matters is the mark the listing leaves on archive members.
    // The request holds an empty extension, which takes files whatever their extension.
    char names[16][64];
    CFileEnumSpec request;
    request.Init(folder, "");
    EnumerateFilesToStaticArray(request, names[0], 64, 16, 0);
}

// Mounting starts from the host's record; the tests name a host program of their own.
class ArchiveTreeTest : public DataFolderTest {
protected:
    // Declared first because members are built in this order: the record below takes a pointer to
    // this text. The program is a plain script, so mounting finds no archive in it and goes on to
    // the data archives.
    std::string m_HostPath = Put("Host/tatterly", "#!/bin/sh\nnot an archive\n");
    CHostStartupRecord m_Record{"Tatterly", nullptr, const_cast<char*>(m_HostPath.c_str())};
    // The record is read as it is set, so it is set once it is whole.
    const HostStartupRecordScope m_HostRecord{&m_Record};
};

} // namespace

TEST_F(ArchiveTreeTest, ServesZipFoldersUnderTheirOwnNames)
{
    Put("Data/Levels/Pack.zip", MakeZip({{"a.txt", "in the pack"}, {"Sub/b.txt", "deeper"}}));
    // Pack/x.txt in this archive has the same path as a member of Levels/Pack.zip would have.
    // Pack.zip lacks x.txt, and the lookup does not fall back to this outer archive.
    Put("Data/Levels.zip", MakeZip({{"c.txt", "levels"}, {"Pack/x.txt", "shadowed by the deeper archive"}}));
    MountArchives("Data", 0, false, false);
    EXPECT_TRUE(AreArchivesMounted());
    EXPECT_STREQ(GetDataRoot(), "Data");

    EXPECT_EQ(ReadPath("Levels/Pack/a.txt"), "in the pack");
    EXPECT_EQ(ReadPath("levels/PACK/sub/B.TXT"), "deeper");
    EXPECT_EQ(ReadPath("a.txt"), "<none>");
    EXPECT_EQ(ReadPath("Levels/c.txt"), "levels");
    // The deepest archive along a path serves it.
    EXPECT_EQ(ReadPath("Levels/Pack/x.txt"), "<none>");
    EXPECT_EQ(ReadPath("./Levels/Pack/a.txt"), "<none>");
    EXPECT_EQ(ReadPath("Levels/Pack/a.txt", kOpenRead | kOpenWorkingFolder), "<none>");

    UnmountArchives();
    EXPECT_FALSE(AreArchivesMounted());
    EXPECT_EQ(ReadPath("Levels/Pack/a.txt"), "<none>");
}

TEST_F(ArchiveTreeTest, PutsListedMembersBeforeTheDiskAndOthersAfterIt)
{
    Put("Data.ZIP", MakeZip({{"Resources/x.txt", "archive"}, {"Resources/y.txt", "archive"}}));
    Put("Data/Resources/x.txt", "disk");
    // The same file name in another folder: a lookup that ignored folders would answer "disk" for
    // Resources/y.txt below.
    Put("Data/Other/y.txt", "disk");
    MountArchives("Data", 0, false, true);

    // Never listed: the disk first, then the archive.
    EXPECT_EQ(ReadPath("Resources/x.txt"), "disk");
    EXPECT_EQ(ReadPath("Resources/y.txt"), "archive");
    // Listed: the disk copy was listed first, so the archive member stays behind it.
    ListFolder("Resources/");
    EXPECT_EQ(ReadPath("Resources/x.txt"), "disk");

    // A member the listing reported wins over a loose copy that appears later.
    Put("Data/Resources/y.txt", "disk now");
    EXPECT_EQ(ReadPath("Resources/y.txt"), "archive");
    EXPECT_EQ(ReadPath("Resources/y.txt", kOpenRead | kOpenArchiveOnly), "archive");
}

TEST_F(ArchiveTreeTest, LetsLaterArchivesOverrideEarlierOnes)
{
    Put("Data.DAT", MakeZip({{"Story.txt", "from Data.DAT"}, {"Base.txt", "base"}}));
    Put("b.cva", MakeZip({{"Story.txt", "from b.cva"}}));
    Put("A.CVA", MakeZip({{"Story.txt", "from A.CVA"}, {"Only.txt", "only A"}}));
    Put("Data/Levels/Pack.zip", MakeZip({{"Story.txt", "from the zip folder"}}));
    Put("Data/Levels/Pack/Story.txt", "loose");
    MountArchives("Data", 0, false, false);

    // The three root archives mount as Data.DAT, A.CVA, b.cva, and the last one that has the
    // member serves it. Story.txt is in all three and comes from b.cva, Only.txt is just in A.CVA,
    // and Base.txt falls through to Data.DAT.
    EXPECT_EQ(ReadPath("Story.txt"), "from b.cva");
    EXPECT_EQ(ReadPath("Only.txt"), "only A");
    EXPECT_EQ(ReadPath("Base.txt"), "base");
    // Data.DAT, the two .cva files and the zip folder make four.
    ASSERT_EQ(GetArchiveRegistry().GetTreeCount(), 4);
    EXPECT_STREQ(GetArchiveRegistry().GetTree(0)->GetArchive()->GetPath(), "Data.DAT");
    EXPECT_STREQ(GetArchiveRegistry().GetTree(1)->GetArchive()->GetPath(), "A.CVA");
    // The question is answered from the path alone: Pack.zip is named although the loose file wins
    // an open. A member of a root archive gives null.
    EXPECT_STREQ(GetArchiveRegistry().GetArchivePathOf("Levels/Pack/Story.txt"), "Levels/Pack.zip");
    EXPECT_EQ(GetArchiveRegistry().GetArchivePathOf("Story.txt"), nullptr);
    // Mounting lists the zip files, not their members: the loose file comes first.
    EXPECT_EQ(ReadPath("Levels/Pack/Story.txt"), "loose");
}

TEST_F(ArchiveTreeTest, MountsTheHostProgramWhenAnArchiveIsAppendedToIt)
{
    // Replaces the fixture's script with program bytes followed by an archive that has the variant
    // end signature. The literal is split after \x7F because the E would otherwise be read as
    // another hex digit.
    Put("Host/tatterly", MakeZip({{"Story.txt", "from the program"}}, {0x06055643, "", "\x7F" "ELF program bytes"}));
    Put("Data.ZIP", MakeZip({{"Story.txt", "from Data.ZIP"}}));
    MountArchives("Data", 0, false, true);
    // One tree: once the program itself carries an archive, Data.ZIP is not mounted.
    ASSERT_EQ(GetArchiveRegistry().GetTreeCount(), 1);
    EXPECT_EQ(ReadPath("Story.txt"), "from the program");
}

TEST_F(ArchiveTreeTest, SkipsWhatItIsAskedToSkip)
{
    Put("Data.ZIP", MakeZip({{"Story.txt", "archive"}}));
    Put("Data/Levels/Pack.zip", MakeZip({{"a.txt", "a"}}));
    Put("Data/cache/Frames.zip", MakeZip({{"f.txt", "f"}}));
    // The third argument leaves out the root archives and the fourth, in the second mount below,
    // the zip folders. The single tree here is Levels/Pack.zip, since zip files under a cache
    // folder are not mounted.
    MountArchives("Data", 0, true, false);
    EXPECT_EQ(GetArchiveRegistry().GetTreeCount(), 1);
    EXPECT_EQ(ReadPath("Story.txt"), "<none>");
    EXPECT_EQ(ReadPath("Levels/Pack/a.txt"), "a");
    EXPECT_EQ(ReadPath("cache/Frames/f.txt"), "<none>");
    UnmountArchives();

    MountArchives("Data", 0, false, true);
    EXPECT_EQ(ReadPath("Levels/Pack/a.txt"), "<none>");
    EXPECT_EQ(ReadPath("Story.txt"), "archive");
}

TEST_F(ArchiveTreeTest, EndsTheGameOnASecondMountOrALongArchiveName)
{
    Put("Data.ZIP", MakeZip({{"Story.txt", "archive"}}));
    MountArchives("Data", 0, false, true);
    // The statement runs in a child process, so the mount made above is still there in this one.
    EXPECT_EXIT(MountArchives("Data", 0, false, true), testing::ExitedWithCode(255), "");
    // Without this the next mount would end on the second mount and never get to the long name.
    UnmountArchives();

    Put(std::string(80, 'n') + ".cva", MakeZip({{"x.txt", "x"}}));
    EXPECT_EXIT(MountArchives("Data", 0, false, true), testing::ExitedWithCode(255), "Illegal file name");
}

TEST_F(ArchiveTreeTest, QuietMountingStopsFileReportsForGood)
{
    // Quiet mode is turned on in the child process and so does not leak into other tests. The
    // child reports what it saw through its exit code: 3 for quiet, 4 for not.
    EXPECT_EXIT(
        {
            MountArchives("Data", 1, true, true);
            platform::ExitProcess(IsQuietLoading() ? 3 : 4);
        },
        testing::ExitedWithCode(3), "");
}
