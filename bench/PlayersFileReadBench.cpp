// Reading the players' file as a hand merge, a sync tool or a tool that writes flags as words leaves it: every day's
// flags written as words, a merge's mark between the players, and every player given twice, so that the reader notes
// something on most lines and finds many players given twice. It is read against the clean file of the same size as
// the game writes it (players who won some days, nothing to note), timed in the same run: "noted/clean" is the noted
// read's time over the clean read's. A reader whose time grows faster than the text (a line counted from the start
// of the text for each note, players compared pair by pair) shows it as a ratio that grows with the file; a reader
// linear in what it notes keeps the ratio where it is at every size (the complexity reported is N, in bytes).
#include "MedianTime.h"

#include "core/files/DataPath.h"
#include "core/services/DataProblemReports.h"
#include "core/strings/JString.h"
#include "game/progression/profiles/Stats.h"
#include "game/progression/state/GameState.h"
#include "game/progression/tutorials/Tutorial.h"
#include "game/shop/ShopAndProgressionClasses.h"
#include "game/shop/customers/CustomerStyleSheetArray.h"
#include "game/shop/goods/Item.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// The problems the reader reports go nowhere: only the read is timed.
class CQuietReporter final : public CDataProblemReporter {
public:
    void ReportDataProblem(const CJString&) override {}
};

// A data folder with the content a player's defaults name (the mannequins' customers, the first game state), and
// the libraries opened on it, for the program's life.
class ProfileFolder {
public:
    ProfileFolder()
        : m_Root(std::filesystem::temp_directory_path() /
                 ("tatterly_bench_" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count())))
    {
        for (const char* customer : {"!None", "Male_Mannequin", "Female_Mannequin"})
            Write(std::string("Resources/") + customer + ".Customer.txt", "CCustomerStyleSheet\r\n{\r\n}\r\n");
        Write("Resources/Hat.Item.txt", "CItem\r\n{\r\n}\r\n");
        Write("Resources/!None.Tutorial.txt", "CTutorial\r\n{\r\n}\r\n");
        Write("Resources/Initial.GameState.txt", "CGameState\r\n{\r\n}\r\n");
        RegisterShopAndProgressionClasses();
        SetDataRoot(m_Root.string().c_str());
        GetCustomerStyleSheetArray()->Open(nullptr, "Resources", 0);
        GetItemArray()->Open(nullptr, "Resources", 0);
        GetTutorialArray()->Open(nullptr, "Resources", 0);
        GetGameStateArray()->Open(nullptr, "Resources", 0);
    }
    ~ProfileFolder() { std::filesystem::remove_all(m_Root); }

    std::string Write(const std::string& name, const std::string& bytes) const
    {
        const std::filesystem::path path = m_Root / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }

private:
    std::filesystem::path m_Root;
};

ProfileFolder& GetProfileFolder()
{
    static ProfileFolder folder;
    return folder;
}

// One player as the game writes it: eight days, the first three won; `words` writes the flags as words.
std::string Player(int32_t number, bool words)
{
    const auto flag = [words](bool on) { return std::string(words ? (on ? "true" : "false") : (on ? "1" : "0")); };
    std::string text = "\t\tPlayer=CPlayerStats\r\n\t\t{\r\n\t\t\tName=Player " + std::to_string(number) +
                       "\r\n\t\t\tID=" + std::to_string(number) +
                       "\r\n\t\t\tChannel=Corvane\r\n\t\t\tMannequin Defaults Applied=" + flag(true) +
                       "\r\n\t\t\tStats For Level List=Array\r\n\t\t\t{\r\n\t\t\t\tItem Count=8\r\n";
    for (int32_t day = 0; day < 8; ++day) {
        const bool won = day < 3;
        text += "\t\t\t\tStats For Level=CPlayerStatsForLevel\r\n\t\t\t\t{\r\n\t\t\t\t\tHas Been Played=" + flag(won) +
                "\r\n\t\t\t\t\tHas Been Completed=" + flag(won) + "\r\n\t\t\t\t\tTimes Completed=" +
                std::to_string(won ? 1 : 0) + "\r\n\t\t\t\t}\r\n";
    }
    return text + "\t\t\t}\r\n\t\t\tIs First Time Playing=" + flag(false) + "\r\n\t\t}\r\n";
}

// The file of the players given: with `noted`, flags written as words, every player given twice and a merge's mark
// after each; otherwise as the game writes it, with as many players as make `size` bytes when a size is given.
std::string PlayersFile(int32_t players, bool noted, size_t size = 0)
{
    std::string text = "CStats\r\n{\r\n\tCurrent Player=0\r\n\tPlayers=Array\r\n\t{\r\n";
    const std::string end = "\t}\r\n}\r\n";
    for (int32_t i = 0; i < players || (size > 0 && text.size() + end.size() < size); ++i) {
        if (!noted) {
            text += Player(i, false);
            continue;
        }
        for (int32_t copy = 0; copy < 2; ++copy)
            text += Player(i, true) + "=======\r\n";
    }
    return text + end;
}

// Reads the file as the game reads it at its start, once.
int32_t ReadPlayers(const std::string& path)
{
    CStats stats(path.c_str());
    if (!stats.Read())
        return -1;
    return stats.GetPlayerCount();
}

// The noted file of twice as many players as the argument (0.7 to 21 MB), read once an iteration; then it and the
// clean file of its size timed in pairs for the ratio, and the clean one alone for its rate.
void ReadNotedPlayersFile(benchmark::State& state)
{
    const ProfileFolder& folder = GetProfileFolder();
    CQuietReporter quiet;
    const CServiceBinding<CDataProblemReporter> binding(GetDataProblemReporterService(), quiet);
    const auto players = static_cast<int32_t>(state.range(0));
    const std::string noted = PlayersFile(players, true);
    const std::string clean = PlayersFile(0, false, noted.size());
    const std::string notedPath = folder.Write("Noted.dat", noted);
    const std::string cleanPath = folder.Write("Clean.dat", clean);
    // Each file is what it stands for: the noted one read whole with notes, the clean one without.
    CStats notedRead(notedPath.c_str());
    CStats cleanRead(cleanPath.c_str());
    if (!notedRead.Read() || notedRead.GetPlayerCount() != players * 2 || !notedRead.LeftSomethingOut() ||
        !cleanRead.Read() || cleanRead.GetPlayerCount() == 0 || cleanRead.LeftSomethingOut())
        state.SkipWithError("a file is not read as it stands for");
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadPlayers(notedPath));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(noted.size()));
    state.SetComplexityN(static_cast<int64_t>(noted.size()));
    state.counters["MB"] = static_cast<double>(noted.size()) / 1e6;
    state.counters["noted/clean"] = bench_timing::MedianProcessorRatio(
        5, [&] { benchmark::DoNotOptimize(ReadPlayers(notedPath)); },
        [&] { benchmark::DoNotOptimize(ReadPlayers(cleanPath)); });
    state.counters["clean MB/s"] =
        static_cast<double>(clean.size()) / 1e6 /
        bench_timing::MedianSeconds(5, [&] { benchmark::DoNotOptimize(ReadPlayers(cleanPath)); });
}
BENCHMARK(ReadNotedPlayersFile)
    ->Arg(250)
    ->Arg(1000)
    ->Arg(4000)
    ->Arg(8000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace
