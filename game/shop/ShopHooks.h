#pragma once

#include <cstdint>

class CFrameOverlayOptions;
class CObject;

// What the goods and the periods ask of the parts of the game that hold the stations on the shop floor, the
// profiles, the running level and the rules. Each part installs its hook when it exists; an empty hook
// answers as if the game had none of it.
struct CShopHooks {
    // Whether a visible station of the station type stands on the shop floor.
    bool (*m_HasVisibleStationOfType)(int32_t stationType) = nullptr;
    // The current player's profile, which holds "Discovered Items"; null without one.
    CObject* (*m_GetCurrentPlayer)() = nullptr;
    // The level being played, which holds "Period" and "Debug/Discovered Items This Level"; null outside a level.
    CObject* (*m_GetCurrentLevel)() = nullptr;
    // Whether the hidden debug mode's forced level completion is pending: discoveries then stay out of the profile.
    bool (*m_IsForcedLevelCompletionPending)() = nullptr;
    // The rules' "Level Select Menu Frame Overlay" layout; null without one.
    CFrameOverlayOptions* (*m_GetLevelSelectLayout)() = nullptr;
};

CShopHooks& GetShopHooks();
