#pragma once

// What the plays of the shop floor share: the player's mouse on the floor (presses, carries and releases at sprite
// positions), the customers by name, and the patience with which a play awaits an outcome.
#include "game/framework/playfield/CurrentPlayfield.h"
#include "game/framework/playfield/Playfield.h"
#include "game/framework/sprites/Sprite.h"
#include "game/shop/customers/Customer.h"
#include "game/shop/level/CurrentLevel.h"
#include "game/shop/level/LevelOptions.h"
#include "game/shop/level/LevelPlayStats.h"

#include "GameInAFork.h"

#include <cstdint>

inline void QueueFloorPress(const CFPoint& at)
{
    QueueMouseAt(platform::MessageKind::MouseMove, at.m_X, at.m_Y, 0);
    QueueMouseAt(platform::MessageKind::ButtonDown, at.m_X, at.m_Y, platform::kButtonLeft);
}

// A press and its release at the point, as a click.
inline void QueueFloorClick(const CFPoint& at)
{
    QueueFloorPress(at);
    QueueMouseAt(platform::MessageKind::ButtonUp, at.m_X, at.m_Y, 0);
}

// Carries what is held to the point in two moves, as a hand does, and lets go there.
inline void QueueCarryAndRelease(const CFPoint& from, const CFPoint& to)
{
    QueueMouseAt(platform::MessageKind::MouseMove, (from.m_X + to.m_X) / 2, (from.m_Y + to.m_Y) / 2,
                 platform::kButtonLeft);
    QueueMouseAt(platform::MessageKind::MouseMove, to.m_X, to.m_Y, platform::kButtonLeft);
    QueueMouseAt(platform::MessageKind::ButtonUp, to.m_X, to.m_Y, 0);
}

inline CSprite* FindFloorSprite(const char* name)
{
    return GetCurrentPlayfield() ? GetCurrentPlayfield()->FindSpriteByName(name) : nullptr;
}

inline CCustomer* FindCustomerNamed(const char* name)
{
    CSprite* const sprite = FindFloorSprite(name);
    return sprite ? dynamic_cast<CCustomer*>(sprite->GetAI()) : nullptr;
}

// Queued input reaches the game in the pass after it is queued and the shop floor in the update after that; the pump
// also runs while pictures load, with no update between its passes. An outcome is awaited for a few updates of the
// level before it counts as missing.
inline bool StillAwaiting(bool reached, int32_t& firstFrame)
{
    const int32_t frame = GetCurrentLevelHolder().GetLevel()->GetPlayStats().m_FrameCount;
    if (reached) {
        firstFrame = -1;
        return false;
    }
    if (firstFrame < 0)
        firstFrame = frame;
    if (frame - firstFrame < 6)
        return true;
    firstFrame = -1;
    return false;
}
