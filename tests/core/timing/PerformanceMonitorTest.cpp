/*
 * Tests the profiler that measures named stretches of code and keeps a history of them per frame.
 * Start and Stop gather calls, self time and inclusive time for the current frame, and rolling
 * moves these into ring histories and clears them. Profiling is one switch for the whole process,
 * and a request to change it takes effect only at the next update of the monitors. The fixture
 * therefore turns it on before a test and off after it, and the test clock makes the measured
 * times exact.
 */
#include "core/timing/PerformanceMonitor.h"

#include "platform/system/Clock.h"
#include "support/TestClockScope.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

// The request alone changes nothing until the monitors are updated, so the two calls together
// switch at once. The update also clears the histories when the state changes.
void SwitchProfiling(bool on)
{
    RequestProfiling(on);
    UpdatePerformanceMonitors();
}

// For an unknown name the result is null, as GetItem answers null for an index that is not in the
// list.
CPerformanceMonitor* FindMonitor(const char* name)
{
    const CPerformanceMonitorList& list = GetPerformanceMonitorList();
    return list.GetItem(list.Find(name, -1));
}

// The newest stored frame of a history.
int64_t Newest(const CPerformanceMonitor& monitor, const CPerformanceHistory& history)
{
    // The position is the slot that will be written next, so the newest entry is one behind it.
    // Adding the length minus 1 steps back without going negative: with 90 slots, position 0 gives
    // slot 89.
    const int32_t position = (monitor.GetHistoryPosition() + kPerformanceHistoryLength - 1) % kPerformanceHistoryLength;
    return history.m_Entries[position];
}

class PerformanceMonitorTest : public testing::Test {
protected:
    void SetUp() override { SwitchProfiling(true); }
    void TearDown() override { SwitchProfiling(false); }

    const TestClockScope m_Clock{1000};
};

TEST_F(PerformanceMonitorTest, InnerMonitorTimeLeavesTheOuterSelfTime)
{
    CPerformanceMonitor outer("Outer", 0, 1.0f);
    CPerformanceMonitor inner("Inner", 0, 1.0f);
    outer.Start();
    platform::AdvanceTestClock(10);
    inner.Start();
    platform::AdvanceTestClock(20);
    inner.Stop();
    platform::AdvanceTestClock(5);
    outer.Stop();

    // The outer run lasts 10 + 20 + 5 = 35 ms. The 20 ms of the inner run are taken off its self
    // time and leave 15, but they stay in its inclusive time.
    EXPECT_EQ(outer.GetSelfTime(), 15);
    EXPECT_EQ(outer.GetInclusiveTime(), 35);
    EXPECT_EQ(inner.GetSelfTime(), 20);
    EXPECT_EQ(inner.GetInclusiveTime(), 20);
    EXPECT_EQ(outer.GetCalls(), 1);
    EXPECT_EQ(inner.GetCalls(), 1);
}

// The streamed sound's refill runs monitored reading code on the timer thread while the game's thread measures.
TEST_F(PerformanceMonitorTest, RunsOnAnotherThreadAreNotMeasuredAndLeaveTheGameThreadsRunsAlone)
{
    CPerformanceMonitor outer("Outer", 0, 1.0f);
    CPerformanceMonitor read("Read", 0, 1.0f);
    outer.Start();
    std::thread other([&read] {
        CPerformanceMonitorScope scope(read);
        read.Start();
        read.Stop();
    });
    // The other thread ends while the outer run is still open, so its starts and stops would
    // disturb that run if they were counted.
    other.join();
    platform::AdvanceTestClock(10);
    outer.Stop();

    EXPECT_EQ(read.GetCalls(), 0);
    EXPECT_EQ(outer.GetSelfTime(), 10);
    EXPECT_EQ(outer.GetCalls(), 1);
}

TEST_F(PerformanceMonitorTest, ARunStartedTwiceCountsOneCallAndOneInterval)
{
    CPerformanceMonitor monitor("Recursive", 0, 1.0f);
    monitor.Start();
    platform::AdvanceTestClock(5);
    // Starts nest: only the outermost pair opens and closes the run. The times are booked at the
    // last stop, as one interval of 5 + 5 + 5 = 15 ms.
    monitor.Start();
    platform::AdvanceTestClock(5);
    monitor.Stop();
    EXPECT_EQ(monitor.GetInclusiveTime(), 0) << "the inner stop ends nothing";
    platform::AdvanceTestClock(5);
    monitor.Stop();

    EXPECT_EQ(monitor.GetCalls(), 1);
    EXPECT_EQ(monitor.GetInclusiveTime(), 15);
    EXPECT_EQ(monitor.GetSelfTime(), 15);
}

TEST_F(PerformanceMonitorTest, AStopWithoutAStartIsIgnored)
{
    CPerformanceMonitor monitor("Unbalanced", 0, 1.0f);
    // The stray stop comes before a normal run, so the checks show that it does not upset the
    // matching of later starts and stops.
    monitor.Stop();
    monitor.Start();
    platform::AdvanceTestClock(5);
    monitor.Stop();
    EXPECT_EQ(monitor.GetCalls(), 1);
    EXPECT_EQ(monitor.GetInclusiveTime(), 5);
}

TEST_F(PerformanceMonitorTest, ScopeMeasuresItsBlockAndStopsOnlyWhatItStarted)
{
    CPerformanceMonitor monitor("Scoped", 0, 1.0f);
    {
        const CPerformanceMonitorScope scope(monitor);
        platform::AdvanceTestClock(7);
    }
    EXPECT_EQ(monitor.GetCalls(), 1);
    EXPECT_EQ(monitor.GetInclusiveTime(), 7);
    // Clears the frame's totals, so the 7 ms expected at the end cannot be left over from the
    // first block.
    monitor.Roll();

    SwitchProfiling(false);
    {
        // Profiling is off here, so the scope starts nothing and has to remember that. If its
        // destructor stopped the monitor anyway, the run begun inside the block would end after 3
        // ms and not after 3 + 4 = 7.
        const CPerformanceMonitorScope scope(monitor);
        SwitchProfiling(true);
        monitor.Start();
        platform::AdvanceTestClock(3);
    }
    platform::AdvanceTestClock(4);
    monitor.Stop();
    EXPECT_EQ(monitor.GetInclusiveTime(), 7) << "the scope, built while profiling was off, must not end this run";
}

TEST_F(PerformanceMonitorTest, HistoryKeepsTheLastNinetyFrames)
{
    CPerformanceMonitor monitor("Rolling", 0, 1.0f);
    ASSERT_EQ(monitor.GetHistoryCount(), 1) << "construction rolls once";
    for (int frame = 1; frame <= 100; ++frame) {
        monitor.Start();
        platform::AdvanceTestClock(static_cast<uint64_t>(frame));
        monitor.Stop();
        monitor.Roll();
        EXPECT_EQ(monitor.GetCalls(), 0);
        EXPECT_EQ(monitor.GetSelfTime(), 0);
    }

    EXPECT_EQ(monitor.GetHistoryCount(), 90);
    // One roll at construction and 100 in the loop make 101, so the ring has gone round once and
    // the next slot is 11.
    EXPECT_EQ(monitor.GetHistoryPosition(), 101 % 90);
    EXPECT_EQ(Newest(monitor, monitor.GetSelfHistory()), 100);
    // Frame n lasts n ms, and the last 90 frames are 11 to 100, which add up to 111 * 90 / 2 =
    // 4995. The older frames must have been taken out of the sum as they were overwritten.
    const int64_t lastNinety = (11 + 100) * 90 / 2;
    EXPECT_EQ(monitor.GetSelfHistory().m_Sum, lastNinety);
    EXPECT_EQ(monitor.GetInclusiveHistory().m_Sum, lastNinety);
    EXPECT_EQ(monitor.GetCallHistory().m_Sum, 90);
}

TEST_F(PerformanceMonitorTest, FrameProfileMeasuresThePassAndRollsEveryMonitor)
{
    CPerformanceMonitor work("Work", 0, 1.0f);
    CPerformanceMonitor* everything = FindMonitor("Everything");
    ASSERT_NE(everything, nullptr);

    BeginFrameProfile();
    platform::AdvanceTestClock(4);
    work.Start();
    platform::AdvanceTestClock(10);
    work.Stop();
    platform::AdvanceTestClock(2);
    EndFrameProfile();

    // The whole pass lasts 4 + 10 + 2 = 16 ms, of which 10 belong to the other monitor and 6
    // remain as self time. The values are read from the histories because ending the frame has
    // already rolled them.
    EXPECT_EQ(Newest(*everything, everything->GetInclusiveHistory()), 16);
    EXPECT_EQ(Newest(*everything, everything->GetSelfHistory()), 6);
    EXPECT_EQ(Newest(work, work.GetSelfHistory()), 10);
    EXPECT_EQ(Newest(work, work.GetCallHistory()), 1);
    EXPECT_EQ(work.GetCalls(), 0) << "a new frame has begun";
}

// Does not use the fixture, because it has to begin with profiling switched off.
TEST(PerformanceMonitor, MeasuresOnlyFromTheFrameEndAfterProfilingIsRequested)
{
    const TestClockScope clock(1000);
    CPerformanceMonitor monitor("Switched", 0, 0.0f);
    // A display scale of 0 passed to the constructor is replaced by 1000.
    EXPECT_EQ(monitor.GetDisplayScale(), 1000.0f);
    EXPECT_FALSE(CPerformanceMonitor::IsProfiling());

    RequestProfiling(true);
    monitor.Start();
    platform::AdvanceTestClock(5);
    monitor.Stop();
    EXPECT_EQ(monitor.GetCalls(), 0) << "the request waits for the end of the frame";

    UpdatePerformanceMonitors();
    EXPECT_TRUE(CPerformanceMonitor::IsProfiling());
    EXPECT_EQ(monitor.GetHistoryCount(), 0) << "switching clears every history";
    EXPECT_EQ(monitor.GetHistoryPosition(), 0);

    monitor.Start();
    platform::AdvanceTestClock(5);
    monitor.Stop();
    UpdatePerformanceMonitors();
    EXPECT_EQ(monitor.GetHistoryCount(), 1);
    // The switch set the position back to 0, so the first frame after it is stored in slot 0.
    EXPECT_EQ(monitor.GetInclusiveHistory().m_Entries[0], 5);

    SwitchProfiling(false);
    EXPECT_FALSE(CPerformanceMonitor::IsProfiling());
    EXPECT_EQ(monitor.GetInclusiveHistory().m_Sum, 0);
    monitor.Start();
    platform::AdvanceTestClock(5);
    monitor.Stop();
    EXPECT_EQ(monitor.GetCalls(), 0);
}

TEST(PerformanceMonitorList, HoldsEveryLiveMonitor)
{
    const CPerformanceMonitorList& list = GetPerformanceMonitorList();
    EXPECT_NE(FindMonitor("Everything"), nullptr);
    EXPECT_NE(FindMonitor("Nothing"), nullptr);
    EXPECT_EQ(FindMonitor("EVERYTHING"), FindMonitor("Everything"));

    const uint32_t before = list.GetCount();
    {
        // A monitor enters the list at its end when it is constructed and leaves it when
        // destroyed, so its index is the count from before.
        CPerformanceMonitor monitor("Listed", 3, 2.0f);
        ASSERT_EQ(list.GetCount(), before + 1);
        EXPECT_EQ(list.GetItem(before), &monitor);
        EXPECT_EQ(monitor.GetDisplayFlag(), 3);
    }
    EXPECT_EQ(list.GetCount(), before);
    EXPECT_EQ(FindMonitor("Listed"), nullptr);
    // An index at or past the end, or below 0, answers null, which FindMonitor relies on.
    EXPECT_EQ(list.GetItem(before), nullptr);
    EXPECT_EQ(list.GetItem(-1), nullptr);
}

} // namespace
