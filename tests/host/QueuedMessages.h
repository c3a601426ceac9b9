#pragma once

// Records for the game's queue of test input: made empty of all but their kind, and the clock's steps.
#include "core/services/DisplayMapping.h"

#include "platform/Platform.h"
#include "platform/window/Message.h"
#include "platform/window/Window.h"

#include <cmath>
#include <cstdint>

inline platform::Message MakeMessage(platform::MessageKind kind)
{
    platform::Message message;
    message.kind = kind;
    return message;
}

// The window made active, as the player's desktop gives it.
inline void QueueActivation()
{
    platform::Message activate = MakeMessage(platform::MessageKind::Activate);
    activate.activeState = 1;
    platform::QueueHeadlessMessage(activate);
}

// A message of the pointer at the game's point (x, y). Messages carry the window's pixels: on the headless back
// end they are the game's own, but the real window full screen shows the game scaled, with bars beside or above it,
// so a point there is first projected to where the game shows it.
inline platform::Message MakePointerMessage(platform::MessageKind kind, int x, int y)
{
    platform::Message message = MakeMessage(kind);
    message.x = x;
    message.y = y;
    if (const CDisplayMapping* const mapping = GetDisplayMappingService().Find(); mapping && !platform::IsHeadless()) {
        float windowX = static_cast<float>(x);
        float windowY = static_cast<float>(y);
        mapping->ProjectPoint(windowX, windowY);
        message.x = static_cast<int>(std::lround(windowX));
        message.y = static_cast<int>(std::lround(windowY));
    }
    return message;
}

// Moves the test clock on by that much before the next pass.
inline void QueueClockStep(uint32_t ms)
{
    platform::Message step = MakeMessage(platform::MessageKind::AdvanceClock);
    step.milliseconds = ms;
    platform::QueueHeadlessMessage(step);
}
