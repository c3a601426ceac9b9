/*
 * Answers each time reading from the steady clock or from a stored test count, as an atomic flag
 * says at that moment. Switching between the two restarts the timers, and a sleep on the test
 * clock becomes an advance of it.
 */
#include "platform/system/Clock.h"

#include "platform/system/TestClockTimers.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace platform {
namespace {

// The test clock is read from the timer thread too, so its state is atomic.
std::atomic<bool> g_UseTestClock{false};
std::atomic<uint64_t> g_TestClockMs{0};

uint64_t RealMilliseconds()
{
    using namespace std::chrono;
    return static_cast<uint64_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

} // namespace

uint64_t GetMilliseconds()
{
    return g_UseTestClock.load() ? g_TestClockMs.load() : RealMilliseconds();
}

uint32_t GetTicks32()
{
    return static_cast<uint32_t>(GetMilliseconds());
}

void SleepMs(uint32_t ms)
{
    if (g_UseTestClock.load()) {
        AdvanceTestClock(ms);
        return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void UseTestClock(uint64_t startMs)
{
    // Stored before the flag, so a thread that sees the test clock in use does not read a count
    // from before the switch.
    g_TestClockMs.store(startMs);
    g_UseTestClock.store(true);
    RestartTimersOnNewClock();
}

void UseRealClock()
{
    g_UseTestClock.store(false);
    RestartTimersOnNewClock();
}

bool IsTestClock()
{
    return g_UseTestClock.load();
}

void AdvanceTestClock(uint64_t ms)
{
    AdvanceTestClockThroughTimers(g_TestClockMs.load() + ms);
}

void SetTestClock(uint64_t ms)
{
    // Jumps at once, backwards too, without going through the timers as AdvanceTestClock does.
    g_TestClockMs.store(ms);
}

} // namespace platform
