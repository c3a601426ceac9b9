// Every save the game makes replaces its file whole: a process killed at any point of a save leaves the file it had
// before or the one the save makes, never a mixture or a cut one. Each save runs in a child process traced by the
// test, which kills it at one file-system call after another, before the call and after it. Only those calls change
// what the disk holds, so a kill anywhere else leaves the same disk as a kill at the nearest of them: together the
// kills reach every state a crash can leave.
#include "core/strings/JString.h"
#include "graphics/frames/colours/Color.h"
#include "graphics/frames/frame/Frame.h"
#include "game/progression/profiles/PlayerStats.h"
#include "game/progression/profiles/Stats.h"

#include "support/TempFolder.h"
#include "support/WorkingFolderScope.h"

#include "platform/system/ProfileFile.h"

#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/user.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <climits>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace {

// The save of one generation of a file: 0 the old one, 1 the new one. The files are larger than a page of memory.
using SaveOfGeneration = std::function<void(int generation)>;
constexpr int kScale = 8;

// The calls that create, write, flush, close, rename, remove or change files and folders.
bool ChangesTheDisk(long call)
{
    switch (call) {
    case SYS_open: case SYS_openat: case SYS_creat: case SYS_write: case SYS_pwrite64: case SYS_writev:
    case SYS_ftruncate: case SYS_truncate: case SYS_fsync: case SYS_fdatasync: case SYS_close: case SYS_rename:
    case SYS_renameat: case SYS_renameat2: case SYS_unlink: case SYS_unlinkat: case SYS_mkdir: case SYS_mkdirat:
    case SYS_fchmod: case SYS_chmod: case SYS_fchmodat:
        return true;
    default:
        return false;
    }
}

bool StoppedAtACallThatChangesTheDisk(pid_t child)
{
    user_regs_struct registers{};
    return ptrace(PTRACE_GETREGS, child, nullptr, &registers) == 0 &&
           ChangesTheDisk(static_cast<long>(registers.orig_rax));
}

struct CrashedSave {
    bool ranToItsEnd = false;
    int stopsSeen = 0;
};

// Runs the save in a child that this process traces, and kills the child at its `killAt`-th stop at a call that
// changes the disk (counting entries and exits from 0); a save that makes fewer calls runs to its end.
CrashedSave RunSaveKilledAt(const std::function<void()>& save, int killAt)
{
    CrashedSave result;
    const pid_t child = fork();
    if (child == 0) {
        ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
        raise(SIGSTOP);
        save();
        _exit(0);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFSTOPPED(status)) {
        ADD_FAILURE() << "the child that saves did not start";
        return result;
    }
    ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
    int passOn = 0;
    for (;;) {
        if (result.stopsSeen == killAt) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return result;
        }
        ptrace(PTRACE_SYSCALL, child, nullptr, reinterpret_cast<void*>(static_cast<intptr_t>(passOn)));
        passOn = 0;
        if (waitpid(child, &status, 0) != child)
            return result;
        if (WIFEXITED(status) || WIFSIGNALED(status)) {
            result.ranToItsEnd = WIFEXITED(status) && WEXITSTATUS(status) == 0;
            return result;
        }
        if (WSTOPSIG(status) == (SIGTRAP | 0x80)) {
            if (StoppedAtACallThatChangesTheDisk(child))
                ++result.stopsSeen;
        }
        else
            passOn = WSTOPSIG(status);
    }
}

void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// The old file is saved in this process; the new one by a child that runs to its end, which also counts the stops
// of the save. Then for every stop: the old file put back, a child killed there, and the file on the disk checked.
// The temporary files of the target's saves in its folder: ".<file name>." and the rest.
int CountTemporaryFiles(const std::string& path)
{
    const std::filesystem::path target(path);
    const std::string prefix = "." + target.filename().string() + ".";
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(target.parent_path()))
        count += entry.path().filename().string().rfind(prefix, 0) == 0;
    return count;
}

// The old file is saved in this process; the new one by a child that runs to its end, which also counts the stops
// of the save. Then for every stop: the old file put back, a child killed there, and the file on the disk checked.
// A kill between a temporary file and its rename leaves the temporary file, which the next save removes: no more
// than one is ever there, and none once a save ran to its end. With `link`, the save writes through that link to
// `path`, in another folder: the link stays a link to it after every kill, and no temporary file is made beside it.
void ExpectEveryCrashLeavesTheOldOrTheNewFile(const char* what, const std::string& path, const SaveOfGeneration& save,
                                              const std::string& link = std::string())
{
    SCOPED_TRACE(what);
    std::filesystem::remove(path);
    const std::filesystem::path linkText = link.empty() ? std::filesystem::path() : std::filesystem::relative(
                                                              path, std::filesystem::path(link).parent_path());
    const auto expectTheLink = [&link, &linkText](int stop) {
        if (link.empty())
            return;
        EXPECT_TRUE(std::filesystem::is_symlink(link)) << "killed at stop " << stop;
        std::error_code error;
        EXPECT_EQ(std::filesystem::read_symlink(link, error), linkText) << "killed at stop " << stop;
        EXPECT_EQ(CountTemporaryFiles(link), 0) << "killed at stop " << stop;
    };
    if (!link.empty()) {
        std::filesystem::remove(link);
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::filesystem::create_directories(std::filesystem::path(link).parent_path());
        std::filesystem::create_symlink(linkText, link);
    }
    save(0);
    const std::string oldBytes = ReadWholeFile(path);
    ASSERT_FALSE(oldBytes.empty());
    const std::function<void()> saveNew = [&save] { save(1); };
    const CrashedSave whole = RunSaveKilledAt(saveNew, INT_MAX);
    ASSERT_TRUE(whole.ranToItsEnd);
    const std::string newBytes = ReadWholeFile(path);
    ASSERT_NE(newBytes, oldBytes);

    int keptOld = 0;
    int foundNew = 0;
    int leftTemporaryFiles = 0;
    for (int stop = 0; stop <= whole.stopsSeen; ++stop) {
        WriteBytes(path, oldBytes);
        RunSaveKilledAt(saveNew, stop);
        const std::string onDisk = ReadWholeFile(path);
        if (onDisk == oldBytes)
            ++keptOld;
        else if (onDisk == newBytes)
            ++foundNew;
        else
            ADD_FAILURE() << "killed at stop " << stop << " of " << whole.stopsSeen << ": a file of "
                          << onDisk.size() << " bytes, neither the old (" << oldBytes.size() << ") nor the new ("
                          << newBytes.size() << ")";
        const int temporaryFiles = CountTemporaryFiles(path);
        EXPECT_LE(temporaryFiles, 1) << "killed at stop " << stop;
        leftTemporaryFiles += temporaryFiles;
        expectTheLink(stop);
    }
    // The kills reached both sides of the rename, and the time between a temporary file and its rename.
    EXPECT_GT(keptOld, 0);
    EXPECT_GT(foundNew, 0);
    EXPECT_GT(leftTemporaryFiles, 0);
    save(1);
    EXPECT_EQ(CountTemporaryFiles(path), 0);
    expectTheLink(whole.stopsSeen + 1);
}

void SaveStats(const std::string& path, int generation)
{
    CStats stats(path.c_str());
    stats.ResetToDefaults();
    // Profiles without the defaults of a new one, which would need the game's content.
    for (int i = 0; i < kScale + generation; ++i) {
        auto* const player = new CPlayerStats;
        player->m_Name.Format("Player %d of generation %d", i, generation);
        stats.AddPlayer(player);
    }
    ASSERT_TRUE(stats.Save());
}

void SaveObjectFile(const std::string& path, int generation)
{
    CPlayerStats player;
    CJString name;
    for (int i = 0; i < kScale * 40; ++i)
        name += generation == 0 ? "old " : "new name ";
    player.m_Name = name;
    ASSERT_TRUE(player.SaveToFile(path.c_str(), 0));
}

void SaveSetting(const std::string& path, int generation)
{
    // The old file holds many keys; the new one changes one of them.
    if (generation == 0)
        for (int i = 0; i < kScale * 20; ++i) {
            ASSERT_TRUE(platform::WriteProfileString(path, "Options", "Key " + std::to_string(i), "old value"));
        }
    ASSERT_TRUE(platform::WriteProfileString(path, "Options", "Screen Width", generation == 0 ? "800" : "1024"));
}

void SaveFrameCache(int generation)
{
    CFrame frame;
    ASSERT_TRUE(frame.Create(16 * kScale, 16 * kScale, 32));
    CColor colour;
    for (int32_t y = 0; y < frame.GetHeight(); ++y)
        for (int32_t x = 0; x < frame.GetWidth(); ++x) {
            colour.Set((x * 7 + generation * 50) & 0xFF, (y * 3) & 0xFF, ((x ^ y) + generation) & 0xFF, 255);
            frame.SetPixel(x, y, colour);
        }
    ASSERT_TRUE(frame.SaveCache("Saves", "Picture", 90, true));
}

// The test works in a folder of its own, which the frame cache's relative folder is found from.
class CrashSafeSave : public testing::Test {
protected:
    TempFolder m_Folder;
    const WorkingFolderScope m_Working{m_Folder.Path()};
};

} // namespace

TEST_F(CrashSafeSave, EveryKillLeavesTheOldOrTheNewFileWhole)
{
    const std::string stats = m_Folder / "Stats.dat";
    const std::string object = m_Folder / "Player.txt";
    const std::string settings = m_Folder / "Tatterly.CFG";
    // A players' file linked into another folder, as into a synchronised one.
    const std::string linked = m_Folder / "Linked/Stats.dat";
    const std::string synced = m_Folder / "Synced/Profiles.dat";
    const struct Case {
        const char* what;
        std::string path;
        SaveOfGeneration save;
        std::string link;
    } cases[] = {
        {"the statistics", stats, [&stats](int g) { SaveStats(stats, g); }, ""},
        {"the statistics through a link", synced, [&linked](int g) { SaveStats(linked, g); }, linked},
        {"an object file", object, [&object](int g) { SaveObjectFile(object, g); }, ""},
        {"the settings file", settings, [&settings](int g) { SaveSetting(settings, g); }, ""},
        {"a frame cache", (m_Folder.Path() / "Cache/Saves/Picture.Frame").string(), &SaveFrameCache, ""},
    };
    for (const Case& c : cases)
        ExpectEveryCrashLeavesTheOldOrTheNewFile(c.what, c.path, c.save, c.link);
}
