#include "object/libraries/NewFileOptions.h"

#include "object/classes/Object.h"
#include "object/commands/Command.h"

CNewFileOptions::~CNewFileOptions()
{
    delete m_Command;
    delete m_Object;
}

void CNewFileOptions::SetCommand(CCommand* command)
{
    if (command != m_Command)
        delete m_Command;
    m_Command = command;
}

void CNewFileOptions::SetObject(CObject* object)
{
    if (object != m_Object)
        delete m_Object;
    m_Object = object;
}

void CNewFileOptions::BuildResultPath()
{
    m_ResultPath = m_Location;
    if (m_ResultPath.IsNotEmpty()) {
        const int last = m_ResultPath.GetAt(m_ResultPath.GetLength() - 1);
        if (last != '/')
            m_ResultPath.AppendChar('/');
    }
    m_ResultPath.Append(m_Name);
    m_ResultPath.Append(m_Extension);
}
