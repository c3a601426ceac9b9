/*
 * Answers the shop side's questions about levels by joining the level set, the current level index
 * and the current player's statistics. It keeps no state of its own and looks things up at each
 * call, so the answers follow a change of level or player. A missing level set is a normal case
 * here and gives null, 0, -1 or false, depending on the question.
 */
#include "game/progression/levels/LevelSetForGame.h"

#include "game/shop/level/LevelOptions.h"
#include "game/shop/services/LevelSetService.h"
#include "game/progression/levels/CurrentLevelIndex.h"
#include "game/progression/levels/LevelSet.h"
#include "game/progression/profiles/PlayerStats.h"
#include "game/progression/profiles/PlayerStatsForLevel.h"
#include "game/progression/profiles/Stats.h"

#include <algorithm>
#include <cstdint>

namespace {

class CLevelSetForGame final : public CLevelSetService {
public:
    // Content without levels has nothing to play; an index outside a set that has levels is bad data.
    CLevelOptions* GetCurrentEntry() override
    {
        const CLevelSet* const levels = FindLevelSet();
        // An empty set has to be caught before GetLevelOrReport, for which even index 0 would be
        // out of range and fatal.
        if (!levels || levels->GetCount() == 0)
            return nullptr;
        return &levels->GetLevelOrReport(::GetCurrentLevelIndex());
    }
    // The leading :: picks the global function; without it the method would call itself.
    int32_t GetCurrentLevelIndex() const override { return ::GetCurrentLevelIndex(); }
    int32_t GetLevelCount() const override
    {
        const CLevelSet* const levels = FindLevelSet();
        return levels ? levels->GetCount() : 0;
    }
    int32_t GetFirstTutorialLevel() const override
    {
        const CLevelSet* const levels = FindLevelSet();
        // No level set gives the same -1 as a set in which no tutorial follows a standard level.
        return levels ? levels->GetFirstTutorialLevel() : -1;
    }
    bool IsLastStandardLevel(int32_t level) const override
    {
        const CLevelOptions* const entry = Find(level);
        return entry && entry->m_IsLastStandardLevel;
    }
    bool HasReturnsStation(int32_t level) const override
    {
        const CLevelOptions* const entry = Find(level);
        return entry && entry->HasReturnsStation();
    }
    int32_t GetEndOfLevelStoryChapter(int32_t level) const override
    {
        const CLevelOptions* const entry = Find(level);
        return entry ? entry->m_EndOfLevelStoryChapter : -1;
    }
    // The level's figures come from the player's record of the level being played.
    bool GetPlayerFigures(const CLevelOptions&, CLevelPlayerFigures& figures) const override
    {
        const CStats& stats = CStats::Get();
        const CPlayerStats* const player = stats.GetCurrentPlayer();
        // The figures are left untouched when there is no player, so the caller must look at the
        // result before using them.
        if (!player)
            return false;
        // The stored value is unsigned and the target signed, so it is capped before the cast:
        // 3,000,000,000 becomes 2,147,483,647 instead of turning negative. The build number and
        // both counters are treated the same way.
        figures.m_Difficulty = static_cast<int32_t>(std::min<uint32_t>(player->m_Difficulty, INT32_MAX));
        figures.m_BuildNumberCreatedWith = static_cast<int32_t>(std::min<uint32_t>(player->m_BuildNumberCreatedWith,
                                                                                   INT32_MAX));
        figures.m_IsFirstTimePlaying = player->m_IsFirstTimePlaying;
        // Set to 0 first because the player may have no record of this level, and the caller's
        // structure may hold older values.
        figures.m_TimesCompleted = 0;
        figures.m_TimesFailed = 0;
        if (const CPlayerStatsForLevel* const record = player->FindLevelStats(::GetCurrentLevelIndex())) {
            figures.m_TimesCompleted = static_cast<int32_t>(std::min<uint32_t>(record->m_TimesCompleted, INT32_MAX));
            figures.m_TimesFailed = static_cast<int32_t>(std::min<uint32_t>(record->m_TimesFailed, INT32_MAX));
        }
        return true;
    }

private:
    // Gives null for a missing set, an index out of range or an empty entry, which the questions
    // above turn into false or -1. Unlike GetCurrentEntry, it does not report a bad index.
    static const CLevelOptions* Find(int32_t level)
    {
        const CLevelSet* const levels = FindLevelSet();
        return levels && level >= 0 && level < levels->GetCount() ? levels->GetLevel(level) : nullptr;
    }
};

} // namespace

CLevelSetService& GetLevelSetForGame()
{
    static CLevelSetForGame levelSet;
    return levelSet;
}
