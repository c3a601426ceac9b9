#pragma once

#include <cstdint>

class CJString;

// What the player profiles ask of the game object and of the level set, which plug in from elsewhere. Each hook may
// be null; the profiles then do without: the channel is the game's own (its channel file), no level is current (index 0), the
// level set is empty and has no tutorial levels.
struct CProfileHooks {
    // Replaces the distribution channel of the running installation, which otherwise comes from the channel file;
    // only profiles of this channel are offered.
    void (*m_GetChannelName)(CJString& name) = nullptr;
    // The index of the current level in the level set.
    int32_t (*m_GetCurrentLevelIndex)() = nullptr;
    // The number of levels of the level set.
    int32_t (*m_GetLevelCount)() = nullptr;
    // The index of the first tutorial level, -1 when the set has none.
    int32_t (*m_GetFirstTutorialLevel)() = nullptr;
    // Whether the level is marked "Is Last Standard Level".
    bool (*m_IsLastStandardLevel)(int32_t level) = nullptr;
    // Whether the level's shop floor has a returns station.
    bool (*m_HasReturnsStation)(int32_t level) = nullptr;
};

CProfileHooks& GetProfileHooks();

// The channel name through the hook, or the game's own.
CJString GetProfileChannelName();
int32_t GetCurrentLevelIndex();
int32_t GetLevelCount();
int32_t GetFirstTutorialLevel();
