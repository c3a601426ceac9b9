#pragma once

#include <filesystem>

// For its life the process works in the given folder; the folder it worked in before comes back at the end, however
// the test ends (a failed ASSERT returns from the test body past any restore written after it).
class WorkingFolderScope {
public:
    explicit WorkingFolderScope(const std::filesystem::path& folder) : m_Previous(std::filesystem::current_path())
    {
        std::filesystem::current_path(folder);
    }
    ~WorkingFolderScope()
    {
        std::error_code ignored;
        std::filesystem::current_path(m_Previous, ignored);
    }
    WorkingFolderScope(const WorkingFolderScope&) = delete;
    WorkingFolderScope& operator=(const WorkingFolderScope&) = delete;

private:
    std::filesystem::path m_Previous;
};
