// The game played day after day by the scripted player, on the headless back ends and in the real window (the SDL
// window on the X server and the OpenGL device, full screen on the virtual display): what it keeps from one day to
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
#include <cstdlib>
#include <vector>

namespace {

// The first day draws the shop floor and its customers for the first time; the map comes after it and the store
// after the second. The starts of the second and the third day are compared.
constexpr int32_t kDays = 3;
// The real window's first held level comes at the main menu, before the first day: one start more reaches the
// third day's, which is compared with the first day's (the second day's start still holds the map's first drawing).
constexpr int32_t kDaysInTheRealWindow = kDays + 1;
// What each day's start may keep beyond the second day's: the profile's records of the days played and the glyphs
// of texts first shown grow a little; the textures of a day's customers alone are ten times this.
constexpr uint64_t kMostGrowthAfterTheFirstDay = uint64_t{1} << 20;
// Each look plays a twelfth of a second; a drawn frame every few seconds of play still draws every screen the
// player stops at, and keeps the software renderer's share small.
constexpr int kLooksPerDrawnFrame = 48;
// Mesa's software renderer draws the scaled full-screen window at several times the software device's cost: the real
// window draws half as often, a frame every eight seconds of play, which still draws every screen the player stops at.
constexpr int kLooksPerDrawnFrameInTheRealWindow = 2 * kLooksPerDrawnFrame;

// Reads the memory kept at each day's start, at the first look after the day's level is taken (the screens before
// it let go of what they drew then). A day is taken more than once as it starts, so a day is told by its index. At
// the last day's start it ends the process: 3 when what was kept then is within kMostGrowthAfterTheFirstDay of what
// was kept at the second start read, else 4.
class CDayStartMemory {
public:
    explicit CDayStartMemory(int32_t starts) : m_Starts(starts) {}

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
            if (static_cast<int32_t>(m_Kept.size()) == m_Starts)
                std::_Exit(m_Kept.back() <= m_Kept[1] + kMostGrowthAfterTheFirstDay ? 3 : 4);
        }
    }

private:
    const int32_t m_Starts;
    std::vector<uint64_t> m_Kept;
    int32_t m_Day = -1;
};

class DaysOfPlay : public StartGameWithContent {
protected:
    // `days` starts are read, the last ending the process; a frame is drawn every `looksPerDrawnFrame` looks.
    [[noreturn]] void PlayTheDays(int32_t days = kDays, int looksPerDrawnFrame = kLooksPerDrawnFrame)
    {
        Play([days, looksPerDrawnFrame] {
            platform::QueueHeadlessProbe([days, looksPerDrawnFrame] {
                static CScriptedPlayer s_Player("Mia", days);
                static CDayStartMemory s_Memory(days);
                static CSkippingPump s_Pump(
                    [] {
                        s_Memory.Look();
                        s_Player.Pass();
                    },
                    looksPerDrawnFrame);
                GetSystemEventPumpService().Bind(s_Pump);
            });
        });
    }
};

// The same days in the real window, where the textures live on the OpenGL device and the game is drawn scaled to the
// display; the player's clicks are projected to where the game shows their points.
using DaysOfPlayInTheRealWindow = DaysOfPlay;

} // namespace

TEST_F(DaysOfPlay, TheMemoryKeptStopsGrowingAfterTheFirstDay)
{
    EXPECT_EXIT(PlayTheDays(), testing::ExitedWithCode(3), "day 3 starts");
}

TEST_F(DaysOfPlayInTheRealWindow, TheMemoryKeptStopsGrowingAfterTheFirstDay)
{
    const char* const display = std::getenv("DISPLAY");
    if (!display || !*display)
        GTEST_SKIP() << "no virtual display to open the real window on";
    EXPECT_EXIT(
        {
            platform::ChooseWindowBackEnd(false);
            setenv("SDL_VIDEODRIVER", "x11", 1);
            PlayTheDays(kDaysInTheRealWindow, kLooksPerDrawnFrameInTheRealWindow);
        },
        testing::ExitedWithCode(3), "day 4 starts");
}
