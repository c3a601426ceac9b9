/*
 * Tests the file functions on real files: paths found without regard to case, file details,
 * renames, folder listings, the File class and saves that replace a file whole. The tests that
 * need files build them in a TempFolder, usually call the function with the name in another case,
 * and then read the disk back through std::filesystem or ReadWholeFile. Comparing the complete set
 * of names in a folder is how they show that no probe or temporary file stays behind. Permission
 * tests that the superuser would pass regardless are left out when running as one.
 */
#include "platform/system/FileSystem.h"

#include "support/BoundSocket.h"
#include "support/TempFolder.h"
#include "support/WorkingFolderScope.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

using namespace platform;

namespace {

// Every name in the folder, hidden ones included: what a probe or a temporary file would leave behind.
std::set<std::string> AllNames(const std::filesystem::path& folder)
{
    // A set puts the names in a fixed order, whatever order the disk gives them in, so the result
    // can be compared with a literal list.
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// Every name below the folder, hidden ones included, by its path from there; a linked folder is not gone into.
std::set<std::string> NamesBelow(const std::filesystem::path& folder)
{
    std::set<std::string> names;
    // The relative path is worked out from the text alone, so a link is listed under its own name
    // and not under that of the file it leads to.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        names.insert(entry.path().lexically_relative(folder).string());
    return names;
}

std::vector<std::string> Names(const std::vector<FolderEntry>& entries)
{
    // The slash added to folders lets one comparison of strings check name, kind and order
    // together, as in "Fonts/" against "Readme".
    std::vector<std::string> names;
    for (const FolderEntry& entry : entries)
        names.push_back(entry.name + (entry.isFolder ? "/" : ""));
    return names;
}

void SetModifiedTime(const std::string& path, time_t seconds, long nanoseconds)
{
    // The first entry is the access time and the second the modification time. A failed assertion
    // here leaves only this helper, and the calling test carries on.
    const timespec times[2] = {{seconds, nanoseconds}, {seconds, nanoseconds}};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

int PermissionBits(const std::string& path)
{
    struct stat info;
    // The mask drops the bits for the kind of file, so a regular file of mode 0640 gives exactly
    // 0640. A failed stat gives -1, which no set of permission bits can equal. Links are followed,
    // so the answer is about the file at their end.
    return stat(path.c_str(), &info) == 0 ? static_cast<int>(info.st_mode & 0777) : -1;
}

} // namespace

TEST(ResolvePath, FindsEveryComponentWithoutCase)
{
    TempFolder temp;
    temp.Write("Data/Resources/Fonts/Big.FONT.TXT", "f");
    temp.Write("Data/Sounds/Click.wav", "s");
    temp.Write("Mixed/readme", "lower");
    temp.Write("Mixed/README", "upper");
    const std::string root = temp.Path().string() + "/";

    // A component that is found takes its spelling from the disk. From the first one that is
    // missing, the rest stays as given, as in New/Sub/file.txt. Either separator becomes a single
    // slash, and a trailing one is kept. Where two names differ only in case, the exact spelling
    // wins; "ReadMe" matches neither exactly and gets README, the first of the two by byte value.
    struct Case { const char* given; const char* expected; } const cases[] = {
        {"data\\resources\\fonts\\big.font.txt", "Data/Resources/Fonts/Big.FONT.TXT"},
        {"DATA/Sounds/click.WAV", "Data/Sounds/Click.wav"},
        {"data//sounds\\\\click.wav", "Data/Sounds/Click.wav"},
        {"data/sounds/", "Data/Sounds/"},
        {"data/resources/New/Sub/file.txt", "Data/Resources/New/Sub/file.txt"},
        {"DATA/SOUNDS/Click.wav/x", "Data/Sounds/Click.wav/x"},
        {"mixed/README", "Mixed/README"},
        {"mixed/readme", "Mixed/readme"},
        {"mixed/ReadMe", "Mixed/README"},
        // Paths there exactly as written come back in the same form.
        {"Data//Sounds\\Click.wav", "Data/Sounds/Click.wav"},
        {"Data/Sounds/../Resources/./Fonts/Big.FONT.TXT", "Data/Sounds/../Resources/./Fonts/Big.FONT.TXT"},
        {"Data/Sounds/", "Data/Sounds/"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ResolvePath(root + c.given), root + c.expected) << c.given;

    // Relative paths are looked up from the working folder, so it has to be the temporary folder
    // for "data" to find Data. The scope is a named variable so that it lasts to the end of the
    // test.
    const WorkingFolderScope scope(temp.Path().string());
    ASSERT_TRUE(scope.Entered());
    EXPECT_EQ(ResolvePath("data\\SOUNDS\\click.wav"), "Data/Sounds/Click.wav");
    EXPECT_EQ(ResolvePath(".\\\\data\\Sounds\\click.wav"), "./Data/Sounds/Click.wav");
    // With nothing of that name on the disk, the separators are still converted but the case stays
    // as given.
    EXPECT_EQ(ResolvePath("missing\\File.TXT"), "missing/File.TXT");
    EXPECT_EQ(ResolvePath(""), "");
}

TEST(IsAbsolutePath, TakesEitherSeparatorFirst)
{
    struct Case { const char* path; bool absolute; } const cases[] = {
        {"/usr", true}, {"\\Data", true}, {"Data/x", false}, {"./x", false}, {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsAbsolutePath(c.path), c.absolute) << c.path;
}

TEST(GetFileInfo, ReportsKindSizeTimeAndReadOnly)
{
    TempFolder temp;
    const std::string path = temp.Write("Folder/Note.txt", "twelve bytes");
    // 1970-01-01 plus 1.5 s, in 100 ns units since 1601.
    SetModifiedTime(path, 1, 500000000);

    const FileInfo file = GetFileInfo(temp / "FOLDER\\note.TXT");
    EXPECT_TRUE(file.exists);
    EXPECT_FALSE(file.isFolder);
    EXPECT_FALSE(file.readOnly);
    EXPECT_EQ(file.size, 12u);
    // The first figure is the time from 1601 to 1970, 11,644,473,600 seconds, in units of 100 ns;
    // the second is 1.5 seconds at 10,000,000 units each.
    EXPECT_EQ(file.lastWrite, 116444736000000000ull + 15000000ull);

    // GetFileInfo answers for both kinds, while FileExists and FolderExists say yes to their own
    // kind alone, so neither can stand in for a plain check that something is there.
    EXPECT_TRUE(GetFileInfo(temp / "folder").isFolder);
    EXPECT_FALSE(GetFileInfo(temp / "folder/other.txt").exists);
    EXPECT_TRUE(FileExists(temp / "folder/note.txt"));
    EXPECT_FALSE(FileExists(temp / "folder"));
    EXPECT_TRUE(FolderExists(temp / "FOLDER"));
    EXPECT_FALSE(FolderExists(temp / "folder/note.txt"));

    // The flag is set through one spelling and read through the other, so both must reach the same
    // file.
    ASSERT_TRUE(SetReadOnly(temp / "folder/NOTE.txt", true));
    EXPECT_TRUE(GetFileInfo(path).readOnly);
    ASSERT_TRUE(SetReadOnly(path, false));
    EXPECT_FALSE(GetFileInfo(path).readOnly);
    EXPECT_FALSE(SetReadOnly(temp / "folder/missing.txt", true));
}

TEST(ReadOnlyFile, IsNeitherWrittenReplacedNorDeleted)
{
    TempFolder temp;
    const std::string path = temp.Write("Locked.txt", "kept");
    const std::string other = temp.Write("Other.txt", "other");
    // POSIX decides whether a file may be deleted or replaced by the permissions of its folder,
    // not of the file. DeleteFile, RenameFile and WriteFileAtomically therefore have to look at
    // the flag themselves; the system calls alone would let these through.
    ASSERT_TRUE(SetReadOnly(path, true));

    File file;
    EXPECT_FALSE(file.Open(path, File::Mode::Create));
    EXPECT_FALSE(file.Open(path, File::Mode::Append));
    EXPECT_FALSE(file.Open(path, File::Mode::ReadWrite));
    EXPECT_FALSE(DeleteFile(path));
    EXPECT_FALSE(RenameFile(other, path));
    EXPECT_FALSE(WriteFileAtomically(path, "new", 3));
    EXPECT_EQ(ReadWholeFile(path), "kept");

    EXPECT_TRUE(file.Open(path, File::Mode::Read));
    file.Close();
    // Clearing the flag makes the same delete succeed, which shows that the flag was what stopped
    // it above.
    ASSERT_TRUE(SetReadOnly(path, false));
    EXPECT_TRUE(DeleteFile(temp / "LOCKED.TXT"));
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(RenameFile, ReplacesTheTargetAndCanChangeTheCase)
{
    TempFolder temp;
    temp.Write("a.txt", "first");
    temp.Write("b.txt", "second");

    // Both names are looked up without case, so "B.txt" means the existing b.txt, and the file
    // keeps that spelling after it is replaced.
    EXPECT_TRUE(RenameFile(temp / "A.TXT", temp / "B.txt"));
    EXPECT_EQ(AllNames(temp.Path()), (std::set<std::string>{"b.txt"}));
    EXPECT_EQ(ReadWholeFile(temp / "b.txt"), "first");

    // Here source and target are the same file. If the new name were turned back into the one on
    // the disk, as in the rename above, the file would be renamed to itself and the case would not
    // change.
    EXPECT_TRUE(RenameFile(temp / "b.txt", temp / "B.TXT"));
    EXPECT_EQ(AllNames(temp.Path()), (std::set<std::string>{"B.TXT"}));

    EXPECT_FALSE(RenameFile(temp / "missing.txt", temp / "c.txt"));
}

TEST(RenameFileToFreeName, NeverReplacesAFileWhateverItsCase)
{
    TempFolder temp;
    temp.Write("a.txt", "first");
    temp.Write("B.txt", "second");
    bool taken = false;

    // To a file system that minds case, b.TXT and B.txt are different names and a rename that
    // merely refuses to replace would go through. The comparison without case has to find the
    // clash.
    EXPECT_FALSE(RenameFileToFreeName(temp / "a.txt", temp / "b.TXT", taken));
    EXPECT_TRUE(taken);
    EXPECT_EQ(ReadWholeFile(temp / "a.txt"), "first");
    EXPECT_EQ(ReadWholeFile(temp / "B.txt"), "second");

    // The flag is still true from the call before, so the check after this one shows that each
    // call sets it afresh.
    EXPECT_TRUE(RenameFileToFreeName(temp / "A.TXT", temp / "c.txt", taken));
    EXPECT_FALSE(taken);
    EXPECT_EQ(AllNames(temp.Path()), (std::set<std::string>{"B.txt", "c.txt"}));
    EXPECT_EQ(ReadWholeFile(temp / "c.txt"), "first");

    EXPECT_FALSE(RenameFileToFreeName(temp / "missing.txt", temp / "d.txt", taken));
    EXPECT_FALSE(taken) << "a failure is not a taken name";
}

TEST(CreateFolder, MakesMissingParentsAndRemoveFolderOnlyEmptyOnes)
{
    TempFolder temp;
    temp.Write("Cache/old.bin", "x");

    // The existing Cache is found despite its case and used; only Frames and Big are made, spelled
    // as given.
    EXPECT_TRUE(CreateFolder(temp / "cache\\Frames\\Big"));
    EXPECT_TRUE(std::filesystem::is_directory(temp / "Cache/Frames/Big"));
    // A folder that is already there counts as success, but a path that leads through a file, as
    // in the next line, does not.
    EXPECT_TRUE(CreateFolder(temp / "CACHE/frames"));
    EXPECT_FALSE(CreateFolder(temp / "cache/old.bin/sub"));

    // Frames still holds Big at this point, so it must be refused; Big itself is empty and can go.
    EXPECT_FALSE(RemoveFolder(temp / "cache/frames"));
    EXPECT_TRUE(RemoveFolder(temp / "cache/frames/big"));
    EXPECT_FALSE(std::filesystem::exists(temp / "Cache/Frames/Big"));
}

TEST(IsFolderWritable, ProbesWithoutTouchingAnyFile)
{
    TempFolder temp;
    temp.Write("TestDestinationReadibility.txt", "a player's own file");
    // Taken before the probe, so that both a leftover probe file and a lost or renamed file would
    // show up as a difference.
    const std::set<std::string> before = AllNames(temp.Path());

    EXPECT_TRUE(IsFolderWritable(temp.Path().string()));
    EXPECT_EQ(AllNames(temp.Path()), before);
    EXPECT_EQ(ReadWholeFile(temp / "TestDestinationReadibility.txt"), "a player's own file");
    EXPECT_FALSE(IsFolderWritable(temp / "missing"));

    const WorkingFolderScope scope(temp.Path().string());
    // An empty path stands for the working folder, which the scope above has moved to the
    // temporary one.
    EXPECT_TRUE(IsFolderWritable(""));

    // The superuser can write whatever the permission bits say, so the refusal can be tested only
    // for an ordinary user.
    if (!RunsAsSuperuser()) {
        std::filesystem::permissions(temp.Path(), std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::remove);
        EXPECT_FALSE(IsFolderWritable(temp.Path().string()));
    }
}

TEST(MatchesWildcard, FollowsTheSystemFileSearch)
{
    struct Case { const char* name; const char* pattern; bool match; } const cases[] = {
        {"Readme", "*", true},
        {"a.b.c", "*.*", true},
        {"Readme", "*.*", true},
        {"Readme", "*.", true},
        {"Level1.txt", "*.", false},
        {"a.b", "*.", false},
        {"Big.FONT.TXT", "*.font.txt", true},
        {"Big.FONT.TXT", "*.txt", true},
        {"Big.FONT.TXT", "*.font", false},
        {"sound.wav", "*.WAV", true},
        {"sound.wave", "*.wav", false},
        {"abc", "a?c*", true},
        {"aBcdef", "A?C*", true},
        {"ac", "a?c*", false},
        {"a.c", "a?c", false},
        {"ab", "ab?", true},
        {"ab.txt", "ab??.txt", true},
        {"-Walk", "-*", true},
        {"Walk", "-*", false},
        {"Shot 01.jpg", "shot*.jpg", true},
        {"Shot", "shot.*", true},
        {"Shotx", "shot.*", false},
        {"Shot", "shot.", true},
        {"level", "Level", true},
        {"level", "Lev", false},
        {"level", "", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MatchesWildcard(c.name, c.pattern), c.match) << c.name << " against " << c.pattern;
}

TEST(ListFolder, ListsMatchingNamesInOrderWithoutHiddenOnes)
{
    TempFolder temp;
    temp.Write("Data/b.TXT", "");
    temp.Write("Data/A.txt", "");
    temp.Write("Data/c.wav", "");
    temp.Write("Data/Readme", "");
    temp.Write("Data/.hidden.txt", "");
    temp.Write("Data/Fonts/x.txt", "");
    temp.Write("Data/-Walk/y.txt", "");
    temp.Write("Data/Dotted.Folder/z.txt", "");
    // A link to a folder is expected in the listing as a folder.
    std::filesystem::create_directory_symlink(temp / "Data/Fonts", temp / "Data/Linked");

    // The order ignores case: by byte value Dotted.Folder would come before b.TXT. The hidden file
    // is left out even where the pattern fits it, and "*." leaves out Dotted.Folder because the
    // rule about dots applies to folders too.
    struct Case { const char* pattern; std::vector<std::string> names; } const cases[] = {
        {"*", {"-Walk/", "A.txt", "b.TXT", "c.wav", "Dotted.Folder/", "Fonts/", "Linked/", "Readme"}},
        {"*.txt", {"A.txt", "b.TXT"}},
        {"*.", {"-Walk/", "Fonts/", "Linked/", "Readme"}},
        {"-*", {"-Walk/"}},
        {"?.*", {"A.txt", "b.TXT", "c.wav"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Names(ListFolder(temp / "DATA", c.pattern)), c.names) << c.pattern;

    EXPECT_TRUE(ListFolder(temp / "missing").empty());
    const WorkingFolderScope scope((temp / "Data/Fonts"));
    EXPECT_EQ(Names(ListFolder("")), std::vector<std::string>{"x.txt"});
}

TEST(File, OpensInTheFourModes)
{
    TempFolder temp;
    const std::string path = temp / "Stats.dat";
    File file;
    // Read and ReadWrite need a file that is already there; the Create below is what first makes
    // it.
    EXPECT_FALSE(file.Open(path, File::Mode::Read));
    EXPECT_FALSE(file.Open(path, File::Mode::ReadWrite));

    ASSERT_TRUE(file.Open(path, File::Mode::Create));
    EXPECT_EQ(file.Write("hello world", 11), 11);
    EXPECT_EQ(file.Size(), 11);
    EXPECT_TRUE(file.Flush());
    file.Close();

    ASSERT_TRUE(file.Open(temp / "STATS.DAT", File::Mode::Append));
    ASSERT_TRUE(file.Seek(0));
    EXPECT_EQ(file.Write("!", 1), 1);   // appends wherever the position is
    file.Close();
    EXPECT_EQ(ReadWholeFile(path), "hello world!");

    ASSERT_TRUE(file.Open(path, File::Mode::ReadWrite));
    ASSERT_TRUE(file.Seek(6));
    EXPECT_EQ(file.Write("W", 1), 1);
    // Writing one byte at offset 6 moves the position to 7. Reads and writes share that position,
    // hence the seek back to 0 before the read.
    EXPECT_EQ(file.Tell(), 7);
    ASSERT_TRUE(file.Seek(0));
    // The buffer starts as zeros, so the 12 bytes read are followed by a terminator and can be
    // compared as a string.
    char text[32] = {};
    EXPECT_EQ(file.Read(text, sizeof text), 12);   // a short count at the end
    EXPECT_STREQ(text, "hello World!");
    // Reading at the end gives 0, the same answer as from a closed file, so a caller cannot tell
    // the two apart by the count.
    EXPECT_EQ(file.Read(text, 4), 0);
    EXPECT_TRUE(file.Truncate(5));
    EXPECT_EQ(file.Size(), 5);
    EXPECT_FALSE(file.Seek(-1));
    file.Close();

    // Create on an existing file empties it: the 5 bytes left by the truncation are gone.
    ASSERT_TRUE(file.Open(path, File::Mode::Create));
    EXPECT_EQ(file.Size(), 0);
    // The file from the Create above is still open here, so the check that follows shows that a
    // failed Open also lets go of what was held before.
    EXPECT_FALSE(file.Open(temp.Path().string(), File::Mode::Read));
    EXPECT_FALSE(file.IsOpen());
}

TEST(File, RefusesAnythingButARegularFileWithoutWaiting)
{
    TempFolder temp;
    const std::string pipe = temp / "Stats.dat";
    // Opening a pipe for reading normally waits until somebody opens it for writing, which would
    // hang the caller. The pipe carries an ordinary data file's name, since the name tells nothing
    // about the kind.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const BoundSocket listener(temp / "Socket.dat");
    ASSERT_TRUE(listener.IsBound());
    std::filesystem::create_directory_symlink(temp.Path(), temp / "Folder.dat");
    std::filesystem::create_symlink(pipe, temp / "Linked.dat");
    const File::Mode modes[] = {File::Mode::Read, File::Mode::ReadWrite, File::Mode::Create, File::Mode::Append};

    // First with the pipe open at both ends here, so that an open that does not look at the kind of file succeeds
    // instead of waiting; then as the game finds a pipe, with nobody at its other end.
    const int heldOpen = open(pipe.c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(heldOpen, 0);
    // The names reach the special files in different ways: directly, through the search without
    // case, through links, and by an absolute path to a device that exists on the system.
    for (const char* name : {"Stats.dat", "STATS.DAT", "Linked.dat", "Socket.dat", "Folder.dat", "/dev/null"}) {
        const std::string path = name[0] == '/' ? std::string(name) : temp / name;
        for (const File::Mode mode : modes) {
            File file;
            EXPECT_FALSE(file.Open(path, mode)) << name << " in mode " << static_cast<int>(mode);
            EXPECT_FALSE(file.IsOpen());
        }
    }
    close(heldOpen);
    // The expectations above do not stop the test. If one failed, Open does not check the kind of
    // file, and the loop below could then wait forever on the pipe with nobody at its other end.
    if (HasFailure())
        return;
    for (const File::Mode mode : modes) {
        File file;
        EXPECT_FALSE(file.Open(pipe, mode)) << "mode " << static_cast<int>(mode);
    }

    // A regular file behind a link still opens, for reading and writing.
    temp.Write("Real.dat", "abc");
    std::filesystem::create_symlink(temp / "Real.dat", temp / "Alias.dat");
    File file;
    ASSERT_TRUE(file.Open(temp / "alias.dat", File::Mode::ReadWrite));
    char bytes[4] = {};
    EXPECT_EQ(file.Read(bytes, 3), 3);
    EXPECT_STREQ(bytes, "abc");
    // The three bytes read leave the position at the end of the file, so this write adds to it.
    EXPECT_EQ(file.Write("d", 1), 1);
}

TEST(File, AnswersQuietlyWhenClosedAndMovesItsHandle)
{
    TempFolder temp;
    const std::string path = temp.Write("x.bin", "abc");
    File closed;
    char byte = 0;
    // A closed File answers with plain values instead of an error: counts and size are 0, the
    // position is -1. A size of 0 therefore does not tell an empty file from a closed one; IsOpen
    // does.
    EXPECT_EQ(closed.Read(&byte, 1), 0);
    EXPECT_EQ(closed.Write(&byte, 1), 0);
    EXPECT_FALSE(closed.Seek(0));
    EXPECT_EQ(closed.Tell(), -1);
    EXPECT_EQ(closed.Size(), 0);
    EXPECT_FALSE(closed.Truncate(0));
    EXPECT_FALSE(closed.Flush());

    File first;
    ASSERT_TRUE(first.Open(path, File::Mode::Read));
    // The move takes the handle along with its position and leaves the source closed: the first
    // read gives 'a', and after the move back the next gives 'b'.
    File second = std::move(first);
    EXPECT_FALSE(first.IsOpen());
    EXPECT_EQ(second.Read(&byte, 1), 1);
    EXPECT_EQ(byte, 'a');
    first = std::move(second);
    EXPECT_EQ(first.Read(&byte, 1), 1);
    EXPECT_EQ(byte, 'b');
}

TEST(WriteFileAtomically, ReplacesTheFileWholeAndKeepsItsPermissions)
{
    TempFolder temp;
    const std::string path = temp.Write("Stats.dat", "old content");
    // The save puts a new file in the old one's place, and that file would otherwise have its own
    // mode. 0640 is chosen to differ from the 0644 that new files commonly get.
    std::filesystem::permissions(path, std::filesystem::perms(0640));

    EXPECT_TRUE(WriteFileAtomically(temp / "STATS.DAT", "new", 3));
    EXPECT_EQ(ReadWholeFile(path), "new");
    EXPECT_EQ(PermissionBits(path), 0640);
    // Zero bytes from a valid pointer is a proper save that makes an empty file, unlike a null
    // pointer, which is refused.
    EXPECT_TRUE(WriteFileAtomically(temp / "Fresh.dat", "", 0));
    EXPECT_EQ(AllNames(temp.Path()), (std::set<std::string>{"Fresh.dat", "Stats.dat"}));
}

// A players' file linked into a synchronised folder: the save replaces the file the link leads to, in that file's
// own folder, and the link stays as it was.
TEST(WriteFileAtomically, WritesThroughALinkToItsFinalTargetAndTheLinkStays)
{
    struct Link {
        const char* name;   // below the temporary folder
        std::string text;   // "@" stands for the temporary folder
    };
    // Each case names its links, the file they finally lead to and the exact names that may exist
    // afterwards, so a link replaced by a file or a temporary file left behind makes it fail.
    struct Case {
        const char* what;
        std::vector<Link> links;   // the first is the path written
        const char* target;        // below the temporary folder; made with "old" and mode 0640 unless `dangling`
        bool dangling;
        std::set<std::string> left;   // every name below the temporary folder after the save
    } const cases[] = {
        {"an absolute link", {{"Game/Stats.dat", "@/Synced/Stats.dat"}}, "Synced/Stats.dat", false,
         {"Game", "Game/Stats.dat", "Synced", "Synced/Stats.dat"}},
        {"a relative link", {{"Game/Stats.dat", "../Synced/Stats.dat"}}, "Synced/Stats.dat", false,
         {"Game", "Game/Stats.dat", "Synced", "Synced/Stats.dat"}},
        {"a bare name beside it", {{"Game/Stats.dat", "Profiles.dat"}}, "Game/Profiles.dat", false,
         {"Game", "Game/Stats.dat", "Game/Profiles.dat", "Synced"}},
        {"a chain, each relative to its own folder",
         {{"Game/Stats.dat", "Hop/Stats.dat"}, {"Game/Hop/Stats.dat", "../../Synced/Final.dat"}}, "Synced/Final.dat",
         false, {"Game", "Game/Stats.dat", "Game/Hop", "Game/Hop/Stats.dat", "Synced", "Synced/Final.dat"}},
        {"a link through a linked folder", {{"Game/Stats.dat", "../Mirror/Stats.dat"}, {"Mirror", "Synced"}},
         "Synced/Stats.dat", false, {"Game", "Game/Stats.dat", "Mirror", "Synced", "Synced/Stats.dat"}},
        {"a dangling link", {{"Game/Stats.dat", "../Synced/New.dat"}}, "Synced/New.dat", true,
         {"Game", "Game/Stats.dat", "Synced", "Synced/New.dat"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder temp;
        // Synced is made for every case, even when the links do not lead there, which is why it
        // appears in the names left by the bare-name case.
        std::filesystem::create_directories(temp / "Synced");
        const std::string target = temp / c.target;
        if (!c.dangling) {
            temp.Write(c.target, "old");
            std::filesystem::permissions(target, std::filesystem::perms(0640));
        }
        // The link texts are kept as created, so that the links can be compared with them word for
        // word after the save.
        std::vector<std::string> texts;
        for (const Link& link : c.links) {
            std::string text = link.text;
            // Only an absolute link needs the temporary folder's path, which is not known until
            // the folder has been made.
            if (text[0] == '@')
                text.replace(0, 1, temp.Path().string());
            std::filesystem::create_directories(std::filesystem::path(temp / link.name).parent_path());
            std::filesystem::create_symlink(text, temp / link.name);
            texts.push_back(text);
        }
        const std::string path = temp / c.links[0].name;
        // Both sides are normalised because the followed path may still hold ".." or a linked
        // folder; the weak form also accepts the dangling target, which does not exist yet. In the
        // chain, Game/Stats.dat leads to Game/Hop/Stats.dat, and "../../Synced/Final.dat" taken
        // from Game/Hop gives Synced/Final.dat.
        EXPECT_EQ(std::filesystem::weakly_canonical(FollowLinks(path)), std::filesystem::weakly_canonical(target));

        std::string reason;
        EXPECT_TRUE(WriteFileAtomically(path, "new", 3, &reason)) << reason;
        EXPECT_EQ(ReadWholeFile(target), "new");
        // A dangling link's target is made by the save itself, so there is no earlier mode to
        // keep.
        if (!c.dangling)
            EXPECT_EQ(PermissionBits(target), 0640);
        for (size_t i = 0; i < c.links.size(); ++i) {
            EXPECT_TRUE(std::filesystem::is_symlink(temp / c.links[i].name)) << c.links[i].name;
            EXPECT_EQ(std::filesystem::read_symlink(temp / c.links[i].name).string(), texts[i]);
        }
        // No temporary file is left, beside the link or the target.
        EXPECT_EQ(NamesBelow(temp.Path()), c.left);
    }
}

TEST(WriteFileAtomically, ALinkThatCannotBeWrittenThroughSaysWhyAndChangesNothing)
{
    TempFolder temp;
    temp.Write("Synced/Locked.dat", "kept");
    ASSERT_TRUE(SetReadOnly(temp / "Synced/Locked.dat", true));
    // Loop.dat leads to itself, Ping.dat and Pong.dat to each other. Lost.dat differs from a plain
    // dangling link in that the folder of its target is missing too, so there is nowhere to put
    // the file.
    const struct Case {
        const char* link;
        std::string text;
        std::string reason;
    } cases[] = {
        {"Loop.dat", "Loop.dat", "Too many levels of symbolic links"},
        {"Ping.dat", "Pong.dat", "Too many levels of symbolic links"},
        {"Pong.dat", "Ping.dat", "Too many levels of symbolic links"},
        {"Lost.dat", "Gone/Stats.dat", "it is a link to \"" + (temp / "Gone/Stats.dat") + "\", whose folder is missing"},
        {"Locked.dat", "Synced/Locked.dat", "the file is read-only"},
        {"Folder.dat", "Synced", "Is a directory"},
    };
    // The links are all made before the first save. Without Pong.dat in place, Ping.dat would be a
    // dangling link into an existing folder, and the save would simply create its target.
    for (const Case& c : cases)
        std::filesystem::create_symlink(c.text, temp / c.link);
    const std::set<std::string> before = AllNames(temp.Path());
    for (const Case& c : cases) {
        std::string reason;
        EXPECT_FALSE(WriteFileAtomically(temp / c.link, "new", 3, &reason)) << c.link;
        EXPECT_EQ(reason, c.reason) << c.link;
        EXPECT_TRUE(std::filesystem::is_symlink(temp / c.link)) << c.link;
    }
    EXPECT_EQ(AllNames(temp.Path()), before);
    EXPECT_EQ(AllNames(temp / "Synced"), std::set<std::string>{"Locked.dat"});
    EXPECT_EQ(ReadWholeFile(temp / "Synced/Locked.dat"), "kept");
    std::string reason;
    // On failure FollowLinks returns an empty path and gives the same reason that the save
    // reports.
    EXPECT_EQ(FollowLinks(temp / "Ping.dat", &reason), "");
    EXPECT_EQ(reason, "Too many levels of symbolic links");
}

// A save killed between its temporary file and the rename leaves the temporary file; the next save of the same file
// removes those whose process is gone, and leaves a running process's and every other file alone.
TEST(WriteFileAtomically, RemovesTheStaleTemporaryFilesOfItsTarget)
{
    TempFolder temp;
    temp.Write("Stats.dat", "old content");
    // The child ends at once, which yields the number of a process that is no longer running. It
    // leaves with _exit so that it does not run the test program's exit handlers or flush its
    // copied buffers.
    const pid_t gone = fork();
    if (gone == 0)
        _exit(0);
    ASSERT_GT(gone, 0);
    // Until it is waited for, an ended child still occupies its process number and would look
    // alive to a check by number.
    waitpid(gone, nullptr, 0);
    // The name is a dot, the target's name, a dot, the process number and two more parts joined by
    // dashes. With process 1234 it is ".Stats.dat.1234-0-1f2e3d".
    const std::string stale = ".Stats.dat." + std::to_string(gone) + "-0-1f2e3d";
    // Each of these misses one condition: the file itself, one from this running process, one
    // without the number, one also lacking the leading dot, one of another target, and one with
    // text after the pattern.
    const std::set<std::string> kept = {
        "Stats.dat", ".Stats.dat." + std::to_string(getpid()) + "-7-1f2e3d", ".Stats.dat.bad", "Stats.dat.bad",
        ".Other.dat." + std::to_string(gone) + "-0-1f2e3d", stale + ".kept"};
    temp.Write(stale, "x");
    for (const std::string& name : kept)
        temp.Write(name, "x");

    EXPECT_TRUE(WriteFileAtomically(temp / "Stats.dat", "new", 3));
    EXPECT_EQ(ReadWholeFile(temp / "Stats.dat"), "new");
    EXPECT_EQ(AllNames(temp.Path()), kept);
}

// At the start, with the single-instance lock held: every file's, and this process's own, which only an earlier
// process of the same number can have left.
TEST(RemoveLeftoverTemporaryFiles, RemovesThoseOfEveryFileWhoseProcessIsGoneOrThisOne)
{
    TempFolder temp;
    const pid_t gone = fork();
    if (gone == 0)
        _exit(0);
    ASSERT_GT(gone, 0);
    waitpid(gone, nullptr, 0);
    const std::string goneNumber = std::to_string(gone);
    // The parent process is certain to be running and is not this one, so its file has to stay.
    const std::string running = std::to_string(getppid());
    // Three different targets show that the clean-up is not tied to one file. The third carries
    // this process's own number, which a save leaves alone but this clean-up removes.
    for (const std::string& name : {".Stats.dat." + goneNumber + "-0-1f2e3d", ".Tatterly.CFG." + goneNumber + "-1-ff",
                                    ".Shot 1.png." + std::to_string(getpid()) + "-2-0"})
        temp.Write(name, "x");
    // The near misses: a running process, no leading dot, a last part ending in 'z', which is no
    // hexadecimal digit, nothing between the two dots where the target's name belongs, and no
    // process number.
    const std::set<std::string> kept = {".Stats.dat." + running + "-3-1f2e3d", "Stats.dat." + goneNumber + "-4-ff",
                                        ".Stats.dat." + goneNumber + "-5-ffz", ".." + goneNumber + "-6-ff",
                                        ".Stats.dat.bad", "Stats.dat"};
    for (const std::string& name : kept)
        temp.Write(name, "x");
    // A folder whose name fits the pattern in full must stay as well, since only files are to be
    // removed.
    std::filesystem::create_directory(temp / (".Folder." + goneNumber + "-7-ff"));

    const WorkingFolderScope scope(temp.Path());
    RemoveLeftoverTemporaryFiles("");
    std::set<std::string> left = kept;
    left.insert(".Folder." + goneNumber + "-7-ff");
    EXPECT_EQ(AllNames(temp.Path()), left);
}

TEST(WriteFileAtomically, LeavesTheOldFileOnFailure)
{
    TempFolder temp;
    const std::string path = temp.Write("Stats.dat", "old content");
    temp.Write("Folder/inside.txt", "x");

    // The cases fail for different reasons: a missing parent folder, a folder in the file's place,
    // and no bytes although a count of 3 is given. The last one aims at the real file, whose
    // content must survive.
    struct Case {
        std::string path;
        const char* bytes;
        const char* reason;
    } const cases[] = {
        {temp / "missing/Stats.dat", "new", "No such file or directory"},
        {temp / "folder", "new", "Is a directory"},
        {path, nullptr, "there is nothing to write"},
    };
    for (const Case& c : cases) {
        std::string reason;
        EXPECT_FALSE(WriteFileAtomically(c.path, c.bytes, 3, &reason)) << c.path;
        EXPECT_EQ(reason, c.reason) << c.path;
    }
    // Neither the missing folder has been created nor a temporary file left.
    EXPECT_EQ(AllNames(temp.Path()), (std::set<std::string>{"Folder", "Stats.dat"}));

    // A write the system stops part way (here at a file-size limit, as a full disk would) says why. The limit
    // leaves room for what the test prints.
    EXPECT_EXIT(
        {
            rlimit limit;
            getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = 4096;
            setrlimit(RLIMIT_FSIZE, &limit);
            std::signal(SIGXFSZ, SIG_IGN);
            std::string reason;
            const std::string larger(8192, 'n');
            const bool written = WriteFileAtomically(path, larger.data(), 8192, &reason);
            std::fprintf(stderr, "%s\n", reason.c_str());
            std::exit(!written && ReadWholeFile(path) == "old content" ? 0 : 1);
        },
        testing::ExitedWithCode(0), "File too large");

    // Without write permission on the folder no temporary file can be made there, so the save has
    // to fail with the old content still in place. The superuser would not be stopped.
    if (!RunsAsSuperuser()) {
        std::filesystem::permissions(temp.Path(), std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::remove);
        EXPECT_FALSE(WriteFileAtomically(path, "new", 3));
        EXPECT_EQ(ReadWholeFile(path), "old content");
    }
}
