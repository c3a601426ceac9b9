#include "platform/system/PeriodicTimer.h"

#include "platform/system/Clock.h"

#include "support/TestClockScope.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// A timer whose calls write down the clock's reading and the thread they ran on.
class PeriodicTimerTest : public testing::Test {
protected:
    void TearDown() override { m_Timer.Kill(); }

    bool Start(uint32_t periodMs)
    {
        return m_Timer.Start(periodMs, [this] {
            const std::lock_guard<std::mutex> hold(m_Mutex);
            m_Readings.push_back(platform::GetMilliseconds());
            m_OnOtherThread = m_OnOtherThread && std::this_thread::get_id() != m_TestThread;
        });
    }

    std::vector<uint64_t> Readings()
    {
        const std::lock_guard<std::mutex> hold(m_Mutex);
        return m_Readings;
    }

    // Outlives the timer, whose thread reads the clock until it is killed.
    const TestClockScope m_Clock{1000};
    platform::PeriodicTimer m_Timer;
    std::mutex m_Mutex;
    std::vector<uint64_t> m_Readings;
    bool m_OnOtherThread = true;
    const std::thread::id m_TestThread = std::this_thread::get_id();
};

TEST_F(PeriodicTimerTest, OnTheTestClockEachDueTimeMakesOneCallOnTheTimersThreadBeforeTheClockMovesOn)
{
    ASSERT_TRUE(Start(50));
    platform::AdvanceTestClock(49);
    EXPECT_TRUE(Readings().empty());
    platform::AdvanceTestClock(126);
    EXPECT_EQ(Readings(), (std::vector<uint64_t>{1050, 1100, 1150}));
    EXPECT_EQ(platform::GetMilliseconds(), 1175u);

    // Small steps and sleeps on the test clock reach the same due times.
    for (int i = 0; i < 5; ++i)
        platform::AdvanceTestClock(7);
    platform::SleepMs(40);
    EXPECT_EQ(Readings(), (std::vector<uint64_t>{1050, 1100, 1150, 1200, 1250}));
    EXPECT_TRUE(m_OnOtherThread);
}

TEST_F(PeriodicTimerTest, NoCallFollowsTheKill)
{
    ASSERT_TRUE(Start(10));
    platform::AdvanceTestClock(30);
    m_Timer.Kill();
    EXPECT_FALSE(m_Timer.IsRunning());
    platform::AdvanceTestClock(100);
    EXPECT_EQ(Readings().size(), 3u);
    m_Timer.Kill();

    // A killed timer starts again with a period of its own.
    ASSERT_TRUE(Start(25));
    EXPECT_FALSE(Start(25)) << "it runs already";
    platform::AdvanceTestClock(25);
    EXPECT_EQ(Readings().back(), 1155u);
}

TEST_F(PeriodicTimerTest, ACallThatKillsItsTimerIsTheLastOne)
{
    std::atomic<int> calls{0};
    ASSERT_TRUE(m_Timer.Start(20, [&] {
        if (++calls == 2)
            m_Timer.Kill();
    }));
    platform::AdvanceTestClock(200);
    EXPECT_EQ(calls.load(), 2);
    EXPECT_FALSE(m_Timer.IsRunning());
}

TEST_F(PeriodicTimerTest, OnTheRealClockAKillDoesNotWaitOutThePeriodAndAClockChangeRestartsIt)
{
    platform::UseRealClock();
    ASSERT_TRUE(Start(3600 * 1000));
    // The timer waits on the real clock now; on the test clock its period starts again from the test time.
    platform::UseTestClock(5000);
    platform::AdvanceTestClock(3600 * 1000);
    EXPECT_EQ(Readings(), (std::vector<uint64_t>{5000 + 3600 * 1000}));

    platform::UseRealClock();
    m_Timer.Kill();
    EXPECT_EQ(Readings().size(), 1u);
    EXPECT_FALSE(m_Timer.Start(0, [] {}));
}

} // namespace
