// Links in the data folder that lead back up it, as a player's tidying may leave: the game walks each real folder
// once and starts as it does without them.
#include "core/files/EnumerateFiles.h"
#include "core/files/EnumerateFilesCallback.h"
#include "core/files/FileEnumSpec.h"
#include "core/files/FileOpenFlags.h"
#include "game/progression/menus/MainMenuWindow.h"

#include "GameScenario.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

using DataLinksInTheGame = GameScenarioTest;

// Every name reported, names reported twice included.
class EveryName final : public CEnumerateFilesCallback {
public:
    int GetResult() override { return static_cast<int>(m_Names.size()); }
    void AddFile(const char* name, const CFileInformation&) override { m_Names.emplace_back(name); }
    bool Contains(const char*) override { return false; }

    std::vector<std::string> m_Names;
};

// Every file of the data folder and its folders, "-" folders too, as the walk lists them from the working folder.
std::vector<std::string> ListTheDataFolder()
{
    CFileEnumSpec request;
    request.Init("Data/", "");
    request.SetFlags(CFileEnumSpec::kAllFolders);
    EveryName names;
    EnumerateFiles(names, request, kOpenWorkingFolder);
    return names.m_Names;
}

} // namespace

TEST_F(DataLinksInTheGame, StartsAndListsEachRealFileOnceWithOneLinkBackUpOrTwo)
{
    const std::vector<std::string> real = ListTheDataFolder();
    ASSERT_GT(real.size(), 100u);
    // The walk of the library folder met the first as a way back into itself until the paths grew too long, and
    // doubled at each level with the second.
    struct Link { const char* name; const char* target; } const links[] = {
        {"Data/Resources/up", ".."}, {"Data/Resources/Interface/JWindowSkins/top", "../../.."}};
    for (const Link& link : links) {
        std::filesystem::create_directory_symlink(link.target, m_Folder / link.name);
        EXPECT_EXIT(Play({[real] {
                        FrontWindowAs<CMainMenuWindow>("the main menu");
                        Finish(ListTheDataFolder() == real ? "" : "the walk lists other files than are there\n");
                    }}),
                    testing::ExitedWithCode(0), "all held")
            << "with " << link.name;
    }
}
