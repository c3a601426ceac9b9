#include "platform/system/Process.h"

#include "platform/system/FileSystem.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

extern char** environ;

namespace platform {
namespace {

std::optional<uint64_t> g_FreeDiskBytesOverride;
std::optional<std::string> g_CommandLineOverride;

std::string ReadExecutableLink()
{
    std::string buffer(256, '\0');
    for (;;) {
        const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (length < 0)
            return std::string();
        if (static_cast<size_t>(length) < buffer.size()) {
            buffer.resize(static_cast<size_t>(length));
            return buffer;
        }
        buffer.resize(buffer.size() * 2);
    }
}

// Position of the separator before the file name: the later of the last "\" and the last "/".
size_t LastSeparator(const std::string& path)
{
    return path.find_last_of("\\/");
}

bool IsCommandLineSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The lock files live side by side in one folder, so a name must not lead out of it.
std::string LockFileName(const std::string& name)
{
    std::string fileName = name.empty() ? std::string("_") : name;
    std::replace(fileName.begin(), fileName.end(), '/', '_');
    if (fileName == "." || fileName == "..")
        fileName = "_" + fileName;
    return fileName;
}

// The lock files this process holds. The lock is a record lock, which the kernel never hands to a forked child, as
// it would a lock of the open file (a child showing a message box must not keep the game locked after the game is
// killed). A record lock belongs to the process, though: taking it again succeeds, and closing any descriptor of the
// file lets it go. So a held file is recognised here, and its descriptors are never closed. A forked child inherits
// the list but not the locks, so only the entries of its own process count.
struct HeldLocks {
    struct Entry {
        pid_t process;
        int fd;
    };

    bool Holds(int fd) const
    {
        struct stat opened;
        if (fstat(fd, &opened) != 0)
            return false;
        const pid_t self = getpid();
        for (const Entry& entry : entries) {
            struct stat held;
            if (entry.process == self && fstat(entry.fd, &held) == 0 && held.st_dev == opened.st_dev &&
                held.st_ino == opened.st_ino)
                return true;
        }
        return false;
    }

    std::mutex mutex;
    std::vector<Entry> entries;
};

HeldLocks& GetHeldLocks()
{
    static HeldLocks held;
    return held;
}

} // namespace

std::string GetModulePath(ModuleHandle module)
{
    if (!module)
        return ReadExecutableLink();
    return static_cast<const char*>(module);
}

std::string GetModuleFolder(ModuleHandle module)
{
    const std::string path = GetModulePath(module);
    if (path.empty())
        return path;
    const size_t separator = LastSeparator(path);
    if (separator == std::string::npos)
        return ".";
    if (separator == 0)
        return path.substr(0, 1);
    return path.substr(0, separator);
}

std::string GetModuleBaseName(ModuleHandle module)
{
    const std::string path = GetModulePath(module);
    const size_t separator = LastSeparator(path);
    std::string name = separator == std::string::npos ? path : path.substr(separator + 1);
    name = name.substr(0, name.find('.'));
    return name.substr(0, name.find(' '));
}

bool SetWorkingFolder(const std::string& folder)
{
    const std::string resolved = ResolvePath(folder);
    return !resolved.empty() && chdir(resolved.c_str()) == 0;
}

std::string GetWorkingFolder()
{
    char* folder = getcwd(nullptr, 0);
    if (!folder)
        return std::string();
    std::string result = folder;
    std::free(folder);
    return result;
}

bool AcquireInstanceLock(const std::string& name)
{
    const std::string fileName = LockFileName(name);
    const std::string runtime = GetEnvironment("XDG_RUNTIME_DIR");
    const std::string temporary = GetEnvironment("TMPDIR").empty() ? std::string("/tmp") : GetEnvironment("TMPDIR");
    for (const std::string& folder : {runtime, temporary}) {
        if (folder.empty())
            continue;
        const std::string path = folder + "/" + fileName;
        // Not inherited by programs we start; the lock itself no child has, however it was made.
        const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0)
            continue;
        HeldLocks& held = GetHeldLocks();
        const std::lock_guard<std::mutex> guard(held.mutex);
        if (held.Holds(fd)) {
            // Closing this descriptor would let the lock go: it stays open with the first.
            held.entries.push_back({getpid(), fd});
            return false;
        }
        struct flock whole = {};
        whole.l_type = F_WRLCK;
        whole.l_whence = SEEK_SET;
        int result;
        do {
            result = fcntl(fd, F_SETLK, &whole);
        } while (result != 0 && errno == EINTR);
        if (result == 0) {
            held.entries.push_back({getpid(), fd});   // open, and the lock held, until the process ends
            return true;
        }
        const int error = errno;
        close(fd);
        if (error == EACCES || error == EAGAIN)
            return false;
    }
    DebugOutput("The instance lock \"" + name + "\" could not be made; starting without it.");
    return true;
}

bool AcquireFolderLock(const std::string& folder)
{
    const std::string resolved = ResolvePath(folder.empty() ? std::string(".") : folder);
    // Never closed: the lock lasts while the descriptor is open.
    const int fd = open(resolved.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        DebugOutput("The lock of the folder \"" + folder + "\" could not be made; starting without it.");
        return true;
    }
    int result;
    do {
        result = flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result == 0)
        return true;
    const int error = errno;
    close(fd);
    if (error == EWOULDBLOCK)
        return false;
    DebugOutput("The lock of the folder \"" + folder + "\" could not be made; starting without it.");
    return true;
}

uint64_t GetFreeDiskBytes(const std::string& path, uint64_t fallback)
{
    if (g_FreeDiskBytesOverride)
        return *g_FreeDiskBytesOverride;
    const std::string resolved = ResolvePath(path.empty() ? std::string(".") : path);
    struct statvfs volume;
    if (statvfs(resolved.c_str(), &volume) != 0)
        return fallback;
    return static_cast<uint64_t>(volume.f_bavail) * static_cast<uint64_t>(volume.f_frsize);
}

void SetFreeDiskBytesOverride(std::optional<uint64_t> bytes)
{
    g_FreeDiskBytesOverride = bytes;
}

void ExitProcess(int code)
{
    std::exit(code);
}

std::string GetCommandLine()
{
    if (g_CommandLineOverride)
        return *g_CommandLineOverride;
    File file;
    if (!file.Open("/proc/self/cmdline", File::Mode::Read))
        return std::string();
    // The kernel reports no size for this file: read until it ends.
    std::string bytes;
    char chunk[4096];
    for (;;) {
        const int64_t count = file.Read(chunk, sizeof chunk);
        bytes.append(chunk, static_cast<size_t>(count));
        if (count < static_cast<int64_t>(sizeof chunk))
            break;
    }
    std::vector<std::string> arguments;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find('\0', start);
        if (end == std::string::npos)
            end = bytes.size();
        arguments.push_back(bytes.substr(start, end - start));
        start = end + 1;
    }
    if (!arguments.empty())
        arguments.erase(arguments.begin());
    return JoinCommandLine(arguments);
}

void SetCommandLineOverride(std::optional<std::string> text)
{
    g_CommandLineOverride = std::move(text);
}

std::string JoinCommandLine(const std::vector<std::string>& arguments)
{
    std::string line;
    for (const std::string& argument : arguments) {
        if (!line.empty())
            line += ' ';
        if (argument.empty() || std::any_of(argument.begin(), argument.end(), IsCommandLineSpace))
            line += '"' + argument + '"';
        else
            line += argument;
    }
    return line;
}

std::string GetEnvironment(const char* name)
{
    const char* value = name ? std::getenv(name) : nullptr;
    return value ? std::string(value) : std::string();
}

int LaunchProcess(const std::string& program, const std::vector<std::string>& arguments,
                  const std::string& workingFolder)
{
    std::string path = ResolvePath(program);
    if (path.empty())
        return -1;
    // The started program's working folder is changed before it is found, so a relative path is made absolute here.
    if (!IsAbsolutePath(path))
        path = GetWorkingFolder() + "/" + path;

    std::vector<std::string> texts;
    texts.reserve(arguments.size() + 1);
    texts.push_back(program);
    texts.insert(texts.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    argv.reserve(texts.size() + 1);
    for (std::string& text : texts)
        argv.push_back(text.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0)
        return -1;
    int result = 0;
    if (!workingFolder.empty())
        result = posix_spawn_file_actions_addchdir_np(&actions, ResolvePath(workingFolder).c_str());
    pid_t processId = -1;
    if (result == 0)
        result = posix_spawn(&processId, path.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return result == 0 ? static_cast<int>(processId) : -1;
}

int WaitForProcess(int processId)
{
    if (processId <= 0)
        return -1;
    int status = 0;
    pid_t result;
    do {
        result = waitpid(processId, &status, 0);
    } while (result < 0 && errno == EINTR);
    if (result != processId)
        return -1;
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    if (WIFSIGNALED(status))
        return 128 + WTERMSIG(status);
    return -1;
}

void DebugOutput(const std::string& text)
{
    std::string line = text;
    if (line.empty() || line.back() != '\n')
        line += '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
}

} // namespace platform
