#pragma once

#include <cstdint>

// The one clock of the process. Real time is a monotonic millisecond count; tests switch to a test clock that only
// moves when they advance it (sleeping on the test clock advances it instead of waiting).
namespace platform {

// Milliseconds since an arbitrary start, never going backwards.
uint64_t GetMilliseconds();

// The low 32 bits of GetMilliseconds, wrapping like the system tick counters the engine's clocks are built on.
uint32_t GetTicks32();

// Suspends the calling thread; on the test clock the clock moves forward by ms instead.
void SleepMs(uint32_t ms);

// Test clock. While it is in use every reading above comes from it.
void UseTestClock(uint64_t startMs);
void UseRealClock();
bool IsTestClock();
// Periodic timers due on the way make their calls at their due times first (platform/system/PeriodicTimer.h).
void AdvanceTestClock(uint64_t ms);
void SetTestClock(uint64_t ms);

} // namespace platform
