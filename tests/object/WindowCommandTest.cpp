/*
 * Checks two commands that act on a window: one calls a plain function with it, the other reports
 * a code to it. A recording window stands at the receiving end and keeps counts and reports, which
 * the tests read after each Execute.
 */
#include "object/JWindowFunctionCommand.h"
#include "object/ParentNotifyCommand.h"
#include "ui/JWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Records what its children report.
class CRecordingWindow : public CJWindow {
public:
    CRecordingWindow() : CJWindow(nullptr) {}

    int32_t OnChildCommand(CJWindow* child, int32_t code) override
    {
        m_Reports.push_back({child, code});
        // Differs from the code received, so the two can't be mistaken for each other: 7 returns
        // 107.
        return code + 100;
    }

    struct Report {
        CJWindow* m_Child;
        int32_t m_Code;
    };
    std::vector<Report> m_Reports;
    int m_Calls = 0;
    bool m_Allowed = false;
};

// The cast is unchecked, so both functions may be given only a CRecordingWindow.
void CallWindow(CJWindow* window)
{
    ++static_cast<CRecordingWindow*>(window)->m_Calls;
}

bool AskWindow(CJWindow* window)
{
    return static_cast<CRecordingWindow*>(window)->m_Allowed;
}

TEST(JWindowFunctionCommand, CallsItsFunctionWithTheWindowAndAsksOnlyWhenGivenATest)
{
    auto window = std::make_unique<CRecordingWindow>();
    CJWindowFunctionCommand plain(window.get(), &CallWindow);
    EXPECT_TRUE(plain.CanExecute());
    EXPECT_FALSE(plain.HasCanExecute());
    plain.Execute();
    EXPECT_EQ(window->m_Calls, 1);

    CJWindowFunctionCommand tested(window.get(), &CallWindow, &AskWindow);
    EXPECT_TRUE(tested.HasCanExecute());
    EXPECT_FALSE(tested.CanExecute());
    // The same command changes its answer, so the test function is asked on each call and its
    // result is not kept from construction.
    window->m_Allowed = true;
    EXPECT_TRUE(tested.CanExecute());
    tested.Execute();
    EXPECT_EQ(window->m_Calls, 2);
}

TEST(ParentNotifyCommand, ReportsItsCodeToTheWindowFromNoChild)
{
    auto window = std::make_unique<CRecordingWindow>();
    CCommand* const command = new CParentNotifyCommand(window.get(), 7, 42);
    EXPECT_TRUE(command->CanExecute());
    EXPECT_FALSE(command->HasCanExecute());
    command->Execute();
    // Stops the test here if nothing was reported, before the first element is read.
    ASSERT_EQ(window->m_Reports.size(), 1u);
    EXPECT_EQ(window->m_Reports[0].m_Child, nullptr);
    EXPECT_EQ(window->m_Reports[0].m_Code, 7);
    // The second number stays with the command; the window receives only the 7.
    EXPECT_EQ(static_cast<CParentNotifyCommand*>(command)->GetCommandValue(), 42);
    delete command;
}

} // namespace
