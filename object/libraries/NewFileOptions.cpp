/*
 * Keeps the command and object that a new-file record owns, and assembles the path it saves to.
 */
#include "object/libraries/NewFileOptions.h"

#include "object/classes/Object.h"
#include "object/commands/Command.h"

// Out of line, where the command and object classes are complete.
CNewFileOptions::CNewFileOptions() = default;
CNewFileOptions::~CNewFileOptions() = default;

void CNewFileOptions::SetCommand(CCommand* command)
{
    // Setting the pointer already held must change nothing, as reset would delete it and keep the
    // dangling pointer.
    if (command != m_Command.get())
        m_Command.reset(command);
}

void CNewFileOptions::SetObject(CObject* object)
{
    if (object != m_Object.get())
        m_Object.reset(object);
}

void CNewFileOptions::BuildResultPath()
{
    m_ResultPath = m_Location;
    // The last character exists only in a non-empty location.
    if (m_ResultPath.IsNotEmpty()) {
        const int last = m_ResultPath.GetAt(m_ResultPath.GetLength() - 1);
        if (last != '/')
            m_ResultPath.AppendChar('/');
    }
    m_ResultPath.Append(m_Name);
    m_ResultPath.Append(m_Extension);
}
