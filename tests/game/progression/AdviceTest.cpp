/*
 * Checks which entry of the advice list is picked next, from each entry's level window and from
 * the levels played since it was last shown. Tests fill the list through Add, move the current
 * level index or the history's levels played, call PickNext and turn the returned pointer into a
 * list index with IndexOf. A pick made with true is recorded in the history, so the rows of the
 * first test depend on the rows before them.
 */
#include "game/progression/advice/AdviceOptions.h"

#include "game/progression/advice/Advice.h"
#include "game/progression/advice/AdviceHistory.h"
#include "game/progression/levels/CurrentLevelIndex.h"

#include "game/ProcessStatsScope.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// Advice made in code, owned by the options' list through its property; the current player's history is the one the
// options read.
class AdvicePickTest : public testing::Test {
protected:
    // The level index lives outside the fixture, so a test that ends at index 40 would otherwise
    // pass it on to the next one.
    ~AdvicePickTest() override { SetCurrentLevelIndex(0); }

    CAdvice& Add(uint32_t minLevel, uint32_t maxLevel, uint32_t canShowAfter)
    {
        auto* const list = static_cast<const CPropertyArrayProperty*>(
            CAdviceOptions::SGetClassInfo()->FindProperty("Advice List"));
        const int32_t at = m_Options.m_AdviceList.GetCount();
        list->SetCount(&m_Options, at + 1);
        // Creates an entry only where growing the list left the place null.
        if (!m_Options.m_AdviceList[at])
            m_Options.m_AdviceList[at] = new CAdvice;
        CAdvice& advice = *m_Options.m_AdviceList[at];
        advice.m_MinLevel = minLevel;
        advice.m_MaxLevel = maxLevel;
        advice.m_CanShowAfter = canShowAfter;
        return advice;
    }

    // Gives -1 for null as well, which is how the tests read "no advice applies".
    int32_t IndexOf(const CAdvice* advice)
    {
        for (int32_t i = 0; i < m_Options.m_AdviceList.GetCount(); ++i)
            if (m_Options.m_AdviceList[i] == advice)
                return i;
        return -1;
    }

    TempFolder m_Folder;
    ProcessStatsScope m_Stats{m_Folder.Path()};
    CAdviceOptions m_Options;
};

} // namespace

TEST_F(AdvicePickTest, RecentAdviceWaitsItsLevelsAndTheFirstApplicableComesBackWhenAllAreRecent)
{
    Add(0, 0, 3);
    Add(0, 0, 3);
    SetCurrentLevelIndex(0);
    CAdviceHistory& history = *GetCurrentAdviceHistory();
    history.m_LevelsPlayed = 5;
    ASSERT_EQ(IndexOf(m_Options.PickNext(true)), 0);
    EXPECT_EQ(history.GetShownAt(0), 5u);
    // Levels played, and which entry comes next: a recorded entry waits until more than three levels have passed;
    // when both wait, the first comes back anyway.
    struct Case {
        // Entry 0 was shown at 5. At 6 it has waited one level, so entry 1 comes; at 9 it has
        // waited four and returns; at 10 entry 1 has waited four since 6; at 11 the waits are two
        // and one, so the first comes.
        uint32_t levelsPlayed;
        int32_t picked;
    } const cases[] = {{6, 1}, {9, 0}, {10, 1}, {11, 0}};
    for (const Case& c : cases) {
        history.m_LevelsPlayed = c.levelsPlayed;
        EXPECT_EQ(IndexOf(m_Options.PickNext(true)), c.picked) << "after " << c.levelsPlayed << " levels";
    }
    EXPECT_EQ(history.GetShownAt(0), 11u);
    EXPECT_EQ(history.GetShownAt(1), 10u);
}

TEST_F(AdvicePickTest, TheLevelWindowBoundsEachAdviceAndNoneAppliesOutsideAll)
{
    Add(2, 3, 0);
    Add(5, 0, 0);
    // Windows count levels from 1 and include both ends: index 1 is level 2, the first inside 2 to
    // 3, and index 3 is level 4, in neither window. A maximum of 0 sets no upper end, so index 40
    // still gets the second entry.
    struct Case {
        int32_t levelIndex;
        int32_t picked;
    } const cases[] = {{0, -1}, {1, 0}, {2, 0}, {3, -1}, {4, 1}, {40, 1}};
    for (const Case& c : cases) {
        SetCurrentLevelIndex(c.levelIndex);
        EXPECT_EQ(IndexOf(m_Options.PickNext(false)), c.picked) << "level number " << c.levelIndex + 1;
    }
}
