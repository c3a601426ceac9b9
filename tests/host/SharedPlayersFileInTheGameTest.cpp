// A players' file that others share with the game, in the running game: another login's file that this login may not
// read, a second copy of the game started under another login on the same players' file, and another program (a sync
// tool) that writes the file while the game runs. None of them loses a player in silence: the file this login cannot
// read is neither moved nor written over, the second copy stops as a second copy of one login does, and what another
// program wrote is kept beside the file before the game saves over it, the player told each time.
#include "game/progression/menus/MainMenuWindow.h"
#include "game/progression/profiles/PlayerStats.h"
#include "game/progression/profiles/Stats.h"

#include "GameScenario.h"

#include "support/SourceTree.h"

#include "platform/window/MessageBox.h"

#include <gmock/gmock.h>

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <utility>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

// A players' file in the plain text form: one player of the running channel of the name given.
std::string OnePlayerSharedFile(const std::string& name)
{
    return "CStats\r\n{\r\nCurrent Player=0\r\nPlayers=Array\r\n{\r\nPlayer=CPlayerStats\r\n{\r\nName=" + name +
           "\r\nChannel=Corvane\r\nFirst Story Page Was Shown=1\r\nIs First Time Playing=0\r\n}\r\n}\r\n}\r\n";
}

// The names of the folder's files that begin with "Stats.dat".
std::set<std::string> PlayersFilesIn(const std::filesystem::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().starts_with("Stats.dat"))
            names.insert(entry.path().filename().string());
    return names;
}

// Quits the game as the player closes its window: the quit sequence saves the players, and the game ends with 0.
std::vector<CScenario::CStep> ThenQuitTheGame(std::vector<CScenario::CStep> steps)
{
    steps.push_back([] { platform::QueueHeadlessMessage(MakeMessage(platform::MessageKind::Close)); });
    // The game asks itself to quit, which it does a pass later.
    steps.push_back([] {});
    steps.push_back([] {});
    steps.push_back([] { Finish("closing the window did not end the game\n"); });
    return steps;
}

// Says on standard error that the checks before the quit held, or ends the game saying what failed.
void HeldBeforeTheQuit(const std::string& failures)
{
    if (!failures.empty())
        Finish(failures);
    std::fputs("held before the quit\n", stderr);
}

class SharedPlayersFileInTheGame : public GameScenarioTest {};

} // namespace

// 1. Another login's file.
namespace {

// Root reads any file whatever its permissions say; without these two capabilities it reads as any other login does,
// so the game meets the system's refusal itself.
void ReadOnlyWhatThePermissionsAllow()
{
    if (geteuid() != 0)
        return;
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    if (syscall(SYS_capget, &header, data) != 0)
        Finish("the capabilities could not be read\n");
    for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
        data[capability / 32].effective &= ~(1u << (capability % 32));
    if (syscall(SYS_capset, &header, data) != 0)
        Finish("the capabilities could not be dropped\n");
}

} // namespace

// The file belongs to another login and only it may read it (mode 600; run by a login other than root, the file's own
// owner is refused by mode 000). The game starts with a new player and says why the saved players could not be read,
// leaves the file where it is, saves nothing over it, and says so again at quit.
TEST_F(SharedPlayersFileInTheGame, AnotherLoginsFileIsNeitherMovedNorWrittenOverAndThePlayerIsToldWhy)
{
    const std::string theirs = OnePlayerSharedFile("Otto");
    const std::filesystem::path file = m_Folder.Write("Stats.dat", theirs);
    const bool root = geteuid() == 0;
    constexpr uid_t kOtherLogin = 65534;
    if (root)
        ASSERT_EQ(chown(file.c_str(), kOtherLogin, kOtherLogin), 0);
    ASSERT_EQ(chmod(file.c_str(), root ? 0600 : 0000), 0);
    const std::string folder = std::filesystem::canonical(m_Folder.Path()).string();
    EXPECT_EXIT(
        {
            ReadOnlyWhatThePermissionsAllow();
            Play(ThenQuitTheGame({[] {
                FrontWindowAs<CMainMenuWindow>("the main menu");
                const CStats& stats = CStats::Get();
                std::string failures;
                if (stats.GetPlayerCount() != 1 || !stats.GetCurrentPlayer() ||
                    stats.GetCurrentPlayer()->m_Name.IsNotEmpty())
                    failures += "the game does not start with one new player\n";
                if (PlayersFilesIn(".") != std::set<std::string>{"Stats.dat"})
                    failures += "the file was moved, or another was made beside it\n";
                // The new player's own save, as the New Player dialog makes it.
                CStats::Get().SetDirty();
                if (CStats::Get().Save())
                    failures += "a save claims to have written over the file\n";
                HeldBeforeTheQuit(failures);
            }}));
        },
        testing::ExitedWithCode(0),
        testing::AllOf(
            testing::HasSubstr("Saved Players Not Read: The saved players could not be read from \"" + folder +
                               "/Stats.dat\": Permission denied.  The file is left as it is, and the game goes on "
                               "without the players it holds and saves none over it.  To play them, start the game "
                               "under the login the file belongs to, or let this login read it."),
            testing::HasSubstr("held before the quit"),
            testing::HasSubstr("Progress Not Saved: Your progress could not be saved to \"Stats.dat\": the file "
                               "there could not be read as the game started (Permission denied), and the game writes "
                               "no players over a file it could not read.  The file there is left as it is.")));
    struct stat info;
    ASSERT_EQ(stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, root ? kOtherLogin : getuid()) << "the file was replaced";
    ASSERT_EQ(chmod(file.c_str(), 0600), 0);
    EXPECT_EQ(ReadWholeFile(file.string()), theirs);
    EXPECT_EQ(PlayersFilesIn(m_Folder.Path()), std::set<std::string>{"Stats.dat"});
}

// 2. A second copy under another login.
namespace {

// Another folder the game may be played in, as the test's own is: a copy of the content with the prepared caches,
// without the intro video.
class OtherGameFolder : public TempFolder {
public:
    OtherGameFolder()
    {
        std::filesystem::copy(SourcePath("data"), Path() / "Data", std::filesystem::copy_options::recursive);
        CopyPreparedCacheInto(Path());
        LeaveOutTheIntroVideo(Path());
    }
};

// In a forked child: the game in the folder, as a login whose runtime folder (where each login's named lock lies) is
// its own; the steps follow its start. A start refused ends the child with 100.
[[noreturn]] void PlayAsALoginOfItsOwn(const std::filesystem::path& folder, const std::filesystem::path& runtime,
                                       std::vector<CScenario::CStep> steps)
{
    std::filesystem::create_directories(runtime);
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    platform::SetFreeDiskBytesOverride(uint64_t{1} << 40);
    QueueActivation();
    CScenario::Start(std::move(steps));
    const std::string exePath = (folder / "tatterly").string();
    CHostStartupRecord record{"Tatterly", nullptr, const_cast<char*>(exePath.c_str())};
    std::exit(StartGame(&record) == -1 ? 100 : 101);
}

// The first copy, forked: it plays to its main menu, says so through `ready` and waits there until `goOn` says
// more (or closes), then quits.
class FirstCopy {
public:
    FirstCopy(const std::filesystem::path& folder, const std::filesystem::path& runtime)
    {
        if (pipe(m_Ready) != 0 || pipe(m_GoOn) != 0)
            return;
        m_Process = fork();
        if (m_Process != 0)
            return;
        close(m_Ready[0]);
        close(m_GoOn[1]);
        const int ready = m_Ready[1], goOn = m_GoOn[0];
        PlayAsALoginOfItsOwn(folder, runtime, ThenQuitTheGame({[ready, goOn] {
                                 FrontWindowAs<CMainMenuWindow>("the first copy's main menu");
                                 char said = 'y';
                                 if (write(ready, &said, 1) != 1)
                                     Finish("the first copy could not say it is ready\n");
                                 (void)read(goOn, &said, 1);
                             }}));
    }
    ~FirstCopy() { LetItQuit(); }

    // Whether the first copy reached its main menu.
    bool IsReady()
    {
        close(m_Ready[1]);
        char said = 0;
        return m_Process > 0 && read(m_Ready[0], &said, 1) == 1;
    }
    // Lets the first copy quit and answers its exit code, -1 when it did not end by itself.
    int LetItQuit()
    {
        if (m_Process <= 0)
            return -1;
        close(m_GoOn[1]);
        int status = 0;
        const pid_t process = std::exchange(m_Process, 0);
        if (waitpid(process, &status, 0) != process || !WIFEXITED(status))
            return -1;
        return WEXITSTATUS(status);
    }

private:
    int m_Ready[2] = {-1, -1};
    int m_GoOn[2] = {-1, -1};
    pid_t m_Process = 0;
};

// Where the second copy plays: the folder, or another folder whose players' file leads to the first copy's file.
struct SSecondCopyCase {
    const char* m_Name;
    bool m_ThroughALink;
};

void PrintTo(const SSecondCopyCase& c, std::ostream* out)
{
    *out << c.m_Name;
}

class SecondCopyInTheGame : public SharedPlayersFileInTheGame, public testing::WithParamInterface<SSecondCopyCase> {};

} // namespace

// While the first copy plays, a second started under another login on the same players' file says that the program
// is already running and stops, before its window; a copy of another login in a folder of its own still plays.
TEST_P(SecondCopyInTheGame, StopsAsASecondCopyOfOneLoginDoes)
{
    const TempFolder runtimes;
    const OtherGameFolder second;
    const OtherGameFolder elsewhere;
    const TempFolder synced;
    const std::filesystem::path firstFolder = m_Folder.Path();
    if (GetParam().m_ThroughALink) {
        // Both folders' players' files lead to one file in a synchronised folder.
        const std::string shared = synced.Write("Profiles.dat", OnePlayerSharedFile("Ann"));
        std::filesystem::create_symlink(shared, m_Folder.Path() / "Stats.dat");
        std::filesystem::create_symlink(shared, second.Path() / "Stats.dat");
    }
    FirstCopy first(m_Folder.Path(), runtimes.Path() / "first");
    ASSERT_TRUE(first.IsReady()) << "the first copy did not reach its main menu";
    const std::filesystem::path secondFolder = GetParam().m_ThroughALink ? second.Path() : firstFolder;
    EXPECT_EXIT(PlayAsALoginOfItsOwn(secondFolder, runtimes.Path() / "second",
                                     {[] { Finish("the second copy plays beside the first\n"); }}),
                testing::ExitedWithCode(100),
                "Program Already Running: This program is already running.  Switch to its window to go on playing: "
                "click on it, or choose it in your desktop's list of open windows.");
    EXPECT_EXIT(PlayAsALoginOfItsOwn(elsewhere.Path(), runtimes.Path() / "elsewhere",
                                     {[] {
                                         FrontWindowAs<CMainMenuWindow>("the main menu elsewhere");
                                         Finish("");
                                     }}),
                testing::ExitedWithCode(0), "all held");
    EXPECT_EQ(first.LetItQuit(), 0);
}

INSTANTIATE_TEST_SUITE_P(EachWay, SecondCopyInTheGame,
                         testing::Values(SSecondCopyCase{"InTheSameFolder", false},
                                         SSecondCopyCase{"ThroughALinkToTheSameFile", true}),
                         [](const testing::TestParamInfo<SSecondCopyCase>& info) { return info.param.m_Name; });

// 3. Another program that writes the file.
namespace {

void WriteAsAnotherProgram(const std::filesystem::path& path, const std::string& bytes, std::ios::openmode mode)
{
    std::ofstream(path, std::ios::binary | mode) << bytes;
}

// What the other program does to the file while the game runs, and whether the game saved before it did.
struct SOtherProgramCase {
    const char* m_Name;
    bool m_FileAtStart;
    bool m_SavedBefore;
    void (*m_Write)(const std::filesystem::path& file);
};

void PrintTo(const SOtherProgramCase& c, std::ostream* out)
{
    *out << c.m_Name;
}

const std::string kOtherProgramsFile = OnePlayerSharedFile("Synced");

const SOtherProgramCase kOtherProgramCases[] = {
    // A sync tool's download: a new file renamed over the old one.
    {"ReplacesTheFile", true, true,
     [](const std::filesystem::path& file) {
         WriteAsAnotherProgram(file.string() + ".part", kOtherProgramsFile, std::ios::trunc);
         std::filesystem::rename(file.string() + ".part", file);
     }},
    {"AppendsToIt", true, true,
     [](const std::filesystem::path& file) { WriteAsAnotherProgram(file, kOtherProgramsFile, std::ios::app); }},
    // Before the game's first save, where there was no file as it started.
    {"MakesItWhereThereWasNone", false, false,
     [](const std::filesystem::path& file) { WriteAsAnotherProgram(file, kOtherProgramsFile, std::ios::trunc); }},
};

class OtherProgramInTheGame : public SharedPlayersFileInTheGame,
                              public testing::WithParamInterface<SOtherProgramCase> {};

SOtherProgramCase g_OtherProgram;

} // namespace

// The game's own saves are no change; what the other program wrote is kept as "Stats.dat.kept" before the save at quit
// writes the game's players over it, named in the makers' report and told in a box.
TEST_P(OtherProgramInTheGame, WhatItWroteIsKeptBesideTheFileAndThePlayerTold)
{
    g_OtherProgram = GetParam();
    if (g_OtherProgram.m_FileAtStart)
        m_Folder.Write("Stats.dat", OnePlayerSharedFile("Ann"));
    const std::string folder = std::filesystem::canonical(m_Folder.Path()).string();
    std::string written;
    EXPECT_EXIT(
        {
            platform::SetMessageBoxAnswerer(
                [](const std::string& caption, const std::string& text, platform::MessageBoxButtons) {
                    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
                    if (!std::filesystem::exists("Stats.dat.kept"))
                        std::fputs("the box came before the copy was kept\n", stderr);
                    return platform::MessageBoxAnswer::Ok;
                });
            Play(ThenQuitTheGame({[] {
                FrontWindowAs<CMainMenuWindow>("the main menu");
                std::string failures;
                if (g_OtherProgram.m_SavedBefore) {
                    // Twice, the second after the first's file: neither is a change.
                    for (int save = 0; save < 2; ++save) {
                        CStats::Get().SetDirty();
                        if (!CStats::Get().Save())
                            failures += "the game's own save failed\n";
                    }
                    if (PlayersFilesIn(".") != std::set<std::string>{"Stats.dat"})
                        failures += "the game's own saves kept a copy\n";
                }
                g_OtherProgram.m_Write("Stats.dat");
                HeldBeforeTheQuit(failures);
            }}));
        },
        testing::ExitedWithCode(0),
        testing::AllOf(
            testing::HasSubstr("held before the quit"),
            testing::HasSubstr("Data problem: The players' file \"Stats.dat\" was changed by another program since "
                               "the game read or saved it: it is kept as \"Stats.dat.kept\", and this save writes the "
                               "game's players over it."),
            testing::HasSubstr("Players' File Changed: Another program changed the players' file \"" + folder +
                               "/Stats.dat\" while the game ran (a program that synchronises folders, say).  What it "
                               "wrote is kept as \"" + folder + "/Stats.dat.kept\", and the game saves its own "
                               "players in its place."),
            testing::Not(testing::HasSubstr("the box came before")), testing::Not(testing::HasSubstr("Not Saved"))));
    EXPECT_EQ(PlayersFilesIn(m_Folder.Path()), (std::set<std::string>{"Stats.dat", "Stats.dat.kept"}));
    const std::string kept = ReadWholeFile((m_Folder.Path() / "Stats.dat.kept").string());
    EXPECT_TRUE(kept.ends_with(kOtherProgramsFile)) << "the copy is not what the other program wrote";
    // The game's own save, one compressed block, in the file's place.
    const std::string saved = ReadWholeFile((m_Folder.Path() / "Stats.dat").string());
    EXPECT_TRUE(!saved.empty() && saved[0] == '\x01') << "the game's players were not saved in the file's place";
}

INSTANTIATE_TEST_SUITE_P(EachWrite, OtherProgramInTheGame, testing::ValuesIn(kOtherProgramCases),
                         [](const testing::TestParamInfo<SOtherProgramCase>& info) { return info.param.m_Name; });
