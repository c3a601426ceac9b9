#pragma once

// What story chapters ask of the player profiles. The profiles install their hook when they exist; an empty hook
// answers no.
struct CStoryHooks {
    // Whether the current player has perfected the standard levels (the test behind "Start Over?").
    bool (*m_HasPerfectedStandardLevels)() = nullptr;
};

CStoryHooks& GetStoryHooks();
