#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The process and its surroundings: the executable, the working folder, the single-instance lock, the disk, the end.
namespace platform {

// A module handle identifies an executable: null is the running executable; otherwise it points to the executable's
// path as a zero-terminated text (how the host and tests name the file the game belongs to).
using ModuleHandle = const void*;

// Full path, folder (without the trailing "/"; "." for a path without one) and base name of the module's executable;
// empty on failure. The base name is the file name cut at its first dot and then at its first blank.
std::string GetModulePath(ModuleHandle module);
std::string GetModuleFolder(ModuleHandle module);
std::string GetModuleBaseName(ModuleHandle module);

bool SetWorkingFolder(const std::string& folder);
std::string GetWorkingFolder();

// Takes the process-wide lock of the given name: an advisory record lock on a file of that name in $XDG_RUNTIME_DIR
// (else the temporary folder). Answers false when another holder has it. A lock taken is held until the process ends,
// however it ends, and never by a child the process forks. A second call for a held name answers false. When no lock
// file can be made at all, nobody can hold the lock either: the answer is true, so the program still starts.
bool AcquireInstanceLock(const std::string& name);

// Takes the lock of a folder for the life of the process: an advisory lock (flock) on the folder itself, which every
// login that may read the folder takes alike, so that it holds where two logins share a folder (which the named lock,
// one per login, does not). Answers false when another holder has it, a second call of this process for the same
// folder included. Programs the process starts do not hold it; a child it forks without starting a program shares it.
// When the folder cannot be opened or locked at all, nobody can hold it either: the answer is true.
bool AcquireFolderLock(const std::string& folder);

// Free bytes for an unprivileged user on the volume holding the path; a failed query answers `fallback`.
uint64_t GetFreeDiskBytes(const std::string& path, uint64_t fallback);
// Tests set what GetFreeDiskBytes answers; nullopt returns to the real query.
void SetFreeDiskBytesOverride(std::optional<uint64_t> bytes);

// Ends the process with the code; static destructors run (std::exit). A code of -1 reaches the parent as 255.
[[noreturn]] void ExitProcess(int code);

// The program's command line as one text: the arguments after the program's name, joined by blanks, those holding
// blanks in double quotes. Tests may set what it answers.
std::string GetCommandLine();
void SetCommandLineOverride(std::optional<std::string> text);
// The arguments joined as GetCommandLine joins them: a blank between two, double quotes around an argument that holds
// white space (blank, tab, carriage return, line feed) or is empty.
std::string JoinCommandLine(const std::vector<std::string>& arguments);

// The value of an environment variable, or an empty text.
std::string GetEnvironment(const char* name);

// Starts a program with an argument vector (never through a shell), optionally in a working folder; the program is a
// path, relative ones taken from the caller's working folder. The arguments follow the program's name. Answers the
// process id, or -1 when the program could not be started.
int LaunchProcess(const std::string& program, const std::vector<std::string>& arguments,
                  const std::string& workingFolder = std::string());
// Waits for a process that LaunchProcess started to end and answers its exit code (128 + the signal's number when a
// signal ended it), or -1 when there is no such process.
int WaitForProcess(int processId);

// Writes a line to the debugger output (standard error here).
void DebugOutput(const std::string& text);

} // namespace platform
