#pragma once

#include "object/Command.h"

class CJWindow;

// A plain function called with a window, with an optional test of whether it may run. The window must outlive
// the command; the command owns nothing.
class CJWindowFunctionCommand : public CCommand {
public:
    using ExecuteFunction = void (*)(CJWindow* window);
    using CanExecuteFunction = bool (*)(CJWindow* window);

    CJWindowFunctionCommand(CJWindow* window, ExecuteFunction execute, CanExecuteFunction canExecute = nullptr)
        : m_Window(window), m_Execute(execute), m_CanExecute(canExecute)
    {
    }

    void Execute() override
    {
        if (m_Execute)
            m_Execute(m_Window);
    }
    bool CanExecute() override { return m_CanExecute ? m_CanExecute(m_Window) : true; }
    bool HasCanExecute() override { return m_CanExecute != nullptr; }

private:
    CJWindow* m_Window;
    ExecuteFunction m_Execute;
    CanExecuteFunction m_CanExecute;
};
