#pragma once

#include "core/system/PaletteType.h"

#include <memory>

class CJString;

// Thin services over the platform that the whole engine uses: message boxes and the fatal report, the host's paths,
// starting programs, the quit message, the system cursor, the freezable tick, the clipboard and the version.

// A box with an OK button over the game window, the cursor shown first. Answers 1, the OK button's result.
int ShowMessage(const char* caption, const char* text);
// Bad data the engine cannot survive: the box with the caption naming the failure, the cursor shown while it is
// up. It returns when the box is closed; ExitWithFatalError (core/system/FatalReport.h) shows it and then ends the
// process with exit code -1.
void ShowFatalError(const char* caption, const char* text);
void DebugOutput(const char* text);

// The host executable's path, its folder (with the trailing separator) and its base name (the file name up to its
// first dot, then up to its first blank). The buffer is emptied first; false when the path cannot be read or the
// result does not fit with its terminator, and the buffer then stays empty.
bool GetModulePath(char* buffer, int size);
bool GetModuleFolder(char* buffer, int size);
// The base name is cut to fit the buffer rather than refused.
bool GetModuleBaseName(char* buffer, int size);
// The host's folder becomes the working folder (nothing changes when its path cannot be read).
void SetWorkingFolderToModule();

// Starts a program, never through a shell. Without `argumentsRaw` the arguments text reaches the program as one
// argument, exactly as given; with it, the text is split into words at white space, double quotes grouping a word
// (the quotes left out). `show` chose whether a program's window opens; programs here open theirs as they like.
// `process` (may be null) receives the process id; `workingFolder` may be null or empty for this process's folder.
bool LaunchProcess(const char* program, const char* arguments, int show, int* process, const char* workingFolder,
                   bool argumentsRaw);

// Posts the quit message to the game window; the message pump ends the game when it takes it.
void PostQuit();
void SleepMs(int milliseconds);

// The system pointer (the engine draws its own cursor image over the game).
void ShowSystemCursor();
void HideSystemCursorNow();
void ReleaseCursorClip();
void SetCursorPosInClient(int x, int y);

// The millisecond tick in 24 bits, which sequences animate by. While frozen (the pause menu) it stands still at the
// value taken when it was frozen.
unsigned GetTickCount24();
unsigned FreezeTickCount();
void UnfreezeTickCount();
bool IsTickFrozen();

// Clipboard by format name: "Text" (without case) is plain 8-bit text, the bytes up to their first zero; other names
// are formats of this program. Copying replaces whatever the clipboard held. Pasting answers the bytes followed by two
// zero bytes (so a text format always ends), with their count (without the zeros) in `size`, or null and a size of 0
// when the clipboard holds no such format.
void CopyToClipboard(const char* formatName, const void* data, int bytes);
std::unique_ptr<char[]> PasteFromClipboard(const char* formatName, int* size);

int GetBuildNumber();
// "1.0 Build 24", with the word "Build" as the translation gives it.
void GetVersionText(CJString& out);

// number × 2^(shift & 31) / denominator, rounded to the nearest (halves away from 0); -1 when the denominator is 0 or
// the result leaves the 32-bit range.
int MulDivPow2(int number, int denominator, unsigned shift);

// Runs one call on a static object while it is initialised: `static T t = CallAndReturn(T(), Register);`.
template <typename T, typename Function>
T CallAndReturn(T data, Function function)
{
    function(data);
    return data;
}

// Bytes of a palette's table by palette type (0 for unknown types).
int GetPaletteDataSize(EPaletteType type);
