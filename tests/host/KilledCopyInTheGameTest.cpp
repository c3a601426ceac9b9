// A copy of the game killed in the middle of things: the next start is not kept out by a child it forked (a message
// box is shown by one), and the temporary files of the saves it cut short go once no copy holds the lock.
#include "game/progression/menus/MainMenuWindow.h"

#include "GameScenario.h"

#include "support/LockHolderProcess.h"

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>

namespace {

using KilledCopyInTheGame = GameScenarioTest;

// A process number that nobody has any more.
pid_t GoneProcess()
{
    const pid_t gone = fork();
    if (gone == 0)
        _exit(0);
    waitpid(gone, nullptr, 0);
    return gone;
}

// The name a save's temporary file has beside the file it saves.
std::string TemporaryName(const std::string& saved, pid_t process, int serial)
{
    return "." + saved + "." + std::to_string(process) + "-" + std::to_string(serial) + "-1f2e3d";
}

// The main menu shows, and the scenario ends there.
const CScenario::CStep kAtTheMainMenu = [] {
    FrontWindowAs<CMainMenuWindow>("the main menu");
    Finish("");
};

} // namespace

TEST_F(KilledCopyInTheGame, StartsThoughAChildOfTheKilledCopyLivesOn)
{
    LockHolderProcess killed("Tatterly Running");
    ASSERT_TRUE(killed.TookTheLock());
    killed.Kill();
    EXPECT_EXIT(Play({kAtTheMainMenu}), testing::ExitedWithCode(0), "all held");
}

TEST_F(KilledCopyInTheGame, RemovesTheTemporaryFilesOfItsCutSavesOnceNoCopyHoldsTheLock)
{
    const pid_t gone = GoneProcess();
    LockHolderProcess running("Tatterly Running");
    ASSERT_TRUE(running.TookTheLock());
    // Of saves the game never makes at its start, too, so that no save of its own takes them away.
    const std::set<std::string> leftovers = {
        TemporaryName("Stats.dat", gone, 0), TemporaryName("Tatterly.CFG", gone, 1),
        TemporaryName("Screenshot000.png", gone, 2), TemporaryName("Stats.dat", running.GetProcessId(), 3)};
    const std::set<std::string> others = {"Stats.dat.bad", ".Stats.dat.bad", TemporaryName("Stats.dat", gone, 4) + "x"};
    for (const std::set<std::string>* names : {&leftovers, &others})
        for (const std::string& name : *names)
            m_Folder.Write(name, "x");

    // While another copy runs the start is refused, and touches nothing, not even what a copy that is gone left.
    EXPECT_EXIT(Play({[] { Finish("the start was not refused\n"); }}), testing::ExitedWithCode(1),
                "Program Already Running");
    for (const std::string& name : leftovers)
        EXPECT_TRUE(std::filesystem::exists(m_Folder / name)) << name;

    running.Kill();
    // This process's own number in a leftover is an earlier process's that had it.
    EXPECT_EXIT(
        {
            m_Folder.Write(TemporaryName("Screenshot001.png", getpid(), 5), "x");
            Play({kAtTheMainMenu});
        },
        testing::ExitedWithCode(0), "all held");
    for (const auto& entry : std::filesystem::directory_iterator(m_Folder.Path())) {
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(name.find("-1f2e3d") == std::string::npos || others.count(name) != 0) << name << " is left";
    }
    for (const std::string& name : others)
        EXPECT_TRUE(std::filesystem::exists(m_Folder / name)) << name;
}
