/*
 * Checks zip archives from both sides: directly through CZipArchive, and through CFile with the
 * archive mounted in the registry or named in the path. MakeZip builds the input and ReadZip takes
 * the results apart again, so written archives are not judged by the reader under test alone.
 * Written members reach the archive file when the CFile is closed, so the tests compare the file
 * before and after Close. Cases that end the process run in a child process through EXPECT_EXIT.
 */
#include "core/archives/ZipArchive.h"

#include "core/archives/ArchiveRegistry.h"
#include "core/files/File.h"
#include "core/files/FileBuf.h"

#include "platform/system/FileSystem.h"

#include "../FileTestSupport.h"
#include "support/ZipWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using ZipArchiveTest = DataFolderTest;

std::string ReadMember(CZipArchive& archive, const char* path, uint32_t flags = 0)
{
    std::unique_ptr<CFileBuf> buffer = archive.OpenMember(path, flags);
    if (!buffer)
        return "<none>";
    std::string bytes(buffer->GetSize(), '\0');
    bytes.resize(buffer->Read(bytes.data(), static_cast<uint32_t>(bytes.size())));
    return bytes;
}

std::string ReadThroughFile(const char* path, uint32_t flags = kOpenRead)
{
    CFile file;
    if (!file.Open(path, flags))
        return "<none>";
    std::string bytes(file.GetSize(), '\0');
    bytes.resize(file.Read(bytes.data(), static_cast<uint32_t>(bytes.size())));
    return bytes;
}

// Answers true just when the whole text was written and the close succeeded. The folder flag
// matters when the write goes to the disk instead of an archive, where the member's folder may not
// exist yet.
bool WriteMember(const char* path, const std::string& bytes)
{
    CFile file;
    if (!file.Open(path, kOpenCreate | kOpenWrite | kOpenMakeFolders))
        return false;
    const bool written = file.Write(bytes.data(), static_cast<uint32_t>(bytes.size())) == bytes.size();
    // Close stands first so that it runs even after a short write. Its result counts because an
    // archive is rewritten at that point.
    return file.Close() && written;
}

std::vector<std::string> Names(const std::vector<ZipMember>& members)
{
    std::vector<std::string> names;
    for (const ZipMember& member : members)
        names.push_back(member.name);
    return names;
}

// The names have 9, 14 and 9 characters; the offsets worked out in the damage test depend on them.
// The third member holds a zero byte, so its length is given, and its literal is split because
// "\03" would be a single character.
const std::vector<ZipMember> kThreeMembers = {
    {"first.txt", "1111111111"},
    {"Sub/Second.TXT", "22222"},
    {"third.bin", std::string("3\0" "3", 3)},
};

} // namespace

TEST_F(ZipArchiveTest, ReadsStoredMembersByNameWithoutCase)
{
    // The first member carries nine extra bytes, one of them zero, hence the explicit length. Its
    // text must still come back whole.
    Put("Game.zip", MakeZip({{"Resources/Walk.txt", "walking", 0, std::string("UT\x05\0\x01\x02\x03\x04\x05", 9)},
                             {"a.txt", "a"},
                             {"Resources/-Hidden/b.txt", "b"}}));
    CZipArchive archive;
    ASSERT_TRUE(archive.Init("Game.zip", "/", false, false, kOpenWorkingFolder));
    EXPECT_EQ(archive.GetEntryCount(), 3);
    EXPECT_EQ(ReadMember(archive, "Resources/Walk.txt"), "walking");
    // Case and the kind of slash make no difference to a lookup.
    EXPECT_EQ(ReadMember(archive, "RESOURCES\\walk.TXT"), "walking");
    EXPECT_EQ(ReadMember(archive, "A.TXT"), "a");
    EXPECT_EQ(ReadMember(archive, "Resources/-hidden/B.txt"), "b");
    EXPECT_EQ(ReadMember(archive, "Resources/Run.txt"), "<none>");
    EXPECT_EQ(ReadMember(archive, ""), "<none>");
    // Only members that an enumeration reported count for the first pass of an open.
    EXPECT_EQ(ReadMember(archive, "a.txt", kOpenPreEnumerated), "<none>");
    EXPECT_EQ(ReadMember(archive, "a.txt", kOpenOwnHandle), "a");
}

TEST_F(ZipArchiveTest, KeepsReadsAndSeeksInsideTheMember)
{
    Put("Game.zip", MakeZip({{"a.txt", "abcdef"}, {"b.txt", "XYZ"}}));
    CZipArchive archive;
    ASSERT_TRUE(archive.Init("Game.zip", "/", false, false, kOpenWorkingFolder));
    std::unique_ptr<CFileBuf> member = archive.OpenMember("a.txt", 0);
    ASSERT_NE(member, nullptr);
    EXPECT_EQ(member->GetSize(), 6u);
    char bytes[16] = {};
    // Two of the six bytes are left after position 4. The buffer starts zeroed, so the two bytes
    // read end as a string.
    EXPECT_TRUE(member->Seek(4));
    EXPECT_EQ(member->Read(bytes, sizeof bytes), 2u);
    EXPECT_STREQ(bytes, "ef");
    EXPECT_TRUE(member->Seek(6));
    EXPECT_EQ(member->Read(bytes, sizeof bytes), 0u);
    // Position 6, the end, is allowed and reads nothing; 7 is refused.
    EXPECT_FALSE(member->Seek(7));
    EXPECT_TRUE(member->Seek(0));
    // A relative seek is stricter than Seek: from 0, a step of 6 to the end is refused and a step
    // of 5 is taken. From 5, a step of -6 would land on -1; it is refused and the position stays
    // at 5.
    EXPECT_FALSE(member->SeekRelative(6));
    EXPECT_TRUE(member->SeekRelative(5));
    EXPECT_FALSE(member->SeekRelative(-6));
    EXPECT_EQ(member->Tell(), 5);
    EXPECT_FALSE(member->Truncate(2));
    EXPECT_EQ(member->Write("q", 1), 0u);

    // Two members read through the one shared file without disturbing each other.
    std::unique_ptr<CFileBuf> other = archive.OpenMember("b.txt", 0);
    CJString line;
    ASSERT_TRUE(member->Seek(0));
    // Neither text has a line end, so ReadLine must stop at the end of the member and not run on
    // into the bytes behind it. This read also falls between the other member's seek and its read,
    // which must still start at 0.
    ASSERT_TRUE(other->ReadLine(line));
    EXPECT_STREQ(line.GetText(), "XYZ");
    ASSERT_TRUE(member->ReadLine(line));
    EXPECT_STREQ(line.GetText(), "abcdef");
}

TEST_F(ZipArchiveTest, RefusesFilesThatAreNotWholeArchives)
{
    const std::string good = MakeZip(kThreeMembers);
    std::string pastTheDirectory = good;
    // Without a comment the end record is the last 22 bytes of the file. Bytes 16 to 19 hold the
    // directory's offset, lowest byte first, so 0x7F in byte 17 makes it at least 0x7F00 = 32512,
    // far past this small file.
    pastTheDirectory[pastTheDirectory.size() - 22 + 17] = '\x7F';
    std::string tooManyEntries = good;
    // Byte 10 is the low byte of the entry count: 3 becomes 0x30 = 48, while the directory still
    // has three records.
    tooManyEntries[tooManyEntries.size() - 22 + 10] = '\x30';
    std::string noOffset = good;
    for (int i = 16; i < 20; ++i)
        noOffset[noOffset.size() - 22 + i] = '\xFF';
    std::string longMember = good;
    // The first member's sizes in its central record claim more than lies before the directory.
    const size_t central = good.size() - 22 - (3 * 46 + 9 + 14 + 9);
    // Bytes 20 and 24 of a central record start the stored and the unpacked size. Both change
    // alike, from 10 to 0x70 = 112, so the sizes still agree with each other. With its 30-byte
    // header and 9-byte name the member would end at 151, but the directory starts at 90 + 32 + 18
    // = 140.
    longMember[central + 20] = longMember[central + 24] = '\x70';
    // The archive with a comment is whole by the zip format but refused as well, since its end
    // record is not the last 22 bytes. The text case is long enough to get past a mere length
    // check. A cut of 40 bytes takes the end record and 18 bytes of the directory.
    struct Case {
        const char* name;
        std::string bytes;
    } const cases[] = {
        {"empty", ""},
        {"text", "just some text that is long enough to have 22 bytes"},
        {"with a comment", MakeZip(kThreeMembers, {0x06054B50, "comment", ""})},
        {"cut short", good.substr(0, good.size() - 5)},
        {"cut in the directory", good.substr(0, good.size() - 40)},
        {"directory past the end", pastTheDirectory},
        {"more entries than records", tooManyEntries},
        {"offset FFFFFFFF", noOffset},
        {"member past the directory", longMember},
    };
    for (const Case& c : cases) {
        Put("Bad.zip", c.bytes);
        // A new object for each case, gone before the next round writes Bad.zip again.
        CZipArchive archive;
        EXPECT_FALSE(archive.Init("Bad.zip", "/", false, false, kOpenWorkingFolder)) << c.name;
    }
    Put("Good.zip", good);
    CZipArchive archive;
    // The undamaged bytes are accepted, so the refusals above come from the damage and not from
    // the way Init is called.
    EXPECT_TRUE(archive.Init("Good.zip", "/", false, false, kOpenWorkingFolder));
    CZipArchive missing;
    EXPECT_FALSE(missing.Init("Missing.zip", "/", false, false, kOpenWorkingFolder));
}

TEST_F(ZipArchiveTest, ReadsTheVariantEndSignatureAndAnArchiveAppendedToAProgram)
{
    Put("Variant.zip", MakeZip(kThreeMembers, {0x06055643, "", ""}));
    CZipArchive variant;
    ASSERT_TRUE(variant.Init("Variant.zip", "/", false, false, kOpenWorkingFolder));
    EXPECT_EQ(variant.GetEndSignature(), 0x06055643u);
    EXPECT_EQ(ReadMember(variant, "first.txt"), "1111111111");

    // Puts 1000 program bytes before the archive; members must be found behind them.
    Put("Program", MakeZip(kThreeMembers, {0x06054B50, "", std::string(1000, '\x7F')}));
    CZipArchive program;
    ASSERT_TRUE(program.Init(FullPath("Program").c_str(), "/", false, false, kOpenWorkingFolder));
    EXPECT_EQ(ReadMember(program, "sub/second.txt"), "22222");
}

TEST_F(ZipArchiveTest, StopsAtACompressedMember)
{
    // The 8 is the zip method number for deflate. The stored member beside it does not help: one
    // compressed member ends the process.
    Put("Packed.zip", MakeZip({{"a.txt", "a"}, {"b.txt", "deflated", 8}}));
    EXPECT_EXIT(
        {
            CZipArchive archive;
            ASSERT_TRUE(archive.Init("Packed.zip", "/", false, false, kOpenWorkingFolder));
        },
        testing::ExitedWithCode(255), "Compressed Zip File Found");
}

TEST_F(ZipArchiveTest, StopsAtADeferredArchiveThatTurnsOutDamaged)
{
    Put("Data/Levels/Pack.zip", "not an archive at all, but long enough");
    CZipArchive archive;
    // A deferred archive is not read here, so Init succeeds on plain text. The first OpenMember
    // loads it, and by then damage is fatal, where an Init that reads at once just answers false.
    ASSERT_TRUE(archive.Init("Levels/Pack.zip", "Levels/Pack/", true, true, 0));
    EXPECT_FALSE(archive.IsLoaded());
    EXPECT_EXIT((void)archive.OpenMember("Levels/Pack/a.txt", 0), testing::ExitedWithCode(255), "FATAL ERROR IN ZIP");
}

TEST_F(ZipArchiveTest, RewritesAMemberLastAndLeavesAValidArchive)
{
    Put("Data/Levels/Pack.zip", MakeZip(kThreeMembers, {0x06055643, "", ""}));
    ASSERT_TRUE(GetArchiveRegistry().Mount("Levels/Pack.zip", true, true, "Levels/Pack/", true, 0));
    CFile writer;
    // The writer is opened before any reader; with another member already open the write would go
    // to the disk instead. Creating starts from size 0, though the old member has ten bytes.
    ASSERT_TRUE(writer.Open("Levels/Pack/FIRST.txt", kOpenCreate | kOpenWrite));
    EXPECT_EQ(writer.GetSize(), 0u);
    // A reader opened during the rewrite goes on reading after it.
    CFile reader;
    ASSERT_TRUE(reader.Open("Levels/Pack/third.bin", kOpenRead));
    writer.WriteLine("rewritten");
    // The archive file keeps its old bytes until the writer is closed.
    EXPECT_EQ(ReadWholeFile(FullPath("Data/Levels/Pack.zip")), MakeZip(kThreeMembers, {0x06055643, "", ""}));
    ASSERT_TRUE(writer.Close());

    std::vector<uint32_t> offsets;
    uint32_t signature = 0;
    const auto members = ReadZip(Get("Data/Levels/Pack.zip"), &offsets, &signature);
    ASSERT_TRUE(members.has_value());
    // The rewritten member moves to the end and keeps the spelling stored in the archive, not the
    // FIRST.txt it was opened with.
    EXPECT_EQ(Names(*members), (std::vector<std::string>{"Sub/Second.TXT", "third.bin", "first.txt"}));
    EXPECT_EQ(members->back().data, "rewritten\r\n");
    // Rising offsets that start at 0 show that the first member's old place was closed up. The end
    // signature is carried over too.
    EXPECT_TRUE(std::is_sorted(offsets.begin(), offsets.end()));
    EXPECT_EQ(offsets.front(), 0u);
    EXPECT_EQ(signature, 0x06055643u);

    char bytes[4] = {};
    // Dropping the old first member moves third.bin forward by 30 + 9 + 10 = 49 bytes. The open
    // reader has to follow it there.
    EXPECT_EQ(reader.Read(bytes, 3), 3u);
    EXPECT_EQ(std::string(bytes, 3), std::string("3\0" "3", 3));
    EXPECT_EQ(ReadThroughFile("Levels/Pack/first.txt"), "rewritten\r\n");
    EXPECT_EQ(ReadThroughFile("Levels/Pack/sub/second.txt"), "22222");
}

TEST_F(ZipArchiveTest, RewritesOnlyMembersOfWritableArchivesWithNothingElseOpen)
{
    Put("Data/Levels/Pack.zip", MakeZip(kThreeMembers));
    Put("Data/Fixed.zip", MakeZip({{"Fixed/x.txt", "archive"}}));
    ASSERT_TRUE(GetArchiveRegistry().Mount("Levels/Pack.zip", true, true, "Levels/Pack/", true, 0));
    ASSERT_TRUE(GetArchiveRegistry().Mount("Data/Fixed.zip", true, false, "/", true, kOpenWorkingFolder));

    // Not writable: the write goes to the disk instead.
    EXPECT_TRUE(WriteMember("Fixed/x.txt", "loose"));
    EXPECT_EQ(Get("Data/Fixed/x.txt"), "loose");

    // Another member open: the same.
    CFile reader;
    ASSERT_TRUE(reader.Open("Levels/Pack/third.bin", kOpenRead));
    EXPECT_TRUE(WriteMember("Levels/Pack/first.txt", "loose too"));
    EXPECT_EQ(Get("Data/Levels/Pack/first.txt"), "loose too");
    // Closed so that the next refusal comes from the read-only file alone and not from an open
    // member.
    EXPECT_TRUE(reader.Close());

    // A read-only archive file cannot be rewritten either, and stays as it was.
    const std::string before = Get("Data/Levels/Pack.zip");
    ASSERT_TRUE(platform::SetReadOnly(FullPath("Data/Levels/Pack.zip"), true));
    // Starts as true so that the change shows. CanWrite answers true because an archive has the
    // member, and reports through this argument that it cannot be written.
    bool writable = true;
    EXPECT_TRUE(GetArchiveRegistry().CanWrite("Levels/Pack/third.bin", writable));
    EXPECT_FALSE(writable);
    EXPECT_TRUE(WriteMember("Levels/Pack/third.bin", "disk"));
    EXPECT_EQ(Get("Data/Levels/Pack.zip"), before);
    EXPECT_FALSE(platform::FileExists(FullPath("Data/Levels/Pack/third.bin")) &&
                 Get("Data/Levels/Pack/third.bin") != "disk");
}

TEST_F(ZipArchiveTest, AppendsAMemberThatOtherToolsRead)
{
    Put("Archive.zip", MakeZip(kThreeMembers));
    CFile file;
    // The part before the semicolon names the archive and the rest the new member. The archive
    // does not have to be mounted.
    ASSERT_TRUE(file.Open("Archive.zip;New/Member.txt", kOpenCreate | kOpenWrite));
    file.Write("tiny", 4);
    // Going back to overwrite one byte turns "tiny" into "tIny", so the member can still be edited
    // before it is stored.
    EXPECT_TRUE(file.Seek(1));
    file.Write("I", 1);
    EXPECT_EQ(Get("Archive.zip"), MakeZip(kThreeMembers));
    ASSERT_TRUE(file.Close());

    uint32_t signature = 0;
    std::vector<uint32_t> offsets;
    const auto members = ReadZip(Get("Archive.zip"), &offsets, &signature);
    ASSERT_TRUE(members.has_value());
    // The new member comes last and the old ones keep their order.
    EXPECT_EQ(Names(*members),
              (std::vector<std::string>{"first.txt", "Sub/Second.TXT", "third.bin", "New/Member.txt"}));
    EXPECT_EQ(members->back().data, "tIny");
    EXPECT_EQ(signature, 0x06054B50u);
    EXPECT_EQ(members->front().data, "1111111111");

    CZipArchive archive;
    ASSERT_TRUE(archive.Init("Archive.zip", "/", false, false, kOpenWorkingFolder));
    EXPECT_EQ(ReadMember(archive, "new/member.txt"), "tIny");

    // Four refusals: a file that is no archive, an archive that does not exist and is not created,
    // a member name of 256 characters, and an empty member name.
    Put("Text.zip", "not an archive, though long enough for one");
    EXPECT_FALSE(file.Open("Text.zip;x.txt", kOpenCreate | kOpenWrite));
    EXPECT_FALSE(file.Open("Missing.zip;x.txt", kOpenCreate | kOpenWrite));
    EXPECT_FALSE(file.Open(("Archive.zip;" + std::string(256, 'n')).c_str(), kOpenCreate | kOpenWrite));
    EXPECT_FALSE(file.Open("Archive.zip;", kOpenCreate | kOpenWrite));
}

TEST_F(ZipArchiveTest, MemberBuffersOutliveTheirArchiveSafely)
{
    Put("Game.zip", MakeZip({{"a.txt", "abc"}}));
    ASSERT_TRUE(GetArchiveRegistry().Mount("Game.zip", true, false, "/", false, kOpenWorkingFolder));
    CFile shared, own;
    ASSERT_TRUE(shared.Open("a.txt", kOpenRead));
    ASSERT_TRUE(own.Open("a.txt", kOpenRead | kOpenOwnHandle));
    UnmountArchives();
    char bytes[4] = {};
    // The shared member reads through the archive's own file, which is gone after unmounting, so
    // it gets 0 bytes. The one with its own handle still reads all three. Both close without an
    // error.
    EXPECT_EQ(shared.Read(bytes, 3), 0u);
    EXPECT_EQ(own.Read(bytes, 3), 3u);
    EXPECT_TRUE(shared.Close());
    EXPECT_TRUE(own.Close());
}
