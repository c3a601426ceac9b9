// What a start tells the player when something is wrong, through StartGame on the headless back ends with the tests'
// answerer standing for the player at each box: a damaged content file is named with what is wrong in it, a game
// without its data says so and where it looked, and a sound start writes nothing of the sequence of no picture.
#include "game/progression/menus/MainMenuWindow.h"

#include "GameInAFork.h"
#include "GameScenario.h"

#include "platform/window/MessageBox.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

// Each box the game shows is answered as a player would, with its OK, once it is written where the test reads it.
void AnswerEveryBox()
{
    platform::SetMessageBoxAnswerer([](const std::string& caption, const std::string& text,
                                       platform::MessageBoxButtons) {
        std::fprintf(stderr, "answered the box \"%s\": %s\n", caption.c_str(), text.c_str());
        return platform::MessageBoxAnswer::Ok;
    });
}

} // namespace

// The main menu's layout as a crash or a failed copy may leave it: the start ends with a box that names the file
// and what its first line lacks.
TEST_F(StartGameWithContent, ADamagedContentFileEndsTheStartWithABoxNamingItAndWhatIsWrong)
{
    const struct {
        std::string bytes;
        const char* wrong;
    } cases[] = {
        {"", "The file is empty: its line 1 should name the class of the object it holds\\."},
        {std::string(4096, '\0'), "Its line 1 holds zero bytes where the name of the class of the object it holds "
                                  "was expected: the file is damaged\\."},
    };
    for (const auto& c : cases) {
        m_Folder.Write("Data/Resources/Main Menu Overlay.FOO", c.bytes);
        EXPECT_EXIT(Play(AnswerEveryBox), testing::ExitedWithCode(255),
                    std::string("answered the box \"Fatal Error\": Error loading file \"Resources/Main Menu "
                                "Overlay\\.FOO\"\\.  ") +
                        c.wrong);
    }
}

TEST_F(StartGameWithContent, WithoutItsDataTheGameSaysSoAndWhereItLooked)
{
    std::filesystem::remove_all(m_Folder / "Data");
    const std::string folder = std::filesystem::canonical(m_Folder.Path()).string();
    EXPECT_EXIT(Play(AnswerEveryBox), testing::ExitedWithCode(255),
                testing::HasSubstr("answered the box \"Game Data Not Found\": The game's data was not found.  The "
                                   "game looks for its folder \"Data\", or an archive of it, in the folder of the "
                                   "program, \"" + folder + "\", and neither is there."));
}

using StartUpReportsInTheGame = GameScenarioTest;

// The sequence list's entry of no picture is read as none: nothing about a picture of it reaches the terminal.
TEST_F(StartUpReportsInTheGame, AStartReachesTheMainMenuWithoutAWordOnTheSequenceOfNoPicture)
{
    EXPECT_EXIT(Play({
                    [] {
                        FrontWindowAs<CMainMenuWindow>("the main menu");
                        Finish("");
                    },
                }),
                testing::ExitedWithCode(0),
                testing::AllOf(testing::HasSubstr("all held"), testing::Not(testing::HasSubstr("!None"))));
}
