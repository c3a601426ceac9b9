#include "object/commands/MultipleCommands.h"

CMultipleCommands::CMultipleCommands(CCommand* first)
{
    if (first)
        Add(first);
}

CMultipleCommands::~CMultipleCommands()
{
    for (uint32_t i = m_Commands.GetCount(); i-- > 0;)
        delete m_Commands[i];
}

uint32_t CMultipleCommands::Add(CCommand* command)
{
    return m_Commands.Add(command);
}

void CMultipleCommands::Execute()
{
    for (CCommand* command : m_Commands)
        command->Execute();
}

bool CMultipleCommands::CanExecute()
{
    for (CCommand* command : m_Commands)
        if (!command->CanExecute())
            return false;
    return true;
}

bool CMultipleCommands::HasCanExecute()
{
    for (CCommand* command : m_Commands)
        if (command->HasCanExecute())
            return true;
    return false;
}
