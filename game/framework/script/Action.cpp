/*
 * Wraps the work of an action in a time measurement and a limit on how deep one object may run
 * inside itself.
 */
#include "game/framework/script/Action.h"

#include "core/timing/PerformanceMonitor.h"
#include "object/classes/ClassInfo.h"

namespace {

void RegisterAction(CClassInfo* classInfo)
{
    classInfo->SetCategory("Miscellaneous");
}

CPerformanceMonitor& GetActionMonitor()
{
    static CPerformanceMonitor monitor("Action_Execute", 0, 0.0f);
    return monitor;
}

// Made at start-up, so the monitor is listed before any action runs.
[[maybe_unused]] CPerformanceMonitor& g_ActionMonitor = GetActionMonitor();

} // namespace

TATTERLY_IMPLEMENT_ABSTRACT_CLASS(CAction, CObject, 1.0f, &RegisterAction)

void CAction::Execute(CActionContext& context)
{
    const CPerformanceMonitorScope measure(GetActionMonitor());
    // A fifth nested call leaves here before the depth is raised, so it must not lower it either.
    if (m_NestingDepth >= kMaximumNesting)
        return;
    ++m_NestingDepth;
    DoExecute(context);
    --m_NestingDepth;
}
