/*
 * Running the command calls the window's handler directly, before Execute returns.
 */
#include "ui/ParentNotifyCommand.h"

#include "ui/JWindow.h"

void CParentNotifyCommand::Execute()
{
    m_Window->OnChildCommand(nullptr, m_Code);
}
