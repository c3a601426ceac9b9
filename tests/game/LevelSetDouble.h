/*
 * Answers level queries from public fields that a test fills in before or between calls. The
 * vector of levels supplies the level count, the two flags and the story chapter, so these agree
 * with each other. The current entry and current index are separate fields, and nothing ties them
 * to the vector.
 */
#pragma once

#include "game/shop/services/LevelSetService.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// A level set of the test's making, bound in place of the game's for the life of the object: it answers from its
// members.
class CLevelSetDouble final : public CLevelSetService {
public:
    struct SLevel {
        bool m_HasReturnsStation = false;
        bool m_IsLastStandardLevel = false;
        int32_t m_EndOfLevelStoryChapter = 0;
    };

    CLevelSetDouble() : m_Binding(GetLevelSetService(), *this) {}

    CLevelOptions* GetCurrentEntry() override { return m_CurrentEntry; }
    int32_t GetCurrentLevelIndex() const override { return m_CurrentLevel; }
    int32_t GetLevelCount() const override { return static_cast<int32_t>(m_Levels.size()); }
    int32_t GetFirstTutorialLevel() const override { return m_FirstTutorialLevel; }
    // An index outside the vector throws std::out_of_range, a negative one too, as it converts to
    // a huge unsigned value. The story chapter query answers -1 instead.
    bool IsLastStandardLevel(int32_t level) const override { return m_Levels.at(level).m_IsLastStandardLevel; }
    bool HasReturnsStation(int32_t level) const override { return m_Levels.at(level).m_HasReturnsStation; }
    int32_t GetEndOfLevelStoryChapter(int32_t level) const override
    {
        if (level < 0 || level >= GetLevelCount())
            return -1;
        return m_Levels[static_cast<std::size_t>(level)].m_EndOfLevelStoryChapter;
    }
    bool GetPlayerFigures(const CLevelOptions& level, CLevelPlayerFigures& figures) const override
    {
        // Noted before the player test, so a call answered with false is recorded too.
        m_FiguresAskedFor = &level;
        if (!m_HasPlayer)
            return false;
        figures = m_PlayerFigures;
        return true;
    }

    CLevelOptions* m_CurrentEntry = nullptr;
    int32_t m_CurrentLevel = 0;
    int32_t m_FirstTutorialLevel = -1;
    std::vector<SLevel> m_Levels;
    bool m_HasPlayer = false;
    CLevelPlayerFigures m_PlayerFigures;
    // The level the last figures were asked for.
    mutable const CLevelOptions* m_FiguresAskedFor = nullptr;

private:
    // Declared last, so it is built after the fields above and destroyed before them.
    CServiceBinding<CLevelSetService> m_Binding;
};
