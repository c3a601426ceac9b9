#include "object/forms/EditedBlock.h"

#include "object/classes/Object.h"
#include "object/streams/ObjectStream.h"

#include <vector>

bool CEditedBlock::EndsBefore(std::string_view name, size_t indent) const
{
    // In an indented text the block's own lines stand deeper than its opening brace; an object around it stands its
    // lines no deeper. Where the text is not indented, the names alone tell.
    if (m_OpenIndent != kNoIndent && indent != kNoIndent && indent > m_OpenIndent)
        return false;
    const std::vector<const CObject*>& reading = m_Stream.GetObjectsBeingRead();
    // The object whose body this is holds no line it does not know: only those around it are asked.
    const size_t around = m_Holder == EHolder::Object && !reading.empty() ? reading.size() - 1 : reading.size();
    for (size_t i = 0; i < around; ++i)
        if (reading[i] && reading[i]->KnowsAsciiLine(name))
            return true;
    return false;
}

bool CEditedBlock::ClosesWhatNothingOpened(size_t indent)
{
    if (m_OpenedByNothing == 0)
        return false;
    const int32_t last = m_OpenedByNothing - 1;
    if (m_OpenIndent != kNoIndent && indent == m_OpenIndent && last < kIndentsKept && m_Indents[last] != indent)
        return false;
    --m_OpenedByNothing;
    return true;
}
