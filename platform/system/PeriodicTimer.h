#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <thread>

// A function called again and again, a period apart, on a thread of its own: the streamed sound's refill runs on
// one. On the real clock the thread waits out each period itself. On the test clock it waits for the clock instead:
// whoever moves the test clock past a due time stops the clock there, has the timer's thread run that call and waits
// for it to end, so a test hears exactly the calls its clock steps cover, in order, on the timer's own thread.
namespace platform {

class PeriodicTimer {
public:
    PeriodicTimer();
    // Kills the timer.
    ~PeriodicTimer();
    PeriodicTimer(const PeriodicTimer&) = delete;
    PeriodicTimer& operator=(const PeriodicTimer&) = delete;

    // Calls `tick` every `periodMs` milliseconds from now on. False when the timer runs already, the period is 0 or
    // no thread can be started.
    [[nodiscard]] bool Start(uint32_t periodMs, std::function<void()> tick);
    // Once this returns no call runs and none follows. Called from inside a call, it stops the calls after it. A
    // timer that is not running is left as it is.
    void Kill();
    bool IsRunning() const { return m_Schedule != nullptr; }

    struct Schedule;

private:
    std::shared_ptr<Schedule> m_Schedule;
    std::unique_ptr<std::thread> m_Thread;
    // A copy of the process made by fork has no timer threads: one there is forgotten, never joined.
    int m_StartedInProcess = 0;
};

} // namespace platform
