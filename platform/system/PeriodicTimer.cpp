#include "platform/system/PeriodicTimer.h"

#include "platform/system/Clock.h"
#include "platform/system/TestClockTimers.h"

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <vector>

namespace platform {

// What a timer's thread and the clock share. Everything but the period is guarded by the mutex.
struct PeriodicTimer::Schedule {
    explicit Schedule(uint32_t period) : m_PeriodMs(period) {}

    const uint32_t m_PeriodMs;
    std::mutex m_Mutex;
    std::condition_variable m_Changed;
    // Written under the mutex; read without it by the clock, which skips dead timers.
    std::atomic<bool> m_Killed{false};
    // Calls the test clock asked for and calls made; they differ while one is due or running.
    uint64_t m_CallsAsked = 0;
    uint64_t m_CallsMade = 0;
    // The test-clock time of the next call; guarded by the registry's mutex, not this one.
    uint64_t m_NextDueMs = 0;
    std::thread::id m_Thread;
};

namespace {

thread_local bool t_OnTimerThread = false;

// The timers that run, for the test clock to stop at their due times. Never destroyed: timers may still be killed
// while the process exits.
struct TimerRegistry {
    std::mutex m_Mutex;
    std::vector<std::shared_ptr<PeriodicTimer::Schedule>> m_Timers;
};

TimerRegistry& GetTimerRegistry()
{
    static TimerRegistry* const registry = new TimerRegistry();
    return *registry;
}

// Called with the registry's mutex held.
void ForgetDeadTimers(TimerRegistry& registry)
{
    std::erase_if(registry.m_Timers, [](const auto& timer) { return timer->m_Killed.load(); });
}

void MarkKilled(PeriodicTimer::Schedule& s)
{
    {
        const std::lock_guard<std::mutex> hold(s.m_Mutex);
        s.m_Killed = true;
    }
    s.m_Changed.notify_all();
}

// The timer's thread: waits a period on the real clock, or for the test clock to ask for a call, and makes the call
// without holding the lock, so that a call may read the clock, lock what it needs and even kill its timer.
void RunTimer(const std::shared_ptr<PeriodicTimer::Schedule>& schedule, const std::function<void()>& tick)
{
    using Clock = std::chrono::steady_clock;
    t_OnTimerThread = true;
    PeriodicTimer::Schedule& s = *schedule;
    const auto period = std::chrono::milliseconds(s.m_PeriodMs);
    std::unique_lock<std::mutex> lock(s.m_Mutex);
    auto nextReal = Clock::now() + period;
    while (!s.m_Killed) {
        if (IsTestClock()) {
            s.m_Changed.wait(lock, [&] { return s.m_Killed || s.m_CallsAsked != s.m_CallsMade || !IsTestClock(); });
            if (s.m_Killed || s.m_CallsAsked == s.m_CallsMade)
                continue;
            lock.unlock();
            tick();
            lock.lock();
            ++s.m_CallsMade;
            s.m_Changed.notify_all();
            nextReal = Clock::now() + period;
            continue;
        }
        if (s.m_Changed.wait_until(lock, nextReal, [&] { return s.m_Killed || IsTestClock(); }))
            continue;
        lock.unlock();
        tick();
        lock.lock();
        // A call that overran a whole period is not made up for: the next one comes a period from now.
        const auto now = Clock::now();
        nextReal += period;
        if (nextReal < now)
            nextReal = now + period;
    }
}

// Asks the timer's thread for one call and waits until it is made (or the timer dies).
void MakeOneCall(PeriodicTimer::Schedule& s)
{
    std::unique_lock<std::mutex> lock(s.m_Mutex);
    if (s.m_Killed)
        return;
    const uint64_t asked = ++s.m_CallsAsked;
    s.m_Changed.notify_all();
    s.m_Changed.wait(lock, [&] { return s.m_Killed || s.m_CallsMade >= asked; });
}

} // namespace

PeriodicTimer::PeriodicTimer() = default;

PeriodicTimer::~PeriodicTimer()
{
    Kill();
}

bool PeriodicTimer::Start(uint32_t periodMs, std::function<void()> tick)
{
    if (m_Schedule || periodMs == 0 || !tick)
        return false;
    auto schedule = std::make_shared<Schedule>(periodMs);
    {
        TimerRegistry& registry = GetTimerRegistry();
        const std::lock_guard<std::mutex> hold(registry.m_Mutex);
        ForgetDeadTimers(registry);
        schedule->m_NextDueMs = GetMilliseconds() + periodMs;
        registry.m_Timers.push_back(schedule);
    }
    try {
        m_Thread = std::make_unique<std::thread>(
            [schedule, call = std::move(tick)] { RunTimer(schedule, call); });
    } catch (const std::system_error&) {
        MarkKilled(*schedule);
        return false;
    }
    schedule->m_Thread = m_Thread->get_id();
    m_Schedule = std::move(schedule);
    m_StartedInProcess = static_cast<int>(getpid());
    return true;
}

void PeriodicTimer::Kill()
{
    if (!m_Schedule)
        return;
    const std::shared_ptr<Schedule> schedule = std::move(m_Schedule);
    const std::unique_ptr<std::thread> thread = std::move(m_Thread);
    if (m_StartedInProcess != static_cast<int>(getpid())) {
        // A copy made by fork: the thread belongs to the process this one was forked from, and only its handle
        // was copied, so it is neither joined nor detached.
        MarkKilled(*schedule);
        static std::vector<std::thread>* const abandoned = new std::vector<std::thread>();
        abandoned->push_back(std::move(*thread));
        return;
    }
    if (std::this_thread::get_id() == thread->get_id()) {
        // Killed by its own call: the thread ends when the call returns. The clock may be waiting for this very
        // call while it holds the registry, so the kill is marked last, once this timer is left as it will stay.
        thread->detach();
        MarkKilled(*schedule);
        return;
    }
    {
        // Not while the clock waits for one of this timer's calls: that call ends first.
        TimerRegistry& registry = GetTimerRegistry();
        const std::lock_guard<std::mutex> hold(registry.m_Mutex);
        MarkKilled(*schedule);
        ForgetDeadTimers(registry);
    }
    thread->join();
}

void AdvanceTestClockThroughTimers(uint64_t targetMs)
{
    if (t_OnTimerThread || !IsTestClock()) {
        SetTestClock(targetMs);
        return;
    }
    TimerRegistry& registry = GetTimerRegistry();
    const std::lock_guard<std::mutex> hold(registry.m_Mutex);
    for (;;) {
        PeriodicTimer::Schedule* due = nullptr;
        for (const auto& timer : registry.m_Timers)
            if (!timer->m_Killed && timer->m_NextDueMs <= targetMs &&
                (!due || timer->m_NextDueMs < due->m_NextDueMs))
                due = timer.get();
        if (!due)
            break;
        if (due->m_NextDueMs > GetMilliseconds())
            SetTestClock(due->m_NextDueMs);
        due->m_NextDueMs += due->m_PeriodMs;
        MakeOneCall(*due);
    }
    SetTestClock(targetMs);
}

void RestartTimersOnNewClock()
{
    TimerRegistry& registry = GetTimerRegistry();
    const std::lock_guard<std::mutex> hold(registry.m_Mutex);
    for (const auto& timer : registry.m_Timers) {
        timer->m_NextDueMs = GetMilliseconds() + timer->m_PeriodMs;
        // Taken and let go, so a thread between its clock test and its wait cannot miss the change.
        { const std::lock_guard<std::mutex> wake(timer->m_Mutex); }
        timer->m_Changed.notify_all();
    }
}

} // namespace platform
