/*
 * Tests the 64-bit millisecond clock and the helper that runs a function on exit. The clock widens
 * a tick that wraps at 32 bits, so it has to remember earlier readings, and the tests check this
 * both at a wrap and with two threads reading at once. The exit helper is checked for running its
 * function once, whether by hand or on destruction.
 */
#include "core/timing/Timing.h"

#include "support/TestClockScope.h"

#include "platform/system/Clock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

namespace {

class TimingTest : public testing::Test {
protected:
    const TestClockScope m_Clock{1000};
};

TEST_F(TimingTest, CarriesOnUpwardsWhenTheTickWraps)
{
    // The low 32 bits go from 0xFFFFFFFF to 5, which is 6 ms later and must not look like a jump
    // backwards.
    platform::SetTestClock(0xFFFFFFFFull);
    const int64_t beforeWrap = GetTimeMs64();
    platform::SetTestClock(0x100000005ull);
    const int64_t afterWrap = GetTimeMs64();
    EXPECT_EQ(afterWrap - beforeWrap, 6);

    platform::AdvanceTestClock(10);
    EXPECT_EQ(GetTimeMs64() - afterWrap, 10);
    EXPECT_EQ(GetTimeFrequency(), 1000);
}

// The timer thread reads the clock while the main thread does; a reading must never look like a wrap.
TEST_F(TimingTest, ReadingsFromTwoThreadsStayInOrderAndNeverJumpAWrap)
{
    const int64_t start = GetTimeMs64();
    constexpr int kReadsPerThread = 200000;
    std::atomic<int32_t> readersDone{0};
    std::atomic<int32_t> faults{0};
    std::atomic<int64_t> advanced{0};

    auto reader = [&] {
        int64_t previous = start;
        for (int i = 0; i < kReadsPerThread; ++i) {
            const int64_t now = GetTimeMs64();
            // The bound is loaded after the time was read. It only grows, so a late load can
            // loosen the check but never report a false fault.
            if (now < previous || now > start + advanced.load())
                faults.fetch_add(1);
            previous = now;
        }
        readersDone.fetch_add(1);
    };
    std::thread first(reader);
    std::thread second(reader);
    while (readersDone.load() < 2) {
        // The bound is raised before the clock moves, so a reader never sees a time beyond it.
        advanced.fetch_add(1);
        platform::AdvanceTestClock(1);
    }
    first.join();
    second.join();

    EXPECT_EQ(faults.load(), 0);
    EXPECT_EQ(GetTimeMs64(), start + advanced.load());
}

// A global counter, because the helper is given a plain function pointer that cannot carry state.
// The test resets it before use.
int g_ExitCalls = 0;
void CountExitCall()
{
    ++g_ExitCalls;
}

TEST(AtExitCall, RunsItsFunctionExactlyOnce)
{
    g_ExitCalls = 0;
    {
        CAtExitCall call(&CountExitCall);
        EXPECT_EQ(g_ExitCalls, 0);
    }
    EXPECT_EQ(g_ExitCalls, 1);

    {
        CAtExitCall call(&CountExitCall);
        // The first Run uses up the call, so neither the second Run nor the destructor calls the
        // function again.
        call.Run();
        call.Run();
        EXPECT_EQ(g_ExitCalls, 2);
    }
    EXPECT_EQ(g_ExitCalls, 2);

    {
        CAtExitCall call;
        // Running an empty helper does nothing and does not use it up: the function set afterwards
        // still runs on destruction.
        call.Run();
        call.Set(&CountExitCall);
    }
    EXPECT_EQ(g_ExitCalls, 3);
}

} // namespace
