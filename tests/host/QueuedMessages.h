#pragma once

// Records for the game's queue of test input: made empty of all but their kind, and the clock's steps.
#include "platform/window/Message.h"
#include "platform/window/Window.h"

#include <cstdint>

inline platform::Message MakeMessage(platform::MessageKind kind)
{
    platform::Message message;
    message.kind = kind;
    return message;
}

// Moves the test clock on by that much before the next pass.
inline void QueueClockStep(uint32_t ms)
{
    platform::Message step = MakeMessage(platform::MessageKind::AdvanceClock);
    step.milliseconds = ms;
    platform::QueueHeadlessMessage(step);
}
