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

// Whether the shared caches are there and were made after this program was built: copied caches are newer than
// the content, so the game would trust caches that an older build, or content since changed, made.
bool IsPreparedForThisProgram(const std::filesystem::path& cache)
{
    std::error_code failed;
    const auto made = std::filesystem::last_write_time(cache, failed);
    if (failed)
        return false;
    const auto built = std::filesystem::last_write_time("/proc/self/exe", failed);
    return !failed && made >= built;
}

// The folder whose "Cache" the tests copy: the run's shared one, else one this program prepares at the first call.
// Empty where the game could not start.
const std::filesystem::path& PreparedFolder()
{
    // Kept to the end of the program, and removed then by the process that made it; the tests' forked games, which
    // leave through exit(), leave it be.
    static std::unique_ptr<const TempFolder> own;
    static const std::filesystem::path prepared = [] {
        const char* const shared = std::getenv(kPreparedCacheVariable);
        if (shared && *shared && IsPreparedForThisProgram(std::filesystem::path(shared) / kCacheFolder))
            return std::filesystem::path(shared);
        own = std::make_unique<const TempFolder>();
        return PrepareCacheIn(own->Path()).empty() ? own->Path() : std::filesystem::path();
    }();
    return prepared;
}

// Prepares into a folder of its own beside the target, so that a test of another run reading the target meanwhile
// sees the last caches whole or none.
std::string PrepareBeside(const std::filesystem::path& folder, const std::filesystem::path& fresh)
{
    std::error_code failed;
    std::filesystem::create_directories(fresh, failed);
    if (failed)
        return "the folder " + fresh.string() + " could not be made: " + failed.message();
    std::filesystem::copy(SourcePath("data"), fresh / "Data", std::filesystem::copy_options::recursive, failed);
    if (failed)
        return "the content could not be copied into " + fresh.string() + ": " + failed.message();
    LeaveOutTheIntroVideo(fresh);
    const pid_t child = fork();
    if (child == 0)
        StartUntilTheMainMenu(fresh);
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child)
        return "the game could not be started in a fork";
    const bool reached = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    // A start cut short leaves its log and no caches, which no program then copies.
    if (!reached)
        std::filesystem::remove_all(fresh / kCacheFolder, failed);
    std::filesystem::remove_all(folder, failed);
    if (failed)
        return "the earlier caches in " + folder.string() + " could not be removed: " + failed.message();
    std::filesystem::rename(fresh, folder, failed);
    if (failed)
        return "the caches could not be moved into " + folder.string() + ": " + failed.message();
    const std::string log = (folder / kLogName).string();
    if (!reached)
        return "the game did not reach its main menu; what it printed is in " + log;
    if (!std::filesystem::is_directory(folder / kCacheFolder, failed))
        return "the game built no caches; what it printed is in " + log;
    return {};
}

} // namespace

std::string PrepareCacheIn(const std::filesystem::path& folder)
{
    const std::filesystem::path fresh = folder.string() + ".new." + std::to_string(getpid());
    std::error_code ignored;
    std::filesystem::remove_all(fresh, ignored);
    std::string fault = PrepareBeside(folder, fresh);
    std::filesystem::remove_all(fresh, ignored);
    return fault;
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
