#include "core/timing/Timing.h"

#include "platform/system/Clock.h"

#include <mutex>

namespace {

// The stream refill reads the clock from the timer thread while the game reads it on the main thread; the tick is
// read under the lock too, or a reading taken just before another thread's newer one would look like a wrap.
std::mutex g_ClockLock;
int64_t g_LastTimeMs = 0;
int64_t g_WrapOffsetMs = 0;

constexpr int64_t kTickWrapMs = int64_t{1} << 32;

} // namespace

int64_t GetTimeMs64()
{
    const std::lock_guard<std::mutex> lock(g_ClockLock);
    int64_t now = static_cast<int64_t>(platform::GetTicks32()) + g_WrapOffsetMs;
    if (now < g_LastTimeMs) {
        g_WrapOffsetMs += kTickWrapMs;
        now += kTickWrapMs;
    }
    g_LastTimeMs = now;
    return now;
}

int64_t GetTimeFrequency()
{
    return 1000;
}

void CAtExitCall::Run()
{
    const Function function = m_Function;
    m_Function = nullptr;
    if (function)
        function();
}
