/*
 * Gathers the files an enumeration reports into two stores filled together: records in the order
 * found, read by index, and a caseless set of names that answers membership. Enumerate empties
 * both, then passes EnumerateFiles a callback adapter bound to this list, so the list itself
 * receives the results.
 */
#include "core/files/FileNameArray.h"

#include "core/files/EnumerateFiles.h"
#include "core/files/EnumerateFilesCallback.h"
#include "core/strings/StringRoutines.h"

// Names that differ only in case are one entry in the set, though m_Records may hold both.
bool CFileNameArray::SNoCaseLess::operator()(const std::string& a, const std::string& b) const
{
    return CompareNoCaseForSort(a.c_str(), b.c_str()) < 0;
}

CFileNameArray::CFileNameArray() = default;

CFileNameArray::~CFileNameArray() = default;

const char* CFileNameArray::GetItemName(int32_t index) const
{
    if (index < 0 || static_cast<size_t>(index) >= m_Records.size())
        return "";
    return m_Records[static_cast<size_t>(index)].m_Name.GetText();
}

CJString& CFileNameArray::GetItemNameString(CJString& name, int32_t index) const
{
    if (index < 0 || static_cast<size_t>(index) >= m_Records.size())
        name.Empty();
    else
        name = m_Records[static_cast<size_t>(index)].m_Name;
    return name;
}

void CFileNameArray::Clear()
{
    // Both stores go together: a name left in the set would be reported as contained without a
    // record.
    m_Records.clear();
    m_Names.clear();
    SetSorted(false);
}

int CFileNameArray::Enumerate(const CFileEnumSpec& request, uint32_t openFlags)
{
    Clear();
    CEnumerateFilesCallbackTemplate<CFileNameArray> callback(*this);
    return EnumerateFiles(callback, request, openFlags);
}

void CFileNameArray::AddEnumeratedFile(const char* name, const CFileInformation& information)
{
    CFileNameRecord record;
    record.m_Name = name;
    record.m_Size = information.m_Size;
    record.m_TimeLow = information.m_TimeLow;
    record.m_TimeHigh = information.m_TimeHigh;
    m_Records.push_back(record);
    m_Names.insert(name);
}

bool CFileNameArray::ContainsEnumeratedFile(const char* name) const
{
    return m_Names.count(name) != 0;
}
