#pragma once

#include "core/strings/JString.h"

#include <cstdint>

class CLevelOptions;
class CObject;
class CPlayfield;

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

// Where the level options reach parts of the game that plug in from elsewhere: the level set, the player's
// statistics, the music player, the advice and the micro-games. Every hook may be null; the level options then do
// as if the part had nothing to say (no level-set entry, a player of all zeros, no song, no advice, a micro-game
// without a playfield).
struct CLevelHooks {
    // The level set's entry at the current level index; null when there is none.
    CLevelOptions* (*m_GetLevelSetEntry)() = nullptr;
    // The current level index of the level set (0-based).
    int32_t (*m_GetCurrentLevelIndex)() = nullptr;
    // The current player's figures for the level; false when there is no player.
    bool (*m_GetPlayerFigures)(const CLevelOptions& level, CLevelPlayerFigures& figures) = nullptr;
    // Stops the music player's song when one plays.
    void (*m_StopSong)() = nullptr;
    // The name of the advice the advice system selected last; empty when none.
    CJString (*m_GetLastAdviceName)() = nullptr;
    // The playfield of a running micro-game; null when it has none.
    CPlayfield* (*m_GetMicroGamePlayfield)(CObject& microGame) = nullptr;
};

// The process's hooks; owners set the members they serve.
CLevelHooks& GetLevelHooks();
