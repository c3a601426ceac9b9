/*
 * Fills in a request for listing files and tells when it asks for zip files alone; both Init calls
 * restart the extension count, so further extensions are added after them.
 */
#include "core/files/FileEnumSpec.h"

void CFileEnumSpec::AddExtension(const char* extension)
{
    if (m_ExtensionCount >= kMaxExtensions)
        return;
    if (extension && extension[0] == '.')
        ++extension;
    m_Extensions[m_ExtensionCount++] = extension ? extension : "";
}

// m_Flags and m_NamesOnly are left as they were, so a reused request keeps its earlier depth.
void CFileEnumSpec::Init(const char* folder, const char* extension)
{
    SetFolder(folder);
    m_ListFolders = false;
    m_Pattern.Empty();
    m_ExtensionCount = 0;
    AddExtension(extension);
}

void CFileEnumSpec::InitAllFiles(const char* folder, bool dash)
{
    SetFolder(folder);
    m_ListFolders = true;
    m_ExtensionCount = 0;
    AddExtension("");
    m_Pattern = dash ? "-" : "";
}

bool CFileEnumSpec::ListsOnlyZipFiles() const
{
    return !m_ListFolders && m_ExtensionCount == 1 && m_Extensions[0].CompareNoCase("zip") == 0;
}
