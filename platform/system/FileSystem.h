#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Files and folders with the rules the engine was written against: "\" and "/" both separate folders, and every
// component of a path is found on the disk without regard to case. Every function below resolves its paths so.
// A file whose owner may not write it is read-only, as the attribute of that name was: it is not written, replaced or
// deleted until the attribute is cleared (SetReadOnly), whoever runs the program.
namespace platform {

// Turns "\" into "/" and finds each existing component of the path on the disk without case (relative paths against
// the working folder). Where several names differ only by case, the one spelled exactly as given wins. Components
// that do not exist are kept as given, so the result also names files to create. Repeated separators collapse; a
// relative path stays relative.
std::string ResolvePath(const std::string& path);

bool IsAbsolutePath(const std::string& path);

struct FileInfo {
    bool exists = false;
    bool isFolder = false;
    bool readOnly = false;     // the owner may not write it
    uint64_t size = 0;
    uint64_t lastWrite = 0;    // 100 ns units since 1601-01-01 UTC
    // Which file or folder it is, whatever links lead to it: equal pairs name the same one.
    uint64_t device = 0;
    uint64_t node = 0;
};

FileInfo GetFileInfo(const std::string& path);
bool FileExists(const std::string& path);     // a file, not a folder
bool FolderExists(const std::string& path);
[[nodiscard]] bool SetReadOnly(const std::string& path, bool readOnly);
[[nodiscard]] bool DeleteFile(const std::string& path);                          // a file that is not read-only
[[nodiscard]]
bool RenameFile(const std::string& from, const std::string& to);   // replaces a target that is not read-only
// Renames a file only where nothing has the new name yet (letter case aside), so no file is ever replaced. False
// when the name is taken (`taken` then true) or the rename failed.
[[nodiscard]] bool RenameFileToFreeName(const std::string& from, const std::string& to, bool& taken);
[[nodiscard]]
bool CreateFolder(const std::string& path);   // with its missing parents; true when the folder exists afterwards
[[nodiscard]] bool RemoveFolder(const std::string& path);   // an empty folder

// Whether a new file can be created in the folder (empty: the working folder): probes with a uniquely named file that
// it removes at once, so no existing file is touched.
bool IsFolderWritable(const std::string& folder);

// Removes the temporary files that saves into the folder (empty: the working folder) left behind when they were cut
// short: those of every file whose process is gone, and this process's own. For the start of a program that holds its
// single-instance lock, or otherwise between its own saves; another running program's temporary files stay.
void RemoveLeftoverTemporaryFiles(const std::string& folder);

// Lists a folder with Windows wildcard rules: "*" and "?" in the pattern, compared without case, "*.*" matches every
// name and "*." only names without a dot. Names beginning with "." are left out. Answers names, not paths, in order
// without case; a folder that cannot be read lists nothing. A link counts as what it leads to, and says it is a link.
struct FolderEntry {
    std::string name;
    bool isFolder = false;
    bool isLink = false;
};
std::vector<FolderEntry> ListFolder(const std::string& folder, const std::string& pattern = "*");
bool MatchesWildcard(const std::string& name, const std::string& pattern);

// An open file on the disk. Open modes follow the C library's "rb", "r+b", "wb" and "ab"; the writing modes refuse
// a read-only file, and no mode opens anything but a regular file (a folder, a named pipe, a socket or a device is
// refused at once, without waiting for another program).
class File {
public:
    enum class Mode { Read, ReadWrite, Create, Append };

    File() = default;
    ~File();
    File(File&& other) noexcept;
    File& operator=(File&& other) noexcept;
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    [[nodiscard]] bool Open(const std::string& path, Mode mode);
    void Close();
    bool IsOpen() const { return m_Fd >= 0; }

    // Bytes actually moved; a short count at the end of the file or on an error, 0 when closed.
    [[nodiscard]] int64_t Read(void* buffer, int64_t bytes);
    [[nodiscard]] int64_t Write(const void* buffer, int64_t bytes);
    [[nodiscard]] bool Seek(int64_t position);
    int64_t Tell() const;       // -1 when closed
    int64_t Size() const;       // 0 when closed
    [[nodiscard]] bool Truncate(int64_t size);
    [[nodiscard]] bool Flush();               // to the disk

private:
    int m_Fd = -1;
};

// Whether the system lets this process read the file: false only when it refuses for want of permission (another
// login's file, say), with the system's reason in words in `reason` when one is given ("Permission denied"). A missing
// file, or one that is no regular file, counts as readable here: whoever reads it finds out what it is.
bool MayReadFile(const std::string& path, std::string* reason = nullptr);

// The file a path stands for once a symbolic link in its place is followed to its final target, through a chain of
// links, each relative one read against its own folder: the path itself (resolved) when it is no link, and where a
// dangling link points when its target is missing. Empty, with the reason in words in `reason` when one is given, for
// links that lead round in a loop (the system's words) or cannot be read, and for a dangling link whose folder is
// missing, where nothing could be written.
std::string FollowLinks(const std::string& path, std::string* reason = nullptr);

// Writes a whole file safely: the bytes go to a temporary file in the same folder, which is checked, flushed and
// renamed over the target. On any failure (a read-only target included) the old file is left as it was and false is
// answered, with the reason in words in `reason` when one is given (the system's own, such as "No space left on
// device"). A replaced file keeps its permissions. A path that is a symbolic link is written through it (FollowLinks):
// the file it leads to is replaced in its own folder, and the link stays a link.
[[nodiscard]]
bool WriteFileAtomically(const std::string& path, const void* bytes, int64_t size, std::string* reason = nullptr);

} // namespace platform
