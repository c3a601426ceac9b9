/*
 * Checks the counters kept for one played level from three sides: the table of properties they are
 * registered in, the text form written from that table, and their tie to the level held as
 * current. Text is written by property name, so a counter without a name stays out of it. The last
 * test fills and empties the shared current-level holder and relies on finding it empty.
 */
#include "game/shop/level/LevelPlayStats.h"

#include "object/classes/ClassInfo.h"
#include "game/shop/level/CurrentLevel.h"
#include "game/shop/level/LevelOptions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

std::string PlayStatsText(CObject& object)
{
    uint32_t size = 0;
    const std::unique_ptr<uint8_t[]> text = object.WriteToMemory(size);
    return std::string(reinterpret_cast<const char*>(text.get()), size);
}

} // namespace

TEST(LevelPlayStats, RegistersItsCountersInFileOrder)
{
    // An empty string stands for a counter registered without a name, which the loop below expects
    // to be unlisted. Position matters: entry i is compared with the i-th property the class adds
    // itself.
    const std::vector<std::string> expected = {
        "Pacifierused", "Leftover Pacifiers", "Unused Group Pacifiers", "Moved Group Pacifier", "", "", "",
        "Return Clicks", "Return Invalid Clicks", "Return Clicks After Last Customer", "Return Times Full",
        "Return Longest Full", "Return Missed Coins", "Return Unused Power Ups", "Return Coin Revenue",
        "Micro Games Played", "Micro Games Skipped", "Micro Games Assisted", "Micro Game Clicks",
        "Micro Game Seconds", "Micro Game Sad Choice", "Max Queue Depth"};
    const CClassInfo* const info = CLevelPlayStats::SGetClassInfo();
    EXPECT_STREQ(info->GetName(), "CLevelPlayStats");
    EXPECT_EQ(info->GetParent(), CObject::SGetClassInfo());
    // Inherited properties come first in the table, so the class's own start at this index. The
    // count is asserted before the loop so that no index runs past the table.
    const int32_t first = info->GetInheritedCount();
    ASSERT_EQ(info->GetPropertyCount() - first, static_cast<int32_t>(expected.size()));
    for (int32_t i = 0; i < static_cast<int32_t>(expected.size()); ++i) {
        const CProperty* const property = info->GetProperty(first + i);
        EXPECT_EQ(property->GetName(), expected[static_cast<size_t>(i)]) << "property " << i;
        EXPECT_EQ(property->IsListed(), !expected[static_cast<size_t>(i)].empty()) << "property " << i;
    }
}

TEST(LevelPlayStats, StartsAtZeroAndWritesOnlyItsNamedCounters)
{
    CLevelPlayStats stats;
    EXPECT_TRUE(stats.AreAllPropertiesDefault());
    // 12 and 700 occur in no other counter set here, so finding "=12" or "=700" in the text could
    // only come from the unnamed ones.
    stats.m_FrameCount = 12;
    stats.m_PresentRateSum = 700.0f;
    stats.m_MicroGameSeconds = 2.5f;
    stats.m_PacifiersUsed = 3;
    const std::string text = PlayStatsText(stats);
    EXPECT_NE(text.find("Micro Game Seconds=2.5"), std::string::npos) << text;
    EXPECT_NE(text.find("Pacifierused=3"), std::string::npos) << text;
    EXPECT_EQ(text.find("=12"), std::string::npos) << "the frame count has no name to be written under";
    EXPECT_EQ(text.find("=700"), std::string::npos) << text;
}

TEST(LevelPlayStats, BelongsToTheLevelBeingPlayed)
{
    EXPECT_EQ(CLevelPlayStats::GetCurrent(), nullptr) << "no level, no statistics";
    CLevelOptions entry;
    CLevelOptions* const first = HoldLevelClone(GetCurrentLevelHolder(), entry);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->m_PlayStats, nullptr) << "made on first use";
    CLevelPlayStats* const stats = CLevelPlayStats::GetCurrent();
    ASSERT_NE(stats, nullptr);
    EXPECT_EQ(first->m_PlayStats, stats);
    stats->m_MicroGamesPlayed = 4;
    EXPECT_EQ(CLevelPlayStats::GetCurrent()->m_MicroGamesPlayed, 4);

    // The first level's statistics hang on the held object and not on entry, so holding entry
    // again starts without the 4 counted above.
    HoldLevelClone(GetCurrentLevelHolder(), entry);
    EXPECT_EQ(CLevelPlayStats::GetCurrent()->m_MicroGamesPlayed, 0) << "a new level counts afresh";
    GetCurrentLevelHolder().Hold(nullptr);
}
