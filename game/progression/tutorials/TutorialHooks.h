#pragma once

#include <cstdint>

class CMessage;
class CObject;
class CPlayfield;

// What tutorials need from the parts of the game that own the player profiles and the level being played. Each
// hook is empty until its owner installs it; tutorials then behave as when there is no profile or no level.
struct STutorialHooks {
    // The current player's profile, which keeps the tutorial history; null when there is none (a tutorial then
    // shows without being recorded).
    CObject* (*m_GetCurrentProfile)() = nullptr;
    // The current level's "Period" index; shown one higher as "%s[Decade]". 0 without a level.
    int32_t (*m_GetCurrentPeriodIndex)() = nullptr;
    // The current level's control-message handler, which hears a tutorial's messages before the playfield does.
    void (*m_HandleControlMessage)(CMessage& message) = nullptr;
    // The playfield of the current level's running micro-game, or null when none runs.
    CPlayfield* (*m_GetMicroGamePlayfield)() = nullptr;
};

// The process's hooks; owners set the members they serve.
STutorialHooks& GetTutorialHooks();
