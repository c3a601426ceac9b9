// The game's start, headless, with the sample data in data/: from StartGame to the first frame the game draws once
// its start-up has ended, and the resident memory then and after the first day has been played. Each start runs in a child process (the game is started
// once a process) in a working folder of its own whose "Data" is a link to the source tree's data/: "cold" builds
// the frame caches there first, "warm" finds them built by the start before. "seconds" is the time to that frame,
// "resident MB" the memory then, and "cold/warm" the cold start's time over the warm one's in the same run.
//
// The game runs on the test clock, moved on by 50 ms at each pass of its pump as the start-up tests do: what the
// content makes the player wait for (the intro video's length, the splash's least time) passes at once, so the time
// measured is the work of starting, not the length of the intro.
//
// The frame measured is the first one the game draws after start-up (its splash, the intro video and the loading
// of its lists), when it has entered its main menu, and the memory is read there. The game then plays the first day
// for two minutes of game time (customers come, wait and leave on their own), the day is won and closed as the
// scenarios win it, and "resident MB after a day" is the memory once the end-of-level screen shows.

#include "core/services/Service.h"
#include "core/services/SystemEvents.h"
#include "core/system/HostStartupRecord.h"
#include "shell/Application.h"
#include "shell/GameBase.h"
#include "shell/MessagePump.h"
#include "game/framework/Game.h"
#include "game/framework/playfield/CurrentPlayfield.h"
#include "game/framework/playfield/Playfield.h"
#include "game/framework/playfield/PlayfieldLayer.h"
#include "game/framework/services/GameScreensService.h"
#include "game/framework/services/LevelFlowService.h"
#include "game/framework/sprites/Sprite.h"
#include "game/shop/customers/Customer.h"
#include "game/shop/level/LevelOptions.h"
#include "game/progression/endoflevel/EndOfLevelWindow.h"
#include "game/progression/state/GameState.h"
#include "platform/system/Clock.h"
#include "platform/window/Window.h"

#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// What a child reports through its pipe.
struct SStartResult {
    double seconds = 0.0;
    double residentMegabytes = 0.0;
    double residentMegabytesAfterADay = 0.0;
};

double ResidentMegabytes()
{
    std::ifstream statm("/proc/self/statm");
    uint64_t pages = 0;
    uint64_t resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Bound into the game by its first probe: each pass of the game's pump moves the test clock on, and each pass after
// start-up counts; the second such pass comes after a whole pass that drew a frame, where the start is measured. The
// first day is then begun, played, won and closed between the game's steps; once the end-of-level screen shows, the
// pump reports and ends the process, saving nothing.
class CFirstFramePump final : public CSystemEventPump {
public:
    static constexpr uint64_t kPassMs = 50;
    // Two minutes of game time on the floor before the day is won.
    static constexpr int kPassesOnTheFloor = 2400;
    // The longest wait for the end-of-level screen once the day is won.
    static constexpr int kPassesToTheEnd = 2400;

    CFirstFramePump(std::chrono::steady_clock::time_point start, int pipe) : m_Start(start), m_Pipe(pipe) {}

    void ProcessSystemEvents() override
    {
        GetMessagePump().ProcessSystemEvents();
        platform::AdvanceTestClock(kPassMs);
        if (GetApplication().m_StartingUp || ++m_PassesAfterStartUp < 2)
            return;
        if (m_PassesAfterStartUp == 2) {
            m_Result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - m_Start).count();
            m_Result.residentMegabytes = ResidentMegabytes();
        }
        // The day is changed only between the game's steps, never from a pump inside one (a picture loading).
        const CGameBase* const game = GetGameBase();
        if (game && !game->IsRunningFrame()) {
            if (!m_DayBegun) {
                m_DayBegun = true;
                BeginTheFirstDay();
            } else if (!m_DayWon && m_PassesAfterStartUp >= 2 + kPassesOnTheFloor) {
                m_DayWon = true;
                WinTheDay();
            }
        }
        const bool ended = GetEndOfLevelWindow() != nullptr;
        if (!ended && m_PassesAfterStartUp < 2 + kPassesOnTheFloor + kPassesToTheEnd)
            return;
        m_Result.residentMegabytesAfterADay = ended ? ResidentMegabytes() : 0.0;
        const bool written = write(m_Pipe, &m_Result, sizeof m_Result) == static_cast<ssize_t>(sizeof m_Result);
        _exit(written && ended ? 0 : 1);
    }

private:
    static void BeginTheFirstDay()
    {
        GetGameScreensService().Get().Close(EGameWindow::MainMenu);
        GetLevelFlowService().Get().SetCurrentLevelIndex(0);
        GetGame()->ChooseStartingGameState(false);
        GetGame()->BeginLevel();
    }

    // The day's goal is paid, every customer counted as sent, and those still in the shop go home.
    static void WinTheDay()
    {
        CLevelOptions* const level = CLevelOptions::GetCurrent();
        if (!level)
            return;
        CGameState::Get().AddRevenue(level->m_RequiredRevenue + 10.0f);
        level->m_CustomersSpawned = static_cast<int32_t>(level->m_Customers);
        const CPlayfield* const playfield = GetCurrentPlayfield();
        if (const CPlayfieldLayer* const customers = playfield ? playfield->FindLayer("Customers") : nullptr)
            for (int32_t i = 0; i < customers->GetSprites().GetCount(); ++i)
                if (auto* const customer = dynamic_cast<CCustomer*>(customers->GetSprites().At(i)->GetAI()))
                    customer->Leave();
    }

    std::chrono::steady_clock::time_point m_Start;
    int m_Pipe;
    int m_PassesAfterStartUp = 0;
    bool m_DayBegun = false;
    bool m_DayWon = false;
    SStartResult m_Result;
};

// A working folder for the starts of one run, its "Data" the source tree's data/.
class CWorkingFolder {
public:
    CWorkingFolder()
        : m_Path(std::filesystem::temp_directory_path() /
                 ("tatterly_startup_" + std::to_string(getpid())))
    {
        std::filesystem::create_directories(m_Path / "locks");
        std::filesystem::create_directory_symlink(std::filesystem::absolute(SourceData()), m_Path / "Data");
    }
    ~CWorkingFolder() { std::filesystem::remove_all(m_Path); }
    CWorkingFolder(const CWorkingFolder&) = delete;
    CWorkingFolder& operator=(const CWorkingFolder&) = delete;

    const std::filesystem::path& GetPath() const { return m_Path; }
    void DropCaches() const { std::filesystem::remove_all(m_Path / "Cache"); }

private:
    // TATTERLY_SOURCE_DIR when set, else the source tree above build/release/bin.
    static std::filesystem::path SourceData()
    {
        if (const char* source = std::getenv("TATTERLY_SOURCE_DIR"); source && *source)
            return std::filesystem::path(source) / "data";
        return std::filesystem::canonical("/proc/self/exe").parent_path() / "../../../data";
    }

    std::filesystem::path m_Path;
};

// One start of the game in a child process; false when it did not reach a frame.
bool StartOnce(const CWorkingFolder& folder, SStartResult& result)
{
    int ends[2];
    if (pipe(ends) != 0)
        return false;
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        setenv("TATTERLY_PLATFORM", "headless", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // The instance lock lives in the run's own folder, so that games started elsewhere on the machine do not
        // count as a second instance.
        setenv("TMPDIR", (folder.GetPath() / "locks").c_str(), 1);
        unsetenv("XDG_RUNTIME_DIR");
        const std::string executable = (folder.GetPath() / "tatterly").string();
        CHostStartupRecord record{"Tatterly", nullptr, const_cast<char*>(executable.c_str())};
        platform::UseTestClock(1000);
        // The window is the active one, as a player's is: a game in the background pauses its days.
        platform::Message activate;
        activate.kind = platform::MessageKind::Activate;
        activate.activeState = 1;
        platform::QueueHeadlessMessage(activate);
        const auto start = std::chrono::steady_clock::now();
        const int pipeEnd = ends[1];
        platform::QueueHeadlessProbe([start, pipeEnd] {
            static CFirstFramePump pump(start, pipeEnd);
            GetSystemEventPumpService().Bind(pump);
        });
        StartGame(&record);
        _exit(2);
    }
    close(ends[1]);
    const bool read = child > 0 && ::read(ends[0], &result, sizeof result) == static_cast<ssize_t>(sizeof result);
    close(ends[0]);
    int status = 0;
    if (child > 0)
        waitpid(child, &status, 0);
    return read && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The median start of a few, each cold (caches dropped first) or warm.
bool MedianStart(const CWorkingFolder& folder, bool cold, SStartResult& median)
{
    constexpr int kStarts = 3;
    std::vector<SStartResult> starts;
    for (int i = 0; i < kStarts; ++i) {
        if (cold)
            folder.DropCaches();
        SStartResult result;
        if (!StartOnce(folder, result))
            return false;
        starts.push_back(result);
    }
    std::sort(starts.begin(), starts.end(),
              [](const SStartResult& a, const SStartResult& b) { return a.seconds < b.seconds; });
    median = starts[kStarts / 2];
    return true;
}

void ReportStart(benchmark::State& state, bool cold)
{
    const CWorkingFolder folder;
    SStartResult measured;
    SStartResult other;
    for (auto _ : state) {
        // A warm start follows a start that built the caches.
        if (!cold && !StartOnce(folder, other)) {
            state.SkipWithError("the game did not start");
            return;
        }
        if (!MedianStart(folder, cold, measured) || !MedianStart(folder, !cold, other)) {
            state.SkipWithError("the game did not reach a frame after its start-up");
            return;
        }
        state.SetIterationTime(measured.seconds);
    }
    state.counters["seconds"] = measured.seconds;
    state.counters["resident MB"] = measured.residentMegabytes;
    state.counters["resident MB after a day"] = measured.residentMegabytesAfterADay;
    state.counters["cold/warm"] = cold ? measured.seconds / other.seconds : other.seconds / measured.seconds;
}

void BM_ColdStart(benchmark::State& state)
{
    ReportStart(state, true);
}
BENCHMARK(BM_ColdStart)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_WarmStart(benchmark::State& state)
{
    ReportStart(state, false);
}
BENCHMARK(BM_WarmStart)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
