/*
 * Filters reported files through the receiver: Add asks its Contains first and passes only unheld
 * names to its AddFile. The array receiver packs names into the caller's block and drops the file
 * information.
 */
#include "core/files/EnumerateFilesCallback.h"

#include "core/strings/JString.h"
#include "core/strings/StringRoutines.h"
#include "core/system/FatalReport.h"

#include <cstring>

CFileInformation CFileInformation::Make(uint64_t size, uint64_t time)
{
    CFileInformation information;
    // A larger size is capped instead of wrapping: 5 GiB would otherwise read as 1 GiB.
    information.m_Size = size > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(size);
    information.m_TimeLow = static_cast<uint32_t>(time);
    information.m_TimeHigh = static_cast<uint32_t>(time >> 32);
    return information;
}

bool CEnumerateFilesCallback::Add(const char* name, const CFileInformation& information)
{
    if (Contains(name))
        return false;
    AddFile(name, information);
    return true;
}

// Without a usable block the capacity is 0, so AddFile returns before touching memory; the name
// limit leaves room for the ending zero.
CEnumerateFilesToStaticArray::CEnumerateFilesToStaticArray(char* names, int slotWidth, int capacity,
                                                           int longestName)
    : m_Capacity(names && slotWidth > 0 ? capacity : 0), m_LongestName(longestName < slotWidth ? longestName
                                                                                                : slotWidth - 1),
      m_Names(names), m_SlotWidth(slotWidth)
{
}

void CEnumerateFilesToStaticArray::AddFile(const char* name, const CFileInformation&)
{
    // Tested before the length, so an overlong name is fatal only while a slot is free.
    if (m_Count >= m_Capacity)
        return;
    const size_t length = std::strlen(name);
    if (length > static_cast<size_t>(m_LongestName)) {
        CJString text;
        text.Format("\"%s\" is an illegal file name because it is more than %d characters long", name, m_LongestName);
        ExitWithFatalError("Illegal file name", text);
    }
    std::memcpy(m_Names + static_cast<size_t>(m_NextIndex) * m_SlotWidth, name, length + 1);
    ++m_NextIndex;
    ++m_Count;
}

bool CEnumerateFilesToStaticArray::Contains(const char* name)
{
    // Scans the filled slots one by one, so a listing's cost grows with the square of its names.
    for (int i = 0; i < m_Count; ++i)
        if (CompareNoCaseForSort(m_Names + static_cast<size_t>(i) * m_SlotWidth, name) == 0)
            return true;
    return false;
}
