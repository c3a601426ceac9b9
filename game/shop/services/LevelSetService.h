#pragma once

#include "core/services/Service.h"

#include <cstdint>

class CLevelOptions;

// What the current player's statistics say about one level and about the player, for the level's text tokens.
struct CLevelPlayerFigures {
    // The level's "Times Completed" and "Times Failed" in the player's statistics.
    int32_t m_TimesCompleted = 0;
    int32_t m_TimesFailed = 0;
    int32_t m_BuildNumberCreatedWith = 0;
    bool m_IsFirstTimePlaying = false;
    // 0 is the kids' difficulty.
    int32_t m_Difficulty = 0;
};

// The level set: the game's levels in their order, the current one among them, and which of the player's records
// belongs to a level.
class CLevelSetService {
public:
    virtual ~CLevelSetService() = default;
    // The entry at the current level index; null when there is none.
    virtual CLevelOptions* GetCurrentEntry() = 0;
    // 0-based.
    virtual int32_t GetCurrentLevelIndex() const = 0;
    virtual int32_t GetLevelCount() const = 0;
    // The index of the first tutorial level, -1 when the set has none.
    virtual int32_t GetFirstTutorialLevel() const = 0;
    // Whether the level is marked "Is Last Standard Level".
    virtual bool IsLastStandardLevel(int32_t level) const = 0;
    // Whether the level's shop floor has a returns station.
    virtual bool HasReturnsStation(int32_t level) const = 0;
    // The story chapter the level tells once it is won, its "End of Level Story Chapter"; -1 for a level the set
    // does not have.
    virtual int32_t GetEndOfLevelStoryChapter(int32_t level) const = 0;
    // The current player's figures for the level, read from the player's record of it; false, leaving the figures
    // as they were, when there is no player.
    virtual bool GetPlayerFigures(const CLevelOptions& level, CLevelPlayerFigures& figures) const = 0;
};

// What the game does while no level set stands behind the service: the set is empty, no level is current (index
// 0), and no player has figures for a level. A test derives from it to answer only what it needs.
class CNoLevelSet : public CLevelSetService {
public:
    CLevelOptions* GetCurrentEntry() override { return nullptr; }
    int32_t GetCurrentLevelIndex() const override { return 0; }
    int32_t GetLevelCount() const override { return 0; }
    int32_t GetFirstTutorialLevel() const override { return -1; }
    bool IsLastStandardLevel(int32_t) const override { return false; }
    bool HasReturnsStation(int32_t) const override { return false; }
    int32_t GetEndOfLevelStoryChapter(int32_t) const override { return -1; }
    bool GetPlayerFigures(const CLevelOptions&, CLevelPlayerFigures&) const override { return false; }
};

CService<CLevelSetService>& GetLevelSetService();
