#pragma once

#include "game/progression/profiles/Stats.h"

#include <filesystem>

// The process's statistics live in "Stats.dat" of the working folder and load on first use. For its life this points
// the working folder at a folder of the test's, so the first use starts a new profile there; at its end the
// statistics are saved there and let go, and the working folder is put back.
class ProcessStatsScope {
public:
    explicit ProcessStatsScope(const std::filesystem::path& folder) : m_Previous(std::filesystem::current_path())
    {
        std::filesystem::current_path(folder);
    }
    ~ProcessStatsScope()
    {
        CStats::Shutdown();
        std::filesystem::current_path(m_Previous);
    }
    ProcessStatsScope(const ProcessStatsScope&) = delete;
    ProcessStatsScope& operator=(const ProcessStatsScope&) = delete;

private:
    std::filesystem::path m_Previous;
};
