#pragma once

#include "core/lists/List.h"
#include "core/lists/VirtualArray.h"

#include <atomic>
#include <cstdint>

inline constexpr int32_t kPerformanceHistoryLength = 90;

// One measure of a monitor over the last frames: a ring of per-frame values and their running sum.
struct CPerformanceHistory {
    int64_t m_Entries[kPerformanceHistoryLength];
    int64_t m_Sum;
};

// A named timer around a hot function. It measures only while profiling is on; a monitor started inside another
// takes its time out of the outer one's self time. Histories roll once per frame. Only the game's thread is
// measured: a start or stop on another thread does nothing.
class CPerformanceMonitor {
public:
    // A scale of 0 becomes 1000; the flag and the scale are kept for a viewer and not read here.
    CPerformanceMonitor(const char* name, int32_t flag, float scale);
    ~CPerformanceMonitor();
    CPerformanceMonitor(const CPerformanceMonitor&) = delete;
    CPerformanceMonitor& operator=(const CPerformanceMonitor&) = delete;

    // While profiling is off a monitor costs this one flag test, so the calls can stay in hot code.
    static bool IsProfiling() { return s_Profiling.load(std::memory_order_relaxed); }

    void Start()
    {
        if (IsProfiling())
            BeginRun();
    }
    void Stop()
    {
        if (IsProfiling())
            EndRun();
    }

    // Stores this frame's figures in the histories and starts a new frame.
    void Roll();
    void ClearHistory();

    const char* GetName() const { return m_Name; }
    int32_t GetDisplayFlag() const { return m_DisplayFlag; }
    float GetDisplayScale() const { return m_DisplayScale; }

    // This frame's figures, in milliseconds and calls.
    int32_t GetSelfTime() const { return m_SelfTime; }
    int32_t GetInclusiveTime() const { return m_InclusiveTime; }
    int32_t GetCalls() const { return m_Calls; }

    // Frames stored (up to kPerformanceHistoryLength) and the slot the next roll writes.
    int32_t GetHistoryCount() const { return m_HistoryCount; }
    int32_t GetHistoryPosition() const { return m_HistoryPosition; }
    const CPerformanceHistory& GetSelfHistory() const { return m_SelfHistory; }
    const CPerformanceHistory& GetInclusiveHistory() const { return m_InclusiveHistory; }
    const CPerformanceHistory& GetCallHistory() const { return m_CallHistory; }

private:
    friend void UpdatePerformanceMonitors();

    void BeginRun();
    void EndRun();
    void ClearFrame();

    static inline std::atomic<bool> s_Profiling{false};

    const char* m_Name;
    int32_t m_DisplayFlag;
    int64_t m_RunStart = 0;
    int32_t m_InclusiveTime = 0;
    int64_t m_SelfStart = 0;
    int32_t m_SelfTime = 0;
    int32_t m_Calls = 0;
    int32_t m_Depth = 0;
    // The monitor that was running when this one started; it runs again when this one stops.
    CPerformanceMonitor* m_Resume = nullptr;
    int32_t m_HistoryCount = 0;
    int32_t m_HistoryPosition = 0;
    CPerformanceHistory m_SelfHistory{};
    CPerformanceHistory m_InclusiveHistory{};
    CPerformanceHistory m_CallHistory{};
    float m_DisplayScale;
};

// Starts a monitor for the life of a block; it stops only a run it started itself.
class CPerformanceMonitorScope {
public:
    explicit CPerformanceMonitorScope(CPerformanceMonitor& monitor)
        : m_Monitor(monitor), m_Started(CPerformanceMonitor::IsProfiling())
    {
        if (m_Started)
            m_Monitor.Start();
    }
    ~CPerformanceMonitorScope()
    {
        if (m_Started)
            m_Monitor.Stop();
    }
    CPerformanceMonitorScope(const CPerformanceMonitorScope&) = delete;
    CPerformanceMonitorScope& operator=(const CPerformanceMonitorScope&) = delete;

private:
    CPerformanceMonitor& m_Monitor;
    const bool m_Started;
};

// Every monitor of the process, in construction order, named by their names, for a viewer.
class CPerformanceMonitorList : public CSimpleVirtualArray {
public:
    CPerformanceMonitorList() = default;

    const char* GetItemName(int32_t index) const override;
    CJString& GetItemNameString(CJString& name, int32_t index) const override;
    uint32_t GetCount() const override { return m_Monitors.GetCount(); }

    void Add(CPerformanceMonitor* monitor);
    // A monitor that dies leaves the list, so a scoped monitor leaves no dangling entry.
    void Remove(const CPerformanceMonitor* monitor);
    // Null outside 0 .. count - 1.
    CPerformanceMonitor* GetItem(int32_t index) const;
    // Rolls every monitor and empties its history, so measuring starts afresh.
    void ResetHistories();

private:
    CList<CPerformanceMonitor*> m_Monitors;
};

// Built on first use, so monitors in any translation unit can register from their static initializers.
CPerformanceMonitorList& GetPerformanceMonitorList();

// Asks for profiling on or off; the change takes effect at the end of the current frame, so no frame is measured
// in part.
void RequestProfiling(bool on);

// Bracket one pass of the main loop: "Everything" measures the pass, and the end rolls every monitor.
void BeginFrameProfile();
void EndFrameProfile();

// End of every frame: rolls the histories while profiling is on, and applies a requested change.
void UpdatePerformanceMonitors();
