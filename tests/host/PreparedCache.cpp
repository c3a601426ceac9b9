#include "PreparedCache.h"

#include "GameScenario.h"

#include "support/SourceTree.h"
#include "support/TempFolder.h"

#include <cstdlib>
#include <memory>
#include <system_error>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr const char* kCacheFolder = "Cache";

// In the forked child: the game started in the folder as a scenario starts it (its folder and clock set as the
// scenario's content folder sets them), ended once its main menu shows, when every picture the start loads has been
// cached.
[[noreturn]] void StartUntilTheMainMenu(const std::filesystem::path& folder)
{
    const int quiet = open("/dev/null", O_WRONLY);
    if (quiet >= 0) {
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
    }
    std::error_code failed;
    std::filesystem::current_path(folder, failed);
    if (failed)
        std::_Exit(2);
    platform::UseTestClock(50000);
    platform::ClearHeadlessMessages();
    PlayScenarioIn(folder, {[] { std::_Exit(0); }});
}

// The folder whose "Cache" holds the prepared caches, made at the first call; null where the game could not start.
// Kept to the end of the program (the folder is removed then, by the process that made it).
const TempFolder* PreparedFolder()
{
    static const TempFolder* const prepared = [] {
        auto folder = std::make_unique<TempFolder>();
        std::error_code failed;
        std::filesystem::copy(SourcePath("data"), folder->Path() / "Data", std::filesystem::copy_options::recursive,
                              failed);
        if (failed)
            return static_cast<TempFolder*>(nullptr);
        LeaveOutTheIntroVideo(folder->Path());
        const pid_t child = fork();
        if (child == 0)
            StartUntilTheMainMenu(folder->Path());
        int status = 0;
        if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
            !std::filesystem::is_directory(folder->Path() / kCacheFolder))
            return static_cast<TempFolder*>(nullptr);
        return folder.release();
    }();
    return prepared;
}

} // namespace

void CopyPreparedCacheInto(const std::filesystem::path& workingFolder)
{
    const TempFolder* const prepared = PreparedFolder();
    if (!prepared)
        return;
    std::error_code ignored;
    std::filesystem::copy(prepared->Path() / kCacheFolder, workingFolder / kCacheFolder,
                          std::filesystem::copy_options::recursive, ignored);
}
