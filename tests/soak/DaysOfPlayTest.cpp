// The game played day after day by the scripted player on the headless back ends: what it keeps from one day to
// the next must stop growing after the first day. A day's textures, smaller copies and level belong to that day alone. Pictures are read once,
// on first use, and stay loaded (as a game shipped in archives reads them all at its start), so each day's figure
// is what the game keeps beside its loaded pictures; those only grow until every picture of the content has been
// read, and the log shows them.
#include "core/services/SystemEvents.h"
#include "game/progression/levels/CurrentLevelIndex.h"
#include "game/shop/level/CurrentLevel.h"

#include "HeldMemory.h"
#include "LoadedPictures.h"
#include "host/GameInAFork.h"
#include "host/ScriptedPlayer.h"
#include "host/SkippingPump.h"

#include "platform/window/Window.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

// The first day draws the shop floor and its customers for the first time; the map comes after it and the store
// after the second. The starts of the second and the third day are compared.
constexpr int32_t kDays = 3;
// What each day's start may keep beyond the second day's: the profile's records of the days played and the glyphs
// of texts first shown grow a little; the textures of a day's customers alone are ten times this.
constexpr uint64_t kMostGrowthAfterTheFirstDay = uint64_t{1} << 20;
// Each look plays a twelfth of a second; a drawn frame every few seconds of play still draws every screen the
// player stops at, and keeps the software renderer's share small.
constexpr int kLooksPerDrawnFrame = 48;

// Reads the memory kept at each day's start, at the first look after the day's level is taken (the screens before
// it let go of what they drew then). A day is taken more than once as it starts, so a day is told by its index. At
// the last day's start it ends the process: 3 when what was kept then is within kMostGrowthAfterTheFirstDay of what
// was kept at the second day's start, else 4.
class CDayStartMemory {
public:
    void Look()
    {
        const bool held = GetCurrentLevelHolder().GetLevel() != nullptr;
        const int32_t day = GetCurrentLevelIndex();
        if (held && day != m_Day) {
            m_Day = day;
            const uint64_t bytes = HeldBytes();
            const uint64_t pictures = LoadedPictureBytes();
            m_Kept.push_back(bytes > pictures ? bytes - pictures : 0);
            std::fprintf(stderr, "day %d starts: held %llu bytes, of them pictures %llu, kept beside them %llu "
                                 "(resident %llu bytes)\n",
                         static_cast<int>(m_Kept.size()), static_cast<unsigned long long>(bytes),
                         static_cast<unsigned long long>(pictures), static_cast<unsigned long long>(m_Kept.back()),
                         static_cast<unsigned long long>(ResidentBytes()));
            if (static_cast<int32_t>(m_Kept.size()) == kDays)
                std::_Exit(m_Kept.back() <= m_Kept[1] + kMostGrowthAfterTheFirstDay ? 3 : 4);
        }
    }

private:
    std::vector<uint64_t> m_Kept;
    int32_t m_Day = -1;
};

class DaysOfPlay : public StartGameWithContent {
protected:
    [[noreturn]] void PlayTheDays()
    {
        Play([] {
            platform::QueueHeadlessProbe([] {
                static CScriptedPlayer s_Player("Mia", kDays);
                static CDayStartMemory s_Memory;
                static CSkippingPump s_Pump(
                    [] {
                        s_Memory.Look();
                        s_Player.Pass();
                    },
                    kLooksPerDrawnFrame);
                GetSystemEventPumpService().Bind(s_Pump);
            });
        });
    }
};

} // namespace

TEST_F(DaysOfPlay, TheMemoryKeptStopsGrowingAfterTheFirstDay)
{
    EXPECT_EXIT(PlayTheDays(), testing::ExitedWithCode(3), "day 3 starts");
}
