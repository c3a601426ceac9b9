#include "support/TempFolder.h"

#include <cstdlib>
#include <fstream>
#include <map>

#include <unistd.h>
#include <sstream>
#include <stdexcept>

namespace {

// Folders still alive. A death test's child leaves through exit() inside the test, past the destructors of the
// folders it made; the exit handler removes them.
// Each with the process that made it: a child forked after the folder was made leaves it to its parent.
std::map<std::filesystem::path, pid_t>& LiveFolders()
{
    static auto* folders = new std::map<std::filesystem::path, pid_t>();
    return *folders;
}

void RemoveFolder(const std::filesystem::path& path)
{
    std::error_code ignored;
    std::filesystem::permissions(path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path, ignored);
}

void RemoveLiveFoldersAtExit()
{
    for (const auto& [path, owner] : LiveFolders()) {
        if (owner == getpid())
            RemoveFolder(path);
    }
    LiveFolders().clear();
}

} // namespace

TempFolder::TempFolder() : m_Owner(getpid())
{
    std::string pattern = (std::filesystem::temp_directory_path() / "tatterly-test-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder");
    m_Path = pattern;
    static const bool registered = std::atexit(RemoveLiveFoldersAtExit) == 0;
    (void)registered;
    LiveFolders()[m_Path] = m_Owner;
}

TempFolder::~TempFolder()
{
    LiveFolders().erase(m_Path);
    if (getpid() == m_Owner)
        RemoveFolder(m_Path);
}

std::string TempFolder::Write(const std::string& name, const std::string& bytes) const
{
    const std::filesystem::path path = m_Path / name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    return path.string();
}

std::string ReadWholeFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool RunsAsSuperuser()
{
    return geteuid() == 0;
}
