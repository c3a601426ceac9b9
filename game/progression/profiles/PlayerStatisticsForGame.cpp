/*
 * Connects the game's statistics service to the profiles: each clock call looks up the current
 * player afresh and adds to that profile's time, so a change of profile moves the counting with
 * it.
 */
#include "game/progression/profiles/PlayerStatisticsForGame.h"

#include "game/framework/services/PlayerStatisticsService.h"
#include "game/progression/profiles/PlayerStats.h"
#include "game/progression/profiles/Stats.h"

namespace {

class CPlayerStatisticsForGame final : public CPlayerStatisticsService {
public:
    // The time the program runs and the time spent in levels, on the current player's clocks.
    void AddProgramTime(float dt) override
    {
        // Time that passes while no player is current is counted for nobody.
        if (CPlayerStats* const player = CStats::Get().GetCurrentPlayer())
            player->m_SecondsProgramRunning += dt;
    }

    void AddLevelTime(float dt) override
    {
        if (CPlayerStats* const player = CStats::Get().GetCurrentPlayer())
            player->m_SecondsPlaying += dt;
    }

    void SaveOnShutdown() override { CStats::Shutdown(); }
};

} // namespace

CPlayerStatisticsService& GetPlayerStatisticsForGame()
{
    static CPlayerStatisticsForGame statistics;
    return statistics;
}
