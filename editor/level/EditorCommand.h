#pragma once

#include "object/commands/Command.h"

#include <functional>
#include <utility>

// A command of the editors' menus and buttons: what it does and, where it says, whether it may run now.
class CEditorCommand final : public CCommand {
public:
    explicit CEditorCommand(std::function<void()> execute, std::function<bool()> canExecute = {})
        : m_Execute(std::move(execute)), m_CanExecute(std::move(canExecute))
    {
    }

    void Execute() override { m_Execute(); }
    bool CanExecute() override { return !m_CanExecute || m_CanExecute(); }
    bool HasCanExecute() override { return static_cast<bool>(m_CanExecute); }

private:
    std::function<void()> m_Execute;
    std::function<bool()> m_CanExecute;
};
