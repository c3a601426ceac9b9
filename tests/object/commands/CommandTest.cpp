/*
 * Runs the command classes against things that leave a visible trace: global counters, a small
 * target object and a log string. Function commands call the free functions, object commands call
 * members of CTarget, and command lists hold CCountingCommand objects that append their letter to
 * the log. The log therefore shows the order of both execution and deletion. The two globals
 * outlive each test, so the test using them clears the counter first and leaves the permission
 * true.
 */
#include "object/commands/Command.h"
#include "object/commands/FunctionCommand.h"
#include "object/commands/MultipleCommands.h"
#include "object/commands/ObjectFunctionCommand.h"

#include <gtest/gtest.h>

#include <string>

namespace {

int g_CommandRuns = 0;
bool g_Allowed = true;

void CountRun() { ++g_CommandRuns; }
bool Allowed() { return g_Allowed; }

// Records what it was asked, and counts its own deletion.
class CCountingCommand : public CCommand {
public:
    // can and hasTest are independent, so a command may refuse to run or merely claim to have a
    // test. The log is kept by reference and written again on deletion, so the string must outlive
    // the command. deleted may be null when nobody counts.
    CCountingCommand(std::string& log, char name, bool can, bool hasTest, int* deleted = nullptr)
        : m_Log(log), m_Name(name), m_Can(can), m_HasTest(hasTest), m_Deleted(deleted)
    {
    }
    // Appends "~" and the letter, so deleting command a adds "~a" to the log.
    ~CCountingCommand() override
    {
        if (m_Deleted)
            ++*m_Deleted;
        m_Log += '~';
        m_Log += m_Name;
    }
    void Execute() override { m_Log += m_Name; }
    bool CanExecute() override { return m_Can; }
    bool HasCanExecute() override { return m_HasTest; }

private:
    std::string& m_Log;
    char m_Name;
    bool m_Can;
    bool m_HasTest;
    int* m_Deleted;
};

class CTarget {
public:
    void Open() { ++m_Opens; }
    bool IsOpenAllowed() const { return m_Allowed; }
    void Move(int step) { m_Position += step; }
    // A move may not end below 0: from position 0 a step of -2 is refused, from 3 it is allowed
    // and ends at 1.
    bool CanMove(int step) { return m_Position + step >= 0; }
    // Performs with 1, only answers with 0.
    bool Paste(int mode)
    {
        if (mode == 1)
            ++m_Pastes;
        return m_Allowed;
    }

    int m_Opens = 0;
    int m_Position = 0;
    int m_Pastes = 0;
    bool m_Allowed = true;
};

TEST(FunctionCommand, RunsTheFunctionAndAsksItsTestOnlyWhenThereIsOne)
{
    g_CommandRuns = 0;
    CFunctionCommand plain(&CountRun);
    plain.Execute();
    EXPECT_EQ(g_CommandRuns, 1);
    EXPECT_TRUE(plain.CanExecute());
    EXPECT_FALSE(plain.HasCanExecute());
    EXPECT_EQ(plain.GetValue(), 0);

    CFunctionCommand tested(&CountRun, &Allowed);
    EXPECT_TRUE(tested.HasCanExecute());
    // Changed after the command was built, which shows that the test function is asked on each
    // call and its answer is not kept.
    g_Allowed = false;
    EXPECT_FALSE(tested.CanExecute());
    g_Allowed = true;
    EXPECT_TRUE(tested.CanExecute());
}

TEST(ObjectFunctionCommand, CallsTheMembersOnTheObject)
{
    CTarget target;
    CObjectFunctionCommand<CTarget> open(&target, &CTarget::Open, &CTarget::IsOpenAllowed);
    open.Execute();
    EXPECT_EQ(target.m_Opens, 1);
    target.m_Allowed = false;
    EXPECT_FALSE(open.CanExecute());
    EXPECT_TRUE(open.HasCanExecute());
    EXPECT_FALSE(CObjectFunctionCommand<CTarget>(&target, &CTarget::Open).HasCanExecute());

    // The step of -2 is bound here, while the position is read through the target pointer at each
    // call. That is why the answer changes once another command has moved the target to 3.
    CObjectFunctionLParamCommand<CTarget, int> back(&target, -2, &CTarget::Move, &CTarget::CanMove);
    EXPECT_FALSE(back.CanExecute());
    CObjectFunctionLParamCommand<CTarget, int>(&target, 3, &CTarget::Move).Execute();
    EXPECT_TRUE(back.CanExecute());
    back.Execute();
    EXPECT_EQ(target.m_Position, 1);
}

TEST(ObjectFunctionCanExecuteLParamCommand, OneMemberPerformsWithOneParameterAndAnswersWithTheOther)
{
    CTarget target;
    // The first number is passed when executing, the second when asking. Swapped, CanExecute would
    // paste and Execute would not.
    CObjectFunctionCanExecuteLParamCommand<CTarget, int> paste(&target, 1, 0, &CTarget::Paste);
    EXPECT_TRUE(paste.HasCanExecute());
    EXPECT_TRUE(paste.CanExecute());
    EXPECT_EQ(target.m_Pastes, 0) << "asking does not paste";
    paste.Execute();
    EXPECT_EQ(target.m_Pastes, 1);
    target.m_Allowed = false;
    EXPECT_FALSE(paste.CanExecute());
}

TEST(MultipleCommands, AnEmptyListRunsNothingAndMayRun)
{
    CMultipleCommands none;
    none.Execute();
    // With no command in the list there is none that could refuse.
    EXPECT_TRUE(none.CanExecute());
    EXPECT_FALSE(none.HasCanExecute());
    EXPECT_EQ(none.GetCount(), 0u);
}

TEST(MultipleCommands, RunsInOrderAndCombinesTheAnswers)
{
    // Declared outside the block because the commands still write to it while the list is being
    // destroyed.
    std::string log;
    {
        CMultipleCommands all(new CCountingCommand(log, 'a', true, false));
        // The command given to the constructor already holds index 0, so the first Add answers 1.
        EXPECT_EQ(all.Add(new CCountingCommand(log, 'b', true, false)), 1u);
        EXPECT_TRUE(all.CanExecute());
        EXPECT_FALSE(all.HasCanExecute());
        // One refusal makes the combined CanExecute false, and one command with a test makes the
        // combined HasCanExecute true.
        all.Add(new CCountingCommand(log, 'c', false, true));
        EXPECT_FALSE(all.CanExecute()) << "one command that cannot run stops the whole";
        EXPECT_TRUE(all.HasCanExecute());
        // Execute does not ask CanExecute first: c runs although it refuses, and checking is left
        // to the caller.
        all.Execute();
        EXPECT_EQ(log, "abc");
    }
    EXPECT_EQ(log, "abc~c~b~a") << "deleted with the list, the last first";
}

TEST(MultipleCommands, DeletesEveryCommandItHolds)
{
    std::string log;
    int deleted = 0;
    auto* list = new CMultipleCommands;
    for (int i = 0; i < 20; ++i)
        list->Add(new CCountingCommand(log, 'x', true, false, &deleted));
    // Deleting through the base pointer relies on CCommand's virtual destructor to reach the
    // list's own, which deletes the 20 commands.
    CCommand* asCommand = list;
    delete asCommand;
    EXPECT_EQ(deleted, 20);
}

TEST(NullCommand, DoesNothingAndMayRun)
{
    CNullCommand command;
    command.Execute();
    EXPECT_TRUE(command.CanExecute());
    EXPECT_FALSE(command.HasCanExecute());
}

} // namespace
