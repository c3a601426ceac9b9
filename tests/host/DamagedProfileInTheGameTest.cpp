// A damaged "Stats.dat" in the running game: the player is told once, in a box, that the saved players could not
// be read and where the file was kept, and every damaged copy stays beside the new statistics.
#include "game/progression/menus/MainMenuWindow.h"
#include "game/progression/profiles/Stats.h"

#include "GameScenario.h"

#include "support/BoundSocket.h"

#include "platform/window/MessageBox.h"

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// The boxes the game showed, as "caption: text".
std::vector<std::string> g_Boxes;

class DamagedProfileInTheGame : public GameScenarioTest {
protected:
    // Starts the game up to its main menu, which it reaches with one new player after telling once that the
    // statistics were kept under the name.
    void PlayAndExpectToldOnceKeptAs(const std::string& kept)
    {
        const std::string folder = std::filesystem::canonical(m_Folder.Path()).string();
        EXPECT_EXIT(
            {
                platform::SetMessageBoxAnswerer(
                    [](const std::string& caption, const std::string& text, platform::MessageBoxButtons) {
                        g_Boxes.push_back(caption + ": " + text);
                        return platform::MessageBoxAnswer::Ok;
                    });
                Play({
                    [folder, kept] {
                        FrontWindowAs<CMainMenuWindow>("the main menu");
                        if (CStats::Get().GetPlayerCount() != 1)
                            Finish("the game does not start with one new player\n");
                        const std::string told = "Saved Players Not Read: The saved players could not be read from \"" +
                                                 folder + "/Stats.dat\": the file is damaged.  It was kept as \"" +
                                                 folder + "/" + kept + "\", and the game goes on without the "
                                                 "players it held.";
                        std::string failures;
                        for (const std::string& box : g_Boxes)
                            if (box != told)
                                failures += "an unexpected box: " + box + "\n";
                        if (g_Boxes.size() != 1)
                            failures += "the damaged file was told " + std::to_string(g_Boxes.size()) +
                                        " times, not once\n";
                        Finish(failures);
                    },
                });
            },
            testing::ExitedWithCode(0), "all held");
    }
};

} // namespace

TEST_F(DamagedProfileInTheGame, TellsThePlayerOnceWhereTheDamagedFileWasKeptAndKeepsTheEarlierOne)
{
    const std::string earlier = "a profile damaged in an earlier play";
    const std::string damaged = std::string("\x01\x20\x00\x00\x00\x40\x00\x00\x00", 9) + "not a compressed block";
    m_Folder.Write("Stats.dat.bad", earlier);
    m_Folder.Write("Stats.dat", damaged);
    PlayAndExpectToldOnceKeptAs("Stats.dat.bad2");
    EXPECT_EQ(ReadWholeFile(m_Folder / "Stats.dat.bad"), earlier);
    EXPECT_EQ(ReadWholeFile(m_Folder / "Stats.dat.bad2"), damaged);
}

// A named pipe waits for a writer that never comes; the game must neither wait nor replace it.
TEST_F(DamagedProfileInTheGame, MovesAsideAStatsFileThatIsNoRegularFileWithoutWaitingForIt)
{
    const std::string path = m_Folder / "Stats.dat";
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    PlayAndExpectToldOnceKeptAs("Stats.dat.bad");
    EXPECT_TRUE(std::filesystem::is_fifo(m_Folder / "Stats.dat.bad"));

    const BoundSocket listener(path);
    ASSERT_TRUE(listener.IsBound());
    PlayAndExpectToldOnceKeptAs("Stats.dat.bad2");
    EXPECT_TRUE(std::filesystem::is_socket(m_Folder / "Stats.dat.bad2"));
}
