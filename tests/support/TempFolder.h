#pragma once

#include <filesystem>
#include <string>

#include <sys/types.h>

// A fresh folder under the system's temporary folder, removed with everything in it when the object dies in the
// process that made it: a child forked after the folder was made (a test's game leaving through exit(), which runs
// the destructors of statics) leaves it to its parent.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return m_Path; }
    std::string operator/(const std::string& name) const { return (m_Path / name).string(); }

    // Writes a file below the folder (creating its folders) and answers its full path.
    std::string Write(const std::string& name, const std::string& bytes) const;

private:
    std::filesystem::path m_Path;
    pid_t m_Owner;
};

// Whether the tests run as the superuser, whom no permission keeps from writing a file or folder.
bool RunsAsSuperuser();

// The whole content of a file, or an empty string when it cannot be read.
std::string ReadWholeFile(const std::string& path);
