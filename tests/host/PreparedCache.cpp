#include "PreparedCache.h"

#include "GameScenario.h"

#include "support/SourceTree.h"
#include "support/TempFolder.h"

#include <cstdlib>
#include <system_error>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr const char* kCacheFolder = "Cache";
// What the preparing game printed, beside the caches, for when it did not reach its main menu.
constexpr const char* kLogName = "prepare.log";

// In the forked child: the game started in the folder as a scenario starts it (its folder and clock set as the
// scenario's content folder sets them), ended once its main menu shows, when every picture the start loads has been
// cached.
[[noreturn]] void StartUntilTheMainMenu(const std::filesystem::path& folder)
{
    const int log = open((folder / kLogName).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (log >= 0) {
        dup2(log, STDOUT_FILENO);
        dup2(log, STDERR_FILENO);
    }
    std::error_code failed;
    std::filesystem::current_path(folder, failed);
    if (failed)
        std::_Exit(2);
    platform::UseTestClock(50000);
    platform::ClearHeadlessMessages();
    PlayScenarioIn(folder, {[] { std::_Exit(0); }});
}

// The folder whose "Cache" the tests copy: the run's shared one, else one this program prepares at the first call.
// Empty where the game could not start.
const std::filesystem::path& PreparedFolder()
{
    static const std::filesystem::path prepared = [] {
        std::error_code ignored;
        const char* const shared = std::getenv(kPreparedCacheVariable);
        if (shared && *shared && std::filesystem::is_directory(std::filesystem::path(shared) / kCacheFolder, ignored))
            return std::filesystem::path(shared);
        // Kept to the end of the program (the folder is removed then, by the process that made it, not by the
        // tests' forked games, which leave through exit()).
        const TempFolder* const own = new TempFolder();
        return PrepareCacheIn(own->Path()).empty() ? own->Path() : std::filesystem::path();
    }();
    return prepared;
}

} // namespace

std::string PrepareCacheIn(const std::filesystem::path& folder)
{
    std::error_code failed;
    std::filesystem::remove_all(folder, failed);
    std::filesystem::create_directories(folder, failed);
    if (failed)
        return "the folder " + folder.string() + " could not be made: " + failed.message();
    std::filesystem::copy(SourcePath("data"), folder / "Data", std::filesystem::copy_options::recursive, failed);
    if (failed)
        return "the content could not be copied into " + folder.string() + ": " + failed.message();
    LeaveOutTheIntroVideo(folder);
    const pid_t child = fork();
    if (child == 0)
        StartUntilTheMainMenu(folder);
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child)
        return "the game could not be started in a fork";
    const std::string log = (folder / kLogName).string();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "the game did not reach its main menu; what it printed is in " + log;
    if (!std::filesystem::is_directory(folder / kCacheFolder, failed))
        return "the game built no caches; what it printed is in " + log;
    return {};
}

void CopyPreparedCacheInto(const std::filesystem::path& workingFolder)
{
    const std::filesystem::path& prepared = PreparedFolder();
    if (prepared.empty())
        return;
    std::error_code ignored;
    std::filesystem::copy(prepared / kCacheFolder, workingFolder / kCacheFolder,
                          std::filesystem::copy_options::recursive, ignored);
}
