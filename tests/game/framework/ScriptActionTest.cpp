#include "game/framework/script/Action.h"

#include "core/timing/PerformanceMonitor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// An action whose work runs another action (itself, or a partner), as an action does whose message makes a
// trigger execute again. It records the depth each run saw.
class CChainedAction : public CAction {
public:
    void DoExecute(CActionContext& context) override
    {
        depths.push_back(GetNestingDepth());
        context.m_Handled = true;
        if (next)
            next->Execute(context);
    }

    CAction* next = nullptr;
    std::vector<int32_t> depths;
};

} // namespace

TEST(ScriptAction, RunsAtMostFourLevelsInsideItselfAndUnwinds)
{
    CChainedAction action;
    action.next = &action;
    CActionContext context;
    action.Execute(context);
    EXPECT_EQ(action.depths, (std::vector<int32_t>{1, 2, 3, 4}));
    EXPECT_EQ(action.GetNestingDepth(), 0);
    EXPECT_TRUE(context.m_Handled);
    EXPECT_EQ(context.m_Sprite, nullptr);

    // Idle again, it runs again.
    action.depths.clear();
    action.Execute(context);
    EXPECT_EQ(action.depths.size(), 4u);
}

TEST(ScriptAction, DistinctActionsAreLimitedSeparately)
{
    CChainedAction first;
    CChainedAction second;
    first.next = &second;
    second.next = &first;
    CActionContext context;
    first.Execute(context);
    EXPECT_EQ(first.depths, (std::vector<int32_t>{1, 2, 3, 4}));
    EXPECT_EQ(second.depths, (std::vector<int32_t>{1, 2, 3, 4}));
    EXPECT_EQ(first.GetNestingDepth(), 0);
    EXPECT_EQ(second.GetNestingDepth(), 0);
}

TEST(ScriptAction, ListsItsPerformanceMonitor)
{
    const CPerformanceMonitorList& monitors = GetPerformanceMonitorList();
    bool found = false;
    for (int32_t i = 0; i < static_cast<int32_t>(monitors.GetCount()); ++i)
        found |= std::string(monitors.GetItemName(i)) == "Action_Execute";
    EXPECT_TRUE(found);
}
