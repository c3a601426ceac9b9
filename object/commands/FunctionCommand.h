/*
 * Lets a free function stand where a command is expected; Execute does not ask the test itself, so
 * a caller that cares must call CanExecute first.
 */
#pragma once

#include "object/commands/Command.h"

// A plain function, with an optional test of whether it may run.
class CFunctionCommand : public CCommand {
public:
    using ExecuteFunction = void (*)();
    using CanExecuteFunction = bool (*)();

    explicit CFunctionCommand(ExecuteFunction execute, CanExecuteFunction canExecute = nullptr)
        : m_Execute(execute), m_CanExecute(canExecute)
    {
    }

    void Execute() override
    {
        // A null function makes a command that does nothing.
        if (m_Execute)
            m_Execute();
    }
    bool CanExecute() override { return m_CanExecute ? m_CanExecute() : true; }
    bool HasCanExecute() override { return m_CanExecute != nullptr; }

private:
    ExecuteFunction m_Execute;
    CanExecuteFunction m_CanExecute;
};
