/*
 * Forwards each command call to a list of owned commands, running them in order and merging their
 * answers about whether they can run.
 */
#include "object/commands/MultipleCommands.h"

CMultipleCommands::CMultipleCommands(CCommand* first)
{
    if (first)
        Add(first);
}

CMultipleCommands::~CMultipleCommands()
{
    // The last first, as the header promises: a vector's own destruction promises no order.
    while (!m_Commands.empty())
        m_Commands.pop_back();
}

uint32_t CMultipleCommands::Add(CCommand* command)
{
    // The list owns the pointer from here. Execute and both queries call through it unchecked, so
    // it must not be null.
    m_Commands.emplace_back(command);
    return static_cast<uint32_t>(m_Commands.size() - 1);
}

void CMultipleCommands::Execute()
{
    for (const std::unique_ptr<CCommand>& command : m_Commands)
        command->Execute();
}

bool CMultipleCommands::CanExecute()
{
    for (const std::unique_ptr<CCommand>& command : m_Commands)
        if (!command->CanExecute())
            return false;
    // An empty list counts as able to run.
    return true;
}

bool CMultipleCommands::HasCanExecute()
{
    for (const std::unique_ptr<CCommand>& command : m_Commands)
        if (command->HasCanExecute())
            return true;
    return false;
}
