#pragma once

// Plays of the running game told as steps: StartGame on the headless back ends, then one step per pass of the main
// loop after a drawn frame, each queuing the player's mouse or looking at what the game did, until the last; and the
// helpers the steps share.
#include "shell/GameBase.h"
#include "game/framework/Game.h"
#include "game/framework/services/GameScreensService.h"
#include "game/framework/services/LevelFlowService.h"
#include "game/shop/level/LevelOptions.h"
#include "game/shop/microgames/MicroGame.h"
#include "game/progression/state/GameState.h"
#include "game/progression/upgrades/Upgrade.h"

#include "GameInAFork.h"
#include "CampaignDays.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

[[noreturn]] inline void FailGame(const std::string& what)
{
    std::fprintf(stderr, "%s\n", what.c_str());
    std::fflush(stderr);
    std::_Exit(3);
}

inline void Say(const char* what)
{
    std::fprintf(stderr, "%s\n", what);
}

inline void QueueGameClick(float x, float y)
{
    QueueMouseAt(platform::MessageKind::MouseMove, x, y, 0);
    QueueMouseAt(platform::MessageKind::ButtonDown, x, y, platform::kButtonLeft);
    QueueMouseAt(platform::MessageKind::ButtonUp, x, y, 0);
}

inline void QueueGameDrag(float fromX, float fromY, float toX, float toY)
{
    QueueMouseAt(platform::MessageKind::MouseMove, fromX, fromY, 0);
    QueueMouseAt(platform::MessageKind::ButtonDown, fromX, fromY, platform::kButtonLeft);
    QueueMouseAt(platform::MessageKind::MouseMove, (fromX + toX) / 2, (fromY + toY) / 2, platform::kButtonLeft);
    QueueMouseAt(platform::MessageKind::MouseMove, toX, toY, platform::kButtonLeft);
    QueueMouseAt(platform::MessageKind::ButtonUp, toX, toY, 0);
}

// A step runs once per pass of the main loop until it answers that it is done; the play ends after the last.
using CStep = std::function<bool()>;

inline void RunSteps(std::vector<CStep> steps)
{
    static std::vector<CStep> s_Steps;
    static size_t s_Next = 0;
    static int s_Passes = 0;
    s_Steps = std::move(steps);
    platform::QueueHeadlessProbe([] {
        static CPlayingPump s_Pump([] {
            // The pump also runs inside loading, in the middle of an update or a draw: a step runs only in the
            // first pass after a drawn frame, between frames.
            static uint32_t s_DrawsSeen = 0;
            const CGameBase* const game = GetGameBase();
            const uint32_t draws = game ? game->GetDrawCount() : 0;
            if (draws == 0 || draws == s_DrawsSeen)
                return;
            s_DrawsSeen = draws;
            if (++s_Passes > 3000) {
                const CMicroGame* const running = GetActiveMicroGame();
                FailGame("the play stalled at step " + std::to_string(s_Next) +
                         (running ? (running->IsFinished() ? ", its game finished" : ", its game running")
                                  : ", no game running"));
            }
            if (s_Next < s_Steps.size() && s_Steps[s_Next]())
                ++s_Next;
            if (s_Next == s_Steps.size()) {
                Say("the play is over");
                std::fflush(stderr);
                std::_Exit(0);
            }
        });
        GetSystemEventPumpService().Bind(s_Pump);
    });
}

inline CStep Once(std::function<void()> action)
{
    return [action = std::move(action)] {
        action();
        return true;
    };
}

// Waits some passes for queued input to be played.
inline CStep Settle(int passes)
{
    auto left = std::make_shared<int>(passes);
    return [left] { return --*left <= 0; };
}

// Begins the level of the level set at the index, as the world map's day button does after the menu has gone, with
// the upgrades the player bought before it (by name, as the store sells them).
inline CStep BeginLevelAt(int32_t index, std::vector<const char*> bought = {})
{
    return Once([index, bought] {
        GetGameScreensService().Get().Close(EGameWindow::MainMenu);
        GetLevelFlowService().Get().SetCurrentLevelIndex(index);
        GetGame()->ChooseStartingGameState(false);
        for (uint32_t assistant = 0; const char* name : bought) {
            const int32_t upgrade = GetUpgradeArray()->Find(name, -1);
            if (upgrade <= 0)
                FailGame(std::string("the store has no upgrade ") + name);
            const bool isAssistant = GetUpgradeArray()->GetAt(upgrade)->IsAssistant();
            CGameState::Get().AddPurchase(upgrade, 0, isAssistant ? assistant++ : CGameState::kNoAssistant);
        }
        GetGame()->BeginLevel();
        if (!CLevelOptions::GetCurrent())
            FailGame("the level " + std::to_string(index + 1) + " is not held");
    });
}

// The same for the day of the name, found as the step runs (the level set is the child's, read at start).
inline CStep BeginLevelNamed(const char* name, std::vector<const char*> bought = {})
{
    return Once([name, bought] {
        const int32_t index = LevelIndexNamed(name);
        if (index < 0)
            FailGame(std::string("the level set has no day named ") + name);
        BeginLevelAt(index, bought)();
    });
}
