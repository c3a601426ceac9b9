#include "core/files/LineIndex.h"

#include <algorithm>

CLineIndex::CLineIndex(const uint8_t* data, size_t size) : m_Data(data), m_Size(data ? size : 0)
{
    m_EndsBefore.reserve(m_Size / kStretch + 1);
    int32_t ends = 0;
    for (size_t start = 0; start < m_Size; start += kStretch) {
        m_EndsBefore.push_back(ends);
        ends += CountLineEnds(start, std::min(start + kStretch, m_Size));
    }
}

int32_t CLineIndex::CountLineEnds(size_t from, size_t to) const
{
    int32_t ends = 0;
    // "\r\n" is one line end, counted at its "\n": whether a "\r" ends a line depends only on the byte after it, so
    // stretches count apart and add up.
    for (size_t at = from; at < to; ++at)
        if (m_Data[at] == '\n' || (m_Data[at] == '\r' && (at + 1 >= m_Size || m_Data[at + 1] != '\n')))
            ++ends;
    return ends;
}

int32_t CLineIndex::GetLineNumberAt(size_t position) const
{
    const size_t end = std::min(position, m_Size);
    if (m_EndsBefore.empty())
        return 1;
    const size_t stretch = std::min(end / kStretch, m_EndsBefore.size() - 1);
    return 1 + m_EndsBefore[stretch] + CountLineEnds(stretch * kStretch, end);
}
