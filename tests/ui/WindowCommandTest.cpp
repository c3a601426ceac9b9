/*
 * Checks two command objects that act on a window: one runs a member function and may ask a second
 * member whether it can run, the other sends the window a code. A recording window is the target,
 * so the tests read back the close request, the dimmed answer and the list of reports.
 */
#include "ui/JWindow.h"
#include "ui/JWindowFunctionCommand.h"
#include "ui/ParentNotifyCommand.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Records what its children report, and answers IsDimmed as told.
class CRecordingWindow : public CJWindow {
public:
    CRecordingWindow() : CJWindow(nullptr) {}

    int32_t OnChildCommand(CJWindow* child, int32_t code) override
    {
        m_Reports.push_back({child, code});
        return code + 100;
    }
    bool IsDimmed() const override { return m_Dimmed; }

    struct Report {
        CJWindow* m_Child;
        int32_t m_Code;
    };
    std::vector<Report> m_Reports;
    bool m_Dimmed = false;
};

TEST(JWindowFunctionCommand, RunsAMemberOfTheWindowAndAsksOnlyWhenGivenATest)
{
    auto window = std::make_unique<CRecordingWindow>();
    CJWindowFunctionCommand plain(window.get(), &CJWindow::RequestClose);
    EXPECT_TRUE(plain.CanExecute());
    EXPECT_FALSE(plain.HasCanExecute());
    plain.Execute();
    EXPECT_TRUE(window->IsCloseRequested());

    CJWindowFunctionCommand tested(window.get(), &CJWindow::RequestClose, &CJWindow::IsDimmed);
    EXPECT_TRUE(tested.HasCanExecute());
    EXPECT_FALSE(tested.CanExecute());
    // The test member is asked anew at each call: the same command that just answered false
    // answers true once the flag changes.
    window->m_Dimmed = true;
    EXPECT_TRUE(tested.CanExecute()) << "the window's own form of a virtual member answers";
}

TEST(ParentNotifyCommand, ReportsItsCodeToTheWindowFromNoChild)
{
    auto window = std::make_unique<CRecordingWindow>();
    CCommand* const command = new CParentNotifyCommand(window.get(), 7, 42);
    EXPECT_TRUE(command->CanExecute());
    EXPECT_FALSE(command->HasCanExecute());
    command->Execute();
    ASSERT_EQ(window->m_Reports.size(), 1u);
    EXPECT_EQ(window->m_Reports[0].m_Child, nullptr);
    EXPECT_EQ(window->m_Reports[0].m_Code, 7);
    // The value 42 stays on the command and is read through its own type; the report to the window
    // carries the 7 alone.
    EXPECT_EQ(static_cast<CParentNotifyCommand*>(command)->GetCommandValue(), 42);
    delete command;
}

} // namespace
