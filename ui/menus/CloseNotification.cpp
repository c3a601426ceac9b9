/*
 * Runs the owned command, if there is one, before the base class destroys the window, so the
 * window still exists while the command executes.
 */
#include "ui/menus/CloseNotification.h"

#include "object/commands/Command.h"

CCloseNotification::CCloseNotification(CCommand* command) : CJWindow(nullptr), m_Command(command)
{
    SetSize(0, 0);
}

CCloseNotification::~CCloseNotification() = default;

void CCloseNotification::Destroy()
{
    if (m_Command)
        m_Command->Execute();
    CJWindow::Destroy();
}
