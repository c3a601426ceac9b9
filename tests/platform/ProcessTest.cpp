/*
 * Checks the process services against the running system, from module paths and the instance lock
 * to started programs. Much of what they touch belongs to the whole process, so a test that
 * changes environment variables or sets an override puts things back by hand at its end. Where one
 * process cannot show an effect, a second one does: a lock holder, the child of a gtest death
 * test, or a small system program whose exit code is read.
 */
#include "platform/system/Process.h"

#include "support/LockHolderProcess.h"
#include "support/TempFolder.h"
#include "support/WorkingFolderScope.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

using namespace platform;

TEST(ModulePaths, SplitTheExecutablePath)
{
    const std::string self = GetModulePath(nullptr);
    // equivalent compares the files themselves and not the path texts, so links in the path do not
    // matter.
    EXPECT_TRUE(std::filesystem::equivalent(self, "/proc/self/exe"));
    EXPECT_EQ(GetModuleFolder(nullptr), std::filesystem::path(self).parent_path().string());
    // This is the name of the test executable, so renaming that program breaks this line and the
    // command line check further down.
    EXPECT_EQ(GetModuleBaseName(nullptr), "platform_tests");

    // The base name ends at the first blank or dot, not at the last dot: "My Game.exe" gives "My"
    // and "Costume.Shop.exe" gives "Costume". Backslashes separate folders as slashes do, and a
    // bare name has "." as its folder.
    struct Case { const char* path; const char* folder; const char* baseName; } const cases[] = {
        {"/opt/My Game/My Game.exe", "/opt/My Game", "My"},
        {"/opt/games/tatterly", "/opt/games", "tatterly"},
        {"C:\\Games\\Costume.Shop.exe", "C:\\Games", "Costume"},
        {"/tatterly.bin", "/", "tatterly"},
        {"tatterly", ".", "tatterly"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetModulePath(c.path), c.path);
        EXPECT_EQ(GetModuleFolder(c.path), c.folder) << c.path;
        EXPECT_EQ(GetModuleBaseName(c.path), c.baseName) << c.path;
    }
}

TEST(WorkingFolder, FollowsTheFolderSetWithoutCase)
{
    TempFolder temp;
    std::filesystem::create_directories(temp.Path() / "Game Folder");
    // Declared after temp, so it is destroyed first, while temp is still alive.
    const WorkingFolderScope scope(temp.Path().string());
    ASSERT_TRUE(scope.Entered());

    EXPECT_TRUE(SetWorkingFolder("game folder"));
    // The answer has the spelling on disk, "Game Folder", and not the one asked for.
    EXPECT_EQ(GetWorkingFolder(), std::filesystem::canonical(temp.Path() / "Game Folder").string());
    EXPECT_FALSE(SetWorkingFolder(temp / "missing"));
    EXPECT_FALSE(SetWorkingFolder(""));
}

TEST(AcquireInstanceLock, RefusesASecondHolderUntilTheFirstProcessIsGoneThoughItsChildLivesOn)
{
    // The process id keeps test runs at the same time apart. Nothing here releases the lock taken
    // below, so other tests need lock names of their own.
    const std::string name = "Tatterly Running " + std::to_string(getpid());

    // The first holder is another process that dies without letting go, as a crashed game would, while a child it
    // forked lives on, as a message box the game showed does.
    LockHolderProcess holder(name);
    ASSERT_TRUE(holder.TookTheLock());
    EXPECT_FALSE(AcquireInstanceLock(name));
    holder.Kill();
    // The lock file stays behind; it must not keep the next run out.
    EXPECT_TRUE(std::filesystem::exists(GetEnvironment("XDG_RUNTIME_DIR") + "/" + name));

    EXPECT_TRUE(AcquireInstanceLock(name));
    EXPECT_FALSE(AcquireInstanceLock(name));   // nor does a second take in the same process succeed
    // and the refused take did not let the lock go.
    LockHolderProcess next(name);
    EXPECT_FALSE(next.TookTheLock());
}

TEST(AcquireInstanceLock, FallsBackToTheTemporaryFolder)
{
    TempFolder temp;
    const std::string runtime = GetEnvironment("XDG_RUNTIME_DIR");
    const std::string temporary = GetEnvironment("TMPDIR");
    unsetenv("XDG_RUNTIME_DIR");
    // The lock file should now land in a folder of this test alone, where its fixed name meets no
    // other run.
    setenv("TMPDIR", temp.Path().c_str(), 1);

    EXPECT_TRUE(AcquireInstanceLock("Tatterly Running"));
    EXPECT_FALSE(AcquireInstanceLock("Tatterly Running"));
    EXPECT_TRUE(std::filesystem::exists(temp / "Tatterly Running"));
    // The slash becomes an underscore, so the name stays a single file inside the folder and does
    // not lead to its parent.
    EXPECT_TRUE(AcquireInstanceLock("../Elsewhere"));
    EXPECT_TRUE(std::filesystem::exists(temp / ".._Elsewhere"));

    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    // GetEnvironment answers "" for an unset variable, so an empty old value is put back by
    // unsetting it.
    if (temporary.empty())
        unsetenv("TMPDIR");
    else
        setenv("TMPDIR", temporary.c_str(), 1);
}

TEST(GetFreeDiskBytes, AnswersTheVolumeTheOverrideOrTheFallback)
{
    TempFolder temp;
    // With 0 as the fallback, a failed query would be caught by the check for more than 0.
    const uint64_t real = GetFreeDiskBytes(temp.Path().string(), 0);
    const std::filesystem::space_info space = std::filesystem::space(temp.Path());
    // Other programs write to the disk meanwhile, so only the order of magnitude is compared.
    EXPECT_GT(real, 0u);
    // The allowance is one percent of the volume's capacity, for example 5 GB on a disk of 500 GB.
    EXPECT_NEAR(static_cast<double>(real), static_cast<double>(space.available), 0.01 * space.capacity);

    EXPECT_EQ(GetFreeDiskBytes(temp / "missing/folder", 200000000), 200000000u);

    // The override wins over both the real volume and the fallback until nullopt clears it.
    SetFreeDiskBytesOverride(1234);
    EXPECT_EQ(GetFreeDiskBytes(temp.Path().string(), 0), 1234u);
    EXPECT_EQ(GetFreeDiskBytes(temp / "missing", 5), 1234u);
    SetFreeDiskBytesOverride(std::nullopt);
    EXPECT_EQ(GetFreeDiskBytes(temp / "missing", 5), 5u);
}

TEST(ExitProcess, EndsWithTheCode)
{
    // The parent sees just the low 8 bits of an exit code, so -1 arrives as 255.
    EXPECT_EXIT(ExitProcess(-1), testing::ExitedWithCode(255), "");
    EXPECT_EXIT(ExitProcess(0), testing::ExitedWithCode(0), "");
}

TEST(GetCommandLine, JoinsTheArgumentsAfterTheProgram)
{
    // Arguments that are empty or hold a blank or a tab are quoted, so it stays visible where each
    // begins and ends; the others are joined by single blanks.
    struct Case { std::vector<std::string> arguments; const char* line; } const cases[] = {
        {{}, ""},
        {{"/NoJPEG"}, "/NoJPEG"},
        {{"/ScreenBitDepth", "16", "/NoCompression"}, "/ScreenBitDepth 16 /NoCompression"},
        {{"/Level", "My Level.txt"}, "/Level \"My Level.txt\""},
        {{"tab\there", ""}, "\"tab\there\" \"\""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(JoinCommandLine(c.arguments), c.line);

    // A death test's child is this program started again with arguments of gtest's own.
    EXPECT_EXIT(
        {
            const std::string line = GetCommandLine();
            std::_Exit(line.find("--gtest_internal_run_death_test") != std::string::npos &&
                               line.find("platform_tests") == std::string::npos
                           ? 0
                           : 1);
        },
        testing::ExitedWithCode(0), "");

    SetCommandLineOverride("/NoJPEG /ScreenBitDepth 16");
    EXPECT_EQ(GetCommandLine(), "/NoJPEG /ScreenBitDepth 16");
    SetCommandLineOverride(std::nullopt);
    EXPECT_NE(GetCommandLine(), "/NoJPEG /ScreenBitDepth 16");
}

TEST(GetEnvironment, AnswersTheValueOrNothing)
{
    setenv("TATTERLY_TEST_VALUE", "a value", 1);
    EXPECT_EQ(GetEnvironment("TATTERLY_TEST_VALUE"), "a value");
    unsetenv("TATTERLY_TEST_VALUE");
    EXPECT_EQ(GetEnvironment("TATTERLY_TEST_VALUE"), "");
    EXPECT_EQ(GetEnvironment(nullptr), "");
}

TEST(LaunchProcess, StartsAProgramWithItsArgumentsUnchanged)
{
    TempFolder temp;
    std::filesystem::create_directories(temp.Path() / "Export");

    // A started program is answered with a positive number, which WaitForProcess turns into the
    // exit code.
    const int finished = LaunchProcess("/bin/true", {});
    ASSERT_GT(finished, 0);
    EXPECT_EQ(WaitForProcess(finished), 0);
    EXPECT_EQ(WaitForProcess(LaunchProcess("/bin/false", {})), 1);

    // The shell is the program started here, and the text reaches it as one argument, never as a command.
    const std::string argument = "two  words \"quoted\" 'single' $HOME; `true` \\ end";
    // After -c and the script, sh takes the next argument as $0 and the one after it as $1, so
    // "sh" only fills a place. The folder is asked for as EXPORT although it is named Export, so
    // the lookup without case is covered too.
    const int shell = LaunchProcess("/bin/sh", {"-c", "printf %s \"$1\" > out.txt", "sh", argument},
                                    temp / "EXPORT");
    ASSERT_GT(shell, 0);
    EXPECT_EQ(WaitForProcess(shell), 0);
    EXPECT_EQ(ReadWholeFile(temp / "Export/out.txt"), argument);

    // A missing program or folder is reported by the launch itself, and WaitForProcess passes -1
    // through as -1.
    EXPECT_EQ(LaunchProcess(temp / "missing-program", {}), -1);
    EXPECT_EQ(LaunchProcess("/bin/true", {}, temp / "missing-folder"), -1);
    EXPECT_EQ(WaitForProcess(-1), -1);
}
