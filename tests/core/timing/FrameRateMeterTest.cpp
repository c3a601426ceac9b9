/*
 * Drives the frame rate meter with a test clock, so its rates can be compared as exact numbers.
 * The meter turns the times between ticks into a rate over a ring of 30 intervals and answers 0
 * until the ring is full. The tests then cover a stall, a restart after a pause and a full reset.
 */
#include "core/timing/FrameRateMeter.h"

#include "support/TestClockScope.h"

#include "platform/system/Clock.h"

#include <gtest/gtest.h>

namespace {

class FrameRateMeterTest : public testing::Test {
protected:
    const TestClockScope m_Clock{5000};

    // Ticks count times, each after intervalMs; answers the last rate.
    float TickEvery(CFrameRateMeter& meter, int count, uint64_t intervalMs)
    {
        float rate = -1.0f;
        for (int i = 0; i < count; ++i) {
            platform::AdvanceTestClock(intervalMs);
            rate = meter.Tick();
        }
        return rate;
    }
};

TEST_F(FrameRateMeterTest, AnswersZeroUntilThirtyIntervalsThenTheRate)
{
    CFrameRateMeter meter;
    EXPECT_EQ(meter.Tick(), 0.0f) << "the first tick only records the time";
    EXPECT_EQ(TickEvery(meter, 29, 16), 0.0f);
    // The 30th interval fills the ring: 30 * 1000 / (30 * 16) = 62.5.
    EXPECT_EQ(TickEvery(meter, 1, 16), 62.5f);
    EXPECT_EQ(meter.GetRate(), 62.5f);
    EXPECT_EQ(TickEvery(meter, 30, 20), 50.0f) << "the ring keeps only the last 30 intervals";
}

TEST_F(FrameRateMeterTest, CountsAStallAsOneSecond)
{
    CFrameRateMeter meter;
    meter.Tick();
    TickEvery(meter, 30, 16);
    // The 5000 ms interval enters the ring as 1000, giving 30000 / 1464, about 20.5.
    EXPECT_FLOAT_EQ(TickEvery(meter, 1, 5000), 30000.0f / (29 * 16 + 1000));
}

TEST_F(FrameRateMeterTest, StartMeasuresFromNowAndResetForgetsEverything)
{
    CFrameRateMeter meter;
    meter.Start();
    EXPECT_EQ(TickEvery(meter, 30, 16), 62.5f) << "after Start the first tick measures an interval";

    platform::AdvanceTestClock(700);
    meter.Start();
    // Start keeps the filled ring and only moves the time of the last tick, so a rate is available
    // at once.
    EXPECT_EQ(TickEvery(meter, 1, 16), 62.5f) << "the pause before Start is not counted";

    meter.Reset();
    EXPECT_EQ(meter.GetRate(), 0.0f);
    EXPECT_EQ(TickEvery(meter, 30, 16), 0.0f) << "the first tick after a reset only records the time";
    EXPECT_EQ(TickEvery(meter, 1, 16), 62.5f);
}

} // namespace
