#pragma once

#include <cstdint>

// What the clock asks of the periodic timers while the test clock runs (platform/system only).
namespace platform {

// Moves the test clock forward to `targetMs`, stopping at every due time of a periodic timer on the way and having
// that timer's thread run its call before the clock goes on. From a timer's own thread it only moves the clock.
void AdvanceTestClockThroughTimers(uint64_t targetMs);

// The clock changed between real and test time: each timer starts its period again on the clock now in use.
void RestartTimersOnNewClock();

} // namespace platform
