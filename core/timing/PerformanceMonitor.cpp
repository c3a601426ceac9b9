#include "core/timing/PerformanceMonitor.h"

#include "core/strings/JString.h"
#include "core/timing/Timing.h"

#include <thread>

namespace {

// The thread that runs the game, which built the monitors during static initialisation. Runs on other threads (the
// streamed sound's refill reads through monitored file code) are not measured: the monitors are not shared.
const std::thread::id g_GameThread = std::this_thread::get_id();

bool IsGameThread()
{
    return std::this_thread::get_id() == g_GameThread;
}

// The innermost monitor measuring now; its self time pauses while another runs inside it.
CPerformanceMonitor* g_RunningMonitor = nullptr;

// Switches for a debugging tool; the system never raises a request itself.
bool g_ProfilingRequested = false;
bool g_ProfilingChangePending = false;

// The registered monitor names are a display contract with the viewer.
CPerformanceMonitor g_EverythingMonitor("Everything", 0, 0.0f);
CPerformanceMonitor g_NothingMonitor("Nothing", 0, 0.0f);

void StoreInHistory(CPerformanceHistory& history, int32_t position, bool full, int64_t value)
{
    if (full)
        history.m_Sum -= history.m_Entries[position];
    history.m_Entries[position] = value;
    history.m_Sum += value;
}

void RollAllMonitors()
{
    const CPerformanceMonitorList& list = GetPerformanceMonitorList();
    for (uint32_t i = 0; i < list.GetCount(); ++i)
        list.GetItem(static_cast<int32_t>(i))->Roll();
}

} // namespace

CPerformanceMonitor::CPerformanceMonitor(const char* name, int32_t flag, float scale)
    : m_Name(name), m_DisplayFlag(flag), m_DisplayScale(scale == 0.0f ? 1000.0f : scale)
{
    Roll();
    GetPerformanceMonitorList().Add(this);
}

CPerformanceMonitor::~CPerformanceMonitor()
{
    GetPerformanceMonitorList().Remove(this);
}

void CPerformanceMonitor::BeginRun()
{
    if (!IsGameThread())
        return;
    // Only the outermost start of a nesting reads the clock, so recursion stays cheap.
    if (m_Depth == 0) {
        const int64_t now = GetTimeMs64();
        ++m_Calls;
        m_RunStart = now;
        m_SelfStart = now;
        if (g_RunningMonitor) {
            g_RunningMonitor->m_SelfTime += static_cast<int32_t>(now - g_RunningMonitor->m_SelfStart);
            g_RunningMonitor->m_SelfStart = 0;
        }
        m_Resume = g_RunningMonitor;
        g_RunningMonitor = this;
    }
    ++m_Depth;
}

void CPerformanceMonitor::EndRun()
{
    if (!IsGameThread())
        return;
    // A stop without its start (a run cut off by the frame's roll) must not drive the depth below zero.
    if (m_Depth == 0)
        return;
    if (--m_Depth > 0)
        return;
    const int64_t now = GetTimeMs64();
    m_InclusiveTime += static_cast<int32_t>(now - m_RunStart);
    m_SelfTime += static_cast<int32_t>(now - m_SelfStart);
    m_RunStart = 0;
    m_SelfStart = 0;
    g_RunningMonitor = m_Resume;
    m_Resume = nullptr;
    if (g_RunningMonitor)
        g_RunningMonitor->m_SelfStart = now;
}

void CPerformanceMonitor::Roll()
{
    const bool full = m_HistoryCount == kPerformanceHistoryLength;
    if (!full)
        ++m_HistoryCount;
    StoreInHistory(m_SelfHistory, m_HistoryPosition, full, m_SelfTime);
    StoreInHistory(m_InclusiveHistory, m_HistoryPosition, full, m_InclusiveTime);
    StoreInHistory(m_CallHistory, m_HistoryPosition, full, m_Calls);
    m_HistoryPosition = (m_HistoryPosition + 1) % kPerformanceHistoryLength;
    ClearFrame();
}

void CPerformanceMonitor::ClearHistory()
{
    m_HistoryCount = 0;
    m_HistoryPosition = 0;
    m_SelfHistory = {};
    m_InclusiveHistory = {};
    m_CallHistory = {};
}

void CPerformanceMonitor::ClearFrame()
{
    m_Depth = 0;
    m_Resume = nullptr;
    m_RunStart = 0;
    m_SelfStart = 0;
    m_InclusiveTime = 0;
    m_SelfTime = 0;
    m_Calls = 0;
}

const char* CPerformanceMonitorList::GetItemName(int32_t index) const
{
    const CPerformanceMonitor* const monitor = GetItem(index);
    return monitor ? monitor->GetName() : nullptr;
}

CJString& CPerformanceMonitorList::GetItemNameString(CJString& name, int32_t index) const
{
    const char* const text = GetItemName(index);
    name = text ? text : "";
    return name;
}

void CPerformanceMonitorList::Add(CPerformanceMonitor* monitor)
{
    m_Monitors.Add(monitor);
}

void CPerformanceMonitorList::Remove(const CPerformanceMonitor* monitor)
{
    for (uint32_t i = 0; i < m_Monitors.GetCount(); ++i) {
        if (m_Monitors[i] == monitor) {
            m_Monitors.RemoveAt(i);
            return;
        }
    }
}

CPerformanceMonitor* CPerformanceMonitorList::GetItem(int32_t index) const
{
    if (static_cast<uint32_t>(index) >= m_Monitors.GetCount())
        return nullptr;
    return m_Monitors[static_cast<uint32_t>(index)];
}

void CPerformanceMonitorList::ResetHistories()
{
    for (uint32_t i = 0; i < m_Monitors.GetCount(); ++i) {
        m_Monitors[i]->Roll();
        m_Monitors[i]->ClearHistory();
    }
}

CPerformanceMonitorList& GetPerformanceMonitorList()
{
    static CPerformanceMonitorList list;
    return list;
}

void RequestProfiling(bool on)
{
    g_ProfilingRequested = on;
    g_ProfilingChangePending = true;
}

void BeginFrameProfile()
{
    g_EverythingMonitor.Start();
}

void EndFrameProfile()
{
    g_EverythingMonitor.Stop();
    UpdatePerformanceMonitors();
}

void UpdatePerformanceMonitors()
{
    if (CPerformanceMonitor::IsProfiling())
        RollAllMonitors();
    if (g_ProfilingChangePending) {
        g_ProfilingChangePending = false;
        CPerformanceMonitor::s_Profiling.store(g_ProfilingRequested, std::memory_order_relaxed);
        if (g_ProfilingRequested) {
            // One empty run of each brings the clock and both monitors' code in before the first measured frame;
            // the histories are cleared just below, so it leaves no trace.
            g_EverythingMonitor.Start();
            g_EverythingMonitor.Stop();
            g_NothingMonitor.Start();
            g_NothingMonitor.Stop();
        }
        GetPerformanceMonitorList().ResetHistories();
    }
    // Every monitor has just been rolled back to depth 0 (or, with profiling off, none ran), so none is running.
    g_RunningMonitor = nullptr;
}
