#pragma once

#include "platform/system/Process.h"

#include <string>

// Makes a folder the working folder while the object lives, then puts the previous one back, so a test that needs
// relative paths leaves the next test where it found it.
class WorkingFolderScope {
public:
    explicit WorkingFolderScope(const std::string& folder) : m_Previous(platform::GetWorkingFolder())
    {
        m_Entered = platform::SetWorkingFolder(folder);
    }
    ~WorkingFolderScope() { platform::SetWorkingFolder(m_Previous); }
    WorkingFolderScope(const WorkingFolderScope&) = delete;
    WorkingFolderScope& operator=(const WorkingFolderScope&) = delete;

    bool Entered() const { return m_Entered; }

private:
    std::string m_Previous;
    bool m_Entered = false;
};
