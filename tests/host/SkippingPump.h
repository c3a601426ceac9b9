#pragma once

#include "core/services/SystemEvents.h"
#include "game/framework/Game.h"
#include "shell/Application.h"
#include "shell/MessagePump.h"

#include "platform/system/Clock.h"

#include "GameInAFork.h"

#include <cstdint>
#include <functional>
#include <utility>

// The pump of a whole game's play. Drawing a frame costs many times what an update costs, so the game draws only
// one frame in kLooksPerDraw (or as many as asked): after each drawn frame (between frames; the pump also runs inside loading, in the middle
// of an update or a draw, where nothing is done) the pump plays kLooksPerDraw rounds of the queued input, a look of
// the player and kUpdatesPerLook updates of a frame's time, as a slow machine skips the drawing of frames. The
// player reads the game's state, not its pixels, so she looks as often as a quick person would while the days pass
// many times faster than they could if every frame were drawn.
class CSkippingPump final : public CSystemEventPump {
public:
    static constexpr int kLooksPerDraw = 12;
    static constexpr int kUpdatesPerLook = 5;

    explicit CSkippingPump(std::function<void()> look, int looksPerDraw = kLooksPerDraw)
        : m_Look(std::move(look)), m_LooksPerDraw(looksPerDraw)
    {
    }
    void ProcessSystemEvents() override
    {
        GetMessagePump().ProcessSystemEvents();
        platform::AdvanceTestClock(CPlayingPump::kPassMs);
        CGame* const game = GetGame();
        if (m_Looking || GetApplication().m_StartingUp || !game || game->IsRunningFrame() ||
            game->GetDrawCount() == 0 || game->GetDrawCount() == m_DrawsSeen)
            return;
        m_DrawsSeen = game->GetDrawCount();
        m_Looking = true;
        for (int look = 0; look < m_LooksPerDraw; ++look) {
            if (look > 0)
                GetMessagePump().ProcessSystemEvents();
            m_Look();
            for (int update = 0; update < kUpdatesPerLook; ++update) {
                platform::AdvanceTestClock(1000 / 60);
                game->Update(1.0f / 60.0f);
            }
        }
        m_Looking = false;
    }

private:
    std::function<void()> m_Look;
    const int m_LooksPerDraw;
    uint32_t m_DrawsSeen = 0;
    bool m_Looking = false;
};

