#pragma once

#include "platform/system/Process.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

// For its life the process works in the given folder, entered the way the game enters folders; the folder it worked
// in before comes back at the end, however the test ends (a failed ASSERT returns from the test body past any restore
// written after it).
class WorkingFolderScope {
public:
    explicit WorkingFolderScope(const std::filesystem::path& folder)
        : m_Previous(platform::GetWorkingFolder()), m_Entered(platform::SetWorkingFolder(folder.string()))
    {
        // A test that went on in the folder it was in would write where other tests look.
        if (!m_Entered)
            ADD_FAILURE() << "could not enter the folder " << folder;
    }
    ~WorkingFolderScope() { static_cast<void>(platform::SetWorkingFolder(m_Previous)); }
    WorkingFolderScope(const WorkingFolderScope&) = delete;
    WorkingFolderScope& operator=(const WorkingFolderScope&) = delete;

    bool Entered() const { return m_Entered; }

private:
    const std::string m_Previous;
    const bool m_Entered;
};
