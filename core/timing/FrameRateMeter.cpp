/*
 * Keeps the last 30 frame intervals in a ring with their running sum, so a tick updates the rate
 * by replacing one interval instead of adding up all 30.
 */
#include "core/timing/FrameRateMeter.h"

#include "core/timing/Timing.h"

#include <algorithm>

void CFrameRateMeter::Reset()
{
    std::ranges::fill(m_Intervals, 0);
    m_IntervalSum = 0;
    m_LastTime = 0;
    m_HasLastTime = false;
    m_Position = 0;
    m_Count = 0;
    m_Frequency = static_cast<uint32_t>(GetTimeFrequency());
    m_Rate = 0.0f;
}

void CFrameRateMeter::Start()
{
    m_LastTime = GetTimeMs64();
    m_HasLastTime = true;
}

float CFrameRateMeter::Tick()
{
    m_Rate = 0.0f;
    const int64_t now = GetTimeMs64();
    if (m_HasLastTime) {
        m_Count = std::min(m_Count + 1, kIntervalCount);
        // A stall (loading, a dragged window) counts as one second, so it leaves the rate quickly.
        const int64_t interval = std::min<int64_t>(now - m_LastTime, m_Frequency);
        // The slot holds the interval from 30 ticks ago, or 0 while the ring fills.
        m_IntervalSum += interval - m_Intervals[m_Position];
        m_Intervals[m_Position] = interval;
        m_Position = (m_Position + 1) % kIntervalCount;
        // Thirty intervals totalling 500 ms give 1000 * 30 / 500 = 60; a zero sum would divide by
        // zero.
        if (m_IntervalSum != 0 && m_Count == kIntervalCount)
            m_Rate = static_cast<float>(m_Frequency * m_Count) / static_cast<float>(m_IntervalSum);
    }
    m_LastTime = now;
    m_HasLastTime = true;
    return m_Rate;
}
