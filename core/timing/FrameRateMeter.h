#pragma once

#include <cstdint>

// Frames per second over the last 30 intervals between ticks of the engine clock.
class CFrameRateMeter {
public:
    CFrameRateMeter() { Reset(); }

    void Reset();
    // The next tick measures from now (a pause before it is not counted).
    void Start();
    // Records one frame; answers the rate, or 0 until 30 intervals were measured.
    float Tick();
    float GetRate() const { return m_Rate; }

private:
    static constexpr uint32_t kIntervalCount = 30;

    int64_t m_Intervals[kIntervalCount];
    int64_t m_IntervalSum;
    int64_t m_LastTime;
    bool m_HasLastTime;
    uint32_t m_Position;
    uint32_t m_Count;
    uint32_t m_Frequency;
    float m_Rate;
};
