#include "platform/system/FileSystem.h"

#include "platform/system/NoCase.h"
#include "platform/system/Process.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <system_error>
#include <utility>

namespace platform {
namespace {

// Seconds from 1601-01-01 to 1970-01-01, the start of the file times the engine stores.
constexpr int64_t kSecondsFrom1601To1970 = 11644473600;

std::string ToForwardSlashes(const std::string& path)
{
    std::string text = path;
    std::replace(text.begin(), text.end(), '\\', '/');
    return text;
}

std::string JoinPath(const std::string& folder, const std::string& name)
{
    if (folder.empty())
        return name;
    if (folder.back() == '/')
        return folder + name;
    return folder + "/" + name;
}

// The folder part of a resolved path: "." for a bare name, "/" for a name in the root.
std::string ParentFolder(const std::string& resolved)
{
    const size_t slash = resolved.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return resolved.substr(0, slash);
}

std::string FileNamePart(const std::string& resolved)
{
    const size_t slash = resolved.find_last_of('/');
    return slash == std::string::npos ? resolved : resolved.substr(slash + 1);
}

// The entry of the folder that the name stands for: the name itself when it exists as spelled, else the first (in byte
// order, so the answer does not depend on the folder's order) of the names that differ from it only by case.
bool FindEntry(const std::string& folder, const std::string& name, std::string& found)
{
    struct stat info;
    if (lstat(JoinPath(folder, name).c_str(), &info) == 0) {
        found = name;
        return true;
    }
    DIR* dir = opendir(folder.c_str());
    if (!dir)
        return false;
    bool any = false;
    while (const dirent* entry = readdir(dir)) {
        const std::string candidate = entry->d_name;
        if (EqualsNoCase(candidate, name) && (!any || candidate < found)) {
            found = candidate;
            any = true;
        }
    }
    closedir(dir);
    return any;
}

bool StatResolved(const std::string& resolved, struct stat& info)
{
    return !resolved.empty() && stat(resolved.c_str(), &info) == 0;
}

bool IsReadOnlyMode(mode_t mode)
{
    return (mode & S_IWUSR) == 0;
}

// True when the resolved path is an existing file that the read-only attribute protects.
bool IsReadOnlyFile(const std::string& resolved)
{
    struct stat info;
    return StatResolved(resolved, info) && !S_ISDIR(info.st_mode) && IsReadOnlyMode(info.st_mode);
}

// As many links as the system itself follows in one path before it calls them a loop.
constexpr int kMostLinksFollowed = 40;

// The text a symbolic link holds; false, with errno set, when it cannot be read.
bool ReadLinkText(const std::string& link, std::string& text)
{
    std::vector<char> room(256);
    for (;;) {
        const ssize_t length = readlink(link.c_str(), room.data(), room.size());
        if (length < 0)
            return false;
        // A text that fills the room may have been cut: read again with more. The system bounds a link's text.
        if (static_cast<size_t>(length) < room.size()) {
            text.assign(room.data(), static_cast<size_t>(length));
            return true;
        }
        room.resize(room.size() * 2);
    }
}

// FollowLinks on a resolved path; on failure empty, with the reason in words. Only the last component is followed:
// the system finds the folders on the way itself, and renaming within a linked folder renames in its target.
std::string FollowResolvedLinks(const std::string& resolved, std::string& reason)
{
    std::string current = resolved;
    for (int followed = 0;; ++followed) {
        struct stat info;
        if (current.empty() || lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            break;
        std::string text;
        int error = 0;
        if (followed == kMostLinksFollowed)
            error = ELOOP;
        else if (!ReadLinkText(current, text))
            error = errno;
        else if (text.empty())
            error = ENOENT;   // as the system answers for a link to nothing
        if (error != 0) {
            reason = std::generic_category().message(error);
            return std::string();
        }
        // The link's text is the system's path, followed as the system follows it: spelled exactly, relative to the
        // link's own folder. Finding it without case could choose another file than the one the link names.
        const std::string folder = ParentFolder(current);
        current = text[0] == '/' || folder == "." ? text : JoinPath(folder, text);
    }
    // A dangling link is written where it points, which needs the folder there; the player is shown the whole path.
    struct stat folder;
    if (current != resolved && !current.empty() && lstat(current.c_str(), &folder) != 0 &&
        stat(ParentFolder(current).c_str(), &folder) != 0 && (errno == ENOENT || errno == ENOTDIR)) {
        reason = "it is a link to \"" + (current[0] == '/' ? current : GetWorkingFolder() + "/" + current) +
                 "\", whose folder is missing";
        return std::string();
    }
    return current;
}

// Creates a new file in the folder under a name nobody else uses (O_EXCL, so an existing file or link is never
// opened), hidden from listings by its leading dot. Answers the descriptor, or -1.
int CreateUniqueFile(const std::string& folder, const std::string& stem, std::string& createdPath)
{
    static std::atomic<uint32_t> serial{0};
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    for (int attempt = 0; attempt < 100; ++attempt) {
        char suffix[64];
        std::snprintf(suffix, sizeof suffix, ".%d-%u-%llx", static_cast<int>(getpid()), serial.fetch_add(1),
                      static_cast<unsigned long long>(now));
        const std::string path = JoinPath(folder, "." + stem + suffix);
        const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            createdPath = path;
            return fd;
        }
        if (errno != EEXIST)
            return -1;
    }
    return -1;
}

// Removes temporary files CreateUniqueFile made in the folder, of the stem or (when it is empty) of every file, whose
// process is gone: a save killed between writing its temporary file and renaming it leaves one behind for good
// otherwise. A process that still runs may be saving the same file at this moment, so its temporary files stay, even
// when its number only came back to another process; with `ownAreStale`, this process's own go too.
void RemoveStaleTemporaryFiles(const std::string& folder, const std::string& stem, bool ownAreStale)
{
    DIR* const listing = opendir(folder.c_str());
    if (!listing)
        return;
    const pid_t self = getpid();
    while (const dirent* const entry = readdir(listing)) {
        const std::string name = entry->d_name;
        // ".<stem>.<process>-<serial>-<time>": the suffix holds no dot, the stem at least one character.
        const size_t suffixStart = name.find_last_of('.') + 1;
        if (name[0] != '.' || suffixStart < 3 ||
            (!stem.empty() && (suffixStart != stem.size() + 2 || name.compare(1, stem.size(), stem) != 0)))
            continue;
        int processId = 0;
        unsigned serial = 0;
        unsigned long long started = 0;
        int length = 0;
        const char* const suffix = name.c_str() + suffixStart;
        if (std::sscanf(suffix, "%d-%u-%llx%n", &processId, &serial, &started, &length) != 3 ||
            static_cast<size_t>(length) != name.size() - suffixStart || processId <= 0)
            continue;
        const bool gone = processId == self ? ownAreStale : kill(processId, 0) != 0 && errno == ESRCH;
        if (gone)
            unlinkat(dirfd(listing), name.c_str(), 0);
    }
    closedir(listing);
}

int64_t ReadAll(int fd, void* buffer, int64_t bytes)
{
    char* to = static_cast<char*>(buffer);
    int64_t done = 0;
    while (done < bytes) {
        const ssize_t count = read(fd, to + done, static_cast<size_t>(bytes - done));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            break;
        done += count;
    }
    return done;
}

int64_t WriteAll(int fd, const void* buffer, int64_t bytes)
{
    const char* from = static_cast<const char*>(buffer);
    int64_t done = 0;
    while (done < bytes) {
        const ssize_t count = write(fd, from + done, static_cast<size_t>(bytes - done));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            break;
        done += count;
    }
    return done;
}

bool CloseChecked(int fd)
{
    // After an interrupted close the descriptor is gone on Linux; retrying could close someone else's.
    return close(fd) == 0 || errno == EINTR;
}

uint64_t ToFileTime(const struct timespec& time)
{
    const int64_t seconds = static_cast<int64_t>(time.tv_sec) + kSecondsFrom1601To1970;
    if (seconds < 0)
        return 0;
    return static_cast<uint64_t>(seconds) * 10000000u + static_cast<uint64_t>(time.tv_nsec) / 100u;
}

// The pattern as the system's file search reads it: a "*" before a "." stops at the name's last dot, a "." before a
// wildcard or at the end also matches the end of a name, and a "?" matches nothing at a dot or at the end.
enum class Token : char { Literal, Star, StarToLastDot, OneOrNone, DotOrEnd };

struct PatternToken {
    Token kind;
    char c;
};

std::vector<PatternToken> CompilePattern(const std::string& pattern)
{
    std::vector<PatternToken> tokens;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        if (c == '?')
            tokens.push_back({Token::OneOrNone, c});
        else if (c == '*')
            tokens.push_back({next == '.' ? Token::StarToLastDot : Token::Star, c});
        else if (c == '.' && (next == '\0' || next == '*' || next == '?'))
            tokens.push_back({Token::DotOrEnd, c});
        else
            tokens.push_back({Token::Literal, ToLowerAscii(c)});
    }
    return tokens;
}

} // namespace

std::string ResolvePath(const std::string& path)
{
    const std::string text = ToForwardSlashes(path);
    if (text.empty())
        return text;

    std::string resolved = text[0] == '/' ? "/" : "";
    // A path that is there as it is written has every component there as written: one look at the whole spares a
    // look at each. Otherwise each component is found without regard to case.
    struct stat whole;
    const bool exactlyThere = lstat(text.c_str(), &whole) == 0;
    // Whether the next component is looked for: not past one that is missing.
    bool lookUp = !exactlyThere;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('/', start);
        if (end == std::string::npos)
            end = text.size();
        if (end > start) {
            std::string name = text.substr(start, end - start);
            if (lookUp && name != "." && name != "..") {
                std::string found;
                lookUp = FindEntry(resolved.empty() ? "." : resolved, name, found);
                if (lookUp)
                    name = found;
            }
            resolved = JoinPath(resolved, name);
        }
        start = end + 1;
    }
    if (text.back() == '/' && resolved.back() != '/')
        resolved += '/';
    return resolved;
}

bool IsAbsolutePath(const std::string& path)
{
    return !path.empty() && (path[0] == '/' || path[0] == '\\');
}

FileInfo GetFileInfo(const std::string& path)
{
    FileInfo result;
    struct stat info;
    if (!StatResolved(ResolvePath(path), info))
        return result;
    result.exists = true;
    result.isFolder = S_ISDIR(info.st_mode);
    result.readOnly = IsReadOnlyMode(info.st_mode);
    result.size = result.isFolder ? 0 : static_cast<uint64_t>(info.st_size);
    result.lastWrite = ToFileTime(info.st_mtim);
    result.device = static_cast<uint64_t>(info.st_dev);
    result.node = static_cast<uint64_t>(info.st_ino);
    return result;
}

bool FileExists(const std::string& path)
{
    const FileInfo info = GetFileInfo(path);
    return info.exists && !info.isFolder;
}

bool FolderExists(const std::string& path)
{
    const FileInfo info = GetFileInfo(path);
    return info.exists && info.isFolder;
}

bool SetReadOnly(const std::string& path, bool readOnly)
{
    const std::string resolved = ResolvePath(path);
    struct stat info;
    if (!StatResolved(resolved, info))
        return false;
    // Read-only means nobody may write; writable gives the owner back the right, as clearing the attribute did.
    const mode_t mode = readOnly ? (info.st_mode & ~(S_IWUSR | S_IWGRP | S_IWOTH)) : (info.st_mode | S_IWUSR);
    return chmod(resolved.c_str(), mode & 07777) == 0;
}

bool DeleteFile(const std::string& path)
{
    const std::string resolved = ResolvePath(path);
    if (resolved.empty() || IsReadOnlyFile(resolved))
        return false;
    return unlink(resolved.c_str()) == 0;
}

bool RenameFile(const std::string& from, const std::string& to)
{
    const std::string source = ResolvePath(from);
    std::string target = ResolvePath(to);
    if (source.empty() || target.empty())
        return false;
    if (target == source) {
        // The same file under another spelling: the new spelling is the point of the rename.
        target = JoinPath(ParentFolder(target), FileNamePart(ToForwardSlashes(to)));
        if (target == source)
            return true;
    } else if (IsReadOnlyFile(target)) {
        return false;
    }
    return rename(source.c_str(), target.c_str()) == 0;
}

bool RenameFileToFreeName(const std::string& from, const std::string& to, bool& taken)
{
    taken = false;
    const std::string source = ResolvePath(from);
    const std::string target = ResolvePath(to);
    if (source.empty() || target.empty())
        return false;
    // Resolving finds an existing name in any letter case; the kernel's refusal covers a name made meanwhile.
    if (GetFileInfo(target).exists) {
        taken = true;
        return false;
    }
    if (renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno == EEXIST) {
        taken = true;
        return false;
    }
    // A file system that cannot refuse a replacement by itself: the look above has to serve.
    if (errno == EINVAL || errno == ENOSYS)
        return rename(source.c_str(), target.c_str()) == 0;
    return false;
}

bool CreateFolder(const std::string& path)
{
    const std::string resolved = ResolvePath(path);
    if (resolved.empty())
        return false;
    size_t position = resolved[0] == '/' ? 1 : 0;
    while (position <= resolved.size()) {
        size_t end = resolved.find('/', position);
        if (end == std::string::npos)
            end = resolved.size();
        const std::string prefix = resolved.substr(0, end);
        if (mkdir(prefix.c_str(), 0777) != 0 && errno != EEXIST)
            return false;
        position = end + 1;
    }
    return FolderExists(resolved);
}

bool RemoveFolder(const std::string& path)
{
    const std::string resolved = ResolvePath(path);
    return !resolved.empty() && rmdir(resolved.c_str()) == 0;
}

std::string FollowLinks(const std::string& path, std::string* reason)
{
    std::string failure;
    std::string target = FollowResolvedLinks(ResolvePath(path), failure);
    if (target.empty() && reason)
        *reason = failure;
    return target;
}

bool IsFolderWritable(const std::string& folder)
{
    const std::string resolved = folder.empty() ? std::string(".") : ResolvePath(folder);
    std::string probe;
    const int fd = CreateUniqueFile(resolved, "tatterly-write-probe", probe);
    if (fd < 0)
        return false;
    close(fd);
    unlink(probe.c_str());
    return true;
}

void RemoveLeftoverTemporaryFiles(const std::string& folder)
{
    // The program's saves run on its one game thread, so between two of them no temporary file of its own is in use.
    RemoveStaleTemporaryFiles(folder.empty() ? std::string(".") : ResolvePath(folder), std::string(), true);
}

bool MatchesWildcard(const std::string& name, const std::string& pattern)
{
    if (pattern == "*" || pattern == "*.*")
        return true;
    const std::vector<PatternToken> tokens = CompilePattern(pattern);
    const size_t lastDot = name.find_last_of('.');
    const size_t width = name.size() + 1;

    // matches[p * width + n]: the tokens from p on match the name from n on. Filled from the ends backwards, so
    // every pattern takes time in proportion to its length times the name's.
    std::vector<char> matches((tokens.size() + 1) * width, 0);
    matches[tokens.size() * width + name.size()] = 1;
    for (size_t p = tokens.size(); p-- > 0;) {
        const PatternToken& token = tokens[p];
        for (size_t n = name.size() + 1; n-- > 0;) {
            const bool atEnd = n == name.size();
            const char c = atEnd ? '\0' : name[n];
            const auto rest = [&](size_t nextP, size_t nextN) { return matches[nextP * width + nextN] != 0; };
            bool match = false;
            switch (token.kind) {
            case Token::Literal:
                match = !atEnd && ToLowerAscii(c) == token.c && rest(p + 1, n + 1);
                break;
            case Token::Star:
                match = rest(p + 1, n) || (!atEnd && rest(p, n + 1));
                break;
            case Token::StarToLastDot:
                match = rest(p + 1, n) || (!atEnd && (lastDot == std::string::npos || n < lastDot) && rest(p, n + 1));
                break;
            case Token::OneOrNone:
                match = (atEnd || c == '.') ? rest(p + 1, n) : rest(p + 1, n + 1);
                break;
            case Token::DotOrEnd:
                match = atEnd ? rest(p + 1, n) : (c == '.' && rest(p + 1, n + 1));
                break;
            }
            matches[p * width + n] = match ? 1 : 0;
        }
    }
    return matches[0] != 0;
}

std::vector<FolderEntry> ListFolder(const std::string& folder, const std::string& pattern)
{
    std::vector<FolderEntry> entries;
    const std::string resolved = folder.empty() ? std::string(".") : ResolvePath(folder);
    DIR* dir = opendir(resolved.c_str());
    if (!dir)
        return entries;
    while (const dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (name.empty() || name[0] == '.' || !MatchesWildcard(name, pattern))
            continue;
        bool isFolder = entry->d_type == DT_DIR;
        bool isLink = entry->d_type == DT_LNK;
        struct stat info;
        if (entry->d_type == DT_UNKNOWN && fstatat(dirfd(dir), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0) {
            isFolder = S_ISDIR(info.st_mode);
            isLink = S_ISLNK(info.st_mode);
        }
        // A link counts as what it points to, as the data folder's link must.
        if (isLink)
            isFolder = fstatat(dirfd(dir), entry->d_name, &info, 0) == 0 && S_ISDIR(info.st_mode);
        entries.push_back({name, isFolder, isLink});
    }
    closedir(dir);
    std::sort(entries.begin(), entries.end(),
              [](const FolderEntry& a, const FolderEntry& b) { return LessNoCase(a.name, b.name); });
    return entries;
}

File::~File()
{
    Close();
}

File::File(File&& other) noexcept : m_Fd(std::exchange(other.m_Fd, -1))
{
}

File& File::operator=(File&& other) noexcept
{
    if (this != &other) {
        Close();
        m_Fd = std::exchange(other.m_Fd, -1);
    }
    return *this;
}

bool File::Open(const std::string& path, Mode mode)
{
    Close();
    const std::string resolved = ResolvePath(path);
    if (resolved.empty())
        return false;
    int flags = O_CLOEXEC;
    switch (mode) {
    case Mode::Read: flags |= O_RDONLY; break;
    case Mode::ReadWrite: flags |= O_RDWR; break;
    case Mode::Create: flags |= O_WRONLY | O_CREAT | O_TRUNC; break;
    case Mode::Append: flags |= O_WRONLY | O_CREAT | O_APPEND; break;
    }
    // Checked before the open, since a creating open would already have emptied the file.
    if (mode != Mode::Read && IsReadOnlyFile(resolved))
        return false;
    // Opened without waiting, and kept only when it is a regular file: opening a named pipe waits for a writer, for
    // good when none comes, and a device or a folder holds no file's bytes. Reads and writes wait again afterwards.
    int fd;
    do {
        fd = open(resolved.c_str(), flags | O_NONBLOCK, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return false;
    struct stat info;
    const int status = fcntl(fd, F_GETFL);
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || status < 0 ||
        fcntl(fd, F_SETFL, status & ~O_NONBLOCK) != 0) {
        close(fd);
        return false;
    }
    m_Fd = fd;
    return true;
}

void File::Close()
{
    if (m_Fd >= 0)
        close(std::exchange(m_Fd, -1));
}

int64_t File::Read(void* buffer, int64_t bytes)
{
    if (m_Fd < 0 || bytes <= 0)
        return 0;
    return ReadAll(m_Fd, buffer, bytes);
}

int64_t File::Write(const void* buffer, int64_t bytes)
{
    if (m_Fd < 0 || bytes <= 0)
        return 0;
    return WriteAll(m_Fd, buffer, bytes);
}

bool File::Seek(int64_t position)
{
    return m_Fd >= 0 && position >= 0 && lseek(m_Fd, position, SEEK_SET) == position;
}

int64_t File::Tell() const
{
    return m_Fd >= 0 ? lseek(m_Fd, 0, SEEK_CUR) : -1;
}

int64_t File::Size() const
{
    struct stat info;
    if (m_Fd < 0 || fstat(m_Fd, &info) != 0)
        return 0;
    return info.st_size;
}

bool File::Truncate(int64_t size)
{
    if (m_Fd < 0 || size < 0)
        return false;
    int result;
    do {
        result = ftruncate(m_Fd, size);
    } while (result != 0 && errno == EINTR);
    return result == 0;
}

bool File::Flush()
{
    return m_Fd >= 0 && fsync(m_Fd) == 0;
}

bool MayReadFile(const std::string& path, std::string* reason)
{
    const std::string resolved = ResolvePath(path);
    if (resolved.empty())
        return true;
    // Without waiting: a named pipe opens at once so.
    int fd;
    do {
        fd = open(resolved.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd >= 0) {
        close(fd);
        return true;
    }
    const int error = errno;
    if (error != EACCES && error != EPERM)
        return true;
    if (reason)
        *reason = std::generic_category().message(error);
    return false;
}

bool WriteFileAtomically(const std::string& path, const void* bytes, int64_t size, std::string* reason)
{
    const auto fail = [reason](const std::string& why) {
        if (reason)
            *reason = why;
        return false;
    };
    // The system's words for the step that failed.
    const auto failWithError = [&fail](int error) { return fail(std::generic_category().message(error)); };
    if (size < 0 || (size > 0 && !bytes))
        return fail("there is nothing to write");
    const std::string resolved = ResolvePath(path);
    if (resolved.empty() || resolved.back() == '/')
        return fail("the path names no file");
    // A link (into a synchronised folder, say) stays: its target is replaced in the target's own folder, where the
    // rename is atomic, and it keeps the target's permissions.
    std::string linkFailure;
    const std::string target = FollowResolvedLinks(resolved, linkFailure);
    if (target.empty())
        return fail(linkFailure);
    if (target.back() == '/')
        return fail("the path names no file");
    struct stat old;
    const bool replacing = StatResolved(target, old);
    if (replacing && S_ISDIR(old.st_mode))
        return failWithError(EISDIR);
    if (replacing && IsReadOnlyMode(old.st_mode))
        return fail("the file is read-only");

    const std::string folder = ParentFolder(target);
    RemoveStaleTemporaryFiles(folder, FileNamePart(target), false);
    std::string temporary;
    const int fd = CreateUniqueFile(folder, FileNamePart(target), temporary);
    if (fd < 0)
        return failWithError(errno);
    int error = 0;
    errno = 0;
    if (WriteAll(fd, bytes, size) != size)
        error = errno ? errno : ENOSPC; // a write that takes nothing without an error finds the disk full
    else if (replacing && fchmod(fd, old.st_mode & 07777) != 0)
        error = errno;
    else if (fsync(fd) != 0)
        error = errno;
    if (!CloseChecked(fd) && error == 0)
        error = errno;
    if (error == 0 && rename(temporary.c_str(), target.c_str()) != 0)
        error = errno;
    if (error != 0) {
        unlink(temporary.c_str());
        return failWithError(error);
    }
    // The rename itself reaches the disk with the folder; a failure here no longer puts the old file at risk.
    const int folderFd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0) {
        fsync(folderFd);
        close(folderFd);
    }
    return true;
}

} // namespace platform
